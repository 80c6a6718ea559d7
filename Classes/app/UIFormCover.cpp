/*
 * Takes the title form from set-up to the moment the player leaves it. initWith readies the panel,
 * the profile and the car, then starts the loader, whose end leads through onLoadingFinished and
 * playTitle to enterButtons. From there on a tap ends in the static handlers login or play.
 * Elements are looked up by name at each use, and a missing one skips its step. The login refresh
 * runs judgeFBButton and initCoverIconAndNickName again, so both must bear repeated calls.
 */
#include "app/UIFormCover.h"

#include <cstdint>
#include <cstdio>

#include "app/CommonTools.h"
#include "app/GameApplication.h"
#include "app/LoadResourceProcessor.h"
#include "app/MainScene.h"
#include "app/RuntimeConfigManager.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "online/DataServerManager.h"
#include "online/FBLogic.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "player/UserProperties.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace zub {

namespace {

UserManager* user() { return UserManager::getInstance(); }

// Shared by refreshRank and play. While logged out it changes nothing, and it never switches the
// refresh off.
void switchRankRefreshOn() {
    if (QuarvSDK::isLogin()) DataServerManager::getInstance()->setRankRefreshEnabled(true);
}

// Once, then the other animation looping; the switch waits for the posted completion, so the
// listener is never cleared while it runs.
void playThenLoop(qz::Spine* spine, const char* once, const char* looping) {
    spine->setAnimation(0, once, false);
    spine->setCompleteListener([](skel::TrackEntry*) {}, [spine, looping](skel::TrackEntry*) {
        // Cleared before the loop starts, since a looping animation completes on each pass and
        // would otherwise be restarted every time.
        spine->setCompleteListener(nullptr, nullptr);
        spine->setAnimation(0, looping, true);
    });
}

// The middle of an element; one not placed yet (the form places its elements when it is ready)
// by the size its layout block gives it.
void addCentred(qz::UIBase* holder, eng::Node* child) {
    eng::Size size = holder->getContentSize();
    // Both sides must be missing before the layout is asked; a holder with just one side set keeps
    // its own size.
    if (size.width <= 0 && size.height <= 0) {
        qz::UIManager* ui = qz::UIManager::getInstance();
        const eng::Rect block = ui->getBlockRect(holder->getUIFormName(), holder->getUIElementName());
        // The block is in layout units, so each side takes its own scale: a 200 by 100 block at
        // scales 1.5 and 2 gives 300 by 200, and the child sits at (150, 100).
        size = eng::Size(block.size.width * ui->getLayoutScaleX(), block.size.height * ui->getLayoutScaleY());
    }
    child->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    holder->addChild(child);
}

// The picture the social login downloaded; null for an id that names no plain file or no file.
eng::Sprite* socialPicture() {
    FBInfors me;
    FBLogic::parseUserInfo(QuarvSDK::me(), me);
    const std::string path = FBLogic::getFBImagePath(me.id);
    if (path.empty() || !eng::FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return eng::Sprite::create(path);
}

eng::FiniteTimeAction* call(std::function<void()> function) { return eng::CallFunc::create(std::move(function)); }

}  // namespace

// Gives back the reference initWith took; _car stays null when the skeleton or its holder was
// missing.
UIFormCover::~UIFormCover() {
    if (_car) _car->release();
}

bool UIFormCover::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    QuarvSDK::closeBanner();
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or6")) {
        _car = qz::Spine::create(LOGO_SKELETON);
        if (_car) {
            // The form keeps its own reference, so _car stays valid for playCar and getCarSkeleton
            // whatever happens to the holder's children.
            _car->retain();
            addCentred(holder, _car);
            // Played once on track 0 while loading runs; playCar later replaces it on the same
            // track.
            _car->setAnimation(0, "xcovercar_zshow", false);
        }
    }
    // Must come last: without a bar the title can start inside this very call, and it needs _car
    // set and the panel already hidden.
    startLoading();
    return true;
}

void UIFormCover::initUI() {
    UserManager* profile = user();
    const int64_t teaching = ScrollMap::_forTeachingLevelCount;
    // The flag is only ever set here, not cleared. With a teaching count of 10, a top level of 11
    // sets it and a top level of 10 leaves it as it was.
    if (static_cast<int64_t>(profile->getUserRef()->getTopLevelId()) >= teaching + 1)
        profile->setIsFirstMapTeachingComplete(true);
    // Hidden by opacity, not by visibility, because playTitle brings the panel back with a fade.
    if (qz::UIBase* panel = findChildByName(FORM_NAME, "or4")) panel->setOpacity(0);
    // Written only while empty, so the first day is kept; showStartAd compares it with today.
    if (profile->getUserRef()->dateOfFirstPlay.empty()) profile->setDateOfFirstPlay(getTodayDateStr());
    // Runs when the login event is raised, which may be before or after the title has bound the
    // buttons.
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(LOGIN_REFRESH, this, [this] {
        judgeFBButton();
        initCoverIconAndNickName(true);
    });
}

