#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "board/AddressTable.h"
#include "board/GameBoardActionDataSet.h"

// The six lists of action records of a level, played in order of appending.
// The array owns every record it holds. Records come and go through append,
// erase, replace and clear, which keep an index of where each one stands.
class GameBoardActionArray {
public:
    enum ListId : int { Main = 0, Special = 1, Destroy = 2, Swap = 3, Booster = 4, Falling = 5 };
    static constexpr int LIST_COUNT = 6;

    using List = std::list<GameBoardActionDataSet*>;

    // The logic side of one list for one frame.
    struct Player {
        // Runs once per frame for a running record; it may finish (erase) its own record.
        std::function<void(GameBoardActionDataSet*)> step;
        // Asked before a done record is erased; false keeps it.
        std::function<bool(GameBoardActionDataSet*)> onDone;
        // Count down only records with a real countdown (the booster list).
        bool timedOnly = false;
    };

    GameBoardActionArray() = default;
    ~GameBoardActionArray();
    GameBoardActionArray(const GameBoardActionArray&) = delete;
    GameBoardActionArray& operator=(const GameBoardActionArray&) = delete;

    List& list(int id) { return _lists.at(static_cast<size_t>(id)); }
    const List& list(int id) const { return _lists.at(static_cast<size_t>(id)); }

    // Takes ownership; a null record is ignored.
    void append(int id, GameBoardActionDataSet* record);
    // The pointers of one list as they stand, for a pass that may append or erase.
    std::vector<GameBoardActionDataSet*> snapshot(int id) const;

    // The same snapshot for a pass that runs every frame: its storage is lent
    // by a pool and given back, so that the frame allocates nothing for it.
    class Pass {
    public:
        Pass(const GameBoardActionArray& actions, int id);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

        std::vector<GameBoardActionDataSet*>::const_iterator begin() const { return _records.begin(); }
        std::vector<GameBoardActionDataSet*>::const_iterator end() const { return _records.end(); }
        size_t size() const { return _records.size(); }
        bool empty() const { return _records.empty(); }
        GameBoardActionDataSet* operator[](size_t i) const { return _records[i]; }
        // No record has left any list since the snapshot: each one is still where it was.
        bool unchanged() const { return _actions.removals() == _removals; }

    private:
        const GameBoardActionArray& _actions;
        uint64_t _removals;
        std::vector<GameBoardActionDataSet*> _records;
    };

    // One frame of a list's life cycle over a snapshot of it: a running record
    // whose countdown has run out is done, otherwise it loses a frame and its step
    // runs; a done record is erased. Records appended meanwhile wait for the next frame.
    void play(int id, const Player& player);

    // Unlinks and deletes the record; false (record untouched) when no list holds it.
    bool erase(GameBoardActionDataSet* record);
    // Deletes the old record and puts the new one in its place; false when no list holds the old one.
    bool replace(GameBoardActionDataSet* oldRecord, GameBoardActionDataSet* newRecord);
    bool contains(const GameBoardActionDataSet* record) const;
    // Which list holds the record, -1 for none.
    int listOf(const GameBoardActionDataSet* record) const;

    // Grows with every record an erase, a replace or a clear takes away; a player
    // compares it around a step to learn whether the step finished its record.
    uint64_t removals() const { return _removals; }
    // Calls visit with the address of every record taken away after the count
    // of removals was `since`, oldest first; false when the log no longer
    // reaches back that far.
    bool removedSince(uint64_t since, const std::function<void(const GameBoardActionDataSet*)>& visit) const;
    // A number no other array of this process carries, for a player that has to
    // tell a new level's lists from the old ones at the same address.
    uint64_t serial() const { return _serial; }

    size_t size() const;
    bool empty() const { return size() == 0; }
    // Deletes every record of every list.
    void clear();

private:
    // Where a record stands.
    struct Place {
        int list = -1;
        List::iterator at;
    };
    using Index = AddressTable<Place>;

    bool find(const GameBoardActionDataSet* record, List*& owner, List::iterator& at);
    // Where the record stands, null when no list holds it; the index is made
    // again when a record put on a list from outside is asked for.
    const Place* locate(const GameBoardActionDataSet* record) const;

    std::array<List, LIST_COUNT> _lists;
    mutable Index _index;
    void noteRemoval(const GameBoardActionDataSet* record);

    // The addresses of the latest removals, by their count.
    static constexpr uint64_t REMOVAL_LOG = 256;
    std::array<const GameBoardActionDataSet*, REMOVAL_LOG> _removed{};
    uint64_t _removals = 0;
    uint64_t _serial = nextSerial();
    static uint64_t nextSerial();
};
