#pragma once

#include <functional>

namespace skel {

class Animation;
class AnimationState;
struct Event;
struct TrackEntry;

// Kinds of animation-state events, numbered as listeners see them.
enum class EventType { Start = 0, Interrupt = 1, End = 2, Complete = 3, Dispose = 4, Event = 5 };

using AnimationStateListener = std::function<void(AnimationState&, EventType, TrackEntry*, const Event*)>;

// One animation played on a track. Entries are owned by the animation state and stay valid until
// the state's next update after their dispose event.
struct TrackEntry {
    Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float delay = 0;        // for a queued entry: the time of the entry before it at which this one starts
    float trackTime = 0;    // the time played, running backwards under a negative time scale
    float trackLast = -1;   // the track time at the previous update; below 0 before the first
    float timeScale = 1;
    float animationStart = 0, animationEnd = 0;
    TrackEntry* next = nullptr;
    AnimationStateListener listener;  // this entry's own, called before the state's
    bool disposed = false;

    // The time within the animation that the track time stands for.
    float getAnimationTime() const;
};

}  // namespace skel
