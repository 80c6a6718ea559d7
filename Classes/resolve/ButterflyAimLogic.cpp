/*
 * Chooses the cell a butterfly flies to and reserves it. findAimItem gathers the usable cells,
 * shuffles them with a seed from the level's generator, and then takes the first that fits: below
 * an ingredient if there is one, else useful for an open goal, else by a fixed list of priorities.
 * Because of the shuffle, "first" amounts to a random choice among equals. takeAim stores the
 * choice in the record and raises the cell's spreadCount, which excluded reads, so the next
 * butterfly looks elsewhere.
 */
#include "resolve/ButterflyAimLogic.h"

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "board/TileConst.h"

namespace {

using Cells = std::vector<GameItemData*>;
using Test = std::function<bool(const GameItemData*)>;

bool excluded(const GameItemData* cell) {
    static const TileConst NEVER[] = {0, Tile::PoisonBottle, Tile::Bird, Tile::Battery, Tile::ExploreHero,
                                      Tile::ExploreHero + 1, Tile::Gun};
    // A positive spreadCount means another butterfly has claimed the cell or a bird's spread has
    // marked it.
    if (cell->blocked || cell->spreadCount > 0 || cell->bombed || !cell->isAvailable()) return true;
    if (cell->has(Tile::Dandelion)) return true;
    if (cell->status != ItemStatus::None && cell->status != ItemStatus::FallEnded) return true;
    if (std::find(std::begin(NEVER), std::end(NEVER), cell->kind) != std::end(NEVER)) return true;
    // A bird can appear as its own kind or as an animal with the bird special type; the list above
    // catches only the first form.
    return cell->kind == Tile::Animal && cell->specialType == SpecialType::Bird;
}

GameItemData* firstPassing(const Cells& cells, const Test& test) {
    auto it = std::find_if(cells.begin(), cells.end(), test);
    return it == cells.end() ? nullptr : *it;
}

// Rows and columns a tarot card of that grade covers from its anchor.
std::pair<int, int> cardSize(TileConst grade) {
    switch (grade) {
        case 60: return {2, 1};
        case 61: return {1, 2};
        case 62: return {3, 2};
        case 63: return {2, 3};
        case 64: return {3, 3};
        default: return {0, 0};
    }
}

// The iced candidates under the page's cards, one of them drawn.
GameItemData* cardTarget(GameBoardLogic* logic, const Cells& candidates) {
    Cells iced;
    for (GameItemData* anchor : logic->book.view.items) {
        const GameItemProperty* card = anchor && anchor->exists ? anchor->layer(Tile::Tarot) : nullptr;
        if (!card) continue;
        // The size is counted from the anchor, down and to the right. Grade 62 anchored at row 2,
        // column 3 covers rows 2 to 4 and columns 3 to 4. An unknown grade gives 0 by 0, so the
        // loops do not run.
        const std::pair<int, int> size = cardSize(card->tile);
        for (int r = 0; r < size.first; ++r) {
            for (int c = 0; c < size.second; ++c) {
                IntCoord at{anchor->coord.row + r, anchor->coord.column + c, anchor->coord.page};
                // The bounds test comes first because a card's area may reach past the page; such
                // cells become null and are dropped below.
                GameItemData* cell = logic->book.view.contains(at) ? logic->book.get(at) : nullptr;
                bool candidate = std::find(candidates.begin(), candidates.end(), cell) != candidates.end();
                if (cell && candidate && cell->has(Tile::Ice)) iced.push_back(cell);
            }
        }
    }
    if (iced.empty()) return nullptr;
    // Cells were collected card by card, so without this the first card would always win. With two
    // or more cells it also takes two further draws from the level's generator.
    ButterflyAimLogic::shuffle(logic, iced);
    return iced.front();
}

// The first candidate that helps the goal; null for a goal no cell can help.
GameItemData* goalTarget(GameBoardLogic* logic, const GameTarget& goal, const Cells& candidates) {
    const TileConst kind = goal.kind;
    // This test finds the kind anywhere in the cell, while mainIs asks for it as the main piece.
    auto has = [kind](const GameItemData* cell) { return cell->has(kind); };
    auto mainIs = [](TileConst k) { return [k](const GameItemData* cell) { return cell->kind == k; }; };
    switch (kind) {
        case Tile::Animal:
            return firstPassing(candidates, [&goal](const GameItemData* cell) {
                return cell->kind == Tile::Animal && cell->property.color == goal.color;
            });
        case Tile::Coin: case 18: case Tile::Coin2: case Tile::Ice: case Tile::Moss:
            return firstPassing(candidates, has);
        case Tile::Tarot:
            return cardTarget(logic, candidates);
        case Tile::GoldFloor:
            return firstPassing(candidates, [](const GameItemData* cell) { return cell->isProductGoldFloorEnable(); });
        case Tile::HoneyPuddle: {
            // A jar is aimed at only when no candidate has a puddle.
            GameItemData* puddle = firstPassing(candidates, has);
            return puddle ? puddle : firstPassing(candidates, [](const GameItemData* c) { return c->has(Tile::HoneyJar); });
        }
        case 210: case Tile::Rafflesia:
            return firstPassing(candidates, mainIs(Tile::Rafflesia));
        case 221:
            return firstPassing(candidates, mainIs(Tile::ExplorePower));
        case Tile::Crown:
            return firstPassing(candidates, mainIs(Tile::Crown));
        // Null is not a failure: findAimItem goes on to the next open goal, and to the fallback
        // after the last one.
        default:
            return nullptr;
    }
}

// Without a goal to help: obstacles first, then anything but a butterfly or a piece, then plain pieces.
GameItemData* fallbackTarget(const Cells& candidates) {
    static const std::vector<Test> ORDER = {
        [](const GameItemData* c) { return c->kind == Tile::Coin; },
        [](const GameItemData* c) { return c->kind == Tile::Coin2; },
        [](const GameItemData* c) { return c->hasChest(); },
        [](const GameItemData* c) { return c->has(Tile::Locker); },
        [](const GameItemData* c) { return c->hasFurball(); },
        [](const GameItemData* c) { return c->kind == Tile::Poison; },
        [](const GameItemData* c) { return c->has(Tile::Ice); },
        [](const GameItemData* c) { return c->kind == Tile::Crystal; },
        [](const GameItemData* c) { return c->kind != Tile::Butterfly && c->kind != Tile::Animal; },
        [](const GameItemData* c) { return c->kind == Tile::Animal && c->specialType < SpecialType::Line; },
    };
    // Each test runs over all candidates before the next is tried, so a single coin beats any
    // number of chests. The order of the list is the rule.
    for (const Test& test : ORDER) {
        if (GameItemData* cell = firstPassing(candidates, test)) return cell;
    }
    // Needs a non-empty list, which findAimItem makes sure of before calling.
    return candidates.front();
}

// Rows grow downwards: an ingredient at row 2 covers row 6 of its column, but not row 1 and not
// the columns beside it.
bool underIngredient(const GameItemData* cell, const Cells& ingredients) {
    return std::any_of(ingredients.begin(), ingredients.end(), [cell](const GameItemData* ingredient) {
        return ingredient->coord.column == cell->coord.column && ingredient->coord.row < cell->coord.row;
    });
}

}  // namespace

