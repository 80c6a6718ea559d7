/*
 * Plays animations on numbered tracks and reports their progress to listeners. Calls change the
 * tracks at once but only append events to one shared queue, which drain then delivers in order,
 * so listeners run once the tracks hold their new state. _entries owns the entries, while the
 * tracks, the next links and the queue hold plain pointers to them. Ended entries are only marked
 * as disposed, and a later update frees them.
 */
#include "skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Animation.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"

namespace skel {

namespace {

// Below any key time, so keys at an entry's very start fire on its first update.
constexpr float kBeforeStart = -1.0f;
constexpr float kStartMargin = 1e-4f;
constexpr int kMostCycles = 2;

// The cycle a time falls in, kept inside the int range.
int cycleOf(double cycles) { return static_cast<int>(std::max(-1e9, std::min(1e9, cycles))); }

// How many multiples k * period lie in (from, to] with k >= 1 going forwards, or in [to, from)
// with k <= 0 going backwards: the cycle ends the step crosses.
int cycleEnds(float from, float to, float period) {
    // Raising from to 0 keeps the start itself from counting as a cycle end. With a period of 1, a
    // step from 0.8 to 2.3 gives 2 - 0 = 2 ends.
    if (to >= from) return cycleOf(std::floor(to / period)) - cycleOf(std::floor(std::max(from, 0.0f) / period));
    return cycleOf(std::ceil(from / period)) - cycleOf(std::ceil(to / period));
}

}  // namespace

TrackEntry* AnimationState::newEntry(int track, Animation* animation, bool loop) {
    _entries.push_back(std::make_unique<TrackEntry>());
    TrackEntry* entry = _entries.back().get();
    entry->animation = animation;
    entry->trackIndex = track;
    entry->loop = loop;
    entry->animationEnd = animation->getDuration();
    return entry;
}

void AnimationState::ensureTrack(int track) {
    if (track >= static_cast<int>(_tracks.size())) _tracks.resize(track + 1, nullptr);
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    return setAnimation(track, _data.findAnimation(name), loop);
}

TrackEntry* AnimationState::setAnimation(int track, Animation* animation, bool loop) {
    if (!animation || track < 0) return nullptr;
    ensureTrack(track);
    // Queues the old entry's events ahead of the new Start, and disposes of whatever was waiting
    // behind it too.
    if (_tracks[track]) endEntry(_tracks[track], true);
    TrackEntry* entry = newEntry(track, animation, loop);
    _tracks[track] = entry;
    queue(entry, EventType::Start);
    // Runs after the slot is filled, so a listener sees the new entry as current and may replace
    // it in turn.
    drain();
    return entry;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return addAnimation(track, _data.findAnimation(name), loop, delay);
}

TrackEntry* AnimationState::addAnimation(int track, Animation* animation, bool loop, float delay) {
    if (!animation || track < 0) return nullptr;
    ensureTrack(track);
    TrackEntry* last = _tracks[track];
    if (!last) {
        TrackEntry* entry = setAnimation(track, animation, loop);
        entry->delay = std::max(delay, 0.0f);
        return entry;
    }
    while (last->next) last = last->next;
    TrackEntry* entry = newEntry(track, animation, loop);
    // Measured on the previous entry's track time: after a 2 second animation, a delay of -0.5
    // starts this one at 1.5.
    entry->delay = std::max(last->animation->getDuration() + delay, 0.0f);
    last->next = entry;
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(_tracks.size()) || !_tracks[track]) return;
    TrackEntry* entry = _tracks[track];
    // Emptied before the drain, so an entry that a listener sets on this track is not wiped
    // afterwards.
    _tracks[track] = nullptr;
    endEntry(entry, false);
    drain();
}

void AnimationState::clearTracks() {
    // The count is read afresh each round, since listeners called from clearTrack may add tracks.
    for (int i = 0; i < getTrackCount(); ++i) clearTrack(i);
}

TrackEntry* AnimationState::getCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(_tracks.size()) ? _tracks[track] : nullptr;
}

void AnimationState::update(float delta) {
    // Queued events still point at disposed entries while a drain runs, so an update called from a
    // listener frees nothing.
    if (!_draining)
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->disposed; }),
                       _entries.end());
    for (int i = 0; i < getTrackCount(); ++i) updateTrack(i, delta * _timeScale);
    drain();
}

