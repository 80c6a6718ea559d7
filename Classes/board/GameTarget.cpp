/*
 * Turns a goal's text key into the kind and colour the board counts, and answers questions about
 * the goal from that pair. The key constructor and read both end in lookUpKind, which asks
 * GameTargetBook, so kind and color are derived values that follow key. volant and getType look at
 * these and not at the text.
 */
#include "board/GameTarget.h"

#include <map>

#include "board/GameTargetBook.h"
#include "board/JsonUtils.h"

GameTarget::GameTarget(const std::string& key, int32_t total) : key(key), total(total) {
    lookUpKind();
}

bool GameTarget::read(const rapidjson::Value& value) {
    rapidjson::Utils::read(value, "k", key);
    rapidjson::Utils::read(value, "v", total);
    // Has to come after "k" is read, or kind and color would belong to the former key. A key the
    // table lacks leaves both 0, and read still returns true.
    lookUpKind();
    return true;
}

void GameTarget::lookUpKind() {
    std::pair<TileConst, AnimalTypeConfig> found = GameTargetBook::lookUp(key);
    kind = found.first;
    color = found.second;
}

bool GameTarget::volant() const {
    return kind != Tile::GoldFloor && kind != Tile::Moss && kind != Tile::Score;
}

std::pair<int, int> GameTarget::getType() const {
    // Mostly a kind maps to itself. HoneyPuddle reports as HoneyJar, and RafflesiaHit and
    // Rafflesia share one value, so those two goals look alike to a caller of getType.
    static const std::map<TileConst, int> COUNTED = {{Tile::Ingredient, Tile::Ingredient},
                                                     {Tile::Coin, Tile::Coin},
                                                     {Tile::Snow, Tile::Snow},
                                                     {Tile::Poison, Tile::Poison},
                                                     {Tile::Coin2, Tile::Coin2},
                                                     {Tile::DigJewel, Tile::DigJewel},
                                                     {Tile::Tarot, Tile::Tarot},
                                                     {Tile::Ice, Tile::Ice},
                                                     {Tile::GoldFloor, Tile::GoldFloor},
                                                     {Tile::Crown, Tile::Crown},
                                                     {Tile::Moss, Tile::Moss},
                                                     {Tile::HoneyPuddle, Tile::HoneyJar},
                                                     {Tile::RafflesiaHit, Tile::Rafflesia},
                                                     {Tile::Rafflesia, Tile::Rafflesia}};
    // The colour becomes a bit position: color 3 gives (1, 8).
    if (kind == Tile::Animal) return {1, 1 << color};
    auto found = COUNTED.find(kind);
    if (found == COUNTED.end()) return {0, 0};
    return {2, found->second};
}
