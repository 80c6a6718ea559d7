/*
 * Plays the world map without a person: it builds the stage and a profile, opens the map form,
 * steps frames until the unlock show and its pop-ups are over, taps the top level and prints what
 * happened. The steps depend on their order: resources before the map, the profile and the watches
 * before the form opens. The watches set on the form and its map append to _lines and _popUps and
 * raise _calledBack or _ceiling, which showEnded() reads. frame() drives the walk's time, and its
 * counter both limits the wait and delays the answers to pop-ups.
 */
#include "MapWalk.h"

#include <algorithm>
#include <cstdio>

#include "BoardPicture.h"
#include "MapReport.h"
#include "board/GameScoreBook.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormStandby.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/UIFormMainMenu.h"
#include "worldmap/WorldMapForms.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

constexpr unsigned PICTURE_SEED = 1;
constexpr int SCREEN_WIDTH = 720;
constexpr int SCREEN_HEIGHT = 1280;

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

std::string firstError(const char* otherwise) {
    for (const auto& line : eng::Log::lines())
        if (line.level == eng::LogLevel::Error) return line.text;
    return otherwise;
}

// A best score that earns the stars (0: none) on the level's thresholds.
int scoreFor(Level* level, int stars) {
    const GameScoreBook* scores = level ? level->getScores() : nullptr;
    if (!scores || stars <= 0 || scores->size() < static_cast<size_t>(stars)) return 0;
    return (*scores)[static_cast<size_t>(stars) - 1];
}

std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
}

// The tap enters through the event dispatcher at the control's middle in world coordinates, so it
// takes the path of a real touch and depends on what lies at that point.
void tapCentre(qz::UIBase* control) {
    const eng::Size size = control->getContentSize();
    const eng::Vec2 at = control->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
}

}  // namespace

int MapWalk::run() {
    if (!setUpStage() || !buildMap()) return MapCommand::NOT_WALKED;
    // finish() is not reached on this path, so the lines gathered so far are printed here, with
    // the condition that is still open.
    if (!walkShow()) {
        for (const std::string& line : _lines) std::printf("%s\n", line.c_str());
        std::fprintf(stderr, "match3 map: the walk has not ended within %d frames: it waits for %s\n", MAX_FRAMES,
                     waitingFor().c_str());
        return MapCommand::NOT_WALKED;
    }
    // A show on the Ceiling path can end the wait without the unlock callback.
    if (!_calledBack) _lines.push_back("callback: none");
    _lines.push_back("pop-ups: " + (_popUps.empty() ? std::string("none") : join(_popUps)));
    tapTopLevel();
    // The jump comes after the tap and its pop-ups are done with, so the report in finish()
    // describes the map after the jump.
    if (_options.jump) {
        _map->jumpToLevelId(_options.jumpLevel);
        frame();
    }
    return finish();
}

bool MapWalk::setUpStage() {
    // Particles on the pages draw from the seeded sources: two walks give one picture.
    sys::Seam::seedAll(PICTURE_SEED);
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    director->mainLoop();
    _scene = director->getRunningScene();
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(SCREEN_WIDTH, SCREEN_HEIGHT));
    qz::registerUIDefaultCreater();
    zub::registerLevelScreenForms();
    zub::registerWorldMapForms();
    // The loaders run in this order and the first failure stops the chain, naming what is missing;
    // null means that all three loaded.
    const char* missing = !ui()->initUIDataWithFile("UI/forms.json")                               ? "the form layouts"
                          : !qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin") ? "the game actions"
                          : !LevelManager::getInstance()->initialize()                                 ? "the level file"
                                                                                                       : nullptr;
    if (missing) {
        std::fprintf(stderr, "match3 map: %s do not load\n", missing);
        return false;
    }
    qz::QuarvActionCreater::init();
    // A library that does not load leaves the pages' particles out, as the map allows.
    qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin");
    ui()->initUISystem(_scene);
    return true;
}

