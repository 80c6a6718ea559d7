#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A table keyed by an object's address, found in constant time: open
// addressing with linear probes, at most half full, no allocation per entry.
// It never reads the objects, so a key may name one that is gone.
template <class Value>
class AddressTable {
public:
    // Adds the entry or gives the key its new value; a null key is ignored.
    void insert(const void* key, const Value& value) {
        if (key == nullptr) return;
        if ((_count + 1) * 2 > _slots.size()) grow();
        Slot& slot = _slots[probe(key)];
        if (slot.key == nullptr) ++_count;
        slot.key = key;
        slot.value = value;
    }

    // Null when the key has no entry.
    Value* find(const void* key) {
        if (key == nullptr || _count == 0) return nullptr;
        Slot& slot = _slots[probe(key)];
        return slot.key == key ? &slot.value : nullptr;
    }
    const Value* find(const void* key) const { return const_cast<AddressTable*>(this)->find(key); }

    void erase(const void* key) {
        if (key == nullptr || _count == 0) return;
        size_t hole = probe(key);
        if (_slots[hole].key == key) vacate(hole);
    }

    // Erases every entry the test answers true for; the test may see an entry twice.
    template <class Test>
    void eraseIf(Test test) {
        for (size_t i = 0; i < _slots.size();) {
            if (_slots[i].key != nullptr && test(_slots[i].key, _slots[i].value)) {
                vacate(i);  // a later entry may have moved into slot i
            } else {
                ++i;
            }
        }
    }

    void clear() {
        _slots.clear();
        _count = 0;
    }
    size_t size() const { return _count; }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    size_t home(const void* key) const {
        // Objects are at least 16-byte aligned; the multiplier spreads what is left.
        uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) >> 4;
        return static_cast<size_t>(bits * 0x9E3779B97F4A7C15ULL >> 32) & (_slots.size() - 1);
    }

    // The slot holding key, or the empty slot where it would go.
    size_t probe(const void* key) const {
        size_t mask = _slots.size() - 1;
        size_t i = home(key);
        while (_slots[i].key != nullptr && _slots[i].key != key) i = (i + 1) & mask;
        return i;
    }

    // Empties the slot and moves back each later entry of its run that the
    // hole would otherwise hide from its home slot.
    void vacate(size_t hole) {
        size_t mask = _slots.size() - 1;
        _slots[hole].key = nullptr;
        --_count;
        for (size_t i = (hole + 1) & mask; _slots[i].key != nullptr; i = (i + 1) & mask) {
            size_t wanted = home(_slots[i].key);
            bool reachable = hole <= i ? (wanted > hole && wanted <= i) : (wanted > hole || wanted <= i);
            if (reachable) continue;
            _slots[hole] = _slots[i];
            _slots[i].key = nullptr;
            hole = i;
        }
    }

    void grow() {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(old.empty() ? 64 : old.size() * 2);
        _count = 0;
        for (const Slot& slot : old)
            if (slot.key != nullptr) insert(slot.key, slot.value);
    }

    std::vector<Slot> _slots;
    size_t _count = 0;
};
