/*
 * Sets up a level's production rules and makes the item a producer cell releases. Producers tied
 * to a kind are asked first, then numbered ones with their fixed list, generate conditions and
 * weighted pool; when nothing results, a plain animal of random colour is made. The counters live
 * in GameBoardLogic: init fills them, addStep advances the step counts, and each product uses them
 * up. Items are described by pairs, where 1 leads an animal's colour and special bits and 2 leads
 * a blocker number.
 */
#include "resolve/ProductItemLogic.h"

#include <algorithm>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"
#include "board/GenerateConditionKeep.h"
#include "board/Level.h"
#include "os/Random.h"

namespace {

constexpr int POOL_SIZE = 100;

// The kind a drop rule counts on the board, 0 for an item no rule drops.
TileConst dropRuleKind(int item) {
    // Several item numbers can share one kind: 14 and 15 count as 13, and 42 and 43 as 41.
    switch (item) {
        case 13:
        case 23:
        case 24:
        case 33:
        case 34:
        case 41:
        case 161:
            return item;
        case 14:
        case 15:
            return 13;
        case 42:
        case 43:
            return 41;
        default:
            return 0;
    }
}

BlockRule makeBlockRule(const Level::DropRule& rule, TileConst kind) {
    BlockRule block;
    block.ruleType = rule.ruleType;
    block.itemID = rule.itemID;
    block.kind = kind;
    block.dropTotal = rule.dropTotalNum;
    if (rule.ruleType == 2) {
        // For rule type 2 waveSize holds a number of steps, not of items, and threshold keeps its
        // default.
        block.waveSize = rule.thresholdSteps;
    } else {
        block.threshold = rule.thresholdSteps;
        // Starting with a full wave keeps the rule closed until its steps reach the threshold.
        block.waveDropped = rule.dropNum;
        block.waveSize = rule.dropNum;
        block.maxNum = rule.maxNum;
    }
    return block;
}

std::pair<int, int> pairOf(const Level::KindAndGrade& k) {
    return {k[0], k[1]};
}

// Position (from 1) of the first of `count` bits set in `bits`, starting at `first`; 0 for none.
int firstBit(int bits, int first, int count) {
    // The lowest set bit wins. For bits 12 and first 2, the test of 2 fails and that of 4
    // succeeds, giving position 2.
    for (int k = 0; k < count; ++k) {
        if (bits & (first << k)) return k + 1;
    }
    return 0;
}

// A type 1 rule is due while its wave has items left or its steps reach the threshold, as long as
// the board holds fewer than maxNum of the kind; a maxNum below 1 means no limit. Type 2 needs
// strictly more steps than waveSize, so with 5 it is due at the sixth.
bool isBlockRuleDue(const GameBoardLogic* logic, const BlockRule& rule) {
    if (rule.ruleType == 1) {
        bool waveOpen = rule.waveDropped < rule.waveSize || rule.steps >= rule.threshold;
        return waveOpen && (rule.maxNum < 1 || logic->getItemAmountByItemType(rule.kind) < rule.maxNum);
    }
    if (rule.ruleType == 2) return rule.steps > rule.waveSize;
    return false;
}

// A dropTotal below 1 means the rule has no overall limit.
bool isBlockRuleBelowTotal(const BlockRule& rule) {
    return rule.dropTotal < 1 || rule.totalDropped < rule.dropTotal;
}

// The special bit (from 1) that makes a bird, which has no colour.
constexpr int BIRD_BIT = SpecialType::Bird - SpecialType::Line + 1;

bool isColouredBlocker(int number) {
    return number == Tile::Butterfly || number == Tile::ExplorePower || number == Tile::Crystal;
}

// Nine consecutive tile kinds stand for the producer numbers 1 to 9.
constexpr int FIRST_RULE_PRODUCER = Tile::RuleProducer;
constexpr int LAST_RULE_PRODUCER = Tile::RuleProducer + 8;

}  // namespace

