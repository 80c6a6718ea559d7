#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zubCore/BaseScene.h"

namespace zub {

// The first scene of a launch: the background picture, then, half a second later, one loading
// step per frame (the table of steps), and last the title scene, or a level when a jump level
// is set. A core file that does not load stops the loading with a message box.
class PreloadScene : public qz::BaseScene {
public:
    static constexpr float START_DELAY = 0.5f;
    static constexpr int LAST_STEP = 12;
    static constexpr int SOUND_FRAME_LIMIT = 2;
    static constexpr int BACKGROUND_Z = 10;
    static constexpr const char* BACKGROUND = "img/bg.jpg";
    static constexpr const char* LOAD_FAILED_TITLE = "load failed";
    static constexpr const char* STEP_KEY = "loadStep";

    // One step: its number, what it loads, its work (none for an empty step).
    struct Step {
        int number;
        const char* work;
        void (*run)(PreloadScene& scene);
    };
    // Steps 1 to 12 in order.
    static const std::vector<Step>& steps();

    // What the loader tells its observer: a step done, the daily reset run (after its step), or
    // the core file that stopped the loading.
    struct Event {
        enum class Kind { Step, DailyReset, Failed };
        Kind kind;
        int value = 0;  // the step, or the day
        std::string file;
    };
    using Observer = std::function<void(const Event&)>;
    static void setObserver(Observer observer);

    static PreloadScene* create();
    bool init() override;
    void setLoadingStep(int step) { _loadingStep = step; }
    int getLoadingStep() const { return _loadingStep; }
    // The per-frame callback: the step of the counter, then the counter goes up.
    void loadStep(float dt);
    bool hasFailed() const { return !_failedFile.empty(); }
    const std::string& getFailedFile() const { return _failedFile; }

    // The daily reset: once per day number, every per-day flag and counter back to its start.
    void initDay();
    // The daily sign-in check; nothing calls it.
    void initSign();
    // Does nothing; nothing calls it.
    void judgeJumpLevel() {}

    // Step helpers: a file that must load (false stops the loader) and one that may be missing.
    bool loadCore(const std::string& file, bool loaded);
    void loadOptional(const std::string& file, bool loaded);
    // The named call of a step, logged before it runs.
    void call(const char* name, const std::function<void()>& work);

private:
    void startLoading();
    void fail(const std::string& file);
    static void tell(const Event& event);

    int _loadingStep = 0;
    std::string _failedFile;
    int _resetDay = -1;
};

}  // namespace zub
