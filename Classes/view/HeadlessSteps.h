#pragma once

class GameBoardActionDataSet;
class GameBoardView;

// What the record handlers do besides drawing: the model changes, the calls
// of the in-level form and the layer slots they move. The headless table
// (HeadlessTable) names them in its steps; each takes the board view and
// the record and is called only while the record lives.
class HeadlessSteps {
public:
    // --- main list ---
    static void refreshScore(GameBoardView* view, GameBoardActionDataSet* record);
    static void reshuffleFlight(GameBoardView* view, GameBoardActionDataSet* record);
    static void takeTarot(GameBoardView* view, GameBoardActionDataSet* record);
    static void furballLands(GameBoardView* view, GameBoardActionDataSet* record);
    static void addStepFly(GameBoardView* view, GameBoardActionDataSet* record);
    static void boardScroll(GameBoardView* view, GameBoardActionDataSet* record);
    static void bangerFuse(GameBoardView* view, GameBoardActionDataSet* record);

    // --- destroy list ---
    static void breakStarted(GameBoardView* view, GameBoardActionDataSet* record);

    // --- falling list and exchanges ---
    static void fallStraight(GameBoardView* view, GameBoardActionDataSet* record);
    static void fallSideways(GameBoardView* view, GameBoardActionDataSet* record);
    static void exchangeMain(GameBoardView* view, GameBoardActionDataSet* record);
    // A new piece (first cell) or one out of a pass (second cell) starts inside its cell's clip.
    static void fallIntoClip(GameBoardView* view, GameBoardActionDataSet* record);

    // --- booster list ---
    static void reshuffleFlightForBooster(GameBoardView* view, GameBoardActionDataSet* record);

private:
    static void count(GameBoardView* view, GameBoardActionDataSet* record, int kind);
    static void handOverFall(GameBoardView* view, GameBoardActionDataSet* record);
    static void takeOut(GameBoardView* view, GameBoardActionDataSet* record, int layer);
};
