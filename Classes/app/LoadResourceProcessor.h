#pragma once

#include <functional>
#include <memory>

// The title's loading driver: fills a FrameLoader from the resource lists and reports the
// percentage after each entry, then the finish once. It lives until loading ends.
class LoadResourceProcessor : public std::enable_shared_from_this<LoadResourceProcessor> {
public:
    using FinishCallback = std::function<void()>;
    using ProgressCallback = std::function<void(float percent)>;

    static std::shared_ptr<LoadResourceProcessor> create(ProgressCallback progress, FinishCallback finish);

    // With no resources listed the finish runs before this returns.
    void start();

private:
    LoadResourceProcessor(ProgressCallback progress, FinishCallback finish)
        : _progress(std::move(progress)), _finish(std::move(finish)) {}

    ProgressCallback _progress;
    FinishCallback _finish;
};
