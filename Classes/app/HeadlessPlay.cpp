#include "app/HeadlessPlay.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "screens/InteractionFlags.h"
#include "turn/AutoAttackLogic.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"

namespace {

const char* const LIST_NAMES[] = {"main", "special", "destroy", "swap", "booster", "falling"};
constexpr GamePropsType FORCED_SWAP = 10002;

std::string cellText(const IntCoord& c) {
    return c.isnpos() ? "-" : std::string(c);
}

std::string rowColumn(const IntCoord& c) {
    return std::to_string(c.row) + "," + std::to_string(c.column);
}

eng::Scene* runningScene() {
    eng::Director* director = eng::Director::getInstance();
    if (!director->getRunningScene()) {
        director->runWithScene(eng::Scene::create());
        // The scene goes on stage with the first frame.
        director->mainLoop();
    }
    return director->getRunningScene();
}

}  // namespace

HeadlessPlay::~HeadlessPlay() {
    if (_view) _view->removeFromParent();
}

bool HeadlessPlay::start(Level* level, unsigned seed) {
    if (!level || _logic) return false;
    if (seed > 0) {
        level->randomSeed = static_cast<int>(seed);
        sys::Seam::seedAll(seed);
        GameBoardView::seedLooks(seed);
    }
    // Before the view is made: starting a scene ends a frame, which would free it.
    eng::Scene* scene = runningScene();
    _logic.reset(GameBoardLogic::create(level, 0));
    if (!_logic || !scene) return false;
    _view = GameBoardView::create(_logic.get(), nullptr, _drawing);
    if (!_view) return false;
    scene->addChild(_view);
    _logic->onGameInit();
    _view->showOpening([] {});
    return true;
}

bool HeadlessPlay::isWaiting(const GameBoardLogic* logic) {
    const StateMachine* machine = logic ? logic->stateMachine : nullptr;
    return machine && machine->currentState == machine->waitingState;
}

bool HeadlessPlay::waiting() const {
    return isWaiting(_logic.get());
}

bool HeadlessPlay::playing() const {
    return _logic && _logic->playStatus == GamePlayStatusPlaying;
}

bool HeadlessPlay::settled() const {
    if (!_logic) return true;
    if (playing()) return waiting() && !swapQueued();
    return _logic->playStatus != GamePlayStatusNone;
}

// Without a form nothing offers more moves: a reached end with open goals is
// a loss, a passed level a win.
HeadlessPlay::Outcome HeadlessPlay::outcome() const {
    if (!_logic) return Outcome::Playing;
    switch (_logic->playStatus) {
        case GamePlayStatusPassed:
        case GamePlayStatusPassReported:
            return Outcome::Won;
        case GamePlayStatusFailed:
            return Outcome::Lost;
        case GamePlayStatusEndReached:
            return _logic->targets.finished() ? Outcome::Playing : Outcome::Lost;
        default:
            return Outcome::Playing;
    }
}

bool HeadlessPlay::decided() const {
    return outcome() != Outcome::Playing;
}

bool HeadlessPlay::runUntil(bool (HeadlessPlay::*done)() const, int maxFrames) {
    eng::Director* director = eng::Director::getInstance();
    for (int i = 0; i < maxFrames && !(this->*done)(); ++i) {
        director->mainLoop();
        ++_frames;
        if (_observer) _observer(_frames);
    }
    return (this->*done)();
}

bool HeadlessPlay::settle(int maxFrames) {
    return runUntil(&HeadlessPlay::settled, maxFrames);
}

bool HeadlessPlay::finish(int maxFrames) {
    return runUntil(&HeadlessPlay::decided, maxFrames);
}

bool HeadlessPlay::swapQueued() const {
    return _logic && !_logic->actions.list(GameBoardActionArray::Swap).empty();
}

bool HeadlessPlay::autoMove(Swap& played) {
    if (!playing() || !waiting()) return false;
    AutoAttackLogic::attack(_logic.get());
    if (!swapQueued()) return false;
    const GameBoardActionDataSet* record = _logic->actions.list(GameBoardActionArray::Swap).back();
    played = {record->from, record->to};
    ++_moves;
    return true;
}

