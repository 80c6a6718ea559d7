/*
 * Files the creators for forms, scenes and tutorial steps, and carries out the change from one
 * scene to the next. A request goes through enterToNextScene, which either sets the new state
 * directly or plays covering leaves first and sets it when their animation completes. While the
 * leaves cover, a flag turns further requests away and touch is off on the forms in front. If the
 * new scene cannot be built, the flags and touch are put back so that the old scene can go on. The
 * creators must be registered before a state is requested.
 */
#include "app/RuntimeConfigManager.h"

#include "app/CoverScene.h"
#include "app/GameScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/UIForm5Star.h"
#include "app/UIFormAdFree.h"
#include "app/UIFormChangeSkin.h"
#include "app/UIFormChooseIcon.h"
#include "app/UIFormCover.h"
#include "app/UIFormItemUse.h"
#include "app/UIFormSelfInfo.h"
#include "app/UIFormSetting.h"
#include "app/UIFormShowSkin.h"
#include "app/UIFormTools.h"
#include "app/UIFormSkinTips.h"
#include "app/UIFormUpdate.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "online/UIFormConflict.h"
#include "online/UIFormCross.h"
#include "online/UIFormNetLoading.h"
#include "online/UIFormRankTip.h"
#include "online/UIFormRanking.h"
#include "os/ProcessRegistry.h"
#include "player/GameData.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormGoal.h"
#include "screens/UIFormMore5.h"
#include "screens/UIFormPause.h"
#include "screens/UIFormRetry.h"
#include "screens/UIFormStandby.h"
#include "screens/UIFormWin.h"
#include "tutorial/UICustomizeTeachType.h"
#include "tutorial/UIFormTeach.h"
#include "worldmap/UIFormMainMenu.h"
#include "zubCore/GameStateManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UIDefaultTeachType.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace zub {

namespace {

// Grows with each request, ignored ones included, until clearRequests() or the registry's reset
// empties it.
std::vector<RuntimeConfigManager::SceneRequest> sceneRequests;
RuntimeConfigManager::EnterHook enterHook;
RuntimeConfigManager::SwitchObserver switchObserver;
const bool requestsEnlisted =
    sys::ProcessRegistry::enlistValue("RuntimeConfigManager::requests", [] { sceneRequests.clear(); });
const bool hookEnlisted = sys::ProcessRegistry::enlistValue("RuntimeConfigManager::enterHook", [] {
    enterHook = nullptr;
    switchObserver = nullptr;
});

template <class T>
qz::UIBase* createForm(const qz::CustomControlCreateFuncParameters& parameters) {
    return qz::CreateSimpleT<T>::create(parameters);
}

// Gives scene classes one common function type, with the pointer converted to eng::Scene*, so that
// they can be filed as state creators.
template <class T>
eng::Scene* createScene() {
    return T::create();
}

void tell(int state, RuntimeConfigManager::Switch how) {
    if (!switchObserver) return;
    const RuntimeConfigManager::SwitchObserver observer = switchObserver;  // it may replace itself
    observer(state, how);
}

// Builds the leaves over the running scene without starting them; the caller sets its listener and
// then the animation. Null means no running scene, no skeleton or no such animation.
qz::Spine* makeLeaves(const char* animation) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    qz::Spine* leaves = qz::Spine::create(RuntimeConfigManager::LEAVES);
    // Checked before addChild, so a failed attempt leaves nothing on the scene.
    if (!leaves || !leaves->findAnimation(animation)) return nullptr;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // From here the scene owns the leaves, and the high order draws them above its other children.
    scene->addChild(leaves, RuntimeConfigManager::LEAVES_Z);
    leaves->setPosition(eng::Vec2(window.width / 2, window.height / 2));
    return leaves;
}

}  // namespace

const std::vector<RuntimeConfigManager::FormEntry>& RuntimeConfigManager::formTable() {
    static const std::vector<FormEntry> table = {
        {UIFormCover::FORM_NAME, createForm<UIFormCover>},
        {UIFormGame::FORM_NAME, createForm<UIFormGame>},
        {UIFormPause::FORM_NAME, createForm<UIFormPause>},
        {UIFormSetting::FORM_NAME, createForm<UIFormSetting>},
        {UIForm5Star::FORM_NAME, createForm<UIForm5Star>},
        {UIFormMainMenu::FORM_NAME, createForm<UIFormMainMenu>},
        {UIFormStandby::FORM_NAME, createForm<UIFormStandby>},
        {UIFormRetry::FORM_NAME, createForm<UIFormRetry>},
        {UIFormWin::FORM_NAME, createForm<UIFormWin>},
        {UIFormGoal::FORM_NAME, createForm<UIFormGoal>},
        {UIFormTeach::FORM_NAME, createForm<UIFormTeach>},
        {UIFormNetLoading::FORM_NAME, createForm<UIFormNetLoading>},
        {UIFormTools::FORM_NAME, createForm<UIFormTools>},
        {UIFormMore5::FORM_NAME, createForm<UIFormMore5>},
        {UIFormConflict::FORM_NAME, createForm<UIFormConflict>},
        {UIFormRanking::FORM_NAME, createForm<UIFormRanking>},
        {UIFormRankTip::FORM_NAME, createForm<UIFormRankTip>},
        {UIFormAdFree::FORM_NAME, createForm<UIFormAdFree>},
        {UIFormUpdate::FORM_NAME, createForm<UIFormUpdate>},
        {UIFormSelfInfo::FORM_NAME, createForm<UIFormSelfInfo>},
        {UIFormChooseIcon::FORM_NAME, createForm<UIFormChooseIcon>},
        {UIFormChangeSkin::FORM_NAME, createForm<UIFormChangeSkin>},
        {UIFormShowSkin::FORM_NAME, createForm<UIFormShowSkin>},
        {UIFormItemUse::FORM_NAME, createForm<UIFormItemUse>},
        {UIFormSkinTips::FORM_NAME, createForm<UIFormSkinTips>},
        {UIFormCross::FORM_NAME, createForm<UIFormCross>},
    };
    return table;
}

