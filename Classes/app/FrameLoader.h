#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ResourceManager.h"

// Loads a list of resources one per frame, each by its kind (`syncLoad`), then finishes once.
// While it loads the scheduler's per-frame update holds it; it goes when the list is done.
class FrameLoader : public std::enable_shared_from_this<FrameLoader> {
public:
    struct Resource {
        std::string path;
        kFrameLoaderType type = kFrameLoaderJson;
    };
    using Callback = std::function<void()>;
    // After each entry: how many have loaded and how many there are.
    using ResourceCallback = std::function<void(int loaded, int count)>;

    static std::shared_ptr<FrameLoader> create();

    // Appends one entry; a kind outside 0 to 11 loads nothing but still counts.
    void add(const std::string& path, int kind);
    void setFinishCallback(Callback callback) { _finish = std::move(callback); }
    void setResourceCallback(ResourceCallback callback) { _perResource = std::move(callback); }
    void setCallback(Callback callback) { _callback = std::move(callback); }

    // Entry 0 on the next frame, one more each frame; an empty list finishes here and now.
    void load();
    bool isLoading() const { return _loading; }
    int getPosition() const { return _position; }
    const std::vector<Resource>& getResources() const { return _resources; }

    // Particle data (1), music (4) and sound effects (5) preloaded, pictures (7, 8) into the
    // texture cache, skeleton data (10), sprite sheets (11) into the frame cache; nothing else.
    static void syncLoad(const Resource& resource);

private:
    FrameLoader() = default;
    void update(float dt);
    void onLoaderCompleted();

    std::vector<Resource> _resources;
    bool _loading = false;
    int _position = 0;
    Callback _callback;  // nothing sets it; kept with the loader's other callbacks
    Callback _finish;
    ResourceCallback _perResource;
};
