#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "board/AnimalTypeConfig.h"
#include "board/Serialize.h"
#include "board/TileConst.h"

// One goal of a level, read from {"k": key, "v": total}.
class GameTarget : public rapidjson::Utils::Serialize {
public:
    std::string key;
    int32_t total = 0;
    TileConst kind = 0;
    AnimalTypeConfig color = 0;
    int32_t count = 0;

    GameTarget() = default;
    explicit GameTarget(const std::string& key, int32_t total = 0);
    ~GameTarget() override = default;

    bool read(const rapidjson::Value& value) override;

    // Whether collected items fly to the goal panel.
    bool volant() const;
    // (class, value) for the goal bookkeeping: (1, colour bit) for animals,
    // (2, kind) for counted kinds, (0, 0) otherwise.
    std::pair<int, int> getType() const;

private:
    void lookUpKind();
};
