#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/AddressTable.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;

// The frame clock of the record players on one board view, drawn or not. Steps that wait
// for frames are counted by the view's per-frame timer, so they run after
// the frame's updates, as a sprite's animation would. A step never touches a
// record that its list no longer holds: every record the player starts gets
// a fresh ticket, and a record made later at the same address gets another.
class RecordClock {
public:
    using Steps = RecordSteps::Steps;

    explicit RecordClock(GameBoardView* view) : _view(view) {}
    RecordClock(const RecordClock&) = delete;
    RecordClock& operator=(const RecordClock&) = delete;

    // Takes the record up as the entry says and runs its steps; nothing for a LogicOnly entry.
    void play(const RecordSteps::Entry& entry, GameBoardActionDataSet* record);

    // For record players of their own: a new record is set running and gets a new life, so that
    // steps run for it follow on the frame clock. False, with nothing done, for a record not new.
    bool takeUp(GameBoardActionDataSet* record);
    // A new life of the record for the player: steps still waiting for a record
    // that lived at the same address are dropped.
    void begin(GameBoardActionDataSet* record);
    // Runs the steps in order; leading steps of 0 frames run at once. waitWord
    // is the word the first step waits to see taken when it waits for that.
    void run(GameBoardActionDataSet* record, const Steps& steps, const char* waitWord = nullptr);
    // A function that runs the steps later, for callbacks of the form; it does
    // nothing once the record or the view has gone.
    std::function<void()> continuation(GameBoardActionDataSet* record, const Steps& steps,
                                       const char* waitWord = nullptr);

    // One frame of the waiting steps.
    void tick();
    size_t pendingSteps() const { return _jobs.size(); }
    void clear();

private:
    struct Job {
        GameBoardActionDataSet* record;
        uint64_t serial;
        // The entry's steps, or a copy of steps given from outside.
        const Steps* steps;
        std::shared_ptr<const Steps> owned;
        size_t next;
        uint64_t due;
        std::string waitWord;
        bool finished;
    };

    uint64_t ticketOf(GameBoardActionDataSet* record);
    uint64_t dueFor(const RecordSteps::Step& step) const;
    // False when the record has already been played at countdown 0.
    bool markActedAtZero(GameBoardActionDataSet* record);
    bool alive(GameBoardActionDataSet* record, uint64_t serial) const;
    // Runs the job's due steps; false once it has none left or its record is gone.
    bool advance(Job& job);
    void execute(GameBoardActionDataSet* record, const RecordSteps::Step& step, std::string& lastWord);
    // As run, with steps that outlive the job.
    void start(GameBoardActionDataSet* record, const Steps* steps, std::shared_ptr<const Steps> owned,
               const char* waitWord);
    void forgetDeadTickets();

    GameBoardView* _view;
    // What the player knew of a record when it started it.
    struct Ticket {
        uint64_t serial;
        int list;
        GameItemActionType type;
        bool actedAtZero;
    };

    AddressTable<Ticket> _tickets;
    std::vector<Job> _jobs;
    uint64_t _nextSerial = 1;
    uint64_t _ticks = 0;
    bool _inTick = false;
    // What the last sweep of dead tickets saw, so that a frame without a removal skips it.
    uint64_t _seenLists = 0;
    uint64_t _seenRemovals = 0;
    bool _unheldTicket = false;
    // Continuations handed out find the player gone through it.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};
