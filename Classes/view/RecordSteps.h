#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "board/GameItemActionType.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// The steps a record player runs on the board view's frame clock (RecordClock), drawn or not:
// when the player takes a record up, and what follows, after how many frames: the model change
// the handler makes, the status word it writes, whether it marks the record done. Where a
// handler names no duration the step comes on the next frame. A player keeps its entries in a
// Table by record type; a type that only the logic plays carries the LogicOnly mark.
class RecordSteps {
public:
    using Effect = std::function<void(GameBoardView* view, GameBoardActionDataSet* record)>;

    // When the player takes a record up.
    enum class Start {
        New,          // only while the record is new; the step sets it running
        NewThenZero,  // new: set it running and wait; running with a countdown of 0: the steps
        EmptyWord,    // while the status word is empty; the list's own executor keeps the state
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
    using Steps = std::vector<Step>;

    struct Entry {
        Start start = Start::New;
        Steps steps;
        const char* trigger = nullptr;  // for OnWord
    };

    // A player's entries, found by the type's number rather than by a search.
    class Table {
    public:
        void put(GameItemActionType type, Entry entry);
        // Null when the player has no entry for the type.
        const Entry* find(GameItemActionType type) const;

    private:
        std::vector<Entry> _entries;
        std::vector<bool> _present;
    };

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
};