void ProductItemLogic::init(GameBoardLogic* logic, Level* level) {
    if (!logic || !level) return;
    logic->ingredientStep = 0;
    logic->ingredientsOnScreenMax = level->numIngredientsOnScreen;
    logic->ingredientSpawnDensity = level->ingredientSpawnDensity;
    const GameTileBook* tiles = level->getTiles();
    // Holds the ingredients still to be dropped: with a total of 5 and 2 already on the board it
    // starts at 3. ingredientsTotal must be set before this runs.
    logic->ingredientsPlaced = logic->ingredientsTotal - (tiles ? tiles->count(Tile::Ingredient) : 0);
    logic->blockRules.clear();
    initCannonRules(logic, level);
    initDropRules(logic, level);
}

// Expands the shares into a list so that a uniform draw respects them. Shares 0.5 and 0.25 give 50
// and 25 entries, and the first pair fills the remaining 25. Shares adding up to more than 1 make
// the list longer than 100, which the draw allows for by using its size.
std::vector<ProductItemLogic::Pair> ProductItemLogic::pool(const Level::CannonRule& rule) {
    std::vector<Pair> pairs;
    for (const Level::PR& weighted : rule.PRDatas) {
        // Shares above 1 or below 0 come only from a damaged file.
        if (!(weighted.v > 0.0f)) continue;
        int n = static_cast<int>(std::min(weighted.v, 1.0f) * POOL_SIZE);
        pairs.insert(pairs.end(), static_cast<size_t>(n), pairOf(weighted.k));
    }
    while (static_cast<int>(pairs.size()) < POOL_SIZE && !rule.PRDatas.empty())
        pairs.push_back(pairOf(rule.PRDatas.front().k));
    return pairs;
}

// Predicts the colour makePair would give without making an item. DEALT_COLOUR stands for one
// drawn at random later, None for an item without colour. Changes to makePair or makeBlocker must
// be repeated here.
int ProductItemLogic::colourOf(const Pair& pair) {
    if (pair.first == 1) {
        int color = firstBit(pair.second, 2, 6);
        if (color != AnimalColor::None) return color;
        return firstBit(pair.second, 128, 5) == BIRD_BIT ? AnimalColor::None : DEALT_COLOUR;
    }
    // A blocker number that makes nothing falls back to a plain animal, as does any other pair.
    if (pair.first != 2 || dropRuleKind(pair.second) == 0 || isColouredBlocker(pair.second)) return DEALT_COLOUR;
    return AnimalColor::None;
}

// Sets up each producer number separately, except for keepGenerated: it is keyed by the pair
// alone, so producers that keep the same pair share one count.
void ProductItemLogic::initCannonRules(GameBoardLogic* logic, Level* level) {
    for (const auto& entry : level->cannonRules) {
        int number = entry.first;
        const Level::CannonRule& rule = entry.second;
        logic->producerPools[number] = pool(rule);
        logic->producerFlags[number] = rule.PFData.loop;
        logic->producerCounters[number] = 0;
        GameBoardLogic::ProducerList fixed;
        for (const Level::KindAndGrade& k : rule.PFData.kList) fixed.push_back(pairOf(k));
        logic->producerLists[number] = fixed;
        for (const Level::KP& keep : rule.KPDatas) {
            logic->removeMapColor(pairOf(keep.k));
            logic->generateConditions[number].push_back(new GenerateConditionKeep(logic, keep));
            logic->keepGenerated[pairOf(keep.k)] = 0;
        }
    }
}

void ProductItemLogic::initDropRules(GameBoardLogic* logic, Level* level) {
    for (const Level::DropRule& rule : level->dropRules) {
        TileConst kind = dropRuleKind(rule.itemID);
        if (kind != Tile::NoCell) logic->blockRules.push_back(makeBlockRule(rule, kind));
    }
}

// Advances the ingredient step and all drop rules together, whether or not a rule is able to drop.
void ProductItemLogic::addStep(GameBoardLogic* logic) {
    if (!logic) return;
    logic->ingredientStep += 1;
    for (BlockRule& rule : logic->blockRules) rule.steps += 1;
}

void ProductItemLogic::shoundCome(GameBoardLogic* logic, TileConst kind) {
    // Without this flag productIngredient makes nothing, however many steps have passed.
    if (logic && kind == Tile::Ingredient) logic->ingredientDue = true;
}

