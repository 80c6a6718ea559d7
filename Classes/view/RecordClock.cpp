/*
 * Plays the steps of records against a counter of frames. play decides from the entry's start mode
 * whether a record is taken up, start runs what is due at once and queues the rest as a job, and
 * tick moves the queued jobs on by one frame. Before each step the job's serial is checked against
 * the record's current ticket, so a fresh ticket from begin ends older jobs for the same record.
 */
#include "view/RecordClock.h"

#include <algorithm>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "view/GameBoardView.h"

using Start = RecordSteps::Start;

void RecordClock::play(const RecordSteps::Entry& entry, GameBoardActionDataSet* record) {
    switch (entry.start) {
        case Start::New:
            if (!takeUp(record)) return;
            break;
        case Start::NewThenZero:
            // The call that takes the record up never plays it, even with a countdown already at
            // 0; the steps wait for a later call that finds it Running with frames at 0.
            if (record->state == GameBoardActionDataSet::New) {
                record->state = GameBoardActionDataSet::Running;
                begin(record);
                return;
            }
            if (record->state != GameBoardActionDataSet::Running || record->frames != 0) return;
            // A countdown that stands still at 0 (the logic is not counting) plays it only once.
            if (!markActedAtZero(record)) return;
            break;
        case Start::EmptyWord:
            if (!record->status.empty()) return;
            begin(record);
            break;
        case Start::OnWord:
            if (!entry.trigger || record->status != entry.trigger) return;
            break;
        case Start::LogicOnly:
            return;
    }
    // The job keeps a bare pointer to the entry's steps, so the entry must stay in place while the
    // job waits.
    start(record, &entry.steps, nullptr, nullptr);
}

bool RecordClock::takeUp(GameBoardActionDataSet* record) {
    if (!record || record->state != GameBoardActionDataSet::New) return false;
    record->state = GameBoardActionDataSet::Running;
    begin(record);
    return true;
}

void RecordClock::begin(GameBoardActionDataSet* record) {
    GameBoardLogic* logic = _view->getLogic();
    int list = logic ? logic->actions.listOf(record) : -1;
    // No list will log the removal of such a record, so the flag makes the next sweep look at the
    // whole table. With list -1 the ticket never counts as alive, even if a list takes the record
    // later.
    if (list < 0) _unheldTicket = true;
    _tickets.insert(record, Ticket{_nextSerial++, list, record->type, false});
}

bool RecordClock::markActedAtZero(GameBoardActionDataSet* record) {
    // Called for its side effect: it makes a ticket when none fits, so the look-up below has one
    // to find.
    ticketOf(record);
    Ticket* ticket = _tickets.find(record);
    if (ticket->actedAtZero) return false;
    ticket->actedAtZero = true;
    return true;
}

uint64_t RecordClock::ticketOf(GameBoardActionDataSet* record) {
    const Ticket* ticket = _tickets.find(record);
    // A ticket left by another record at this address does not carry over.
    if (!ticket || ticket->type != record->type) {
        begin(record);
        ticket = _tickets.find(record);
    }
    return ticket->serial;
}

bool RecordClock::alive(GameBoardActionDataSet* record, uint64_t serial) const {
    GameBoardLogic* logic = _view->getLogic();
    if (!logic) return false;
    int list = logic->actions.listOf(record);
    if (list < 0) return false;
    const Ticket* ticket = _tickets.find(record);
    // The serial tells two lives of one record apart: a job holding serial 5 ends once begin has
    // given the record serial 9. A move to another list ends it too.
    return ticket && ticket->serial == serial && ticket->list == list && ticket->type == record->type;
}

void RecordClock::run(GameBoardActionDataSet* record, const Steps& steps, const char* waitWord) {
    if (steps.empty()) return;
    // The caller's steps may go before the job does, so the job shares ownership of a copy.
    auto owned = std::make_shared<const Steps>(steps);
    start(record, owned.get(), owned, waitWord);
}

void RecordClock::start(GameBoardActionDataSet* record, const Steps* steps,
                        std::shared_ptr<const Steps> owned, const char* waitWord) {
    if (steps->empty()) return;
    Job job{record,
            ticketOf(record),
            steps,
            std::move(owned),
            0,
            dueFor(steps->front()),
            waitWord ? waitWord : "",
            false};
    // The job advances as a local, so an effect that queues other steps cannot move it in memory.
    // It joins the queue only if something is left to wait for.
    if (!advance(job)) return;
    _jobs.push_back(std::move(job));
}