void ButterflyAimLogic::collect(GameBoardLogic* logic, Cells& candidates, Cells& ingredients) {
    logic->forEachItems(
        [&candidates, &ingredients](GameItemData* cell) {
            // Ingredients go through the same exclusion, so a falling one does not steer the aim.
            // They are kept apart and never become targets themselves.
            if (excluded(cell)) return;
            (cell->kind == Tile::Ingredient ? ingredients : candidates).push_back(cell);
        },
        false);
}

void ButterflyAimLogic::shuffle(GameBoardLogic* logic, Cells& cells) {
    if (cells.size() < 2) return;
    // Two 15-bit draws of the level's generator make the seed.
    uint32_t seed = 1;
    if (logic->random) {
        // The first draw has its own statement because the order of two calls within one
        // expression is not fixed. Draws of 1 and 2 give 32770; swapped, they would give 65537 and
        // another target.
        const uint32_t high = static_cast<uint32_t>(logic->random->rand());
        seed = ((high << 15) | static_cast<uint32_t>(logic->random->rand())) % std::minstd_rand::modulus;
    }
    // The generator only multiplies its state, so it cannot start from zero; 1 is used instead.
    std::minstd_rand generator(seed == 0 ? 1 : seed);
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        // Position i swaps with itself or a later one. With 5 cells the offset runs from 0 to 4 at
        // first and from 0 to 1 at the last step.
        std::uniform_int_distribution<size_t> draw(0, cells.size() - 1 - i);
        const size_t j = draw(generator);
        if (j != 0) std::swap(cells[i], cells[i + j]);
    }
}

GameItemData* ButterflyAimLogic::findAimItem(GameBoardLogic* logic) {
    if (!logic) return nullptr;
    Cells candidates, ingredients;
    collect(logic, candidates, ingredients);
    // Leaving before the shuffle also means that no random numbers are used up when there is
    // nothing to aim at.
    if (candidates.empty()) return nullptr;
    shuffle(logic, candidates);
    // While a usable ingredient is on the board, the level's goals are not looked at.
    if (!ingredients.empty()) {
        // Cells under an ingredient first, then the less aimed at; alike cells keep the shuffled
        // order, so every platform picks the same one.
        std::stable_sort(candidates.begin(), candidates.end(), [&ingredients](const GameItemData* a, const GameItemData* b) {
            const bool ua = underIngredient(a, ingredients), ub = underIngredient(b, ingredients);
            if (ua != ub) return ua;
            return a->spreadCount < b->spreadCount;
        });
        return candidates.front();
    }
    for (const GameTarget& goal : logic->targets.targets) {
        // A reached goal no longer attracts butterflies; the others are tried in their stored
        // order.
        if (goal.count >= goal.total) continue;
        if (GameItemData* cell = goalTarget(logic, goal, candidates)) return cell;
    }
    return fallbackTarget(candidates);
}

GameItemData* ButterflyAimLogic::takeAim(GameBoardLogic* logic, GameBoardActionDataSet* record) {
    // A record that names its target already keeps it.
    if (record && !record->to.isnpos()) return logic ? logic->book.get(record->to) : nullptr;
    GameItemData* target = findAimItem(logic);
    // Without a record the target is only looked up: nothing is reserved, and the next call may
    // return the same cell.
    if (!target || !record) return target;
    // Raised once per record, since a later call with the same record returns early above.
    ++target->spreadCount;
    record->to = target->coord;
    return target;
}
