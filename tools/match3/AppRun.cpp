/*
 * Runs the app and prints a line for what happens in it. Lines come from two sides: observers
 * report load steps, switches and Java calls at the moment they happen, while the frame hook
 * compares scene and pop-ups with what it remembered from the frame before. The hook also takes
 * pictures, advances a frozen clock and queues the input of the coming frame, which the director
 * delivers later. An observer cannot end the run itself; it sets `_stop`, and the next hook call
 * returns false.
 */
#include "AppRun.h"

#include <cstdio>

#include "PictureSeries.h"
#include "app/CoverScene.h"
#include "app/GameApplication.h"
#include "app/GameScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/PreloadScene.h"
#include "app/RuntimeConfigManager.h"
#include "app/StartupConfig.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "java/JavaSide.h"
#include "os/Seam.h"
#include "zubCore/UIManager.h"

namespace {

// Integer division gives 16666 microseconds, so 60 frames advance a frozen clock by 999960.
constexpr int64_t MICROS_PER_FRAME = 1000000 / 60;

eng::Director* director() { return eng::Director::getInstance(); }

// The frame under way, or the one that has just ended when called between frames.
int currentFrame() { return static_cast<int>(director()->getTotalFrames()); }
int lastFrame() { return currentFrame() - 1; }

std::string pointText(float x, float y) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f,%.0f", x, y);
    return text;
}

const char* switchWord(zub::RuntimeConfigManager::Switch how) {
    switch (how) {
        case zub::RuntimeConfigManager::Switch::Leaves: return "leaves";
        case zub::RuntimeConfigManager::Switch::Direct: return "direct";
        default: return "ignored";
    }
}

// Pop-ups a scene built before it runs show from the frame it runs.
bool onRunningScene(const eng::Node* node) {
    while (node && node->getParent()) node = node->getParent();
    // A node that is not attached to the running scene climbs to some other root and gives false,
    // as does null.
    return node && node == director()->getRunningScene();
}

// The topmost open form of that name: a pop-up, else a main form.
qz::UIBase* openForm(const std::string& name) {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (qz::UIBase* popUp = ui->getPopUpForm<qz::UIBase>(name)) return popUp;
    return ui->getFormByName(name, -1);
}

// The Java calls the shell's forms make: the name the bridge gives each one and how many of its
// arguments are shown.
struct ShellCall {
    const char* javaName;
    const char* shown;
    size_t arguments;
};
// Calls missing from this table print no "sdk" line. The two names differ where the printed word
// is not the bridge's: "rate" is shown as "rateUs".
const ShellCall SHELL_CALLS[] = {
    {"login", "login", 0},           {"logout", "logout", 0}, {"showFullAd", "showFullAd", 1},
    {"trackEvent", "trackEvent", 1}, {"rate", "rateUs", 0},   {"pay", "pay", 1},
};

}  // namespace

void AppRun::noteShellCall(const jvm::JavaSide::Call& call) {
    for (const ShellCall& known : SHELL_CALLS) {
        if (call.name != known.javaName) continue;
        // Renamed and shortened on a copy, because the listener goes on to look at the original
        // call. A trackEvent with three arguments is shown with its first one.
        jvm::JavaSide::Call shown = call;
        shown.name = known.shown;
        if (shown.args.size() > known.arguments) shown.args.resize(known.arguments);
        line(currentFrame(), "sdk " + shown.text());
        return;
    }
}

AppRun::AppRun(const AppCommand::Options& options, PictureSeries* pictures)
    : _options(options), _pictures(pictures) {}

// The load observer and the call listener hold `this` and are registered outside this object, so
// they must be gone before it is.
AppRun::~AppRun() {
    zub::PreloadScene::setObserver(nullptr);
    zub::RuntimeConfigManager::setSwitchObserver(nullptr);
    jvm::JavaSide::get()->setCallListener(nullptr);
}

void AppRun::line(int frame, const std::string& text) {
    std::printf("frame %d %s\n", frame, text.c_str());
}