bool MapWalk::buildMap() {
    // A first build tells the teaching count of the content, which the profile's flags follow.
    eng::Log::clear();
    // This map is not kept: it is built for the static level counts, and clearing the pool below
    // lets it go before the real one opens.
    if (!zub::ScrollMap::create()) {
        std::fprintf(stderr, "match3 map: the map refused to build: %s\n", firstError("no reason given").c_str());
        return false;
    }
    eng::AutoreleasePool::current().clear();
    setUpProfile(static_cast<int>(zub::ScrollMap::_forTeachingLevelCount));
    // Has to come before the form opens, since the form makes its map while opening and the map's
    // watch is attached at that point.
    watchForm();
    // The map form as the map scene opens it: its map, the show, the jump, its queue.
    qz::UIBase* opened = ui()->runWithFormByName(zub::UIFormMainMenu::FORM_NAME, 0);
    // The form sought is the first element of what was opened. A missing element or one of another
    // type leaves _map null and ends in the message below.
    const auto& elements = opened ? opened->getElements() : std::vector<qz::UIBase*>();
    _form = elements.empty() ? nullptr : dynamic_cast<zub::UIFormMainMenu*>(elements.front());
    _map = _form ? _form->getScrollMap() : nullptr;
    if (!_map) {
        std::fprintf(stderr, "match3 map: the map refused to build: %s\n", firstError("no reason given").c_str());
        return false;
    }
    return true;
}

// A fresh install at the top level, the levels below it passed at the third star; with an
// unlock, the level below the top one was just passed for the first time.
void MapWalk::setUpProfile(int teaching) {
    UserManager* user = UserManager::getInstance();
    UserRef* ref = user->getUserRef();
    const int top = _options.top;
    ref->setTopLevelId(top);
    GameData* data = GameData::getInstance();
    data->levelId = top;
    LevelManager* levels = LevelManager::getInstance();
    // With top 5, an unlock and 2 stars, levels 1 to 3 get the score of the third star and level 4
    // that of the second. Numbers absent from the level file are passed over.
    for (int level = 1; level < top; ++level) {
        Level* record = levels->get(level);
        if (!record) continue;
        const bool passedNow = _options.unlock && level == top - 1;
        user->setUserScore(level, scoreFor(record, passedNow ? _options.stars : 3));
    }
    data->newLevelUnlocked = _options.unlock;
    data->prevStars = 0;
    data->starsImproved = _options.unlock && _options.stars > 0;
    // With an unlock, top 2 means that level 1 was passed a moment ago, so the map has not been
    // entered yet.
    ref->isFirstTimeEnterMapCover = top == 1 || (top == 2 && _options.unlock);
    // With 5 teaching levels, top 7 is past the teaching. Top 6 is past it just without an unlock,
    // because with one level 5 was passed a moment ago and its show is still to come.
    ref->isFirstMapTeachingComplete = top > teaching + 1 || (top == teaching + 1 && !_options.unlock);
    // The offline notice was shown and the rating prompt done: the queue shows what the map asks for.
    user->getUserExtendRef()->hasNetWorkPop = true;
    ref->isRateOver = true;
}

// The callbacks hold this walk's pointer, so the walk must outlive their use by the map.
void MapWalk::watchShow(zub::ScrollMap* map) {
    _lines.push_back(MapReport::pages(*map));
    zub::ScrollMap::ShowWatch watch;
    watch.path = [this](zub::ScrollMap::ShowPath path) {
        _lines.push_back(std::string("show: ") + zub::ScrollMap::pathName(path));
        // showEnded() accepts this path in place of the callback.
        if (path == zub::ScrollMap::ShowPath::Ceiling) _ceiling = true;
    };
    watch.stars = [this](int level, int before, int earned) {
        _lines.push_back("stars: level " + std::to_string(level) + " from " + std::to_string(before) + " to " +
                         std::to_string(earned));
    };
    watch.advance = [this](int from, int to) {
        _lines.push_back("advance: " + std::to_string(from) + " -> " + std::to_string(to));
    };
    map->setShowWatch(watch);
}

// Events go into _lines in the order they happen. Pop-up names are kept apart, because run() joins
// them into one line after the show.
void MapWalk::watchForm() {
    zub::UIFormMainMenu::Watch watch;
    watch.map = [this](zub::ScrollMap* map) { watchShow(map); };
    watch.unlock = [this](int kind, bool flag) {
        _lines.push_back("callback: " + std::to_string(kind) + (flag ? " true" : " false"));
        _calledBack = true;
    };
    watch.popUp = [this](const std::string& name) { _popUps.push_back(name); };
    zub::UIFormMainMenu::setWatch(watch);
}

// Every counted frame of the walk goes through here; the loop in setUpStage() stays outside the
// count.
void MapWalk::frame() {
    eng::Director::getInstance()->mainLoop();
    ++_frames;
}

// One sign is not enough: the callback may come while a pop-up is open, the queue still has forms
// to show or the map still refuses touches.
bool MapWalk::showEnded() const {
    return (_calledBack || _ceiling) && _map->getScrollView()->isTouchEnable() && !ui()->isPopUpFormExit() &&
           !_form->isPopQueueRunning();
}

