/*
 * Builds steps that change the board's logic, and stores entries in a table indexed by type
 * number.
 */
#include "view/RecordSteps.h"

#include "view/GameBoardView.h"

RecordSteps::Step RecordSteps::rule(int frames, Rule change, const char* status) {
    return effect(
        frames,
        [change](GameBoardView* view, GameBoardActionDataSet* record) {
            if (GameBoardLogic* logic = view->getLogic()) change(logic, record);
        },
        status);
}

void RecordSteps::Table::put(GameItemActionType type, Entry entry) {
    const int number = static_cast<int>(type);
    if (number < 0) return;
    const size_t slot = static_cast<size_t>(number);
    // Putting type 5 into an empty table makes six slots, with 0 to 4 marked absent. Growth moves
    // the entries, so pointers from find do not outlast it.
    if (slot >= _entries.size()) {
        _entries.resize(slot + 1);
        _present.resize(slot + 1, false);
    }
    _entries[slot] = std::move(entry);
    _present[slot] = true;
}

const RecordSteps::Entry* RecordSteps::Table::find(GameItemActionType type) const {
    const int number = static_cast<int>(type);
    if (number < 0 || static_cast<size_t>(number) >= _entries.size()) return nullptr;
    const size_t slot = static_cast<size_t>(number);
    // The mark is needed because an unused slot holds a default Entry, which would otherwise pass
    // for a New entry without steps.
    return _present[slot] ? &_entries[slot] : nullptr;
}
