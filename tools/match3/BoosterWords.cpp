/*
 * Reads the words that name boosters: "ID", "ID@R,C" or "ID@R,C-R,C", and "ID:COUNT" for
 * parsePrev. Only the form is checked; whether an id exists or a cell lies on a board is not
 * decided here.
 */
#include "BoosterWords.h"

#include "Arguments.h"

namespace {
constexpr int MAX_PREV_COUNT = 99;
}

bool BoosterWords::parseId(const std::string& text, int& id) {
    return Arguments::parseNumber(text, id);
}

bool BoosterWords::parseCell(const std::string& text, IntCoord& cell) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    int row = 0;
    int column = 0;
    if (!parseId(text.substr(0, comma), row) || !parseId(text.substr(comma + 1), column)) return false;
    cell = IntCoord{row, column};
    return true;
}

bool BoosterWords::parseBooster(const std::string& word, Booster& booster) {
    booster = Booster();
    booster.word = word;
    const size_t at = word.find('@');
    // Without an '@' the position is npos, and substr then yields the whole word as the id.
    if (!parseId(word.substr(0, at), booster.id)) return false;
    if (at == std::string::npos) return true;
    const std::string cells = word.substr(at + 1);
    const size_t dash = cells.find('-');
    // Split at the first dash only. A third cell is refused, because "1,2-3,4-5,6" leaves "4-5,6"
    // as a column, which is no number.
    const std::vector<std::string> parts =
        dash == std::string::npos ? std::vector<std::string>{cells}
                                  : std::vector<std::string>{cells.substr(0, dash), cells.substr(dash + 1)};
    for (const std::string& part : parts) {
        IntCoord cell;
        if (!parseCell(part, cell)) return false;
        booster.cells.push_back(cell);
    }
    return true;
}

bool BoosterWords::parsePrev(const std::string& word, int& id, int& count) {
    const size_t colon = word.find(':');
    if (colon == std::string::npos || !parseId(word.substr(0, colon), id)) return false;
    int value = 0;
    // Accepts 1 to 99: "3:5" gives id 3 and count 5, while "3:0" and "3:100" are refused with
    // `count` unchanged, though `id` is already set.
    if (!Arguments::parseNumber(word.substr(colon + 1), value, 1) || value > MAX_PREV_COUNT) return false;
    count = value;
    return true;
}
