/*
 * Hash table from a record's address to its place, with collisions resolved by stepping to the
 * next slot. insert, find and erase all go through probe, which needs a table that is allocated
 * and has an empty slot.
 */
#include "board/ActionRecordIndex.h"

namespace {

// Must be a power of two: home and probe use size minus one as a mask, and doubling keeps it so.
constexpr size_t FIRST_CAPACITY = 64;

}  // namespace

size_t ActionRecordIndex::home(const GameBoardActionDataSet* key) const {
    // Records are at least 16-byte aligned; the multiplier spreads what is left.
    uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) >> 4;
    return static_cast<size_t>(bits * 0x9E3779B97F4A7C15ULL >> 32) & (_slots.size() - 1);
}

// Ends because insert keeps at least half of the slots empty.
size_t ActionRecordIndex::probe(const GameBoardActionDataSet* key) const {
    size_t mask = _slots.size() - 1;
    size_t i = home(key);
    while (_slots[i].key != nullptr && _slots[i].key != key) i = (i + 1) & mask;
    return i;
}

void ActionRecordIndex::grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    _slots.resize(old.empty() ? FIRST_CAPACITY : old.size() * 2);
    _count = 0;
    // A home slot depends on the table's size, so entries are inserted afresh, not copied across.
    for (const Slot& slot : old)
        if (slot.key != nullptr) insert(slot.key, slot.place);
}

// The 33rd record would need 66 slots by this rule, so 64 grow to 128.
void ActionRecordIndex::insert(const GameBoardActionDataSet* record, const Place& place) {
    if (record == nullptr) return;
    // At most half full, so a probe stays short.
    if ((_count + 1) * 2 > _slots.size()) grow();
    Slot& slot = _slots[probe(record)];
    if (slot.key == nullptr) ++_count;
    slot.key = record;
    slot.place = place;
}

// The pointer leads into the table, so a later insert or erase can make it stale.
ActionRecordIndex::Place* ActionRecordIndex::find(const GameBoardActionDataSet* record) {
    if (record == nullptr || _count == 0) return nullptr;
    Slot& slot = _slots[probe(record)];
    return slot.key == record ? &slot.place : nullptr;
}

const ActionRecordIndex::Place* ActionRecordIndex::find(const GameBoardActionDataSet* record) const {
    return const_cast<ActionRecordIndex*>(this)->find(record);
}

void ActionRecordIndex::erase(const GameBoardActionDataSet* record) {
    if (record == nullptr || _count == 0) return;
    size_t mask = _slots.size() - 1;
    size_t hole = probe(record);
    if (_slots[hole].key != record) return;
    _slots[hole].key = nullptr;
    --_count;
    // Moves back every later entry of the run that the hole would hide from its home.
    for (size_t i = (hole + 1) & mask; _slots[i].key != nullptr; i = (i + 1) & mask) {
        size_t wanted = home(_slots[i].key);
        // With the hole at 5 and an entry at 7, a home of 6 stays and a home of 4 moves. The
        // second form covers a run that wraps past the table's end.
        bool reachable = hole <= i ? (wanted > hole && wanted <= i) : (wanted > hole || wanted <= i);
        if (reachable) continue;
        _slots[hole] = _slots[i];
        _slots[i].key = nullptr;
        hole = i;
    }
}

void ActionRecordIndex::clear() {
    _slots.clear();
    _count = 0;
}