std::string AppRun::sceneName() {
    eng::Scene* scene = director()->getRunningScene();
    if (!scene) return "none";
    if (dynamic_cast<zub::PreloadScene*>(scene)) return "preload";
    if (dynamic_cast<zub::CoverScene*>(scene)) return "title";
    if (dynamic_cast<zub::MainScene*>(scene)) return "map";
    if (dynamic_cast<zub::GameScene*>(scene)) return "level";
    if (dynamic_cast<zub::LoadingScene*>(scene)) return "loading";
    return "other";
}

void AppRun::listen() {
    zub::PreloadScene::setObserver([this](const zub::PreloadScene::Event& event) {
        using Kind = zub::PreloadScene::Event::Kind;
        if (event.kind == Kind::Step) line(currentFrame(), "load " + std::to_string(event.value));
        if (event.kind == Kind::DailyReset) line(currentFrame(), "daily reset day " + std::to_string(event.value));
        // A failed load sets both flags: `_stop` ends the run at the next hook call, and
        // `_loadFailed` turns the exit code into LAUNCH_STOPPED.
        if (event.kind == Kind::Failed) {
            line(currentFrame(), "load failed " + event.file);
            _loadFailed = true;
            _stop = true;
        }
    });
    zub::RuntimeConfigManager::setSwitchObserver([](int state, zub::RuntimeConfigManager::Switch how) {
        line(currentFrame(), std::string("switch ") + zub::RuntimeConfigManager::stateName(state) + " " + switchWord(how));
    });
    jvm::JavaSide::get()->setCallListener([this](const jvm::JavaSide::Call& call) {
        noteShellCall(call);
        // "onQuit" is not among the shell calls above, so it prints just the quit line. It stops
        // the run without marking it failed, and the exit code stays ENDED.
        if (call.name != "onQuit") return;
        line(currentFrame(), "quit java");
        _stop = true;
    });
}

int AppRun::run() {
    // Registered before the application exists, so that events from its very start are already
    // heard.
    listen();
    GameApplication app;
    app.setHostFrameSize(_options.screen);
    app.setFrameLimit(_options.frames);
    app.setFrameHook([this] { return betweenFrames(); });
    app.run();
    // `_stop` means that the reason has been printed already, as "quit java" or "load failed";
    // this line is for a director that ended without either.
    if (director()->hasEnded() && !_stop) line(lastFrame(), "quit director");
    std::printf("frames %d scene %s\n", currentFrame(), sceneName().c_str());
    return _loadFailed ? AppCommand::LAUNCH_STOPPED : AppCommand::ENDED;
}

bool AppRun::betweenFrames() {
    // On the first call there is no ended frame to report on, so only the launch is described and
    // a frozen clock stays at noon. Inputs are still queued, which lets an input hit the first
    // frame.
    if (!_launched) {
        watchLaunch();
    } else {
        // Between frames the counter already stands at the coming frame. Changes are therefore
        // reported under the number before it, while pictures and inputs use the counter itself:
        // after frame 59 the lines say 59 and the picture gets 60.
        const int frame = lastFrame();
        noteScene(frame);
        notePopUps(frame);
        // The error text doubles as a switch: once it is filled, no further picture is tried, but
        // the run goes on.
        if (_pictures && _pictureError.empty() &&
            !_pictures->screen(director()->getRunningScene(), currentFrame(), _pictureError))
            std::fprintf(stderr, "%s\n", _pictureError.c_str());
        if (_options.dateSeconds >= 0) sys::Seam::advanceClock(MICROS_PER_FRAME);
    }
    if (_stop || director()->hasEnded()) return false;
    queueInputs(currentFrame());
    return true;
}

void AppRun::watchLaunch() {
    _launched = true;
    const eng::Size frame = director()->getFrameSize();
    const int type = qz::SingletonT<StartupConfig>::getInstance()->getResolutionType();
    std::printf("screen %.0fx%.0f type %d %s\n", frame.width, frame.height, type,
                StartupConfig::keepsHeight(type) ? "fixed-height" : "fixed-width");
    noteScene(currentFrame());
}

void AppRun::noteScene(int frame) {
    const std::string name = sceneName();
    // `_scene` starts empty, so the first call prints even "none". Names are compared, not
    // objects: a level directly followed by another level prints nothing.
    if (name == _scene) return;
    _scene = name;
    line(frame, "scene " + name);
}