void AnimationState::updateTrack(int track, float delta) {
    TrackEntry* entry = _tracks[track];
    if (!entry) return;
    if (entry->delay > 0) {  // an entry set on an empty track with a delay waits first
        entry->delay -= std::fabs(delta);
        if (entry->delay > 0) return;
        // The part of the step left after the wait: a delay of 0.1 and a step of 0.25 leave 0.15
        // to play.
        delta = std::copysign(-entry->delay, delta);
        entry->delay = 0;
    }
    const float step = delta * entry->timeScale;
    // On the first update a key at the starting time counts as crossed, whichever way time runs.
    const float from = entry->trackLast < 0 ? entry->trackTime - std::copysign(kStartMargin, step) : entry->trackTime;
    entry->trackLast = entry->trackTime;
    entry->trackTime += step;
    queueEvents(*entry, from, entry->trackTime);
    queueCompletions(*entry);
    if (entry->next && entry->trackTime >= entry->next->delay) startNext(track);
}

void AnimationState::startNext(int track) {
    TrackEntry* entry = _tracks[track];
    TrackEntry* next = entry->next;
    // Time past the starting point carries over: at 2.1 with a delay of 2.0, the next entry begins
    // at 0.1.
    const float overflow = entry->trackTime - next->delay;
    // Unlinked first, or endEntry would dispose of the next entry along with this one.
    entry->next = nullptr;
    endEntry(entry, false);
    _tracks[track] = next;
    next->delay = 0;
    queue(next, EventType::Start);
    queueEvents(*next, kBeforeStart, overflow);
    // No longer negative, so the next updateTrack does not take it for a first update and fire the
    // opening keys again.
    next->trackLast = 0;
    next->trackTime = overflow;
}

void AnimationState::queueEvents(TrackEntry& entry, float from, float to) {
    std::vector<const Event*> events;
    const float duration = entry.animationEnd - entry.animationStart;
    const float start = entry.animationStart;
    if (entry.loop && duration > 0 && to >= from) {
        const int first = cycleOf(std::floor(std::max(from, 0.0f) / duration));
        const int last = cycleOf(std::floor(to / duration));
        // A step over many cycles fires the keys of its last two alone.
        for (int c = std::max(first, last - kMostCycles + 1); c <= last; ++c) {
            // Only the cycle the step began in can start midway; later ones start below zero to
            // include a key at 0. With a duration of 1, a step from 0.8 to 1.3 collects (0.8, 1]
            // and then (-1, 0.3].
            const float lo = c == first ? from - c * duration : kBeforeStart;
            entry.animation->collectEvents(start + lo, start + std::min(to - c * duration, duration), events);
        }
    } else if (to >= from) {
        entry.animation->collectEvents(start + from, std::min(start + to, entry.animationEnd), events);
    } else {  // backwards: the keys passed, latest first
        entry.animation->collectEvents(start + std::max(to, 0.0f), start + std::min(from, duration), events);
        std::reverse(events.begin(), events.end());
    }
    for (const Event* event : events) queue(&entry, EventType::Event, event);
}

void AnimationState::queueCompletions(TrackEntry& entry) {
    const float duration = entry.animationEnd - entry.animationStart;
    const float from = entry.trackLast, to = entry.trackTime;
    int count;
    if (duration <= 0) count = from <= 0 && to >= 0 ? 1 : 0;
    else if (entry.loop) count = cycleEnds(from, to, duration);
    else count = to >= from ? (from < duration && to >= duration) : (from > 0 && to <= 0);
    for (int i = 0; i < std::min(count, kMostCycles); ++i) queue(&entry, EventType::Complete);
}

void AnimationState::endEntry(TrackEntry* entry, bool interrupted) {
    if (interrupted) queue(entry, EventType::Interrupt);
    queue(entry, EventType::End);
    // Entries waiting behind this one never started, so they get Dispose alone, without End.
    for (TrackEntry* e = entry; e; e = e->next) {
        queue(e, EventType::Dispose);
        e->disposed = true;
    }
}

void AnimationState::queue(TrackEntry* entry, EventType type, const Event* event) {
    _queue.push_back(Queued{entry, type, event});
}

void AnimationState::drain() {
    if (_draining) return;
    _draining = true;
    // Goes by index and copies the item, because listeners can append to the queue and move its
    // storage. Their nested drain returns at once, and this loop delivers what they added.
    for (size_t i = 0; i < _queue.size(); ++i) {
        const Queued q = _queue[i];
        onAnimationStateEvent(q.entry, q.type, q.event);
    }
    _queue.clear();
    _draining = false;
}

void AnimationState::onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event) {
    if (entry->listener) {
        // The copy keeps the function alive if the listener replaces itself during the call.
        const AnimationStateListener own = entry->listener;
        own(*this, type, entry, event);
    }
    if (_listener) {
        const AnimationStateListener shared = _listener;
        shared(*this, type, entry, event);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Starting from the setup pose keeps values of the previous frame from lingering where no
    // timeline writes.
    skeleton.setToSetupPose();
    for (const TrackEntry* entry : _tracks)
        if (entry && entry->delay <= 0) entry->animation->apply(skeleton, entry->getAnimationTime());
}

}  // namespace skel
