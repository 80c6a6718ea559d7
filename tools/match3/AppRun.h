#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppCommand.h"
#include "java/JavaSide.h"

class PictureSeries;
namespace qz {
class SelfWatcher;
}

// One run of `match3 app`: the launch, then frame by frame the input handed in, and the lines
// of what changed.
class AppRun {
public:
    AppRun(const AppCommand::Options& options, PictureSeries* pictures);
    ~AppRun();
    AppRun(const AppRun&) = delete;
    AppRun& operator=(const AppRun&) = delete;

    // The exit code of the command.
    int run();

private:
    // Between frames: what the last frame changed, then the input of the next one.
    bool betweenFrames();
    void watchLaunch();
    void queueInputs(int frame);
    void deliver(const AppCommand::Input& input);
    void tapAt(float x, float y);
    void noteScene(int frame);
    void notePopUps(int frame);
    void listen();
    // "sdk NAME(ARGS)" for a call the shell's forms make.
    static void noteShellCall(const jvm::JavaSide::Call& call);

    static void line(int frame, const std::string& text);
    static std::string sceneName();

    const AppCommand::Options& _options;
    PictureSeries* _pictures;
    size_t _nextInput = 0;
    bool _launched = false;
    bool _stop = false;
    bool _loadFailed = false;
    std::string _scene;
    std::vector<std::pair<std::string, std::weak_ptr<qz::SelfWatcher>>> _popUps;
    std::string _pictureError;
};
