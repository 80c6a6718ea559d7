/*
 * Keeps a level's goals and answers which goal fits a key, a kind or a kind with colour, and
 * whether goals are met. Searches are linear and return the first match in file order. The static
 * table KEY links both directions: lookUp goes from key to pair when a goal is filled, and getName
 * goes back from pair to key. Progress is judged by comparing count with total in each goal.
 */
#include "board/GameTargetBook.h"

#include <algorithm>

const std::map<std::string, GameTargetBook::KindColor> GameTargetBook::KEY = {
    {"1_1", {Tile::Animal, 1}},        {"1_2", {Tile::Animal, 2}},       {"1_3", {Tile::Animal, 3}},
    {"1_4", {Tile::Animal, 4}},        {"1_5", {Tile::Animal, 5}},       {"1_6", {Tile::Animal, 6}},
    {"4_1", {Tile::Snow, 0}},          {"4_2", {Tile::Coin, 0}},         {"4_4", {Tile::Coin2, 0}},
    {"4_5", {Tile::Furball, 0}},       {"4_6", {Tile::FurballBlack, 0}}, {"4_7", {Tile::GoldFloor, 0}},
    {"4_8", {Tile::Rafflesia, 0}},     {"4_9", {Tile::Ingredient, 0}},   {"4_10", {Tile::Ice, 0}},
    {"4_11", {Tile::RafflesiaHit, 0}}, {"5_3", {Tile::HoneyPuddle, 0}},  {"5_5", {Tile::ExploreTarget, 0}},
    {"5_6", {Tile::Crown, 0}},         {"5_7", {Tile::Moss, 0}},         {"5_8", {Tile::DigJewel, 0}},
    {"6_0", {Tile::Tarot, 0}},         {"36", {Tile::Poison, 0}},        {"54", {Tile::Line, 0}},
    {"56", {Tile::Wrap, 0}},           {"57", {Tile::Bird, 0}},          {"10000", {Tile::Score, 0}},
    {"10011", {Tile::LineLine, 0}},    {"10012", {Tile::WrapLine, 0}},   {"10013", {Tile::WrapWrap, 0}},
    {"10014", {Tile::BirdLine, 0}},    {"10015", {Tile::BirdWrap, 0}},   {"10016", {Tile::BirdBird, 0}},
};

GameTargetBook::KindColor GameTargetBook::lookUp(const std::string& key) {
    auto found = KEY.find(key);
    return found == KEY.end() ? KindColor{0, 0} : found->second;
}

// Joins the two numbers to a key, so 4 and 10 look for "4_10". It compares key text only, so a
// goal with a single-number key such as "36" is not found this way.
GameTarget* GameTargetBook::get(const std::array<int, 2>& kindAndGrade) {
    const std::string key = std::to_string(kindAndGrade[0]) + "_" + std::to_string(kindAndGrade[1]);
    auto found =
        std::find_if(targets.begin(), targets.end(), [&key](const GameTarget& t) { return t.key == key; });
    // Points into the vector, so the pointer must not be kept across push_front or another change
    // to targets.
    return found == targets.end() ? nullptr : &*found;
}

GameTarget* GameTargetBook::get(TileConst kind) {
    // Casting const away is sound here because this overload runs on a non-const book.
    return const_cast<GameTarget*>(static_cast<const GameTargetBook&>(*this).get(kind));
}

const GameTarget* GameTargetBook::get(TileConst kind) const {
    // Colour is ignored: for Tile::Animal this gives the first animal goal, whatever its colour.
    // Use the pair overload to reach a certain colour.
    auto found =
        std::find_if(targets.begin(), targets.end(), [kind](const GameTarget& t) { return t.kind == kind; });
    return found == targets.end() ? nullptr : &*found;
}

GameTarget* GameTargetBook::get(const KindColor& kindAndColor) {
    return const_cast<GameTarget*>(static_cast<const GameTargetBook&>(*this).get(kindAndColor));
}

const GameTarget* GameTargetBook::get(const KindColor& kindAndColor) const {
    auto found = std::find_if(targets.begin(), targets.end(), [&kindAndColor](const GameTarget& t) {
        return t.kind == kindAndColor.first && t.color == kindAndColor.second;
    });
    return found == targets.end() ? nullptr : &*found;
}

bool GameTargetBook::finished() const {
    // With no goals this is true, while the two overloads below return false when the goal is
    // absent. Counts above the total still pass.
    return std::all_of(targets.begin(), targets.end(),
                       [](const GameTarget& t) { return t.count >= t.total; });
}

bool GameTargetBook::finished(TileConst kind) const {
    const GameTarget* target = get(kind);
    return target != nullptr && target->count >= target->total;
}

bool GameTargetBook::finished(const KindColor& kindAndColor) const {
    const GameTarget* target = get(kindAndColor);
    return target != nullptr && target->count >= target->total;
}

void GameTargetBook::push_front(TileConst kind) {
    // The new goal gets its key from the kind with colour 0 and has total 0, so it counts as
    // finished until a total is set. Inserting at the front moves the other goals.
    targets.insert(targets.begin(), GameTarget(getName(kind)));
}

std::string GameTargetBook::getName(TileConst kind) {
    return getName(KindColor{kind, 0});
}

std::string GameTargetBook::getName(const KindColor& kindAndColor) {
    // Walks the keys in string order, so if two keys ever shared a pair, the one that sorts first
    // would be returned.
    for (const auto& [key, value] : KEY) {
        if (value == kindAndColor) return key;
    }
    return std::string();
}

int GameTargetBook::sum_count() const {
    int sum = 0;
    for (const GameTarget& t : targets) sum += t.count;
    return sum;
}

int GameTargetBook::sum_total() const {
    int sum = 0;
    for (const GameTarget& t : targets) sum += t.total;
    return sum;
}

int GameTargetBook::sum_short() const {
    // Works on the sums, not goal by goal: counts 12 and 5 against totals 10 and 10 give 3. It
    // goes negative when the counts exceed the totals overall.
    return sum_total() - sum_count();
}
