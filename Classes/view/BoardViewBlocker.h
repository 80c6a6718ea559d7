#pragma once

class GameBoardActionDataSet;
class GameBoardView;

// The drawn side of the blocker records: each plays the blocker sprite's look
// beside the record's frame-counted step, which alone writes the status words
// and changes the model. Without sprites (drawing off) each does nothing.
class BoardViewBlocker {
public:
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
    // The word a hero state reports; null for none.
    static const char* exploreWord(int state);

    // --- destroy list: the break looks of hit blockers ---
    static void greyFurballBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void rafflesiaBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void dandelionCharge(GameBoardView* view, GameBoardActionDataSet* record);
    static void crystalBottleCharge(GameBoardView* view, GameBoardActionDataSet* record);
    static void chestBreak(GameBoardView* view, GameBoardActionDataSet* record);
    static void itemBreak(GameBoardView* view, GameBoardActionDataSet* record);
};