bool HeadlessPlay::playSwap(const Swap& swap) {
    InteractionController* controller = _view ? _view->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return false;
    controller->onUsePropsEnded(0, {swap[0], swap[1]});
    if (!swapQueued()) return false;
    ++_moves;
    return true;
}

bool HeadlessPlay::useBooster(GamePropsType type, const std::vector<IntCoord>& cells) {
    InteractionController* controller = _view ? _view->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return false;
    return controller->useProps(type, cells);
}

eng::Vec2 HeadlessPlay::worldOf(const IntCoord& c) const {
    return _view->convertToWorld(_view->getGameItemPosInView(c));
}

void HeadlessPlay::touchAim(GamePropsType type, const std::vector<IntCoord>& cells) {
    eng::Vec2 last = worldOf(cells.front());
    _view->handleTouchBegin(last);
    if (type == FORCED_SWAP && cells.size() > 1) {
        last = worldOf(cells[1]);
        _view->handleTouchMove(last);
    }
    _view->handleTouchEnd(last);
}

HeadlessPlay::BoosterUse HeadlessPlay::playBooster(GamePropsType type, const std::vector<IntCoord>& cells) {
    BoosterUse use;
    InteractionController* controller = _view ? _view->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return use;
    BaseInteraction* interaction = type != 0 ? controller->getInteraction(type) : nullptr;
    if (!interaction) {
        if (useBooster(type, cells)) use.result = BoosterUse::Result::Applied;
        return use;
    }
    zub::InteractionFlags::forSkinSkill(controller, type);
    if (cells.empty()) interaction->needsTouch = false;
    bool used = false;
    std::function<void(GamePropsType)> kept = controller->usedCallback;
    controller->usedCallback = [&used](GamePropsType) { used = true; };
    const int labels = _view->getCellLabel().shown;
    if (controller->onUsePropsBegan(type)) touchAim(type, cells);
    if (controller->getCurrentInteraction() == interaction) {
        if (_view->getCellLabel().shown != labels) {
            use.result = BoosterUse::Result::CannotUseHere;
            use.at = _view->getCellLabel().cell;
        }
        controller->onCancelled();
    }
    controller->usedCallback = kept;
    if (used) use = BoosterUse{BoosterUse::Result::Applied, IntCoord::NPOS};
    return use;
}

bool HeadlessPlay::usePrevProps() {
    if (!_logic || !playing()) return false;
    const std::map<int, int>& counts = GameData::getInstance()->prevProps;
    if (std::none_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second > 0; }))
        return false;
    _logic->usePrevProps(nullptr);
    return true;
}

int HeadlessPlay::stars() const {
    if (!_logic) return 0;
    int stars = 0;
    for (int needed : _logic->starScores) {
        if (needed > 0 && _logic->score >= needed) ++stars;
    }
    return stars;
}

const char* HeadlessPlay::outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won:
            return "won";
        case Outcome::Lost:
            return "lost";
        default:
            return "stopped";
    }
}

std::string HeadlessPlay::moveLine(const Swap& swap) const {
    std::ostringstream line;
    line << "move " << _moves << ": " << rowColumn(swap[0]) << "-" << rowColumn(swap[1]) << " " << goalsText();
    return line.str();
}

std::string HeadlessPlay::goalsText() const {
    std::ostringstream text;
    text << "score " << _logic->score << " goals ";
    const char* comma = "";
    for (const GameTarget& target : _logic->targets.targets) {
        text << comma << target.key << ":" << target.count << "/" << target.total;
        comma = ",";
    }
    return text.str();
}

std::string HeadlessPlay::resultLine() const {
    std::ostringstream line;
    line << "result: " << outcomeName(outcome()) << " score " << _logic->score << " stars " << stars()
         << " moves " << _moves;
    return line.str();
}

std::string HeadlessPlay::openRecords(const GameBoardLogic* logic) {
    if (!logic) return "  (no level)\n";
    std::ostringstream text;
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list) {
        for (const GameBoardActionDataSet* record : logic->actions.list(list)) {
            text << "  " << LIST_NAMES[list] << " list: type " << static_cast<int>(record->type) << ", state "
                 << record->state << ", frames " << record->frames << ", status \"" << record->status
                 << "\", from " << cellText(record->from) << ", to " << cellText(record->to) << "\n";
        }
    }
    std::string result = text.str();
    return result.empty() ? "  (none)\n" : result;
}