std::vector<std::string> RuntimeConfigManager::registerUI() {
    qz::registerUIDefaultCreater();
    qz::UIManager* ui = qz::UIManager::getInstance();
    std::vector<std::string> filed;
    for (const FormEntry& entry : formTable()) {
        ui->registerUIFormCreateFunc(entry.name, entry.create);
        filed.push_back(entry.name);
    }
    return filed;
}

void RuntimeConfigManager::registerScenes() {
    qz::GameStateManager* states = qz::GameStateManager::getInstance();
    states->regiterGameState(TITLE, createScene<CoverScene>);
    // Unlike the other states, this one has to start its loading as well as create the scene. A
    // null scene is passed on as null.
    states->regiterGameState(LOADING, [] {
        LoadingScene* scene = LoadingScene::create();
        if (scene) scene->startLoading(nullptr);
        return static_cast<eng::Scene*>(scene);
    });
    states->regiterGameState(LEVEL, createScene<GameScene>);
    states->regiterGameState(WORLD_MAP, createScene<MainScene>);
}

// A number outside the enum answers "unknown", so the result is never null and can go straight
// into a log line.
const char* RuntimeConfigManager::stateName(int state) {
    switch (state) {
        case TITLE: return "title";
        case WORLD_MAP: return "map";
        case LEVEL: return "level";
        case LOADING: return "loading";
        default: return "unknown";
    }
}

// ---- the switch ----

RuntimeConfigManager::~RuntimeConfigManager() { dropLeaves(false); }

void RuntimeConfigManager::enterToNextScene(int state, bool withLoading) {
    // Recorded, and told to the hook, before the check below, so a request that is then ignored
    // still shows up in both.
    sceneRequests.push_back({state, withLoading});
    if (enterHook) {
        const EnterHook hook = enterHook;  // it may replace itself
        hook(state, withLoading);
    }
    RuntimeConfigManager* self = getInstance();
    // True only between the start of the covering animation and its end. Without this check a
    // second request would start another set of leaves and overwrite the pointer to the first.
    if (self->_switching) {
        eng::logWarn("enterToNextScene: state %d ignored: leaves already cover a switch", state);
        tell(state, Switch::Ignored);
        return;
    }
    // Set for both ways of switching. The code here takes it back only when the new scene cannot
    // be built.
    GameData::getInstance()->isChangingScene = true;
    if (withLoading) {
        self->switchBehindLeaves(state);
    } else {
        self->switchDirectly(state);
    }
}

void RuntimeConfigManager::switchDirectly(int state) {
    GameData* data = GameData::getInstance();
    // Needed for the fallback from switchBehindLeaves(), which has already set this to true. The
    // observer then hears Direct, although leaves were asked for.
    data->isChangingWithLoading = false;
    tell(state, Switch::Direct);
    if (qz::GameStateManager::getInstance()->setGameState(state, false)) return;
    eng::logError("enterToNextScene: the scene of state %d cannot be built; the scene stays", state);
    data->isChangingScene = false;
}

// Covers the old scene first and asks for the new one only when the animation has completed. If
// the leaves cannot be made, the request is still carried out, without a cover.
void RuntimeConfigManager::switchBehindLeaves(int state) {
    GameData::getInstance()->isChangingWithLoading = true;
    qz::Spine* leaves = makeLeaves(LEAVES_COVER);
    if (!leaves) {
        eng::logWarn("enterToNextScene: no leaves (\"%s\" or a running scene is missing): switching directly",
                     LEAVES);
        switchDirectly(state);
        return;
    }
    // Set only once the leaves exist. On the fallback path no listener would ever clear it, and
    // later requests would all be ignored.
    _switching = true;
    // The extra reference keeps _leaves valid even if the scene lets go of them; dropLeaves()
    // gives it back.
    leaves->retain();
    _leaves = leaves;
    qz::UIManager* ui = qz::UIManager::getInstance();
    // If the main form is also the top pop-up, the second call finds touch already off and does
    // not note the form twice.
    touchOff(ui->getMainForm(0));
    touchOff(ui->getTopPopUpForm());
    tell(state, Switch::Leaves);
    // The posted listener runs only while the leaves exist; they are held until it has run.
    leaves->setCompleteListener([](skel::TrackEntry*) {},
                                [state](skel::TrackEntry*) { getInstance()->leavesCovered(state); });
    // Started after the listener is set, so its end cannot be missed.
    leaves->setAnimation(0, LEAVES_COVER, false);
}

