/*
 * Owns the action records of a level and runs their life cycle frame by frame. Passes walk a
 * snapshot of a list, so steps may append or erase while play is under way. Since an erased record
 * is freed at once, the code tells from the removal count and from an index keyed by address
 * whether a pointer in a snapshot may still be used. Each path that deletes a record must
 * therefore update the list, the index and the removal log together.
 */
#include "board/GameBoardActionArray.h"

uint64_t GameBoardActionArray::nextSerial() {
    static uint64_t last = 0;
    return ++last;
}

GameBoardActionArray::~GameBoardActionArray() {
    clear();
}

void GameBoardActionArray::append(int id, GameBoardActionDataSet* record) {
    if (!record) return;
    List& records = list(id);
    records.push_back(record);
    // The index can keep this iterator because a std::list iterator stays valid until its own
    // element is erased.
    _index.insert(record, {id, std::prev(records.end())});
}

const GameBoardActionArray::Place* GameBoardActionArray::locate(const GameBoardActionDataSet* record) const {
    if (!record) return nullptr;
    const Place* place = _index.find(record);
    // A miss while the index holds fewer records than the lists: one came in from outside.
    if (place || _index.size() == size()) return place;
    // The rebuild walks the lists in order of id, and a pointer listed twice keeps its first
    // place.
    _index.clear();
    for (int id = 0; id < LIST_COUNT; ++id) {
        List& records = const_cast<List&>(_lists[static_cast<size_t>(id)]);
        for (auto it = records.begin(); it != records.end(); ++it)
            if (!_index.find(*it)) _index.insert(*it, {id, it});
    }
    return _index.find(record);
}

std::vector<GameBoardActionDataSet*> GameBoardActionArray::snapshot(int id) const {
    const List& records = list(id);
    return std::vector<GameBoardActionDataSet*>(records.begin(), records.end());
}

namespace {

// Storage for the passes' snapshots: one vector per pass in progress, kept for the next.
std::vector<std::vector<GameBoardActionDataSet*>>& passStorage() {
    static std::vector<std::vector<GameBoardActionDataSet*>> spare;
    return spare;
}

}  // namespace

GameBoardActionArray::Pass::Pass(const GameBoardActionArray& actions, int id)
    : _actions(actions), _removals(actions.removals()) {
    const List& records = actions.list(id);
    // Most lists are empty most frames: nothing to borrow then.
    if (records.empty()) return;
    std::vector<std::vector<GameBoardActionDataSet*>>& spare = passStorage();
    if (!spare.empty()) {
        // Nested passes each take a vector of their own, so the pool grows to the deepest nesting
        // reached.
        _records.swap(spare.back());
        spare.pop_back();
    }
    _records.assign(records.begin(), records.end());
}

GameBoardActionArray::Pass::~Pass() {
    if (_records.capacity() == 0) return;
    _records.clear();
    passStorage().push_back(std::move(_records));
}

// A timed record running with frames 2 is stepped at 1, 0 and -1, and the fourth frame marks it
// done and erases it. Records still in state New are passed over.
void GameBoardActionArray::play(int id, const Player& player) {
    // Once a step has erased more than its own record, each later one is checked before use.
    bool verify = false;
    const Pass records(*this, id);
    for (GameBoardActionDataSet* record : records) {
        // listOf looks the address up without reading the record, which may already be deleted.
        if (verify && !records.unchanged() && listOf(record) != id) continue;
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
                // The step may have finished its own record, so its state must not be read before
                // this check.
                if (removed > 0 && !contains(record)) continue;
            }
        }
        if (record->state != GameBoardActionDataSet::Done) continue;
        // A record kept here stays Done and is asked about again next frame.
        if (player.onDone && !player.onDone(record)) continue;
        erase(record);
    }
}

bool GameBoardActionArray::find(const GameBoardActionDataSet* record, List*& owner, List::iterator& at) {
    const Place* place = locate(record);
    if (!place) return false;
    owner = &list(place->list);
    at = place->at;
    return true;
}

bool GameBoardActionArray::erase(GameBoardActionDataSet* record) {
    List* owner = nullptr;
    List::iterator at;
    if (!find(record, owner, at)) return false;
    owner->erase(at);
    _index.erase(record);
    noteRemoval(record);
    delete record;
    return true;
}

// On false the new record still belongs to the caller. A null new record turns the call into an
// erase.
bool GameBoardActionArray::replace(GameBoardActionDataSet* oldRecord, GameBoardActionDataSet* newRecord) {
    if (oldRecord == newRecord) return contains(oldRecord);
    List* owner = nullptr;
    List::iterator at;
    if (!find(oldRecord, owner, at)) return false;
    // The list id is read before the index entry that holds it goes away.
    int id = _index.find(oldRecord)->list;
    _index.erase(oldRecord);
    if (newRecord) {
        *at = newRecord;
        _index.insert(newRecord, {id, at});
    } else {
        owner->erase(at);
    }
    noteRemoval(oldRecord);
    delete oldRecord;
    return true;
}

bool GameBoardActionArray::contains(const GameBoardActionDataSet* record) const {
    return listOf(record) >= 0;
}

int GameBoardActionArray::listOf(const GameBoardActionDataSet* record) const {
    const Place* place = locate(record);
    return place ? place->list : -1;
}

size_t GameBoardActionArray::size() const {
    size_t total = 0;
    for (const List& records : _lists) total += records.size();
    return total;
}

void GameBoardActionArray::clear() {
    _index.clear();
    for (List& records : _lists) {
        // Unlink first so that a record's own teardown never meets a dangling entry.
        List doomed;
        doomed.swap(records);
        for (GameBoardActionDataSet* record : doomed) {
            noteRemoval(record);
            delete record;
        }
    }
}

void GameBoardActionArray::noteRemoval(const GameBoardActionDataSet* record) {
    ++_removals;
    // The log is a ring: removal 257 lands in slot 1 and overwrites removal 1.
    _removed[_removals % REMOVAL_LOG] = record;
}

bool GameBoardActionArray::removedSince(
    uint64_t since, const std::function<void(const GameBoardActionDataSet*)>& visit) const {
    // With 300 removals, since 44 still works and visits 45 to 300, while 43 is one too old. The
    // addresses are for comparing, as their records are deleted.
    if (since > _removals || _removals - since > REMOVAL_LOG) return false;
    for (uint64_t n = since + 1; n <= _removals; ++n) visit(_removed[n % REMOVAL_LOG]);
    return true;
}
