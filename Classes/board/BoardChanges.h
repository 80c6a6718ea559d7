#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class GameItemBook;

// The cells of a board whose state changed, kept where the change is made:
// the state changers of a cell (vacate, land, mark, copy over it, falling
// start and end) and the record runners put the cell on it. Each per-frame
// pass has its own set: the cells put on since it last ran plus the cells it
// carries over because they still wait for it. A pass visits its set, not the
// board; a cell stays in a set while it still answers the pass's test, so a
// cell that answers it is always in the set.
class BoardChanges {
public:
    // The passes that visit a set of their own.
    enum Pass : unsigned {
        Waiting = 0,  // empty cells that wait for a falling item
        Landed = 1,   // cells whose item came to rest (status 6)
        Marked = 2,   // cells marked for destruction (status 1 or 2)
        Moved = 3,    // cells whose drawing offsets moved (the landed flag)
        Signed = 4,   // cells that carry a match sign
        PASS_COUNT = 5,
    };
    static constexpr unsigned ALL = (1u << PASS_COUNT) - 1;

    // A set of cells by their index in the book.
    class Set {
    public:
        void resize(size_t cells);
        void add(int i) { _words[static_cast<size_t>(i) >> 6] |= bit(i); }
        void remove(int i) { _words[static_cast<size_t>(i) >> 6] &= ~bit(i); }
        bool has(int i) const { return (_words[static_cast<size_t>(i) >> 6] & bit(i)) != 0; }
        void fill();
        bool empty() const;
        // The first member at or after `from`, -1 when none; read afresh each
        // time, so a walk meets a member added ahead of it.
        int next(int from) const;
        // The last member at or before `from`, -1 when none.
        int previous(int from) const;
        size_t cells() const { return _cells; }

    private:
        static uint64_t bit(int i) { return uint64_t{1} << (static_cast<unsigned>(i) & 63u); }
        std::vector<uint64_t> _words;
        size_t _cells = 0;
    };

    // Links every cell of the book to these changes and puts all of them in
    // every set. Called again whenever the book's cells are not the ones linked.
    void attach(GameItemBook& book);
    bool attachedTo(const GameItemBook& book) const;
    // Cuts the links of the book's cells, so that none outlives these changes.
    void detach(GameItemBook& book);

    void note(int index, unsigned passes = ALL) {
        if (index < 0 || static_cast<size_t>(index) >= _size) return;
        for (unsigned p = 0; p < PASS_COUNT; ++p)
            if ((passes >> p) & 1u) _sets[p].add(index);
    }
    // Every cell changed: the next visit of each pass is a whole walk.
    void noteAll();

    Set& set(Pass pass) { return _sets[pass]; }
    const Set& set(Pass pass) const { return _sets[pass]; }

    // The frames of the level counted, so that a difference names its frame.
    uint64_t frame() const { return _frame; }
    void nextFrame() { ++_frame; }

private:
    Set _sets[PASS_COUNT];
    size_t _size = 0;
    const void* _items = nullptr;
    uint64_t _generation = 0;
    uint64_t _frame = 0;
};
