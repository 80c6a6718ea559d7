/*
 * Loads the start-up data in steps spread over frames, so that frames can be drawn between them.
 * The scene puts up a background, waits, then schedules a callback that takes one row of the step
 * table per call and moves a counter on. The rows work through the scene's own helpers, which log
 * the work, pass over a missing optional file, or stop the schedule for a core one. Order matters:
 * data, records and creators must be in place before the last row asks for the next scene. Steps
 * done, the daily reset and a failure go to one observer kept for the process.
 */
#include "app/PreloadScene.h"

#include <cstdio>

#include "app/ResourceManager.h"
#include "app/RuntimeConfigManager.h"
#include "app/StartupConfig.h"
#include "board/LevelManager.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "online/ADs.h"
#include "online/ADsLogic.h"
#include "online/DataServerManager.h"
#include "online/DownloadLogic.h"
#include "online/FBLogic.h"
#include "online/PaymentLogic.h"
#include "os/ProcessRegistry.h"
#include "player/ChangeSkinManager.h"
#include "player/DayNumber.h"
#include "player/GameData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "player/UserProperties.h"
#include "player/UserTagManager.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/GameStateManager.h"
#include "zubCore/ParticleDataManager.h"
#include "zubCore/SceneCommonDataManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/component/teach/TeachDataManager.h"

