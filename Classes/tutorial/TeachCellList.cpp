/*
 * Reads step text into cells, giving up at the first malformed entry, and writes single cells in
 * another notation.
 */
#include "tutorial/TeachCellList.h"

#include "zubCore/Tools.h"

namespace zub {

bool TeachCellList::parse(const std::string& text, std::vector<IntCoord>& cells, std::string& problem) {
    cells.clear();
    if (text.empty()) {
        problem = "the cell list is empty";
        return false;
    }
    for (const std::string& entry : qz::Tools::split(text, ",")) {
        const std::vector<std::string> parts = qz::Tools::split(entry, "_");
        // Parts after the second are ignored: "4_3_9" reads as row 4, column 3.
        if (parts.size() < 2) {
            problem = "the cell entry \"" + entry + "\" of \"" + text + "\" holds no \"_\"";
            // Drops the entries already read, so "4_3,5" leaves no cells at all.
            cells.clear();
            return false;
        }
        cells.push_back(IntCoord{qz::Tools::toInt(parts[0]), qz::Tools::toInt(parts[1])});
    }
    return true;
}

std::string TeachCellList::text(const IntCoord& cell) {
    // parse does not accept this form: "4,3" would split into two entries without "_".
    return std::to_string(cell.row) + "," + std::to_string(cell.column);
}

}  // namespace zub