void AppRun::notePopUps(int frame) {
    const std::vector<qz::UIBase*>& stack = qz::UIManager::getInstance()->getPopUpStack();
    // Forms are recognised by their watcher, not their address, since a closed form may be
    // destroyed and its address reused. A watcher that no longer locks counts as closed.
    auto isOpen = [&stack](const std::weak_ptr<qz::SelfWatcher>& watcher) {
        const auto held = watcher.lock();
        for (qz::UIBase* form : stack)
            if (held && form->getSelfWatcher().lock() == held) return true;
        return false;
    };
    std::vector<std::pair<std::string, std::weak_ptr<qz::SelfWatcher>>> kept;
    // Closed forms are reported before new ones, so one pop-up replacing another reads "closed"
    // and then "popup". The name is stored with the watcher because the form may no longer exist
    // by then.
    for (const auto& entry : _popUps) {
        if (isOpen(entry.second)) kept.push_back(entry);
        else line(frame, "closed " + entry.first);
    }
    for (qz::UIBase* form : stack) {
        // A skipped form is not remembered either, so it is looked at again after each frame until
        // its scene runs.
        if (!onRunningScene(form)) continue;
        const auto watcher = form->getSelfWatcher();
        bool known = false;
        for (const auto& entry : kept) known = known || entry.second.lock() == watcher.lock();
        if (known) continue;
        line(frame, "popup " + form->getUIFormName());
        kept.emplace_back(form->getUIFormName(), watcher);
    }
    _popUps = std::move(kept);
}

void AppRun::queueInputs(int frame) {
    // Needs the inputs sorted by frame. `_nextInput` only moves forward, so none is queued twice:
    // with inputs at 5, 5 and 9, the call for frame 5 queues two and stops at the third.
    for (; _nextInput < _options.inputs.size() && _options.inputs[_nextInput].frame <= frame; ++_nextInput) {
        if (_options.inputs[_nextInput].frame < frame) continue;
        // Copied into the closure, which runs later, when the director works through its queue.
        const AppCommand::Input input = _options.inputs[_nextInput];
        director()->queueInput([this, input] { deliver(input); });
    }
}

void AppRun::deliver(const AppCommand::Input& input) {
    const int frame = currentFrame();
    switch (input.kind) {
        case AppCommand::Input::Kind::Point:
            line(frame, "touch " + pointText(static_cast<float>(input.x), static_cast<float>(input.y)));
            tapAt(static_cast<float>(input.x), static_cast<float>(input.y));
            break;
        case AppCommand::Input::Kind::Element: {
            const std::string name = input.form + "/" + input.element;
            // Looked up at delivery, so the element may belong to a form that opened during the
            // run. If it is missing, that is printed and the run continues.
            qz::UIBase* form = openForm(input.form);
            qz::UIBase* element = form ? form->findChildByName(input.form, input.element) : nullptr;
            if (!element) {
                line(frame, "touch " + name + " missing");
                break;
            }
            const eng::Size& size = element->getContentSize();
            // The centre is taken in the element's own space and then converted, so its place on
            // screen counts: a 200x80 element is tapped at its local point 100,40.
            const eng::Vec2 centre = element->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            line(frame, "touch " + name + " " + pointText(centre.x, centre.y));
            tapAt(centre.x, centre.y);
            break;
        }
        case AppCommand::Input::Kind::Back: {
            line(frame, "key back");
            eng::InputInjector keys(director()->getEventDispatcher());
            keys.keyPressed(eng::KeyCode::KEY_BACK);
            keys.keyReleased(eng::KeyCode::KEY_BACK);
            break;
        }
        // Prints nothing itself; the line comes from the switch observer set in listen().
        case AppCommand::Input::Kind::Switch:
            zub::RuntimeConfigManager::enterToNextScene(input.state, true);
            break;
    }
}

void AppRun::tapAt(float x, float y) {
    eng::InputInjector touches(director()->getEventDispatcher());
    touches.tap(0, eng::Vec2(x, y));
}
