/*
 * Works through a list of resource paths, one per scheduler tick, so that a long load is spread
 * over frames. Entries are added first, then load() registers an update that sends each entry
 * through a table keyed by kind. After the last one the update is removed, the list and the
 * callbacks are cleared and the finish callback runs. A loader used again therefore needs its
 * entries and callbacks set anew.
 */
#include "app/FrameLoader.h"

#include <map>

#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/ParticleDataManager.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using Load = void (*)(const std::string&);

void addImage(const std::string& path) { eng::Director::getInstance()->getTextureCache()->addImage(path); }

const std::map<int, Load>& loaders() {
    static const std::map<int, Load> table = {
        {kFrameLoaderPlist, [](const std::string& p) { qz::ParticleDataManager::getInstance()->getParticleValueMapBy(p); }},
        {kFrameLoaderMusic, [](const std::string& p) { qz::SoundManager::getInstance()->preloadMusic(p); }},
        {kFrameLoaderSound, [](const std::string& p) { qz::SoundManager::getInstance()->preloadSound(p); }},
        {kFrameLoaderPng, addImage},
        {kFrameLoaderJpg, addImage},
        {kFrameLoaderSkeleton, [](const std::string& p) { qz::EditorDataManager::getInstance()->getSpineAnimationDataBy(p); }},
        {kFrameLoaderTexture, [](const std::string& p) { eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(p); }},
    };
    return table;
}

eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }

}  // namespace

std::shared_ptr<FrameLoader> FrameLoader::create() { return std::shared_ptr<FrameLoader>(new FrameLoader()); }

void FrameLoader::add(const std::string& path, int kind) {
    _resources.push_back(Resource{path, static_cast<kFrameLoaderType>(kind)});
}

void FrameLoader::load() {
    // A second call during a run is ignored, so the position is not reset and the update is not
    // registered twice.
    if (_loading) return;
    if (_resources.empty()) {
        onLoaderCompleted();
        return;
    }
    _loading = true;
    _position = 0;
    // The update holds the loader until the list is done.
    std::shared_ptr<FrameLoader> self = shared_from_this();
    scheduler()->scheduleUpdate(this, 0, false, [self](float dt) { self->update(dt); });
}

void FrameLoader::update(float) {
    if (!_loading) return;
    // The position is below the size here: load() never starts on an empty list, and the run stops
    // as soon as the position reaches the size.
    syncLoad(_resources[static_cast<size_t>(_position)]);
    ++_position;
    // With three entries this reports 1 of 3, 2 of 3 and 3 of 3, the last one before the finish
    // callback.
    if (_perResource) _perResource(_position, static_cast<int>(_resources.size()));
    if (static_cast<size_t>(_position) < _resources.size()) return;
    _loading = false;
    scheduler()->unscheduleUpdate(this);
    onLoaderCompleted();
}

void FrameLoader::onLoaderCompleted() {
    // Moved out first: the finish may let go of whatever holds this loader's owner.
    Callback finish = std::move(_finish);
    _finish = nullptr;
    _perResource = nullptr;
    _callback = nullptr;
    _resources.clear();
    if (finish) finish();
}

void FrameLoader::syncLoad(const Resource& resource) {
    auto found = loaders().find(resource.type);
    if (found != loaders().end()) found->second(resource.path);
}
