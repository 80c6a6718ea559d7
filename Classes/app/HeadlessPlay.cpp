/*
 * Plays a level by program, either on a bare pair of logic and view or inside the real level form.
 * start() sets up one of the two, and the run methods then drive the director's main loop frame by
 * frame until a condition holds or the frame limit is used up. Moves and boosters are accepted
 * only while the board is playing and waiting. logic() and view() hide which setup is in use, so
 * moves, outcomes and reports work alike for both. In the form, popups and the map are recorded by
 * name, which is how the end of a level is recognised.
 */
#include "app/HeadlessPlay.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "app/RuntimeConfigManager.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Seam.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "player/GameData.h"
#include "screens/UIFormGame.h"
#include "tutorial/UIFormTeach.h"
#include "screens/InteractionFlags.h"
#include "turn/AutoAttackLogic.h"
#include "turn/InteractionController.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace {

// Indexed by list number in openRecords(), so the order must follow the lists of
// GameBoardActionArray, with at least LIST_COUNT names.
const char* const LIST_NAMES[] = {"main", "special", "destroy", "swap", "booster", "falling"};
// What a level played in its screen ends with.
const char* const LEVEL_END_FORMS[] = {"win", "retry", "more_5", "map"};
// The one booster type that touchAim() aims with a drag between two cells; the others get a tap on
// one.
constexpr GamePropsType FORCED_SWAP = 10002;

// The particle library as the app's loader loads it. A second load would merge the file again, so
// a library already there (the app's) is kept.
void loadParticleLibrary() {
    qz::ExtendParticleDataManager* particles = qz::ExtendParticleDataManager::getInstance();
    if (!particles->isLoaded()) particles->initWithFile("ParticleEx/particle.bin");
}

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
    // The view was given a raw pointer to the logic, so it leaves the scene here, while that
    // member still exists.
    if (_view) _view->removeFromParent();
    // The hook captures this object, so it must not stay set after the object is gone.
    if (_inForm) zub::RuntimeConfigManager::setEnterHook(nullptr);
    if (_form) {
        qz::UIManager::getInstance()->removeExistFormFromMapByName(zub::UIFormGame::FORM_NAME, 0);
        if (_form->getParent()) _form->getParent()->removeFromParent();
        // Pairs with the retain in startInForm(), which keeps the form valid while its container
        // is taken off the scene above.
        _form->release();
    }
}

GameBoardLogic* HeadlessPlay::logic() const {
    return _form ? _form->getLogic() : _logic.get();
}

GameBoardView* HeadlessPlay::view() const {
    return _form ? _form->getBoardView() : _view;
}

bool HeadlessPlay::start(Level* level, unsigned seed) {
    if (!level || _logic) return false;
    // Seed 0 leaves the generators and the level's own seed as they are. Any other value sets all
    // of them before the board is created, so the same seed gives the board the same start.
    if (seed > 0) {
        level->randomSeed = static_cast<int>(seed);
        sys::Seam::seedAll(seed);
        GameBoardView::seedLooks(seed);
    }
    if (_drawing) loadParticleLibrary();
    if (_inForm) return startInForm(level);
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

// The level screen on a fresh scene, its layouts, game actions and pictures loaded, for the
// current level of the game data.
bool HeadlessPlay::startInForm(Level* level) {
    eng::Director* director = eng::Director::getInstance();
    director->runWithScene(eng::Scene::create());
    // One frame passes so that the new scene is the running one when initUISystem() is given it
    // below.
    director->mainLoop();
    qz::UIManager* ui = qz::UIManager::getInstance();
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    zub::registerLevelScreenForms();
    zub::registerTutorialForms();
    if (!ui->initUIDataWithFile("UI/forms.json")) return false;
    qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin");
    qz::QuarvActionCreater::init();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded("plist/battleui.plist")) frames->addSpriteFramesWithFile("plist/battleui.plist");
    ui->initUISystem(director->getRunningScene());
    // The form is opened by name and gets no Level pointer, so only the level's number passes on,
    // and it must be stored before the form opens.
    GameData::getInstance()->levelId = level->totalLevel;
    zub::UIFormGame::setDrawing(_drawing);
    zub::RuntimeConfigManager::setEnterHook([this](int state, bool) {
        // Popups still open at the scene change are noted before "map", so the list keeps the
        // order of events.
        notePopUps();
        if (state == zub::RuntimeConfigManager::WORLD_MAP) _formsOpened.push_back("map");
    });
    qz::UIBase* container = ui->runWithFormByName(zub::UIFormGame::FORM_NAME, 0);
    // The conditional makes a copy of the vector, which the reference keeps alive; a container
    // that did not open reads as an empty list.
    const auto& elements = container ? container->getElements() : std::vector<qz::UIBase*>();
    _form = elements.empty() ? nullptr : dynamic_cast<zub::UIFormGame*>(elements.front());
    if (!_form) return false;
    _form->retain();
    return logic() != nullptr;
}

bool HeadlessPlay::isWaiting(const GameBoardLogic* logic) {
    const StateMachine* machine = logic ? logic->stateMachine : nullptr;
    return machine && machine->currentState == machine->waitingState;
}