namespace zub {

namespace {

// Kept outside the class, so it can be set before a scene exists and serves whichever scene is
// loading.
PreloadScene::Observer observer;
// The value itself is not read; initialising it is what enlists the clearing of the observer.
const bool observerEnlisted =
    sys::ProcessRegistry::enlistValue("PreloadScene::observer", [] { observer = nullptr; });

// The work is a plain function pointer, so an entry can hold only a lambda without captures. Work
// that needs the scene has to be passed to call() directly.
struct NamedCall {
    const char* name;
    void (*run)();
};

const char* const LAYOUT_INDEX = "UI/forms.json";
const char* const SHEETS[] = {"plist/bubbles.plist", "plist/targets.plist", "plist/imgs.plist",
                              "plist/zombie.plist",  "plist/flag.plist",    "plist/avatar.plist"};

// Each file is read while the arguments are evaluated; the helpers only judge the result. A
// failure of gamedata.bin leaves the step at once, so the optional files after it are not tried.
void loadTables(PreloadScene& scene) {
    qz::EditorDataManager* editor = qz::EditorDataManager::getInstance();
    if (!scene.loadCore("gamedata.bin", editor->initGameDataWithFile("gamedata.bin"))) return;
    scene.loadOptional("Scene/questvar.bin", editor->initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin"));
    scene.loadOptional("Scene/flyer.bin", qz::ParticleDataManager::getInstance()->initWithFile("Scene/flyer.bin"));
    scene.loadOptional("Scene/scene.config",
                       qz::SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config"));
    scene.loadOptional("Scene/music.bin", qz::SoundManager::getInstance()->initWithFile("Scene/music.bin"));
    scene.loadOptional("ParticleEx/particle.bin",
                       qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
}

void buildRecords(PreloadScene& scene) {
    scene.call("RunDataManager::initDatas", [] { RunDataManager::getInstance()->initDatas(); });
}

// Our layout index holds the forms and their controls both.
void loadLayouts(PreloadScene& scene) {
    qz::UIManager* ui = qz::UIManager::getInstance();
    // Without the forms the controls are not read. Both reads count as core, so either one stops
    // the loading under the same file name.
    if (!scene.loadCore(LAYOUT_INDEX, ui->initUIDataWithFile(LAYOUT_INDEX))) return;
    scene.loadCore(LAYOUT_INDEX, ui->initUIControlDataWithFile(LAYOUT_INDEX));
}

void loadTutorials(PreloadScene& scene) {
    scene.loadOptional("teachData.bin", qz::TeachDataManager::getInstance()->initWithFile("teachData.bin"));
    // Runs even when teachData.bin did not load, because an optional failure does not leave the
    // step.
    scene.call("RuntimeConfigManager::registerTeachType", [] { RuntimeConfigManager::registerTeachType(); });
}

// Has to come before step 12, which asks for a scene by its state number and needs the creator
// filed under it.
void registerCreators(PreloadScene& scene) {
    scene.call("RuntimeConfigManager::registerUI", [] { RuntimeConfigManager::getInstance()->registerUI(); });
    scene.call("RuntimeConfigManager::registerScenes", [] { RuntimeConfigManager::getInstance()->registerScenes(); });
}

void loadActions(PreloadScene& scene) {
    scene.loadOptional("gameaction.bin", qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
    scene.call("QuarvActionCreater::init", [] { qz::QuarvActionCreater::init(); });
}

void loadSheets(PreloadScene& scene) {
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // A sheet that fails is only logged, and the loop goes on to the next one.
    for (const char* sheet : SHEETS) scene.loadOptional(sheet, frames->addSpriteFramesWithFile(sheet));
}

void loadLevels(PreloadScene& scene) {
    scene.loadOptional("resourceConfig.json",
                       qz::SingletonT<ResourceManager>::getInstance()->loadResourceConfig("resourceConfig.json"));
    const std::string& named = qz::SingletonT<StartupConfig>::getInstance()->getLevelFileName();
    // A start-up config without a level file name falls back to the default file. The chosen name
    // is also the one shown to the player if the load fails.
    const std::string file = named.empty() ? LevelManager::DEFAULT_FILE : named;
    scene.loadCore(file, LevelManager::getInstance()->initialize(file));
}

// Run from top to bottom. The "new player" entry reads the user record, so it must stay below
// UserManager::load.
const NamedCall ACCOUNT_CALLS[] = {
    {"UserManager::load", [] { UserManager::getInstance()->load(); }},
    {"UserTagManager::load", [] { UserTagManager::getInstance()->load(); }},
    {"GameData::loadAll", [] { GameData::getInstance()->loadAll(); }},
    {"PaymentLogic::init", [] { PaymentLogic::init(); }},
    {"ChangeSkinManager::loadAllData", [] { ChangeSkinManager::getInstance()->loadAllData(); }},
    {"ADsLogic::init", [] { ADsLogic::init(); }},
    {"ADs::registerAdOperateCallback", [] { ADs::getInstance()->registerAdOperateCallback(); }},
    {"DataServerManager::load", [] { DataServerManager::getInstance()->load(); }},
    {"FBLogic::init", [] { FBLogic::init(); }},
    {"DownloadLogic::init", [] { DownloadLogic::init(); }},
    {"new player",
     [] {
         UserManager* user = UserManager::getInstance();
         // The flag is cleared together with writing the first day, so a later pass through this
         // entry returns here and keeps the day first written.
         if (!user->getUserRef()->isNewPlayer) return;
         user->setIsNewPlayer(false);
         user->setFirstEnterGameDay(DayNumber::today());
     }},
    {"UserProperties::loadSDK", [] { UserProperties::getInstance()->loadSDK(); }},
};

void loadAccount(PreloadScene& scene) {
    for (const NamedCall& entry : ACCOUNT_CALLS) scene.call(entry.name, entry.run);
    // Not a row of the table, since it captures the scene. It comes last, when the managers that
    // the daily reset writes to have been loaded.
    scene.call("PreloadScene::initDay", [&scene] { scene.initDay(); });
}

// Without a transition: the title, or the jump level straight away.
void requestFirstScene(PreloadScene& scene) {
    const int jump = qz::SingletonT<StartupConfig>::getInstance()->getJumpLevel();
    int state = RuntimeConfigManager::TITLE;
    // Only -1 means no jump. With 0 or 25 the level id is set to that number and LEVEL is
    // requested; with -1 the id is left alone and TITLE is requested.
    if (jump != -1) {
        GameData::getInstance()->levelId = jump;
        state = RuntimeConfigManager::LEVEL;
    }
    // A scene that cannot be built is logged but does not count as a failed load, so step 12 is
    // still reported as done.
    scene.call("GameStateManager::setGameState", [state] {
        if (!qz::GameStateManager::getInstance()->setGameState(state, false))
            eng::logError("load 12: the scene of state %d was not built", state);
    });
}

// Each setter saves its record at once.
const NamedCall DAILY_RESET[] = {
    {"ChangeSkinManager::judgeSignDay", [] { ChangeSkinManager::getInstance()->judgeSignDay(); }},
    {"setIsPopRemoveAd", [] { UserManager::getInstance()->setIsPopRemoveAd(false); }},
    {"setHasNetWorkPop", [] { UserManager::getInstance()->setHasNetWorkPop(false); }},
    {"setDoubleCoinCount", [] { UserManager::getInstance()->setDoubleCoinCount(0); }},
    {"setShopCount", [] { UserManager::getInstance()->setShopCount(0); }},
    {"setIsPopFllowThisDay", [] { UserManager::getInstance()->setIsPopFllowThisDay(false); }},
    {"addAllEnterGameDay", [] { UserManager::getInstance()->addAllEnterGameDay(1); }},
    {"setReviveCount", [] { UserManager::getInstance()->setReviveCount(0); }},
    {"setPopUpFreeLife", [] { UserManager::getInstance()->setPopUpFreeLife(false); }},
    {"setPopExtraUI", [] { UserManager::getInstance()->setPopExtraUI(false); }},
    {"UserProperties::clearTimes", [] { UserProperties::getInstance()->clearTimes(); }},
};

}  // namespace

// Rows are found by position: step n is row n - 1, and the number field is not consulted. Rows 6
// and 11 have no work but must stay, or the later steps would move down by one. Adding a row means
// changing LAST_STEP too.
const std::vector<PreloadScene::Step>& PreloadScene::steps() {
    static const std::vector<Step> table = {
        {1, "gamedata.bin, Scene/questvar.bin, Scene/flyer.bin, Scene/scene.config, Scene/music.bin, "
            "ParticleEx/particle.bin",
         loadTables},
        {2, "the configuration records", buildRecords},
        {3, "the layouts", loadLayouts},
        {4, "teachData.bin and the tutorial step types", loadTutorials},
        {5, "the form and scene creators", registerCreators},
        {6, "", nullptr},
        {7, "gameaction.bin and the action factories", loadActions},
        {8, "the six sprite sheets", loadSheets},
        {9, "resourceConfig.json and the level file", loadLevels},
        {10, "the profile, the managers and the daily reset", loadAccount},
        {11, "", nullptr},
        {12, "the first scene", requestFirstScene},
    };
    return table;
}

void PreloadScene::setObserver(Observer next) { observer = std::move(next); }

void PreloadScene::tell(const Event& event) {
    if (!observer) return;
    const Observer told = observer;  // it may replace itself
    told(event);
}

PreloadScene* PreloadScene::create() {
    auto* scene = new PreloadScene();
    // From 0, the first scheduled call only moves the counter to 1, and row 1 runs on the second
    // call.
    scene->setLoadingStep(0);
    return eng::finishCreate(scene, scene->init());
}

bool PreloadScene::init() {
    if (!qz::BaseScene::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), window.width, window.height));
    // The picture may be missing; the black layer then stands alone and the loading goes on the
    // same way.
    if (eng::Sprite* background = eng::Sprite::create(BACKGROUND)) {
        background->setPosition(eng::Vec2(window.width / 2, window.height / 2));
        addChild(background, BACKGROUND_Z);
    }
    // Nothing is scheduled until the delay has passed, so the first file is read after
    // START_DELAY, not inside init().
    runAction(eng::Sequence::create({eng::DelayTime::create(START_DELAY),
                                     eng::CallFunc::create([this] { startLoading(); })}));
    qz::SoundManager* sound = qz::SoundManager::getInstance();
    sound->setFrameLimitOn(true);
    sound->setFrameLimit(SOUND_FRAME_LIMIT);
    return true;
}

void PreloadScene::startLoading() {
    // fail() takes the callback off by this same key, so the two uses must match.
    schedule([this](float dt) { loadStep(dt); }, STEP_KEY);
}

void PreloadScene::loadStep(float) {
    // The counter goes up before the step runs. During step 3 it already holds 4, which is why the
    // helpers and fail() report _loadingStep - 1.
    const int number = _loadingStep++;
    // This check also ends a successful load: the callback stays scheduled after step 12, and from
    // 13 on each call returns here.
    if (hasFailed() || number < 1 || number > LAST_STEP) return;
    const Step& step = steps()[static_cast<size_t>(number - 1)];
    // An empty row still takes its call and is reported as a step done.
    if (step.run) step.run(*this);
    // fail() has already sent the Failed event, so a failed step gets no Step event as well.
    if (hasFailed()) return;
    tell({Event::Kind::Step, number, std::string()});
    // Here -1 means that no reset is waiting. After a reset in step 10 the observer hears Step
    // with 10, then DailyReset with the day, and the value is put back so the day is told once.
    if (_resetDay >= 0) {
        tell({Event::Kind::DailyReset, _resetDay, std::string()});
        _resetDay = -1;
    }
}

bool PreloadScene::loadCore(const std::string& file, bool loaded) {
    // Only the first failure is acted on, so one message box and one Failed event appear even if a
    // step goes on to another core file.
    if (!loaded && !hasFailed()) fail(file);
    return loaded;
}

// The result is not passed back, so a step cannot branch on it; the warning is the only trace of
// the missing file.
void PreloadScene::loadOptional(const std::string& file, bool loaded) {
    if (!loaded) eng::logWarn("load %d: %s did not load; loading goes on", _loadingStep - 1, file.c_str());
}

void PreloadScene::call(const char* name, const std::function<void()>& work) {
    eng::logDebug("load %d: %s", _loadingStep - 1, name);
    work();
}

void PreloadScene::fail(const std::string& file) {
    // A non-empty name is what makes hasFailed() true, so a core file must be given with a name.
    // It is set first, before the observer is told.
    _failedFile = file;
    unschedule(STEP_KEY);
    eng::logError("load %d: %s did not load; the game cannot start", _loadingStep - 1, file.c_str());
    eng::MessageBox::show("The game data \"" + file + "\" could not be loaded.", LOAD_FAILED_TITLE);
    tell({Event::Kind::Failed, _loadingStep - 1, file});
}

// Compares today's number, written as text, with the stored one. Equality is the only test: with
// "101" stored, both 102 and 100 count as a new day and run the reset.
void PreloadScene::initDay() {
    const int today = DayNumber::today();
    char text[16];
    std::snprintf(text, sizeof text, "%d", today);
    UserManager* user = UserManager::getInstance();
    if (user->getUserExtendRef()->day == text) return;
    // Once the new day is stored, a second call on the same day returns at the check above and
    // does not clear the counters or count the day again.
    user->setDay(text);
    for (const NamedCall& entry : DAILY_RESET) call(entry.name, entry.run);
    // Only noted here; loadStep() tells the observer after the step itself has been reported.
    _resetDay = today;
}

void PreloadScene::initSign() {
    const std::string key = std::to_string(DayNumber::today()) + "D_DailySignIn";
    UserManager* user = UserManager::getInstance();
    const UserExtendRef* extend = user->getUserExtendRef();
    // The stored text names the day on which the next sign-in is due. When that is today the gift
    // opens and the level is kept, except that 8 starts over at 1. A stored text that compares
    // greater than today's changes nothing.
    if (extend->nextSignInDate == key) {
        user->setIsCanGetDailyGift(true);
        if (extend->signLv == 8) user->setDailySignInLv(1);
    } else if (extend->nextSignInDate < key) {
        user->setDailySignInLv(1);
        user->setIsCanGetDailyGift(true);
    }
}

}  // namespace zub
