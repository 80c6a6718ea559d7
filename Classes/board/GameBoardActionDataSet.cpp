/*
 * Builds action records and sets their countdowns. The create overloads differ in how they fill
 * from and to, and all go through setCountdown, which decides both the frame count and whether the
 * record counts as timed. A record owns the cell in item until takeItem hands it over.
 */
#include "board/GameBoardActionDataSet.h"

#include <cmath>

#include "board/GameItemData.h"

namespace {

// Truncates toward zero and keeps the value inside int32.
int32_t truncateFrames(float value) {
    if (std::isnan(value)) return GameBoardActionDataSet::NO_TIMEOUT;
    // As a float this limit is 2147483648, so the test catches the values whose cast to int32
    // would be undefined.
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

GameBoardActionDataSet::~GameBoardActionDataSet() {
    // A carried cell whose record never finished would otherwise be lost.
    delete item;
}

GameItemData* GameBoardActionDataSet::takeItem() {
    GameItemData* carried = item;
    // Cleared so that the destructor does not delete a cell the caller now owns.
    item = nullptr;
    return carried;
}

// A value of 30 gives 30 frames and a timed record. A value of -1 becomes NO_TIMEOUT, untimed,
// when negatives mean no timeout; otherwise it stays -1 and timed, and play marks the record done
// without a step.
void GameBoardActionDataSet::setCountdown(float value, bool negativeMeansNoTimeout) {
    if (std::isnan(value) || (negativeMeansNoTimeout && value < 0.0f)) value = NO_TIMEOUT;
    frames = truncateFrames(value);
    timed = value + 1.0f < static_cast<float>(NO_TIMEOUT);
}

GameBoardActionDataSet* GameBoardActionDataSet::create(GameItemActionType type, float frames) {
    auto* record = new GameBoardActionDataSet();
    record->type = type;
    record->setCountdown(frames, true);
    return record;
}

GameBoardActionDataSet* GameBoardActionDataSet::create(GameItemActionType type, float frames,
                                                       const std::vector<IntCoord>& coords) {
    GameBoardActionDataSet* record = create(type, frames);
    if (!coords.empty()) record->from = coords.front();
    if (coords.size() == 2) record->to = coords[1];
    return record;
}

GameBoardActionDataSet* GameBoardActionDataSet::create(GameItemActionType type, float frames,
                                                       const std::vector<int>& numbers) {
    if (numbers.size() != 2 && numbers.size() != 4) return nullptr;
    GameBoardActionDataSet* record = create(type, frames);
    record->from = IntCoord{numbers[0], numbers[1]};
    if (numbers.size() == 4) record->to = IntCoord{numbers[2], numbers[3]};
    return record;
}

GameBoardActionDataSet* GameBoardActionDataSet::create(GameItemActionType type, float frames,
                                                       const std::array<IntCoord, 2>& pair) {
    // Built by hand, because create(type, frames) would turn a negative count into NO_TIMEOUT.
    auto* record = new GameBoardActionDataSet();
    record->type = type;
    record->setCountdown(frames, false);
    record->from = pair[0];
    record->to = pair[1];
    return record;
}

GameBoardActionDataSet* GameBoardActionDataSet::create(GameItemActionType type,
                                                       const std::vector<IntCoord>& coords) {
    return create(type, static_cast<float>(NO_TIMEOUT), coords);
}
