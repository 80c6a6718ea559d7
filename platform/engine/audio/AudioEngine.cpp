/*
 * Models playback in memory: sounds are map entries keyed by id, and the calls that act on them
 * are logged with their frame. It all lives in one state object made on first use. play() adds an
 * entry, and control calls look it up by id and merely log when it is gone. endFrame() retires
 * sounds that do not loop; without it they stay until stopped. Retired map nodes go to a spare
 * list that play() draws on before it allocates.
 */
#include "engine/audio/AudioEngine.h"

#include <map>
#include <set>
#include <vector>

#include "os/ProcessRegistry.h"

namespace eng {

namespace {

// A call as it is kept: the path once per distinct path, the log a ring.
struct Logged {
    // Not owned: record() is given string literals, which outlive the log.
    const char* name;
    // Points into AudioState::paths; a std::set does not move its elements, so this holds until
    // that set is cleared.
    const std::string* path;
    int id;
    bool loop;
    float volume;
    uint64_t frame;
};

using Instances = std::map<int, AudioEngine::Instance>;

struct AudioState {
    Instances instances;
    // Sounds that do not loop, to be forgotten when their frame ends, and the
    // map nodes of forgotten ones, for the next sounds to reuse.
    std::vector<int> oneShots;
    std::vector<Instances::node_type> spareNodes;
    std::set<std::string> cached;
    std::set<std::string> paths;
    std::vector<Logged> calls;
    size_t firstCall = 0;
    int nextId = 1;
    std::function<uint64_t()> frameSource;
};

// Never destroyed: the sound manager, torn down at exit, still stops its sounds.
AudioState& state() {
    static AudioState* audio = [] {
        auto* made = new AudioState();
        sys::ProcessRegistry::enlistValue("eng::AudioEngine", &AudioEngine::reset);
        return made;
    }();
    return *audio;
}

// Volumes live in 0..1 as on a device; NaN counts as silence.
float clampVolume(float volume) {
    // NaN > 0 is false, so the negated test catches NaN along with 0 and below.
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

AudioEngine::Instance* find(int id) {
    auto it = state().instances.find(id);
    return it == state().instances.end() ? nullptr : &it->second;
}

std::string pathOf(int id) {
    const AudioEngine::Instance* sound = find(id);
    return sound ? sound->path : std::string();
}

}  // namespace

void AudioEngine::record(const char* name, const std::string& path, int id, bool loop, float volume) {
    AudioState& audio = state();
    uint64_t frame = audio.frameSource ? audio.frameSource() : 0;
    // insert() gives back the element already there for a known path, so repeats store no new
    // string.
    Logged call{name, &*audio.paths.insert(path).first, id, loop, volume, frame};
    if (audio.calls.size() < kCallCapacity) {
        audio.calls.push_back(call);
        return;
    }
    // Full: the oldest call gives way.
    audio.calls[audio.firstCall] = call;
    // With room for 3, the fourth call takes slot 0 and firstCall moves to 1, now the oldest.
    audio.firstCall = (audio.firstCall + 1) % kCallCapacity;
}

int AudioEngine::play(const std::string& path, bool loop, float volume, const AudioProfile* /*profile*/) {
    if (path.empty()) {
        // An empty path is logged but starts nothing. The log keeps volumes as passed, the
        // instances clamped ones.
        record("play", path, INVALID_AUDIO_ID, loop, volume);
        return INVALID_AUDIO_ID;
    }
    AudioState& audio = state();
    int id = audio.nextId++;
    if (audio.spareNodes.empty()) {
        audio.instances[id] = Instance{path, loop, clampVolume(volume), false};
    } else {
        Instances::node_type node = std::move(audio.spareNodes.back());
        audio.spareNodes.pop_back();
        // A key can be changed only while the node is outside the map. The node still holds the
        // last sound's values, so path, loop, volume and paused are set anew.
        node.key() = id;
        node.mapped().path.assign(path);
        node.mapped().loop = loop;
        node.mapped().volume = clampVolume(volume);
        node.mapped().paused = false;
        audio.instances.insert(std::move(node));
    }
    if (!loop) audio.oneShots.push_back(id);
    audio.cached.insert(path);
    record("play", path, id, loop, volume);
    return id;
}

// Packs the list in place: with 4, 5, 6 and 5 paused, 4 and 6 are retired, 5 moves to slot 0 and
// the list shrinks to 1. Ids stopped meanwhile have no entry and drop out.
void AudioEngine::endFrame() {
    AudioState& audio = state();
    size_t kept = 0;
    for (int id : audio.oneShots) {
        auto it = audio.instances.find(id);
        if (it == audio.instances.end()) continue;
        // A paused sound has not finished, nor has one set to loop since.
        if (it->second.paused || it->second.loop) {
            if (!it->second.loop) audio.oneShots[kept++] = id;
            continue;
        }
        audio.spareNodes.push_back(audio.instances.extract(it));
    }
    audio.oneShots.resize(kept);
}

// Logged before the erase, while the path can still be looked up by id.
void AudioEngine::stop(int id) {
    record("stop", pathOf(id), id, false, 0.0f);
    state().instances.erase(id);
}

void AudioEngine::stopAll() {
    record("stopAll", "", INVALID_AUDIO_ID, false, 0.0f);
    state().instances.clear();
}

void AudioEngine::pause(int id) {
    record("pause", pathOf(id), id, false, 0.0f);
    if (Instance* sound = find(id)) sound->paused = true;
}

void AudioEngine::resume(int id) {
    record("resume", pathOf(id), id, false, 0.0f);
    if (Instance* sound = find(id)) sound->paused = false;
}

void AudioEngine::pauseAll() {
    record("pauseAll", "", INVALID_AUDIO_ID, false, 0.0f);
    for (auto& entry : state().instances) entry.second.paused = true;
}

void AudioEngine::resumeAll() {
    record("resumeAll", "", INVALID_AUDIO_ID, false, 0.0f);
    for (auto& entry : state().instances) entry.second.paused = false;
}

void AudioEngine::setVolume(int id, float volume) {
    record("setVolume", pathOf(id), id, false, volume);
    if (Instance* sound = find(id)) sound->volume = clampVolume(volume);
}

float AudioEngine::getVolume(int id) {
    const Instance* sound = find(id);
    return sound ? sound->volume : 0.0f;
}

void AudioEngine::setLoop(int id, bool loop) {
    record("setLoop", pathOf(id), id, loop, 0.0f);
    if (Instance* sound = find(id)) sound->loop = loop;
}

void AudioEngine::preload(const std::string& path) {
    record("preload", path, INVALID_AUDIO_ID, false, 0.0f);
    if (!path.empty()) state().cached.insert(path);
}

// Dropping a file from the cache stops the sounds playing it, as on a device.
void AudioEngine::uncache(const std::string& path) {
    record("uncache", path, INVALID_AUDIO_ID, false, 0.0f);
    AudioState& audio = state();
    audio.cached.erase(path);
    for (auto it = audio.instances.begin(); it != audio.instances.end();) {
        // erase() answers the next entry, as an erased iterator can no longer be advanced.
        it = it->second.path == path ? audio.instances.erase(it) : std::next(it);
    }
}

void AudioEngine::uncacheAll() {
    record("uncacheAll", "", INVALID_AUDIO_ID, false, 0.0f);
    state().cached.clear();
    state().instances.clear();
}

// Null for an unknown id. Use the pointer only while the sound is kept: endFrame() may retire the
// entry for another sound to reuse.
const AudioEngine::Instance* AudioEngine::instance(int id) {
    return find(id);
}

bool AudioEngine::isPreloaded(const std::string& path) {
    return state().cached.count(path) != 0;
}

std::vector<AudioEngine::Call> AudioEngine::calls() {
    const AudioState& audio = state();
    std::vector<Call> out;
    out.reserve(audio.calls.size());
    for (size_t k = 0; k < audio.calls.size(); ++k) {
        // Reads from the oldest on. Until the ring is full firstCall is 0 and the index is k; once
        // full, size equals kCallCapacity.
        const Logged& call = audio.calls[(audio.firstCall + k) % audio.calls.size()];
        out.push_back({call.name, *call.path, call.id, call.loop, call.volume, call.frame});
    }
    return out;
}

std::vector<AudioEngine::Call> AudioEngine::callsNamed(const std::string& name) {
    std::vector<Call> out;
    for (const Call& call : calls()) {
        if (call.name == name) out.push_back(call);
    }
    return out;
}

void AudioEngine::setFrameSource(std::function<uint64_t()> source) {
    state().frameSource = std::move(source);
}

// Calls and paths go together, since the calls point into the paths. Ids start again from 1, so an
// id kept from before may name a new sound; the frame source stays.
void AudioEngine::reset() {
    AudioState& audio = state();
    audio.instances.clear();
    audio.oneShots.clear();
    audio.spareNodes.clear();
    audio.cached.clear();
    audio.calls.clear();
    audio.firstCall = 0;
    audio.paths.clear();
    audio.nextId = 1;
}

}  // namespace eng
