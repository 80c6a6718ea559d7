#pragma once

#include <set>
#include <vector>

#include "board/FallingColumn.h"
#include "board/FallingLink.h"
#include "board/GameItemActionType.h"
#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// Refills the board: keeps the falling help map (where each cell may take an
// item from) and the falling columns, and once per frame moves items into
// empty cells: straight down, diagonally, through portals and from producers.
class FallingItemLogic {
public:
    // Falling source types of a cell.
    enum Source : int {
        SourceNone = 0,
        SourceTop = 1,
        SourceLeft = 2,
        SourceRight = 3,
        SourceLeftRight = 4,
        SourcePass = 5,
        SourceProduct = 6,
        SourceTopLeft = 7,
        SourceTopRight = 8,
        SourceTopLeftRight = 9,
        SourcePassLeft = 10,
        SourcePassRight = 11,
        SourcePassLeftRight = 12,
    };

    // The answers of checkStopFallingDown.
    enum Stop : int { StopLanded = 0, StopFallOn = 1, StopHeld = 2 };

    using TileSet = std::set<IntCoord>;

    // True when at least one item started to move.
    static bool FallingGameItemCheck(GameBoardLogic* logic);
    // A cell waits for an item: without one the check finds nothing to move.
    static bool hasWaitingCell(GameBoardLogic* logic);
    // The check's passes over the whole board, whether or not a cell waits.
    static bool fillWaitingCells(GameBoardLogic* logic);

    static void preUpdateHelpMap(GameBoardLogic* logic);
    static void updateHelpMapByDeleteBlock(GameBoardLogic* logic);
    static void buildFallingColumns(GameBoardLogic* logic);
    static int getPosFallingSourceType(GameBoardLogic* logic, const IntCoord& c);

    static bool canFallingFromTop(GameBoardLogic* logic, const IntCoord& c);
    static bool canFallingFromLeft(GameBoardLogic* logic, const IntCoord& c);
    static bool canFallingFromRight(GameBoardLogic* logic, const IntCoord& c);
    static bool isAboveSeparated(GameBoardLogic* logic, const IntCoord& c);
    static bool isBelowSeparated(GameBoardLogic* logic, const IntCoord& c);
    static bool isPosStartOfColumn(GameBoardLogic* logic, const IntCoord& c);
    static int getColumnLength(GameBoardLogic* logic, const IntCoord& start);

    // Null when the cell belongs to no column.
    static const FallingColumn* getFallingColumnByPos(GameBoardLogic* logic, const IntCoord& c);
    static bool isFallingColumnBelowFull(GameBoardLogic* logic, const FallingColumn& column, int row);
    static int getNumFallingColumnEmptyTile(GameBoardLogic* logic, const FallingColumn& column);
    static int getNumFallingColumnBelowItem(GameBoardLogic* logic, const FallingColumn& column, int row);
    static int getNumFallingColumnBelowTile(GameBoardLogic* logic, const FallingColumn& column, int row);
    static bool isFallingColumnEmpty(GameBoardLogic* logic, const FallingColumn& column);

    static bool isEnterPortalBlock(GameBoardLogic* logic, const GameItemData* cell);
    static bool isProducerValidInFC(GameBoardLogic* logic, int row, int column);
    static bool isPortalExitNeedSlide(GameBoardLogic* logic, int row, int column);

    static TileSet getUnfillableTileMap(GameBoardLogic* logic);
    static std::vector<FallingColumn> getFCNeedCheckSnowSlide(GameBoardLogic* logic);
    static std::vector<FallingColumn> getFCNeedSnowSlide(GameBoardLogic* logic);
    static bool tryGetFallingSnowSlide(GameBoardLogic* logic, const FallingColumn& column);

    static bool tryGetFallingFromPass(GameBoardLogic* logic, const IntCoord& c);
    static bool tryGetFalling16(GameBoardLogic* logic, const IntCoord& c);
    static bool tryGetFalling234(GameBoardLogic* logic, const IntCoord& c);

    static bool isItemHasGameItemCanFalling(GameBoardLogic* logic, const IntCoord& c);
    static bool canMove(const GameItemData* cell);
    // The links of the book's cells, made again when the book's cells are new.
    static const std::vector<FallingLink>& links(GameBoardLogic* logic);
    // 0 the item has landed, 1 it keeps falling, 2 it stops without landing.
    static int checkStopFallingDown(GameBoardLogic* logic, const IntCoord& c);

private:
    static bool _tryGetFallingItemFromUp(GameBoardLogic* logic, const IntCoord& c);
    static bool _tryGetFallingItemFromLeftUp(GameBoardLogic* logic, const IntCoord& c);
    static bool _tryGetFallingItemFromRightUp(GameBoardLogic* logic, const IntCoord& c);
    static bool _tryGetFallingItemFromLeftRightUp(GameBoardLogic* logic, const IntCoord& c);
    static bool _tryGetFallingItemFromProduct(GameBoardLogic* logic, const IntCoord& c);
    static bool _tryGetFallingItemFromPass(GameBoardLogic* logic, const IntCoord& c);

    static bool slide(GameBoardLogic* logic, const IntCoord& c, int dColumn);
    static bool isWaiting(GameBoardLogic* logic, const IntCoord& c);
    static bool isColumnAboveClear(GameBoardLogic* logic, const FallingLink& link, const GameItemData* cell);

    static void buildLinks(GameBoardLogic* logic);
    static const FallingColumn* columnOf(GameBoardLogic* logic, const FallingLink& link);
    static bool tryFromPass(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link);
    static bool tryFrom16(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link);
    static bool tryFrom234(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link);
    static bool snowSlides(GameBoardLogic* logic);
    static bool moveDown(GameBoardLogic* logic, GameItemData* target, GameItemData* source);
    static bool slideFrom(GameBoardLogic* logic, GameItemData* target, GameItemData* source, int dColumn);
    static bool slideEitherWay(GameBoardLogic* logic, GameItemData* cell, const FallingLink& link);
    static bool moveThroughPortal(GameBoardLogic* logic, GameItemData* target, GameItemData* source);
    static void appendFalling(GameBoardLogic* logic, GameItemActionType type, int frames, const IntCoord& from,
                              const IntCoord& to, const GameItemData* target);
};
