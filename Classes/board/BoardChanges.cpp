/*
 * Keeps one bit per board cell for each pass, packed into 64-bit words, and ties the cells of a
 * book to these sets. attach comes first: it sizes the sets, hands each cell its index and ends by
 * marking all cells. attachedTo then tells whether a book is still the one linked.
 */
#include "board/BoardChanges.h"

#include "board/GameItemBook.h"

void BoardChanges::Set::resize(size_t cells) {
    _cells = cells;
    _words.assign((cells + 63) / 64, 0);
}

void BoardChanges::Set::fill() {
    for (size_t w = 0; w < _words.size(); ++w) {
        size_t left = _cells - w * 64;
        // With 70 cells the second word has 6 left and becomes 0b111111, so next never returns an
        // index past the board. A full word is a separate case because shifting by 64 is
        // undefined.
        _words[w] = left >= 64 ? ~uint64_t{0} : (uint64_t{1} << left) - 1;
    }
}

bool BoardChanges::Set::empty() const {
    for (uint64_t word : _words)
        if (word != 0) return false;
    return true;
}

int BoardChanges::Set::next(int from) const {
    if (from < 0) from = 0;
    size_t w = static_cast<size_t>(from) >> 6;
    if (w >= _words.size()) return -1;
    uint64_t word = _words[w] & (~uint64_t{0} << (static_cast<unsigned>(from) & 63u));
    for (;;) {
        if (word != 0) return static_cast<int>(w * 64 + static_cast<size_t>(__builtin_ctzll(word)));
        if (++w >= _words.size()) return -1;
        word = _words[w];
    }
}

int BoardChanges::Set::previous(int from) const {
    if (from < 0 || _cells == 0) return -1;
    if (static_cast<size_t>(from) >= _cells) from = static_cast<int>(_cells) - 1;
    size_t w = static_cast<size_t>(from) >> 6;
    unsigned shift = 63u - (static_cast<unsigned>(from) & 63u);
    uint64_t word = _words[w] & (~uint64_t{0} >> shift);
    for (;;) {
        if (word != 0) return static_cast<int>(w * 64 + 63 - static_cast<size_t>(__builtin_clzll(word)));
        if (w == 0) return -1;
        word = _words[--w];
    }
}

void BoardChanges::attach(GameItemBook& book) {
    _size = book.items.size();
    _items = book.items.data();
    _generation = book.generation();
    for (size_t i = 0; i < _size; ++i)
        if (GameItemData* cell = book.items[i]) cell->attachChanges(this, static_cast<int>(i));
    for (Set& s : _sets) s.resize(_size);
    noteAll();
}

bool BoardChanges::attachedTo(const GameItemBook& book) const {
    // After a reallocation address and size can match by chance, so the generation is compared
    // too.
    return _items == book.items.data() && _size == book.items.size() && _generation == book.generation();
}

void BoardChanges::detach(GameItemBook& book) {
    for (GameItemData* cell : book.items)
        if (cell) cell->attachChanges(nullptr, -1);
    _items = nullptr;
    _size = 0;
}

void BoardChanges::noteAll() {
    for (Set& s : _sets) s.fill();
}