uint64_t RecordClock::dueFor(const RecordSteps::Step& step) const {
    // For a step of 2 frames at tick 10, the due tick is 12 inside the timer and 13 outside it.
    if (step.frames <= 0 && !step.afterConsumed) return _ticks;
    // Outside the frame's timer the count starts with the next frame's timer.
    return _ticks + (_inTick ? 0 : 1) + static_cast<uint64_t>(std::max(0, step.frames));
}

std::function<void()> RecordClock::continuation(GameBoardActionDataSet* record, const Steps& steps,
                                                const char* waitWord) {
    std::weak_ptr<int> life = _life;
    uint64_t serial = ticketOf(record);
    std::string wait = waitWord ? waitWord : "";
    // life is tested first because this may already be gone. The serial was taken when the
    // function was made, so a record begun again since then is left alone.
    return [this, life, serial, record, steps, wait] {
        if (life.expired() || !alive(record, serial)) return;
        run(record, steps, wait.empty() ? nullptr : wait.c_str());
    };
}

bool RecordClock::advance(Job& job) {
    while (job.next < job.steps->size()) {
        if (!alive(job.record, job.serial)) return false;
        const RecordSteps::Step& step = (*job.steps)[job.next];
        if (step.afterConsumed && !job.waitWord.empty() && job.record->status == job.waitWord) {
            // While the word still stands, the due tick is pushed on at every pass. With 2 frames
            // and the word last seen at tick 10, the step runs at tick 12.
            job.due = dueFor(step);
            return true;
        }
        if (_ticks < job.due) return true;
        execute(job.record, step, job.waitWord);
        // The next step counts from the tick at which this one ran, and one of 0 frames follows in
        // the same pass.
        if (++job.next < job.steps->size()) job.due = dueFor((*job.steps)[job.next]);
    }
    return false;
}

void RecordClock::execute(GameBoardActionDataSet* record, const RecordSteps::Step& step,
                          std::string& lastWord) {
    if (step.effect) step.effect(_view, record);
    // The effect may have ended the level and with it the record.
    GameBoardLogic* logic = _view->getLogic();
    if (!logic || !logic->actions.contains(record)) return;
    if (step.word) {
        record->status = step.word;
        // lastWord is the job's waitWord, so a later step that waits does so for the newest word
        // written.
        lastWord = step.word;
    }
    if (step.done) record->state = GameBoardActionDataSet::Done;
}

void RecordClock::tick() {
    ++_ticks;
    _inTick = true;
    // Steps queued by the steps of this pass wait for their own frames.
    size_t count = _jobs.size();
    for (size_t i = 0; i < count; ++i) {
        // Moved out for the pass, since an effect may append to _jobs and so shift its storage;
        // the job is put back by index.
        Job job = std::move(_jobs[i]);
        job.finished = !advance(job);
        _jobs[i] = std::move(job);
    }
    _inTick = false;
    _jobs.erase(std::remove_if(_jobs.begin(), _jobs.end(), [](const Job& job) { return job.finished; }),
                _jobs.end());
    forgetDeadTickets();
}

void RecordClock::forgetDeadTickets() {
    GameBoardLogic* logic = _view->getLogic();
    auto dead = [logic](const void* record) {
        return !logic || !logic->actions.contains(static_cast<const GameBoardActionDataSet*>(record));
    };
    // A ticket dies with its record, and the lists log the records they let go:
    // only those are looked at, unless the lists are new or the log is too short.
    uint64_t lists = logic ? logic->actions.serial() : 0;
    bool partial =
        logic && lists == _seenLists && !_unheldTicket &&
        logic->actions.removedSince(_seenRemovals, [this, &dead](const GameBoardActionDataSet* record) {
            // Checked again, because a record at the logged address may be on a list by now and
            // still need its ticket.
            if (dead(record)) _tickets.erase(record);
        });
    if (!partial) _tickets.eraseIf([&dead](const void* record, const Ticket&) { return dead(record); });
    _seenLists = lists;
    _seenRemovals = logic ? logic->actions.removals() : 0;
    _unheldTicket = false;
}

void RecordClock::clear() {
    // _nextSerial and _ticks run on, so a continuation handed out earlier cannot match a ticket
    // made after the clearing.
    _jobs.clear();
    _tickets.clear();
    _seenLists = 0;
}