void ProductItemLogic::resetStep(GameBoardLogic* logic, TileConst kind) {
    if (logic && kind == Tile::Ingredient) logic->ingredientStep = 0;
}

// ---- making new items ----

GameItemData* ProductItemLogic::product(GameBoardLogic* logic, const IntCoord& c) {
    // Returns null only for a missing cell or one that is no producer; otherwise the plain animal
    // below fills in for anything that made nothing.
    GameItemData* producer = logic != nullptr ? logic->book.get(c) : nullptr;
    if (producer == nullptr || !producer->producer) return nullptr;
    GameItemData* item = nullptr;
    // In the bonus phase the producer's own rules are skipped and its ingredient and drop counters
    // stay untouched.
    if (!logic->bonusPhase) {
        item = productByKind(logic, producer);
        for (int k = FIRST_RULE_PRODUCER; item == nullptr && k <= LAST_RULE_PRODUCER; ++k) {
            if (!producer->has(k)) continue;
            item = productSingle(logic, k - FIRST_RULE_PRODUCER + 1);
            // Only the lowest numbered rule producer on the cell is asked, even if it makes
            // nothing.
            break;
        }
    }
    if (item == nullptr) item = makeAnimal(logic->randomColor(), SpecialType::None);
    // After too many cascade rounds in a row the item is passed on for dealing without a match, so
    // that the cascade can come to an end.
    if (logic->cascadeRounds > GamePlayConfig::CascadeRoundBound) dealWithoutMatch(logic, item, c);
    logic->productCounter += 1;
    return item;
}

// The order of the checks is the priority. An ingredient or blocker producer with nothing due
// falls through to the next check, whereas a line, column or wrap producer always gives its piece.
GameItemData* ProductItemLogic::productByKind(GameBoardLogic* logic, GameItemData* producer) {
    if (producer->has(Tile::IngredientProducer)) {
        if (GameItemData* item = productIngredient(logic)) return item;
    }
    if (producer->has(Tile::BlockerProducer)) {
        if (GameItemData* item = productBlocker(logic)) return item;
    }
    static const int SPECIAL_PRODUCERS[][2] = {{Tile::LineProducer, SpecialType::Line},
                                               {Tile::ColumnProducer, SpecialType::Column},
                                               {Tile::WrapProducer, SpecialType::Wrap}};
    for (const auto& entry : SPECIAL_PRODUCERS) {
        if (producer->has(entry[0])) return makeAnimal(logic->randomColor(), entry[1]);
    }
    if (producer->has(Tile::MixedProducer)) {
        if (GameItemData* item = productIngredient(logic)) return item;
        return productBlocker(logic);
    }
    return nullptr;
}

GameItemData* ProductItemLogic::productIngredient(GameBoardLogic* logic) {
    if (logic->ingredientStep < logic->ingredientSpawnDensity) return nullptr;
    int onScreen = logic->getIngredientsOnScreen();
    if (onScreen >= logic->ingredientsOnScreenMax) return nullptr;
    // Those on screen and those collected together must stay below the level's total.
    if (onScreen + logic->ingredientsCollected >= logic->ingredientsTotal) return nullptr;
    if (logic->ingredientsPlaced <= 0 || !logic->ingredientDue) return nullptr;
    GameItemData* item = GameItemData::create();
    item->set(Tile::Ingredient).values.push_back(sys::rand() % 2);
    logic->ingredientStep = 0;
    logic->ingredientsPlaced -= 1;
    // The last ingredient also withdraws the request made through shoundCome.
    if (logic->ingredientsPlaced == 0) logic->ingredientDue = false;
    return item;
}

// The first rule that is due and below its total wins, so the order in the level data sets the
// priority.
GameItemData* ProductItemLogic::productBlocker(GameBoardLogic* logic) {
    for (BlockRule& rule : logic->blockRules) {
        if (!isBlockRuleDue(logic, rule) || !isBlockRuleBelowTotal(rule)) continue;
        GameItemData* item = makeBlocker(logic, rule.itemID);
        rule.waveDropped += 1;
        rule.totalDropped += 1;
        // Reaching the threshold opens a new wave with this item as its first. With dropNum 3 and
        // threshold 10, the drop at step 10 sets waveDropped to 1 and steps to 0; two more may
        // follow at once, then the rule waits for 10 further steps.
        if (rule.steps >= rule.threshold) {
            rule.waveDropped = 1;
            rule.steps = 0;
        }
        return item;
    }
    return nullptr;
}

