#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "board/IntCoord.h"
#include "board/SwapItemResultType.h"
#include "board/TileConst.h"
#include "resolve/SwapItemInfo.h"

class GameBoardLogic;
class GameItemData;

// Whether two cells may be swapped, what the swap would do, and carrying
// it out on the model. Rating never leaves the board changed.
class SwapItemLogic {
public:
    using Pair = std::array<IntCoord, 2>;
    using DirectionLists = SwapItemInfo::SideLists;

    // --- validation and rating ---
    static SwapItemResultType trySwap(GameBoardLogic* logic, SwapItemInfo& info,
                                      const std::set<IntCoord>& excluded, bool rate);
    static SwapItemResultType trySwap(GameBoardLogic* logic, SwapItemInfo& info,
                                      const std::vector<IntCoord>& excluded, bool rate);
    static SwapItemResultType trySwap(GameBoardLogic* logic, SwapItemInfo& info, bool rate);
    static SwapItemResultType trySwap(GameBoardLogic* logic, const Pair& pair, bool rate);
    // With the neighbours above, below, left and right, the cell first in each pair.
    static std::array<SwapItemResultType, 4> trySwap(GameBoardLogic* logic, const IntCoord& c, bool rate);
    static bool trySwapAndMatch(GameBoardLogic* logic, const IntCoord& c);
    // 0 no swap, -1 a fence between the cells, 1 allowed.
    static int trySwapIsBlocked(GameBoardLogic* logic, const SwapItemInfo& info);
    // 0 or a pair result for the two matching kinds.
    static SwapItemResultType swapSwapType(const std::array<TileConst, 2>& kinds);
    // 0 or a match result for the two match kinds.
    static SwapItemResultType swapMatchType(const std::array<TileConst, 2>& kinds);
    // The pair of match kinds of a match result, larger first.
    static std::array<TileConst, 2> swapMatchTileType(SwapItemResultType result);
    // Match kind of one side from its four direction lists; recorded when the info asks.
    static TileConst matchTileType(GameBoardLogic* logic, SwapItemInfo& info, unsigned long side,
                                   const DirectionLists& lists);
    // Match kind of one side from its counts along the two axes; 0 for none.
    static TileConst matchKind(size_t vertical, size_t horizontal);
    // A wall or fence on the facing sides of two neighbouring cells.
    static bool fenced(const IntCoord& a, const GameItemData* first, const IntCoord& b,
                       const GameItemData* second);
    // A chest of the second kind or a crystal bottle keeps the piece out of pairs and lines.
    static bool heldOutOfLines(const GameItemData* cell);
    // Trial exchange of the pieces; a second call undoes the first.
    static void swap(GameBoardLogic* logic, const Pair& pair);

    // --- colour planning of a first move (set-up) ---
    using ColorSwapGroups = std::map<SwapItemResultType, std::vector<SwapItemInfo>>;
    // False when a swap of at least `wanted` exists or no uncoloured piece can
    // be swapped; else fills the groups with the trials and answers whether any.
    // Every piece keeps its colour.
    static bool groupTryColorSwap(GameBoardLogic* logic, ColorSwapGroups& groups, SwapItemResultType wanted);
    static void groupTryColorSwap(GameBoardLogic* logic, ColorSwapGroups& groups, SwapItemResultType wanted,
                                  SwapItemInfo& info);
    // Rating with uncoloured pieces matching any colour, trimmed to `wanted`.
    static SwapItemResultType tryColorSwap(GameBoardLogic* logic, SwapItemResultType wanted,
                                           SwapItemInfo& info);

    // --- search of every possible swap (grouper in SwapItemLogicGrouper.h) ---
    class Grouper;
    using Scorer = std::function<unsigned long(SwapItemInfo&, std::set<GameItemData*>&)>;
    // Rates the pairs of the visible page (or of the grouper's cells); true when any group.
    static bool groupTrySwap(GameBoardLogic* logic, Grouper& grouper, bool record,
                             const std::vector<IntCoord>& excluded);
    // The best swap of the highest result; equal top scores are drawn at random.
    static bool mostSwap(GameBoardLogic* logic, SwapItemInfo& info, const Scorer& scorer);
    // Collects the items a candidate would affect; answers their number.
    static unsigned long covers(GameBoardLogic* logic, SwapItemResultType result, const SwapItemInfo& info,
                                std::set<GameItemData*>& items);

    // --- execution ---
    // 1 when the pair was handled as a special pair or makes a match, else 0.
    static int SwapedItemAndMatch(GameBoardLogic* logic, const Pair& pair);
    // 1 when the swap was a special pair (handled, or consumed without effect).
    static int _trySwapedSpecialItem(GameBoardLogic* logic, const Pair& pair);
    // Exchanges the pieces and keeps the exchange only when it makes a line.
    static bool trySwapedMatchItem(GameBoardLogic* logic, const Pair& pair);
    // Exchanges the animal parts of the two cells.
    static void swapItemData(GameBoardLogic* logic, const IntCoord& a, const IntCoord& b, bool refresh);

private:
    static DirectionLists collectLists(GameBoardLogic* logic, GameItemData* cell,
                                       const std::set<IntCoord>& excluded);
    static bool bothSpecial(GameBoardLogic* logic, const Pair& pair, int typeA, int typeB);
    static int butterflyPair(GameBoardLogic* logic, const Pair& pair, const GameItemData& a,
                             const GameItemData& b);
};
