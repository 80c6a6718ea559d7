#include "board/GameBoardActionArray.h"

GameBoardActionArray::~GameBoardActionArray() {
    clear();
}

void GameBoardActionArray::append(int id, GameBoardActionDataSet* record) {
    if (record) list(id).push_back(record);
}

std::vector<GameBoardActionDataSet*> GameBoardActionArray::snapshot(int id) const {
    const List& records = list(id);
    return std::vector<GameBoardActionDataSet*>(records.begin(), records.end());
}

void GameBoardActionArray::play(int id, const Player& player) {
    // Once a step has erased more than its own record, each later one is checked before use.
    bool verify = false;
    for (GameBoardActionDataSet* record : snapshot(id)) {
        if (verify && listOf(record) != id) continue;
        if (record->state == GameBoardActionDataSet::Running) {
            bool counts = record->timed || !player.timedOnly;
            if (counts && record->frames < 0) {
                record->state = GameBoardActionDataSet::Done;
            } else {
                if (counts) --record->frames;
                uint64_t before = _removals;
                if (player.step) player.step(record);
                uint64_t removed = _removals - before;
                if (removed > 1) verify = true;
                if (removed > 0 && !contains(record)) continue;
            }
        }
        if (record->state != GameBoardActionDataSet::Done) continue;
        if (player.onDone && !player.onDone(record)) continue;
        erase(record);
    }
}

bool GameBoardActionArray::find(const GameBoardActionDataSet* record, List*& owner, List::iterator& at) {
    if (!record) return false;
    for (List& records : _lists) {
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (*it != record) continue;
            owner = &records;
            at = it;
            return true;
        }
    }
    return false;
}

bool GameBoardActionArray::erase(GameBoardActionDataSet* record) {
    List* owner = nullptr;
    List::iterator at;
    if (!find(record, owner, at)) return false;
    owner->erase(at);
    ++_removals;
    delete record;
    return true;
}

bool GameBoardActionArray::replace(GameBoardActionDataSet* oldRecord, GameBoardActionDataSet* newRecord) {
    if (oldRecord == newRecord) return contains(oldRecord);
    List* owner = nullptr;
    List::iterator at;
    if (!find(oldRecord, owner, at)) return false;
    if (newRecord) {
        *at = newRecord;
    } else {
        owner->erase(at);
    }
    ++_removals;
    delete oldRecord;
    return true;
}

bool GameBoardActionArray::contains(const GameBoardActionDataSet* record) const {
    return listOf(record) >= 0;
}

int GameBoardActionArray::listOf(const GameBoardActionDataSet* record) const {
    if (!record) return -1;
    for (int id = 0; id < LIST_COUNT; ++id) {
        for (const GameBoardActionDataSet* held : list(id)) {
            if (held == record) return id;
        }
    }
    return -1;
}

size_t GameBoardActionArray::size() const {
    size_t total = 0;
    for (const List& records : _lists) total += records.size();
    return total;
}

void GameBoardActionArray::clear() {
    for (List& records : _lists) {
        // Unlink first so that a record's own teardown never meets a dangling entry.
        List doomed;
        doomed.swap(records);
        for (GameBoardActionDataSet* record : doomed) delete record;
    }
}
