#pragma once

#include <functional>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "turn/BaseStableState.h"

class GameItemData;

// Recolours the crystals so that none completes a line alone and, where
// the board needs it, a move is left for the player.
class CrystalState : public BaseStableState {
public:
    // One crystal of the colour search.
    struct Checker {
        bool frozen = false;
        AnimalTypeConfig color = 0;
        std::vector<AnimalTypeConfig> candidates;
        std::vector<AnimalTypeConfig> colors;
        GameItemData* item = nullptr;
    };
    using Checkers = std::vector<Checker>;
    using Test = std::function<bool()>;

    // Colours the search may take in one run; beyond it every crystal keeps its colour.
    static constexpr int MAX_ATTEMPTS = 1000;

    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();

    void allCrystals(Checkers& checkers, const std::vector<GameItemData*>& cells);
    bool tryColor(Checkers& checkers, const Test& test, bool restore);
    static void frozen(Checkers& checkers, const std::vector<GameItemData*>& cells, bool value);
    static void resetColor(Checkers& checkers, bool value, const std::vector<AnimalTypeConfig>& colors);

    // Colours tried in the current run.
    int attempts = 0;

private:
    enum class Moves { None, Free, OnCrystal };

    Moves scanMoves();
    bool colorNearMoves(const Checkers& checkers);
    bool searchMove(Checkers& checkers);
    bool searchMoveAt(Checkers& checkers, GameItemData* cell);
    bool pickColor(Checker& checker, bool first);
    void queueRecords(const Checkers& checkers, bool success);
};
