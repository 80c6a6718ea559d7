#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeleton/TrackEntry.h"

namespace skel {

class Skeleton;
class SkeletonData;

// Tracks of entries. Each update advances every track, fires the keyed events crossed, then the
// completions, then starts a queued entry whose time has come; apply poses the skeleton as the
// setup pose with the tracks applied in order. Listeners may set or clear tracks in their call.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data) : _data(data) {}
    virtual ~AnimationState() = default;

    // Replaces what the track plays at once; null for an unknown name.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* setAnimation(int track, Animation* animation, bool loop);
    // Queues after the track's last entry: it starts once that entry has played its duration plus
    // the delay. On an empty track it starts after the delay.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* addAnimation(int track, Animation* animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;
    int getTrackCount() const { return static_cast<int>(_tracks.size()); }

    void update(float delta);
    void apply(Skeleton& skeleton) const;

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    void setListener(AnimationStateListener listener) { _listener = std::move(listener); }

protected:
    // Every event goes here; the default calls the entry's listener, then the state's.
    virtual void onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event);

private:
    struct Queued {
        TrackEntry* entry;
        EventType type;
        const Event* event;
    };

    TrackEntry* newEntry(int track, Animation* animation, bool loop);
    void ensureTrack(int track);
    void updateTrack(int track, float delta);
    void queueEvents(TrackEntry& entry, float from, float to);
    void queueCompletions(TrackEntry& entry);
    void startNext(int track);
    void endEntry(TrackEntry* entry, bool interrupted);
    void queue(TrackEntry* entry, EventType type, const Event* event = nullptr);
    void drain();

    const SkeletonData& _data;
    std::vector<TrackEntry*> _tracks;
    std::vector<std::unique_ptr<TrackEntry>> _entries;
    std::vector<Queued> _queue;
    bool _draining = false;
    float _timeScale = 1;
    AnimationStateListener _listener;
};

}  // namespace skel
