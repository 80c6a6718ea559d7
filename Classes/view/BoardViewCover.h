#pragma once

#include "board/GameItemActionType.h"

class GameBoardActionDataSet;
class GameBoardView;

// The destroy-list records of covers, edges and collectibles: ice, lock, ingredient, buried gem,
// honey puddle, fence and moss. Each starts its record, makes the record's model change, drawn
// or not, and runs its status words on the frame clock; while the board draws the item's sprite
// plays its break beside them and writes no word.
class BoardViewCover {
public:
    using Player = void (*)(GameBoardView* view, GameBoardActionDataSet* record);
    // The player of a destroy-list record type; null for a type these records do not cover.
    static Player playerFor(GameItemActionType type);

    static void iceBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void lockBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void collectIngredient(GameBoardView* view, GameBoardActionDataSet* record);
    static void digJewelBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void honeyPuddleBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void fenceBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void mossBreak(GameBoardView* view, GameBoardActionDataSet* record);
};
