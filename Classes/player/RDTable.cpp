/*
 * Gives the configuration records typed access to one editor table. An RDTable holds just the
 * table number and passes it on with each row and column to EditorDataManager, so it is cheap to
 * make on the spot, but the tables must be loaded before it reads.
 */
#include "player/RDTable.h"

#include "zubCore/EditorDataManager.h"

namespace zub {

namespace {

qz::EditorDataManager* data() {
    return qz::EditorDataManager::getInstance();
}

}  // namespace

RDTable::RDTable(int table) : _table(table) {}

int RDTable::rows() const {
    return data()->getDataCountByType(_table);
}

int RDTable::integer(int row, int column) const {
    return data()->getValue<int>(_table, row, column);
}

const std::string& RDTable::text(int row, int column) const {
    return data()->getString(_table, row, column);
}

const std::vector<int>& RDTable::list(int row, int column) const {
    return data()->getVector(_table, row, column);
}

qz::AnimationID RDTable::animation(int row, int column) const {
    const std::vector<int>& numbers = list(row, column);
    // The third number 0, looping, played forward from the start.
    if (numbers.size() == 2) return qz::AnimationID(numbers[0], numbers[1]);
    return qz::AnimationID(-1, -1);
}

float RDTable::hundredths(int row, int column) const {
    // The product is formed in double and rounded to float once; float arithmetic would round
    // twice and could differ in the last bit.
    return static_cast<float>(static_cast<double>(integer(row, column)) * 0.01);
}

std::vector<Goods> RDTable::goodsLinks(int row) const {
    std::vector<Goods> goods;
    const int links = data()->getLinkDataCount(_table, row);
    for (int j = 0; j < links; ++j) {
        // Each link names its own table, so the goods can come from another table than this one.
        const int table = data()->getLinkDataType(_table, row, j);
        const int linked = data()->getLinkDataIndex(_table, row, j);
        goods.push_back({data()->getValue<int>(table, linked, 0), data()->getValue<int>(table, linked, 1)});
    }
    return goods;
}

std::vector<int> RDTable::linkRows(int row) const {
    std::vector<int> linked;
    const int links = data()->getLinkDataCount(_table, row);
    // The linked table's number is dropped, so the caller must know which table the rows belong
    // to, as TreatManager does with its goods table.
    for (int j = 0; j < links; ++j) linked.push_back(data()->getLinkDataIndex(_table, row, j));
    return linked;
}

}  // namespace zub