bool HeadlessPlay::waiting() const {
    return isWaiting(logic());
}

bool HeadlessPlay::playing() const {
    return logic() && logic()->playStatus == GamePlayStatusPlaying;
}

// While the level is playing, a waiting state machine is not enough: a queued swap or a form with
// its touch off still counts as unsettled. Once play is over, any status but None is settled.
// Without a logic the answer is true, so settle() returns at once.
bool HeadlessPlay::settled() const {
    if (!logic()) return true;
    if (playing()) return waiting() && !swapQueued() && (!_form || _form->isTouchOn());
    return logic()->playStatus != GamePlayStatusNone;
}

// Without a form nothing offers more moves: a reached end with open goals is
// a loss, a passed level a win.
HeadlessPlay::Outcome HeadlessPlay::outcome() const {
    if (!logic()) return Outcome::Playing;
    switch (logic()->playStatus) {
        case GamePlayStatusPassed:
        case GamePlayStatusPassReported:
            return Outcome::Won;
        case GamePlayStatusFailed:
            return Outcome::Lost;
        case GamePlayStatusEndReached:
            // An end reached with the goals met is not yet a win; a win is read only from the two
            // passed statuses.
            return logic()->targets.finished() ? Outcome::Playing : Outcome::Lost;
        default:
            return Outcome::Playing;
    }
}

bool HeadlessPlay::decided() const {
    return outcome() != Outcome::Playing;
}

bool HeadlessPlay::runUntil(bool (HeadlessPlay::*done)() const, int maxFrames) {
    return runFramesUntil([this, done] { return (this->*done)(); }, maxFrames);
}

bool HeadlessPlay::runFramesUntil(const std::function<bool()>& done, int maxFrames) {
    eng::Director* director = eng::Director::getInstance();
    // The condition is tested before each frame, so one that already holds costs no frame, and a
    // limit of 0 only tests it. The call after the loop tells a condition met on the last frame
    // from a limit that ran out.
    for (int i = 0; i < maxFrames && !done(); ++i) {
        director->mainLoop();
        ++_frames;
        // Looked at after every frame, so a popup that has closed again by the end of the run is
        // still recorded.
        if (_inForm) notePopUps();
        if (_observer) _observer(_frames);
    }
    return done();
}

bool HeadlessPlay::settle(int maxFrames) {
    return runUntil(&HeadlessPlay::settled, maxFrames);
}

bool HeadlessPlay::finish(int maxFrames) {
    return runUntil(&HeadlessPlay::decided, maxFrames);
}

void HeadlessPlay::notePopUps() {
    for (qz::UIBase* popUp : qz::UIManager::getInstance()->getPopUpStack()) {
        const std::shared_ptr<qz::SelfWatcher> watcher = popUp->getSelfWatcher().lock();
        // Popups are told apart by watcher and not by name, so a form opened twice is listed
        // twice. The entries are weak: one whose popup is gone locks to null and does not match a
        // living popup.
        const bool seen = std::any_of(_popUpsSeen.begin(), _popUpsSeen.end(),
                                      [&watcher](const auto& known) { return known.lock() == watcher; });
        if (seen) continue;
        _popUpsSeen.push_back(watcher);
        _formsOpened.push_back(popUp->getUIFormName());
    }
}

bool HeadlessPlay::levelEndFormOpened() const {
    // Searches the forms recorded so far and not those open now, so an end form that has already
    // closed still counts.
    return std::any_of(_formsOpened.begin(), _formsOpened.end(), [](const std::string& name) {
        return std::find(std::begin(LEVEL_END_FORMS), std::end(LEVEL_END_FORMS), name) != std::end(LEVEL_END_FORMS);
    });
}

bool HeadlessPlay::awaitLevelEndForm(int maxFrames) {
    return runUntil(&HeadlessPlay::levelEndFormOpened, maxFrames);
}

std::string HeadlessPlay::openForms() {
    std::string names;
    for (qz::UIBase* popUp : qz::UIManager::getInstance()->getPopUpStack())
        names += (names.empty() ? "" : ",") + popUp->getUIFormName();
    return names;
}

bool HeadlessPlay::swapQueued() const {
    return logic() && !logic()->actions.list(GameBoardActionArray::Swap).empty();
}

bool HeadlessPlay::autoMove(Swap& played) {
    if (!playing() || !waiting()) return false;
    AutoAttackLogic::attack(logic());
    // No queued swap means no move was made; the output and the move count then stay untouched.
    if (!swapQueued()) return false;
    const GameBoardActionDataSet* record = logic()->actions.list(GameBoardActionArray::Swap).back();
    played = {record->from, record->to};
    ++_moves;
    return true;
}

bool HeadlessPlay::playSwap(const Swap& swap) {
    InteractionController* controller = view() ? view()->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return false;
    // A plain swap goes in as type 0 with two cells. It counts as a move only when a record
    // appears on the swap list, so a refused swap returns false and leaves the count alone.
    controller->onUsePropsEnded(0, {swap[0], swap[1]});
    if (!swapQueued()) return false;
    ++_moves;
    return true;
}

