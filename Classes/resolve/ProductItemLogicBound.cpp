// The colour of a new piece once a resolution has run past its bound of rounds.
#include <algorithm>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "resolve/ProductItemLogic.h"
#include "resolve/RestingBoard.h"

namespace {

constexpr int MATCH_WEIGHT = 100;

// A line of three outweighs everything; a neighbour of the same colour is half a line
// that a later fall may complete.
int weight(const RestingBoard& board, const IntCoord& rest, AnimalTypeConfig colour) {
    int w = board.matchesAt(rest, colour) ? MATCH_WEIGHT : 0;
    static const int STEPS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : STEPS) {
        if (board.colourAt(IntCoord{rest.row + step[0], rest.column + step[1], rest.page}) == colour) ++w;
    }
    return w;
}

}  // namespace

void ProductItemLogic::dealWithoutMatch(GameBoardLogic* logic, GameItemData* item, const IntCoord& c) {
    const AnimalTypeConfig colour = item->property.color;
    if (!item->isColorful() || colour < AnimalColor::First || colour > AnimalColor::Last) return;
    // Judged where the piece will rest, wherever the falling passes take it on the way.
    RestingBoard board(logic);
    const IntCoord rest = board.drop(c, colour);
    int best = weight(board, rest, colour);
    std::vector<AnimalTypeConfig> choices;
    for (AnimalTypeConfig other : logic->levelColors) {
        if (std::find(choices.begin(), choices.end(), other) != choices.end()) continue;
        const int w = weight(board, rest, other);
        if (w > best) continue;
        if (w < best) choices.clear();
        best = w;
        choices.push_back(other);
    }
    // The piece's own colour is as good as any: it stays, so one of a single-colour producer
    // keeps its colour while it makes no match.
    if (choices.empty() || std::find(choices.begin(), choices.end(), colour) != choices.end()) return;
    const int last = static_cast<int>(choices.size()) - 1;
    item->property.color = choices[static_cast<size_t>(std::clamp(logic->random->rand(0, last), 0, last))];
}