// Checks the conditions of showEnded() one after the other and names the first that is open. When
// the others hold, touches are what remains.
std::string MapWalk::waitingFor() const {
    if (!_calledBack && !_ceiling) return "the unlock callback";
    if (ui()->isPopUpFormExit()) return "the pop-up \"" + ui()->getTopPopUpForm()->getUIFormName() + "\" to close";
    if (_form->isPopQueueRunning()) return "the map form's queue of pop-ups to end";
    return "the map to take touches";
}

bool MapWalk::walkShow() {
    // The end is tested before a frame is run, so a show that is over once the form has opened
    // costs no frame.
    while (!showEnded()) {
        if (_frames >= MAX_FRAMES) return false;
        handlePopUps();
        frame();
    }
    return true;
}

// Each pop-up closes on the frame after it opened; "tools" leaves by itself, and the tips form
// goes on its button.
void MapWalk::handlePopUps() {
    // Works on a copy, since closing a form below changes the manager's stack during the loop.
    const std::vector<qz::UIBase*> stack = ui()->getPopUpStack();
    for (qz::UIBase* popUp : stack) {
        const std::shared_ptr<qz::SelfWatcher> watcher = popUp->getSelfWatcher().lock();
        // A pop-up is recognised by its watcher and not by its name, so a second form with the
        // same name gets its own entry. The weak pointer in the entry does not keep a closed
        // form's watcher alive.
        auto seen = std::find_if(_seen.begin(), _seen.end(), [&watcher](const Seen& s) { return s.watcher.lock() == watcher; });
        if (seen == _seen.end()) {
            _seen.push_back({watcher, _frames, false});
            continue;
        }
        // A pop-up first noted at frame 10 is left alone in that call and answered at frame 11.
        // The handled mark prevents a second answer while the form is still on the stack.
        if (seen->handled || seen->frame >= _frames) continue;
        const std::string name = popUp->getUIFormName();
        if (name == "tools") {
            seen->handled = true;
        } else if (name == "get_tips") {
            qz::UIBase* button = popUp->findChildByName(name, "bt1");
            // A button that is not ready leaves the entry unhandled, so it is tried again on the
            // next frame.
            if (!button || !button->getEnableUserTouch() || !button->isVisible()) continue;
            seen->handled = true;
            tapCentre(button);
        } else {
            seen->handled = true;
            ui()->removePopUpFormByName(name);
        }
    }
}

// A missing button or face means no tap, yet the frame still runs and the line ends in "nothing".
// If the standby form opened, its own level number is printed, which shows whether the tap reached
// the right level.
void MapWalk::tapTopLevel() {
    zub::LevelButton* button = _map->getButtonWithLevel(_options.top);
    qz::UIBase* target = button ? button->part("bt1") : nullptr;
    if (target) tapCentre(target);
    frame();
    zub::UIFormStandby* standby = ui()->getPopUpForm<zub::UIFormStandby>(zub::UIFormStandby::FORM_NAME);
    std::string line = "tap: level " + std::to_string(_options.top);
    line += standby ? " standby " + std::to_string(standby->getLevelId()) : " nothing";
    _lines.push_back(line);
    closePopUps();
}

void MapWalk::closePopUps() {
    while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
    // The forms leave the scene on the next frame.
    frame();
}

int MapWalk::finish() {
    // The state is read at the very end, after the tap and a possible jump, and follows the event
    // lines.
    for (const std::string& line : MapReport::state(*_map)) _lines.push_back(line);
    for (const std::string& line : _lines) std::printf("%s\n", line.c_str());
    // The text is out before the picture is attempted, so a failed picture changes the exit code
    // but loses no line of the report.
    std::fflush(stdout);
    if (_options.picture.empty()) return MapCommand::WALKED;
    std::string error;
    const bool written = BoardPicture::writeScreen(_scene, SCREEN_WIDTH, SCREEN_HEIGHT, _options.picture, error);
    // Lets go of the nodes made for the picture, on success and on failure alike, as no further
    // frame runs to do it.
    eng::AutoreleasePool::current().clear();
    if (!written) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return MapCommand::PICTURE_NOT_WRITTEN;
    }
    std::printf("picture=%s %dx%d\n", _options.picture.c_str(), SCREEN_WIDTH, SCREEN_HEIGHT);
    return MapCommand::WALKED;
}
