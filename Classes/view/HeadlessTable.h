#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "board/GameItemActionType.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// How the view side of every action record is played while the board has no
// sprites: one entry per (list, record type). An entry says when the view
// step takes the record up, and which steps follow: after how many frames,
// which model change the handler makes, which status word it writes, and
// whether it marks the record done. Where a handler names no duration the
// step comes on the next frame.
//
// The entries of a list live in the file of its area: HeadlessTableMain.cpp
// (main list), HeadlessTableResolve.cpp (special, destroy and falling
// lists), HeadlessTableTurn.cpp (swap and booster lists). A type that only the
// logic plays carries the LogicOnly mark instead of steps.
class HeadlessTable {
public:
    using Effect = std::function<void(GameBoardView* view, GameBoardActionDataSet* record)>;

    // When the view step takes a record up.
    enum class Start {
        New,          // only while the record is new; the step sets it running
        NewThenZero,  // new: set it running and wait; running with a countdown of 0: the steps
        EmptyWord,    // while the status word is empty; the list's own player keeps the state
        OnWord,       // on every call that finds the trigger word
        LogicOnly,    // never: the logic plays the record alone
    };

    struct Step {
        int frames = 0;              // after the previous step; 0 means at once
        Effect effect = nullptr;     // the handler's model change, run first
        const char* word = nullptr;  // then written into the status word
        bool done = false;           // then the record's state becomes 3
        // The frames start only once the logic has taken the word written before.
        bool afterConsumed = false;
    };

    struct Entry {
        Start start = Start::New;
        std::vector<Step> steps;
        const char* trigger = nullptr;  // for OnWord
    };

    using Key = std::pair<int, GameItemActionType>;
    using Map = std::map<Key, Entry>;

    // Null when the table has no entry for the type on that list.
    static const Entry* find(int list, GameItemActionType type);
    static const Map& entries();

    // Builders for the entry files.
    static Step word(int frames, const char* status) { return Step{frames, nullptr, status, false, false}; }
    static Step wordAfterConsumed(int frames, const char* status) {
        return Step{frames, nullptr, status, false, true};
    }
    static Step effect(int frames, Effect change, const char* status = nullptr) {
        return Step{frames, std::move(change), status, false, false};
    }
    // A look started beside the record's first step; it writes no word.
    static Step look(Effect play) { return effect(0, std::move(play)); }
    static Step done(int frames) { return Step{frames, nullptr, nullptr, true, false}; }
    // A model change of the rules, made at the step's frame.
    using Rule = void (*)(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static Step rule(int frames, Rule change, const char* status = nullptr);

private:
    static void addMainEntries(Map& map);
    static void addResolveEntries(Map& map);
    static void addTurnEntries(Map& map);
};