std::string UIFormCover::getTodayDateStr() { return MainScene::getTodayDateStr(); }

void UIFormCover::startLoading() {
    auto* bar = findChildByName<qz::UIProgressBar>(FORM_NAME, "or8");
    if (!bar) {
        onLoadingFinished();
        return;
    }
    bar->setDirection(BAR_DIRECTION);
    // Loading outlives nothing it reports to: a form gone by then hears neither callback.
    const qz::SelfWatcherRef alive = getSelfWatcher();
    // Both callbacks hold the watcher and test it before touching the form. The bar is an element
    // of the form, so the same test covers it.
    LoadResourceProcessor::create(
        [alive, bar](float percent) {
            if (!alive.expired()) bar->setPercent(percent, false);
        },
        [alive, this] {
            // With the form gone, onLoadingFinished cannot run, so the flag it would have set is
            // set here instead.
            if (!alive.expired()) onLoadingFinished();
            else GameApplication::EveryManagerIsInited = true;
        })
        ->start();
}

void UIFormCover::onLoadingFinished() {
    GameApplication::EveryManagerIsInited = true;
    qz::UIBase* loading = findChildByName(FORM_NAME, "or7");
    // The fade of zero length hides the loading panel in one step, and the sequence starts the
    // title only after that. Without the panel the title starts directly.
    if (loading) loading->runAction(eng::Sequence::create({eng::FadeOut::create(0), call([this] { playTitle(); })}));
    else playTitle();
}

void UIFormCover::playTitle() {
    playCar();
    // Each delay counts from this call and not from the step before, so the logo at 1.5 s precedes
    // the sound at 2.0 s. Changing one delay does not move the others.
    runAction(eng::Sequence::create({eng::DelayTime::create(LOGO_DELAY), call([this] { playLogo(); })}));
    runAction(eng::Sequence::create({eng::DelayTime::create(SOUND_DELAY), call([] {
                                         qz::SoundManager::getInstance()->playSound(CAR_SOUND, false, 1.0f);
                                     })}));
    if (qz::UIBase* panel = findChildByName(FORM_NAME, "or4")) {
        panel->runAction(eng::Sequence::create({eng::DelayTime::create(PANEL_DELAY), eng::FadeIn::create(PANEL_FADE),
                                                call([this] { enterButtons(); })}));
    } else {
        // The fade time is added to the delay, so the buttons come at 2.0 + 0.5 = 2.5 s, just as
        // they do with a panel.
        runAction(eng::Sequence::create({eng::DelayTime::create(PANEL_DELAY + PANEL_FADE), call([this] { enterButtons(); })}));
    }
}

void UIFormCover::playCar() {
    if (_car) playThenLoop(_car, "xcovercar_show", "xcovercar_stand");
}

// The logo is a second instance of the car's skeleton with other animations. The form keeps no
// pointer to it, so it is not retained.
void UIFormCover::playLogo() {
    qz::UIBase* holder = findChildByName(FORM_NAME, "or5");
    qz::Spine* logo = holder ? qz::Spine::create(LOGO_SKELETON) : nullptr;
    if (!logo) return;
    addCentred(holder, logo);
    playThenLoop(logo, "show", "stand");
}

void UIFormCover::enterButtons() {
    // A player already logged in gets the server data and profile now; one who logs in later gets
    // the profile through the login refresh.
    if (QuarvSDK::isLogin()) {
        DataServerManager::getInstance()->loadingServeData(false);
        initCoverIconAndNickName(true);
    }
    judgeFBButton();
    showStartAd();
}

// The ad is held back when the rule is off, on the day of the first play and for players with ads
// removed. On a first start initUI has just stored today's date, so that day stays free of this
// ad. Equality of the strings is enough because initUI writes the date with the same function.
void UIFormCover::showStartAd() {
    const UserRef* core = user()->getUserRef();
    if (!UserProperties::getInstance()->openInterRule.show || core->dateOfFirstPlay == getTodayDateStr() ||
        user()->getUserExtendRef()->isRemoveAd)
        return;
    QuarvSDK::showFullAd(START_AD_PLACEMENT);
    // Tracked only together with the ad request, so the event does not count every opening of the
    // title.
    QuarvSDK::trackEvent(OPEN_EVENT);
}