void RuntimeConfigManager::leavesCovered(int state) {
    if (!_switching) return;
    // Cleared before the new state is set, so a request made while the new scene is being built is
    // taken instead of ignored.
    _switching = false;
    if (qz::GameStateManager::getInstance()->setGameState(state, false)) {
        // The leaves stay and go with the old scene.
        _touchedOff.clear();
        // Gives up only the reference held here; the leaves keep covering the old scene until it
        // goes.
        dropLeaves(false);
        return;
    }
    eng::logError("enterToNextScene: the scene of state %d cannot be built; the leaves go and the scene stays",
                  state);
    GameData* data = GameData::getInstance();
    data->isChangingScene = false;
    data->isChangingWithLoading = false;
    // The reverse of the success path: the old scene stays in use, so the leaves are taken off it
    // and its forms get their touch back.
    dropLeaves(true);
    touchBackOn();
}

// Only forms whose touch was on are noted. One that was already off is left out, so touchBackOn()
// does not switch it on by mistake.
void RuntimeConfigManager::touchOff(qz::UIBase* form) {
    if (!form || !form->isTouchEnable()) return;
    form->setTouchEnable(false);
    // The pointer does not keep the form alive. The weak watcher beside it tells later whether the
    // form still exists.
    _touchedOff.emplace_back(form, form->getSelfWatcher());
}

void RuntimeConfigManager::touchBackOn() {
    for (auto& entry : _touchedOff)
        if (!entry.second.expired()) entry.first->setTouchEnable(true);
    _touchedOff.clear();
}

void RuntimeConfigManager::dropLeaves(bool remove) {
    if (!_leaves) return;
    qz::Spine* leaves = _leaves;
    // Cleared first, so a call that comes back here during the removal finds nothing to drop.
    _leaves = nullptr;
    // Without its listeners, an animation that is still running can no longer call
    // leavesCovered().
    leaves->setCompleteListener(nullptr, nullptr);
    // Comes before the release: the reference held here keeps the leaves alive while they leave
    // their parent.
    if (remove) leaves->removeFromParent();
    leaves->release();
}

void RuntimeConfigManager::clearRequests() { sceneRequests.clear(); }

const std::vector<RuntimeConfigManager::SceneRequest>& RuntimeConfigManager::requests() { return sceneRequests; }

void RuntimeConfigManager::setEnterHook(EnterHook hook) { enterHook = std::move(hook); }

void RuntimeConfigManager::setSwitchObserver(SwitchObserver observer) { switchObserver = std::move(observer); }

// ---- the reveals ----

void RuntimeConfigManager::addLeafWhenFirstOpenScene(std::function<void()> callback) {
    playLeaf(LEAVES_CLEAR, std::move(callback));
}

void RuntimeConfigManager::addLeafByOpenOrClose(bool reveal, std::function<void()> callback) {
    playLeaf(reveal ? LEAVES_CLEAR : LEAVES_COVER, std::move(callback));
}

// Separate from the switch: it neither sets _switching nor turns touch off, so scene requests are
// still taken while these leaves play.
void RuntimeConfigManager::playLeaf(const char* animation, std::function<void()> callback) {
    qz::Spine* leaves = makeLeaves(animation);
    if (!leaves) {
        eng::logInfo("leaves: no \"%s\" to play \"%s\"; going on at once", LEAVES, animation);
        if (callback) callback();
        return;
    }
    // Guarded: once the leaves have gone with their scene, nothing more runs.
    leaves->setCompleteListener([](skel::TrackEntry*) {}, [leaves, callback](skel::TrackEntry*) {
        leaves->removeFromParent();
        if (callback) callback();
    });
    leaves->setAnimation(0, animation, false);
}

void RuntimeConfigManager::registerTeachType() {
    // Default and custom step types are gathered in one list first and then registered in that
    // order, the defaults ahead of the game's own.
    std::vector<qz::TeachSourceTypeCallBackData> records;
    qz::registerUIDefaultTeachType(records);
    registerUICustomizeTeachType(records);
    qz::TeachManager* runner = qz::TeachManager::getInstance();
    for (qz::TeachSourceTypeCallBackData& record : records)
        runner->registerTeachSourceTypeCallBack(record.type, std::move(record));
}

}  // namespace zub