GameItemData* ProductItemLogic::productSingle(GameBoardLogic* logic, int number) {
    GameBoardLogic::ProducerList& fixed = logic->producerLists[number];
    int& passes = logic->producerFlags[number];
    // The fixed list is used in order as long as passes remain.
    if (!fixed.empty() && passes > 0) {
        int length = static_cast<int>(fixed.size());
        int& counter = logic->producerCounters[number];
        // A negative counter only comes from a damaged snapshot.
        Pair pair = fixed[static_cast<size_t>(((counter % length) + length) % length)];
        counter += 1;
        // A pass is used up when the whole list has been handed out: with 3 entries and 2 passes,
        // the third item leaves 1 pass and the sixth leaves 0.
        if (counter % length == 0) passes -= 1;
        if (pair.first != 0) return makePair(logic, pair);
        // A pair of 0 and a nonzero number ends the search here, and product makes a plain animal.
        // A pair of two zeros goes on to the next source.
        if (pair.second != 0) return nullptr;
    }
    Pair generated = logic->generateElement(number);
    if (generated.first != 0) return makePair(logic, generated);
    if (generated.second != 0) return nullptr;
    const GameBoardLogic::ProducerList& pool = logic->producerPools[number];
    if (pool.empty()) return nullptr;
    // Each entry is equally likely, so a pair's chance is its number of entries in the pool.
    const Pair& drawn = pool[static_cast<size_t>(sys::rand()) % pool.size()];
    return drawn.first == 0 ? nullptr : makePair(logic, drawn);
}

GameItemData* ProductItemLogic::makePair(GameBoardLogic* logic, const Pair& pair) {
    if (pair.first == 1) {
        // Bits 2 to 64 stand for colours 1 to 6 and bits 128 to 2048 for the special types from
        // Line on. A value of 132 is 128 + 4: colour 2 with special position 1, which is Line.
        int color = firstBit(pair.second, 2, 6);
        int special = firstBit(pair.second, 128, 5);
        GameItemData* item = makeAnimal(color, special == 0 ? SpecialType::None : special + SpecialType::Line - 1);
        // Without colour bits (grade 0, say) the piece would never match: it is dealt a colour.
        if (color == AnimalColor::None && item->isColorful()) item->property.color = logic->randomColor();
        return item;
    }
    return pair.first == 2 ? makeBlocker(logic, pair.second) : nullptr;
}

GameItemData* ProductItemLogic::makeBlocker(GameBoardLogic* logic, int number) {
    GameItemData* item = nullptr;
    // The tile is stored under the shared kind, while its property is built from the exact item
    // number.
    if (dropRuleKind(number) == Tile::Coin || dropRuleKind(number) == Tile::Coin2) {
        item = GameItemData::create();
        item->set(dropRuleKind(number), GameItemProperty(number));
    } else if (isColouredBlocker(number)) {
        item = GameItemData::create();
        item->set(number).color = logic->randomColor();
    } else if (number == Tile::Spider) {
        item = GameItemData::create();
        item->set(number).counter = GamePlayConfig::getTileMaxGrade(Tile::Spider);
        // Not hit by the step that drops it.
        item->effectedKinds.insert(Tile::Spider);
    } else if (number == Tile::HoneyJar) {
        item = GameItemData::create();
        item->set(number);
    }
    // Any other number would leave a hole that nothing fills: make nothing.
    return item;
}

// Takes colour and special type as given; makePair relies on this to create a piece first and deal
// a missing colour afterwards.
GameItemData* ProductItemLogic::makeAnimal(int color, int special) {
    GameItemData* item = GameItemData::create();
    item->set(Tile::Animal).color = color;
    item->specialType = special;
    return item;
}
