#pragma once

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;

// The blocker records of the main and destroy lists: their steps on the frame clock, which alone
// write the status words and make the model changes, drawn or not, and the blocker sprites'
// looks beside them. Without sprites (drawing off) the looks do nothing.
class BoardViewBlocker {
public:
    // When a blocker record's steps come and what plays beside them; null for other types.
    static const RecordSteps::Entry* mainEntry(GameItemActionType type);
    static const RecordSteps::Entry* destroyEntry(GameItemActionType type);

    static void crystalChange(GameBoardView* view, GameBoardActionDataSet* record);
    static void venomSpread(GameBoardView* view, GameBoardActionDataSet* record);
    static void furballTransfer(GameBoardView* view, GameBoardActionDataSet* record);
    static void spiderUpdate(GameBoardView* view, GameBoardActionDataSet* record);
    static void tarotBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void dandelionReplace(GameBoardView* view, GameBoardActionDataSet* record);
    static void crystalBottleReplace(GameBoardView* view, GameBoardActionDataSet* record);
    static void mossInvade(GameBoardView* view, GameBoardActionDataSet* record);
    static void batteryBomb(GameBoardView* view, GameBoardActionDataSet* record);
    static void magicLampRecover(GameBoardView* view, GameBoardActionDataSet* record);
    static void gunBomb(GameBoardView* view, GameBoardActionDataSet* record);
    static void gunRotate(GameBoardView* view, GameBoardActionDataSet* record);
    static void bangerBomb(GameBoardView* view, GameBoardActionDataSet* record);
    // The crown's sprite leaves the board at once; the rules count it.
    static void crownTakenOut(GameBoardView* view, GameBoardActionDataSet* record);
    // The explore hero's walk, step by step on the record's frame clock, drawn or not: the
    // level decides each step, the hero plays it, and its state becomes the record's word.
    static void explore(GameBoardView* view, GameBoardActionDataSet* record);
    // A power gem the rules sent to the hero: the hero's sprite queues its excitement, which waits
    // for the gem's flight. Nothing on a board that does not draw.
    static void exciteHero(GameBoardView* view);
    // The word a hero state reports; null for none.
    static const char* exploreWord(int state);

    // --- destroy list: the break looks of hit blockers ---
    static void greyFurballBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void rafflesiaBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void dandelionCharge(GameBoardView* view, GameBoardActionDataSet* record);
    static void crystalBottleCharge(GameBoardView* view, GameBoardActionDataSet* record);
    static void chestBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void itemBreak(GameBoardView* view, GameBoardActionDataSet* record);
    // A hit item's break starts: an add-step piece's fly effect, the broken piece out of its cell,
    // and "over" once "step" is taken unless the record counts itself down.
    static void breakStarted(GameBoardView* view, GameBoardActionDataSet* record);
};
