#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/GameItemActionType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "engine/base/Vec2.h"

class GameItemData;
class TileSprite;

// One change of the board on its way from the logic to the view. It belongs
// to the list that holds it; whoever takes it out of its list deletes it.
class GameBoardActionDataSet {
public:
    // A countdown this long never runs out: the record waits for its status word.
    static constexpr int32_t NO_TIMEOUT = 100000;

    enum State : int32_t { New = 1, Running = 2, Done = 3 };

    static GameBoardActionDataSet* create(GameItemActionType type, float frames);
    // from = first cell; to = second cell only when exactly two are given.
    static GameBoardActionDataSet* create(GameItemActionType type, float frames,
                                          const std::vector<IntCoord>& coords);
    // Two numbers (row, column) give from; four give from and to; any other count gives null.
    static GameBoardActionDataSet* create(GameItemActionType type, float frames,
                                          const std::vector<int>& numbers);
    // The count is taken as it is, even negative.
    static GameBoardActionDataSet* create(GameItemActionType type, float frames,
                                          const std::array<IntCoord, 2>& pair);
    static GameBoardActionDataSet* create(GameItemActionType type, const std::vector<IntCoord>& coords);

    ~GameBoardActionDataSet();
    GameBoardActionDataSet(const GameBoardActionDataSet&) = delete;
    GameBoardActionDataSet& operator=(const GameBoardActionDataSet&) = delete;

    bool isStatus(const char* word) const { return std::string_view(status) == std::string_view(word); }
    // Writes the status word only when it changes, as the per-frame steps rewrite theirs.
    void setStatus(const char* word) {
        if (!isStatus(word)) status = word;
    }
    // Hands the carried cell over to the caller.
    GameItemData* takeItem();

    GameItemActionType type = GameItemActionType::None;
    int32_t state = New;
    int32_t frames = 0;
    IntCoord from = IntCoord::NPOS;
    IntCoord to = IntCoord::NPOS;
    std::string status;
    AnimalTypeConfig color = 0;
    int32_t subColor = 0;
    int32_t value = 0;
    std::vector<int32_t> ints;
    float factor = 0.0f;
    int32_t wave = 0;
    int32_t count = 0;
    TileConst kind = 0;
    int32_t mode = 0;
    int32_t special = 0;
    bool flagA = false;
    bool flagB = false;
    bool keepBoard = false;
    bool broken = false;
    std::vector<IntCoord> targets;
    std::vector<IntCoord> cellsB;
    std::vector<IntCoord> path;
    std::vector<IntCoord> cells;
    std::function<void()> callback;
    // A detached cell carried by the move; owned by the record.
    GameItemData* item = nullptr;
    std::vector<GameItemData*> items;
    eng::Vec2 point;
    TileSprite* sprite = nullptr;
    bool timed = false;
    // Where in the book the cell a falling record fills stands, found once by
    // its maker; -1 when it was not given.
    int32_t targetIndex = -1;

private:
    GameBoardActionDataSet() = default;
    void setCountdown(float value, bool negativeMeansNoTimeout);
};
