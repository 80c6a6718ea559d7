#pragma once

#include <functional>

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;
class ItemView;

// The drawn side of the special pieces' records: each plays the sprites'
// look beside the record's frame-counted steps, which alone write the status
// words and change the model. The model side a look needs (the butterfly's
// target) runs here drawn or not; the looks do nothing while the board does
// not draw.
class BoardViewSpecial {
public:
    // The view step of a special-list record; false for a type the list does not play.
    static bool runViewAction(GameBoardView* view, GameBoardActionDataSet* record);
    // When a special-list record's words come and what plays beside them; null for other types.
    static const RecordSteps::Entry* specialEntry(GameItemActionType type);
    // The same for the specials' records of the main list (mix, colour spread, transform, colour)
    // and of the destroy list (the pieces a match or a colour bomb clears).
    static const RecordSteps::Entry* mainEntry(GameItemActionType type);
    static const RecordSteps::Entry* destroyEntry(GameItemActionType type);

    // The frames a butterfly's flight takes, with a target or without.
    static const int BUTTERFLY_FLIGHT_FRAMES;

    // A butterfly of the special list takes off: the rules pick and reserve its target, then
    // its sprite flies there.
    static void butterflyTakesOff(GameBoardView* view, GameBoardActionDataSet* record);
    // A butterfly hit on the board takes off from its cell: the rules pick its target.
    static void butterflyBreakAim(GameBoardView* view, GameBoardActionDataSet* record);

    // --- main list ---
    // A match merges into a new special: the mix sprite plays over the match's cells.
    static void specialMix(GameBoardView* view, GameBoardActionDataSet* record);
    // One strike of the colour bomb's beam, once the record's countdown reaches 0.
    static void colorSpread(GameBoardView* view, GameBoardActionDataSet* record);
    // A piece changes kind: the form's fly effect, "step" at once, and the old sprite turning
    // into the new one once the effect has landed; "over" follows once "step" is taken.
    static void itemTransform(GameBoardView* view, GameBoardActionDataSet* record);
    // The colour booster's effect at the cell, then the piece takes its new colour.
    static void itemColor(GameBoardView* view, GameBoardActionDataSet* record);

    // The colour bomb's beam from the bird cell to the struck cell; done (may be empty) runs
    // once when the beam ends, and the board's dark layer is let go once. Without a sprite in
    // the bird cell there is no beam, but both still happen.
    static void playBirdSpread(GameBoardView* view, ItemView* struck, ItemView* bird, bool shake,
                               const std::function<void()>& done);
};