bool HeadlessPlay::useBooster(GamePropsType type, const std::vector<IntCoord>& cells) {
    InteractionController* controller = view() ? view()->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return false;
    // The direct way, without aiming; playBooster() falls back on it for types that have no
    // interaction.
    return controller->useProps(type, cells);
}

eng::Vec2 HeadlessPlay::worldOf(const IntCoord& c) const {
    return view()->convertToWorld(view()->getGameItemPosInView(c));
}

void HeadlessPlay::touchAim(GamePropsType type, const std::vector<IntCoord>& cells) {
    // Needs at least one cell. For a forced swap from 3,4 to 3,5 the finger goes down on the first
    // cell, moves to the second and lifts there; for other types it goes down and up on the first.
    eng::Vec2 last = worldOf(cells.front());
    view()->handleTouchBegin(last);
    if (type == FORCED_SWAP && cells.size() > 1) {
        last = worldOf(cells[1]);
        view()->handleTouchMove(last);
    }
    view()->handleTouchEnd(last);
}

HeadlessPlay::BoosterUse HeadlessPlay::playBooster(GamePropsType type, const std::vector<IntCoord>& cells) {
    BoosterUse use;
    InteractionController* controller = view() ? view()->getInteractionController() : nullptr;
    if (!controller || !playing() || !waiting()) return use;
    BaseInteraction* interaction = type != 0 ? controller->getInteraction(type) : nullptr;
    if (!interaction) {
        if (useBooster(type, cells)) use.result = BoosterUse::Result::Applied;
        return use;
    }
    zub::InteractionFlags::forSkinSkill(controller, type);
    // Without cells there is nothing to aim at, so the interaction is told not to expect a touch.
    if (cells.empty()) interaction->needsTouch = false;
    bool used = false;
    std::function<void(GamePropsType)> kept = controller->usedCallback;
    controller->usedCallback = [&used](GamePropsType) { used = true; };
    // A refusal is recognised by a newly shown cell label, so the count from before the touch is
    // kept for comparison.
    const int labels = view()->getCellLabel().shown;
    if (controller->onUsePropsBegan(type)) touchAim(type, cells);
    // An interaction that is still current was not finished by the touch. It is cancelled whether
    // or not a label explains why, so it does not stay open for the next input.
    if (controller->getCurrentInteraction() == interaction) {
        if (view()->getCellLabel().shown != labels) {
            use.result = BoosterUse::Result::CannotUseHere;
            use.at = view()->getCellLabel().cell;
        }
        controller->onCancelled();
    }
    controller->usedCallback = kept;
    // A recorded use has the last word and replaces a refusal noted above, along with its cell.
    if (used) use = BoosterUse{BoosterUse::Result::Applied, IntCoord::NPOS};
    return use;
}

bool HeadlessPlay::usePrevProps() {
    if (!logic() || !playing()) return false;
    const std::map<int, int>& counts = GameData::getInstance()->prevProps;
    // Entries with a count of 0 do not matter: a map that holds only such entries gives false, and
    // the logic is not called.
    if (std::none_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second > 0; }))
        return false;
    logic()->usePrevProps(nullptr);
    return true;
}

int HeadlessPlay::stars() const {
    if (!logic()) return 0;
    int stars = 0;
    for (int needed : logic()->starScores) {
        // A threshold of 0 or less gives no star. With thresholds 1000, 2000 and 3000, a score of
        // 2500 gives two.
        if (needed > 0 && logic()->score >= needed) ++stars;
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
    // Meant for after the move, since the count already includes it: the first swap reads "move 1:
    // 3,4-3,5" and then the goals.
    line << "move " << _moves << ": " << rowColumn(swap[0]) << "-" << rowColumn(swap[1]) << " " << goalsText();
    return line.str();
}

std::string HeadlessPlay::goalsText() const {
    std::ostringstream text;
    text << "score " << logic()->score << " goals ";
    const char* comma = "";
    for (const GameTarget& target : logic()->targets.targets) {
        // Each target prints as key, count and total, so two of them read like "a:3/10,b:0/5"; the
        // comma starts out empty to keep it off the front.
        text << comma << target.key << ":" << target.count << "/" << target.total;
        comma = ",";
    }
    return text.str();
}

std::string HeadlessPlay::resultLine() const {
    std::ostringstream line;
    line << "result: " << outcomeName(outcome()) << " score " << logic()->score << " stars " << stars()
         << " moves " << _moves;
    return line.str();
}

std::string HeadlessPlay::openRecords(const GameBoardLogic* logic) {
    if (!logic) return "  (no level)\n";
    std::ostringstream text;
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list) {
        // Takes the logic as a parameter and reads only that, so it also serves a board that this
        // class did not start.
        for (const GameBoardActionDataSet* record : logic->actions.list(list)) {
            text << "  " << LIST_NAMES[list] << " list: type " << static_cast<int>(record->type) << ", state "
                 << record->state << ", frames " << record->frames << ", status \"" << record->status
                 << "\", from " << cellText(record->from) << ", to " << cellText(record->to) << "\n";
        }
    }
    std::string result = text.str();
    return result.empty() ? "  (none)\n" : result;
}
