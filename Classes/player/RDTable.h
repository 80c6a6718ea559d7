#pragma once

#include <string>
#include <vector>

#include "player/Goods.h"
#include "zubCore/component/animation/AnimationID.h"

namespace zub {

// Reads the cells of one editor table as the records need them.
class RDTable {
public:
    explicit RDTable(int table);

    int rows() const;
    int integer(int row, int column) const;
    const std::string& text(int row, int column) const;
    const std::vector<int>& list(int row, int column) const;
    // Two numbers give the animation and its action; any other length -1 and -1.
    qz::AnimationID animation(int row, int column) const;
    // An int cell of hundredths, through double, kept as a float: 80 is 0.8f.
    float hundredths(int row, int column) const;
    // The rows the row links to, each read as kind (column 0) and count (column 1).
    std::vector<Goods> goodsLinks(int row) const;
    // The linked rows (of any table) in link order.
    std::vector<int> linkRows(int row) const;

private:
    int _table;
};

}  // namespace zub
