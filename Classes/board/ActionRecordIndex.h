#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

class GameBoardActionDataSet;

// Where each record of the action lists stands, its list and its place in it,
// found in constant time by the record's address. An open-addressing table:
// no allocation per record, only when it grows.
class ActionRecordIndex {
public:
    using List = std::list<GameBoardActionDataSet*>;
    struct Place {
        int list = -1;
        List::iterator at;
    };

    // Adds or moves the record.
    void insert(const GameBoardActionDataSet* record, const Place& place);
    // Null when the record is not indexed.
    Place* find(const GameBoardActionDataSet* record);
    const Place* find(const GameBoardActionDataSet* record) const;
    void erase(const GameBoardActionDataSet* record);
    void clear();
    size_t size() const { return _count; }

private:
    struct Slot {
        const GameBoardActionDataSet* key = nullptr;
        Place place;
    };

    size_t home(const GameBoardActionDataSet* key) const;
    // The slot holding key, or the empty slot where it would go.
    size_t probe(const GameBoardActionDataSet* key) const;
    void grow();

    std::vector<Slot> _slots;
    size_t _count = 0;
};