void UIFormCover::judgeFBButton() {
    const bool loggedIn = QuarvSDK::isLogin();
    qz::UIBase* loggedOutMark = findChildByName(FORM_NAME, "or13");
    qz::UIBase* loggedInMark = findChildByName(FORM_NAME, "or16");
    // The two marks change as a pair; if either is missing, the other keeps its layout state.
    if (loggedOutMark && loggedInMark) {
        loggedOutMark->setVisible(!loggedIn);
        loggedInMark->setVisible(loggedIn);
    }
    // Logged out shows bt3 and bt4, logged in shows bt5 alone. Play has a button in each state,
    // and both lead to the same handler.
    bindButton("bt3", !loggedIn, &UIFormCover::login);
    bindButton("bt4", !loggedIn, &UIFormCover::play);
    bindButton("bt5", loggedIn, &UIFormCover::play);
}

// Visibility and touch are switched together, so a hidden button takes no taps. The handler is set
// in either state and is a plain function, so it holds no pointer to the form.
void UIFormCover::bindButton(const char* element, bool shown, void (*handler)(qz::UIBase*)) {
    auto* button = findChildByName<qz::UIButton>(FORM_NAME, element);
    if (!button) return;
    button->setVisible(shown);
    button->setEnableUserTouch(shown);
    button->setTouchEndCallback(handler);
}

void UIFormCover::initCoverIconAndNickName(bool show) {
    if (qz::UIBase* panel = findChildByName(FORM_NAME, "or11")) panel->setVisible(show);
    UserManager* profile = user();
    // A player without an icon gets the default path, here "avatar/tx8.png", which takes 15 of the
    // 32 bytes with its terminator.
    if (profile->getUserExtendRef()->iconName.empty()) {
        char icon[32];
        std::snprintf(icon, sizeof icon, DEFAULT_ICON, DEFAULT_ICON_NUMBER);
        profile->setIconPath(icon);
    }
    eng::Sprite* picture = show ? socialPicture() : nullptr;
    // Used when the panel is being hidden, when no social picture is on disk and when the
    // downloaded file does not load.
    if (!picture) picture = eng::Sprite::create(DEFAULT_PICTURE);
    qz::UIBase* holder = findChildByName(FORM_NAME, "tb1");
    // The width test also guards the division below.
    if (picture && holder && picture->getContentSize().width > 0) {
        // Earlier pictures stay beneath it.
        addCentred(holder, picture);
        // Scaled by width alone, so the proportions hold: a picture 180 wide gets 0.5 and one 45
        // wide gets 2.
        picture->setScale(PICTURE_WIDTH / picture->getContentSize().width);
    }
    initNickName();
}

void UIFormCover::initNickName() {
    UserManager* profile = user();
    std::string stored = profile->getUserExtendRef()->nickName;
    if (stored.empty()) stored = CommonTools::defaultNickname();
    // Stored back at once, so a newly made nickname is kept and the next call does not make
    // another.
    profile->setNickName(stored);
    FBInfors me;
    const bool known = FBLogic::parseUserInfo(QuarvSDK::me(), me) && !me.name.empty();
    // The social name is only displayed and does not replace the stored nickname. It needs a
    // parsed reply, a name in it and a live login.
    const std::string shown = known && QuarvSDK::isLogin() ? me.name : stored;
    if (auto* name = findChildByName<qz::UILabelBase>(FORM_NAME, "tb2")) {
        name->setString(CommonTools::formatNickname(shown, CommonTools::NICKNAME_WIDTH));
        // Measured after the new text is set, so the picture moves left as the name widens: with
        // the name at x 0, a text 100 wide puts it at -45 and one 200 wide at -70.
        if (qz::UIBase* picture = findChildByName(FORM_NAME, "tb1"))
            picture->setPositionX(-(name->getPositionX() + name->getTextSize().width / 2) / 2 - 20);
    }
    showLevel();
    // The level has an event of its own, so it can be redrawn without touching the names or the
    // picture.
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(LEVEL_REFRESH, this, [this] { showLevel(); });
}

void UIFormCover::showLevel() {
    if (auto* level = findChildByName<qz::UILabelBase>(FORM_NAME, "tb3"))
        level->setString("Lv." + std::to_string(user()->getUserRef()->getTopLevelId()));
}

void UIFormCover::refreshRank() { switchRankRefreshOn(); }

void UIFormCover::login(qz::UIBase*) {
    // Handed to the scheduler instead of being run inside the touch callback.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] { CommonTools::login(); });
}

// The button goes off first: a second tap must not ask for a second switch.
void UIFormCover::play(qz::UIBase* button) {
    if (button) button->setEnableUserTouch(false);
    switchRankRefreshOn();
    int target = RuntimeConfigManager::WORLD_MAP;
    if (user()->getUserRef()->isFirstTimeEnterGame) {
        // Set before the scene change, so the level number is in place when the level scene is
        // entered.
        GameData::getInstance()->levelId = 1;
        target = RuntimeConfigManager::LEVEL;
    }
    RuntimeConfigManager::enterToNextScene(target, true);
}

}  // namespace zub
