#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/GamePortal.h"
#include "board/GameScoreBook.h"
#include "board/GameTargetBook.h"
#include "board/GameTileBook.h"
#include "board/IntCoord.h"
#include "board/Serialize.h"

// One level element of the level file. The few values needed to list and
// start a level are read at once; "gameData" is kept as text and the tiles,
// goals, star thresholds and portals are built from it on first request.
class Level {
public:
    using KindAndGrade = std::array<int, 2>;

    // A producer's drop rule.
    class DropRule : public rapidjson::Utils::Serialize {
    public:
        int thresholdSteps = 0;
        int itemID = 0;
        int maxNum = 0;
        int dropTotalNum = 0;
        int ruleType = 0;
        int dropNum = 1;
        bool read(const rapidjson::Value& value) override;
    };

    // A weighted production entry; `v` is a share of 1.
    class PR : public rapidjson::Utils::Serialize {
    public:
        KindAndGrade k{};
        float v = 0.0f;
        // False for a kind-and-grade text without "_": the entry is skipped.
        bool read(const rapidjson::Value& value) override;
    };

    // A fixed production sequence.
    class PF : public rapidjson::Utils::Serialize {
    public:
        std::vector<KindAndGrade> kList;
        int loop = 0;
        bool read(const rapidjson::Value& value) override;
    };

    // A producer's keep rule.
    class KP : public rapidjson::Utils::Serialize {
    public:
        int minOnBoard = 0;
        int maxOnBoard = 0;
        int startSpawn = 0;
        int probability = 0;
        KindAndGrade k{};
        std::string expects;
        // False for a kind-and-grade text without "_": the entry is skipped.
        bool read(const rapidjson::Value& value) override;
    };

    class CannonRule : public rapidjson::Utils::Serialize {
    public:
        std::vector<PR> PRDatas;
        PF PFData;
        std::vector<KP> KPDatas;
        bool read(const rapidjson::Value& value) override;
    };

    class Route : public rapidjson::Utils::Serialize {
    public:
        enum Type : int { Unknown = 0, ExploreRoad = 2, Fuse = 3, Lift = 4 };

        Type type = Unknown;
        int step = 0;
        bool reverse = false;
        std::vector<IntCoord> originList;
        std::vector<IntCoord> offsetList;
        bool read(const rapidjson::Value& value) override;
        // True when the offsets lead back to the start (or there are none).
        bool isCycle() const;
    };

    bool valid = false;
    std::string version = "1.0";
    // Problems found while building; any entry refuses the level. For an
    // invalid record, why the element is not a level.
    std::string errors;
    // Notes that are logged but do not refuse the level ("old butterfly", a
    // producer of one or two colours).
    std::string warnings;
    int totalLevel = 0;
    int levelDiff = 0;
    int chargeBombEnergy = 0;
    int gunRotationFlag = 0;
    int ingredients = 0;
    int ingredientSpawnDensity = 0;
    int moveLimit = 0;
    int numberOfColours = 0;
    int roosts = 0;
    int numIngredientsOnScreen = 0;
    int rabbitInitNum = 0;
    int randomSeed = 0;
    int replaceColorMaxNum = 0;
    std::vector<int> rewardTargets;
    std::vector<int> streakBounes;
    std::vector<std::vector<int>> specialAnimalMap;
    std::vector<DropRule> dropRules;
    std::map<int, CannonRule> cannonRules;
    std::map<int, Route> routes;
    std::map<uint64_t, std::set<int>> adjustList;
    std::string modeName = "Order";
    std::string gameDataText;
    GameTileBook tiles;
    GameTargetBook targets;
    GameScoreBook scores;
    std::vector<GamePortal> portals;

    Level() = default;
    explicit Level(const rapidjson::Value& element);
    explicit Level(const std::string& text);

    GameTileBook* getTiles();
    GameTargetBook* getTargets();
    GameScoreBook* getScores();
    std::vector<GamePortal>* getPortals();

    // Builders behind the getters; null parses `gameDataText` afresh.
    bool initTiles(const rapidjson::Value* doc);
    bool initTargets(const rapidjson::Value* doc);
    bool initScores(const rapidjson::Value* doc);
    bool initPortals(const rapidjson::Value* doc);
    bool refreshTargetsTotal();

    // Builds and checks the level. A refused level (false) must not be
    // started; its errors are logged once with the level number.
    bool load();

    // Pads a grid to at least `size.first` rows, the first of which get at
    // least `size.second` entries. Longer rows and further rows stay.
    template <class T>
    static void assignVector2(std::vector<std::vector<T>>& grid, const T& fill,
                              const std::pair<size_t, size_t>& size);

private:
    using Builder = bool (Level::*)(const rapidjson::Value*);
    bool withGameData(const rapidjson::Value* doc, Builder builder);
    void addError(const std::string& text);

    void readTileSettings(const rapidjson::Value& data);
    void readRoosts(const rapidjson::Value& data);
    void readRules(const rapidjson::Value& data);
    void readAdjustList(const rapidjson::Value& data);
    void readTileMap(const rapidjson::Value& data);
    void readSpecialAnimalMap(const rapidjson::Value& data);
    void readSeaAnimalMap(const rapidjson::Value& data);
    void markGoldFloor();
    void checkBoard();

    bool targetsBuilt = false;
    bool scoresBuilt = false;
    bool portalsBuilt = false;
    bool reported = false;
};

template <class T>
void Level::assignVector2(std::vector<std::vector<T>>& grid, const T& fill,
                          const std::pair<size_t, size_t>& size) {
    const size_t rows = size.first;
    const size_t entries = size.second;
    if (grid.size() < rows) grid.resize(rows);
    for (size_t r = 0; r < rows; ++r) {
        if (grid[r].size() < entries) grid[r].resize(entries, fill);
    }
}
