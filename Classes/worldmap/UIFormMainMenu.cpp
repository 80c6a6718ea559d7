/*
 * Builds the world map screen and keeps its side icons out of the way of pop-ups. initWith reads
 * the top level, then sets up the skin icon, the map with its player marker, and the tracking and
 * promotion that depend on that level. From then on update compares the pop-up state with a shown
 * flag for each icon and acts when the two disagree. Callbacks that may finish late test the _life
 * token first, and GameData's mapForm points here from initScrollMap until the form exits or is
 * destroyed.
 */
#include "worldmap/UIFormMainMenu.h"

#include <cstdio>

#include "app/RuntimeConfigManager.h"
#include "app/Tools.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "online/ADsLogic.h"
#include "online/FBInfors.h"
#include "online/FBLogic.h"
#include "online/QuarvSDK.h"
#include "os/ProcessRegistry.h"
#include "player/ChangeSkinManager.h"
#include "player/DayNumber.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "worldmap/MapSteps.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"

namespace zub {

namespace {

UIFormMainMenu::Watch watch;
// The constant exists for its initializer, which enlists the reset during static initialization;
// watch is defined above it and so is already constructed.
const bool watchEnlisted =
    sys::ProcessRegistry::enlistValue("UIFormMainMenu::watch", [] { watch = UIFormMainMenu::Watch(); });

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
// Callers here read true as a pop-up being on screen.
bool popUpOpen() { return ui()->isPopUpFormExit(); }

// The second-day event by the top level: up to each bound its event, above the last "over 50".
struct DayTwoEvent {
    int upTo;
    const char* name;
};
// Rows must stay in ascending order, since trackDayTwo takes the first bound that fits.
const DayTwoEvent DAY_TWO_EVENTS[] = {
    {10, "day2_level10"}, {20, "day2_level20"}, {30, "day2_level30"}, {40, "day2_level40"}, {50, "day2_level50"},
};
const char* const DAY_TWO_OVER = "day2_level_over50";

}  // namespace

void UIFormMainMenu::setWatch(Watch next) { watch = std::move(next); }

const UIFormMainMenu::Watch& UIFormMainMenu::watching() { return watch; }

UIFormMainMenu::~UIFormMainMenu() {
    // A form that never left the stage still lets go of the pointer.
    GameData* data = GameData::getInstance();
    // Compared first because a newer map form may already have put itself there; clearing blindly
    // would drop its pointer.
    if (data->mapForm == this) data->mapForm = nullptr;
}

bool UIFormMainMenu::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // Read before the steps below: the skin icon, the second-day event and the cross promotion all
    // test this copy, not the live profile.
    _topLevelId = UserManager::getInstance()->getUserRef()->getTopLevelId();
    // The skin book's touch area takes no touch until its icon shows.
    setShownAndTouchable(findChildByName(FORM_NAME, "bt4"), false);
    initChangeSkinIcon();
    initScrollMap(SCROLL_CURRENT);
    if (qz::UIBase* button = findChildByName(FORM_NAME, "bt1"))
        button->setTouchEndCallback([](qz::UIBase* tapped) {
            if (GameData::getInstance()->nextLevelPending)
                qz::QuarvActionDataManager::getInstance()->runActionByNode(tapped, BUTTON_ACTION, -1);
        });
    qz::SoundManager::getInstance()->playMusic(MUSIC, true, 1.0f, nullptr, true);
    setOnExitCallback([this] {
        GameData* data = GameData::getInstance();
        if (data->mapForm == this) data->mapForm = nullptr;
    });
    trackDayTwo();
    _or7Node = findChildByName(FORM_NAME, "or7");
    scheduleUpdate();
    if (_topLevelId > CROSS_PROMOTION_LEVEL) addIconCross();
    return true;
}

// The map and the skin icon are placed once the layout has placed their holders.
void UIFormMainMenu::onEnter() {
    qz::UICustomBase::onEnter();
    if (eng::Node* holder = _map ? _map->getParent() : nullptr) {
        const eng::Size view = eng::Director::getInstance()->getVisibleSize();
        // The middle of the view is converted into the holder's space, so the map is centred on
        // the screen wherever the holder stands.
        _map->setPosition(holder->convertToNodeSpace(eng::Vec2(view.width / 2, view.height / 2)));
    }
    if (eng::Node* holder = _skinIcon ? _skinIcon->getParent() : nullptr) {
        const eng::Size size = holder->getContentSize();
        _skinIcon->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    }
}

void UIFormMainMenu::setShownAndTouchable(qz::UIBase* control, bool on) {
    if (!control) return;
    control->setVisible(on);
    control->setEnableUserTouch(on);
}

// Wraps a step so that it does nothing once the form's _life token is gone. The wrapper holds the
// token weakly and so does not prolong it; an empty step is accepted too.
std::function<void()> UIFormMainMenu::guarded(std::function<void()> step) const {
    std::weak_ptr<char> life = _life;
    return [life, step = std::move(step)] {
        if (!life.expired() && step) step();
    };
}

// ---- the skin-book icon ----

void UIFormMainMenu::initChangeSkinIcon() {
    // Up to and including this level no icon is made, and bt4 stays hidden and untouchable as
    // initWith left it.
    if (_topLevelId <= SKIN_BOOK_LEVEL) return;
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or18")) {
        _skinIcon = qz::Spine::create(SKIN_ICON);
        if (_skinIcon) {
            if (!skins->skinSystemUnlocked) {
                MapSteps::playLooped(_skinIcon, "stand_02");
                skins->setNeedSeeSkinUI(true);
            }
            holder->addChild(_skinIcon);
        }
    }
    _skinButton = findChildByName(FORM_NAME, "bt4");
    if (_skinButton) _skinButton->setTouchEndCallback([this](qz::UIBase*) { openSkinBook(); });
    if (!GameData::getInstance()->newLevelUnlocked)
        Tools::doDelayAction(this, SKIN_ICON_DELAY, [this] {
            // Tested again after the delay, as a pop-up may have opened meanwhile; update then
            // brings the icon in once it closes.
            if (!popUpOpen()) showSkinIcon();
        });
    // Set before the icon has really appeared, so that update does not show it at once and cut the
    // delay short.
    _skinIconShown = true;
    _skinIconEnabled = true;
    ui()->registerUIRefreshFunctionWithName("RefreshAdsFreeButton", this, [this] {
        // Switched off before closing, or update would show the icon again after the next pop-up.
        _skinIconEnabled = false;
        closeSkinIcon(nullptr);
    });
}

void UIFormMainMenu::openSkinBook() {
    // Touch stays off through the icon's close and the first leaf step, so a second tap cannot
    // start the chain again. It comes back just before the book pops up.
    setTouchEnable(false);
    closeSkinIcon(guarded([this] {
        RuntimeConfigManager::addLeafByOpenOrClose(false, guarded([this] {
            setTouchEnable(true);
            ui()->popUpFormByName("skins_book", false);
            RuntimeConfigManager::addLeafByOpenOrClose(true, nullptr);
        }));
    }));
}

void UIFormMainMenu::showSkinIcon() {
    if (!_skinIcon || !_skinButton) return;
    _skinIconSkipClose = false;
    _skinIcon->setAnimation(0, "show", false);
    // Queued on the same track, so the looping stand follows when "show" ends.
    _skinIcon->addAnimation(0, ChangeSkinManager::getInstance()->needSeeSkinIcon ? "stand_02" : "stand", true);
    setShownAndTouchable(_skinButton, true);
}

// Without the icon or its button the callback runs at once: a close never leaves the form waiting.
void UIFormMainMenu::closeSkinIcon(std::function<void()> callback) {
    if (!_skinIcon || !_skinButton) {
        if (callback) callback();
        return;
    }
    MapSteps::playOnce(_skinIcon, "dead", this, [callback = std::move(callback)] {
        if (callback) callback();
    });
    // Touch goes off right away instead of in the callback, so the closing icon cannot be tapped.
    setShownAndTouchable(_skinButton, false);
}

// ---- the scrolling map and the marker ----

void UIFormMainMenu::initScrollMap(int dir) {
    GameData* data = GameData::getInstance();
    // Set before the map is created, so it is already in place while the map builds itself, and it
    // stays set when creation fails.
    data->mapForm = this;
    _map = ScrollMap::create();
    if (!_map) return;
    if (watch.map) watch.map(_map);
    _map->initScroll();
    // Guarded by hand because guarded() wraps only steps without arguments.
    _map->unLockNewLevel([this, life = std::weak_ptr<char>(_life)](int kind, bool flag) {
        if (!life.expired()) onUnlock(kind, flag);
    });
    if (_map->getPlayerIcon()) {
        UserManager* user = UserManager::getInstance();
        // The default name has to be stored before dressMarker, which looks up its frame by
        // iconName.
        if (user->getUserExtendRef()->iconName.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, DEFAULT_AVATAR, DEFAULT_AVATAR_NUMBER);
            user->setIconPath(name);
        }
        dressMarker();
        ui()->registerUIRefreshFunctionWithName("Refresh_SelfIcon_Change_Map", this, [this] {
            qz::Spine* marker = _map ? _map->getPlayerIcon() : nullptr;
            if (!marker) return;
            marker->shiftSlotChild(AVATAR_SLOT, true);
            dressMarker();
        });
    }
    const UserRef* profile = UserManager::getInstance()->getUserRef();
    if (dir == SCROLL_TOP) {
        _map->jumpToTop();
    } else if (dir == SCROLL_BOTTOM) {
        _map->jumpToBottom();
    } else {
        // The jump to the level comes first and the profile flags may then move the view: a first
        // visit ends at the top, an unfinished lesson scrolls on from the level to the teaching
        // animation.
        _map->jumpToLevelId(data->levelId);
        if (profile->isFirstTimeEnterMapCover) _map->jumpToTop();
        else if (!profile->isFirstMapTeachingComplete) _map->scrollToTeachingAniCenter();
    }
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "tb1")) holder->addChild(_map);
    else _map = nullptr;  // it goes with the frame's pool; its steps are guarded
}

// The social picture only for a logged-in player whose cached file loads; else the icon's frame.
void UIFormMainMenu::dressMarker() {
    qz::Spine* marker = _map ? _map->getPlayerIcon() : nullptr;
    if (!marker) return;
    if (QuarvSDK::isLogin()) {
        FBInfors me;
        FBLogic::parseUserInfo(QuarvSDK::me(), me);
        const std::string file = FBLogic::getFBImagePath(me.id);
        eng::Sprite* picture = file.empty() ? nullptr : eng::Sprite::create(file);
        // The width test also keeps the scale below from dividing by zero.
        if (picture && picture->getContentSize().width > 0) {
            marker->addSlotChild(AVATAR_SLOT, picture);
            // Fits the picture to AVATAR_WIDTH whatever its file size: one twice as wide gets a
            // scale of 0.5.
            picture->setScale(AVATAR_WIDTH / picture->getContentSize().width);
            return;
        }
    }
    const std::string& icon = UserManager::getInstance()->getUserExtendRef()->iconName;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(icon);
    // When the frame is not in the cache, nothing is added to the slot.
    if (eng::Sprite* avatar = frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr)
        marker->addSlotChild(AVATAR_SLOT, avatar);
}

// ---- the per-frame update ----

void UIFormMainMenu::update(float) {
    // Read once, so every icon acts on the same answer within a frame.
    const bool open = popUpOpen();
    stepOr7(open);
    if (_adFreeIconEnabled)
        stepIcon(open, _adFreeIconShown, _adFreeIconSkipClose, [this] { showIcon(); }, [this] { closeIcon(); });
    if (_skinIconEnabled)
        stepIcon(open, _skinIconShown, _skinIconSkipClose, [this] { showSkinIcon(); },
                 [this] { closeSkinIcon(nullptr); });
}

void UIFormMainMenu::stepOr7(bool open) {
    if (!_or7Node) return;
    // Acts only on a change: while the flag and the pop-up state already agree, no action is
    // started again.
    if (!_or7Shown && !open) {
        _or7Shown = true;
        _or7Node->runEnterAction();
    } else if (_or7Shown && open) {
        _or7Shown = false;
        _or7Node->runOutAction();
    }
}

void UIFormMainMenu::stepIcon(bool open, bool& shown, bool& skipClose, const std::function<void()>& show,
                              const std::function<void()>& close) {
    // When a pop-up opens over a shown icon, close runs once and shown turns false; later frames
    // do nothing until the pop-up goes, then show runs once. A set skipClose is used up in place
    // of one close, yet shown still turns false, so the icon returns afterwards.
    if (open && shown) {
        if (skipClose) skipClose = false;
        else close();
        shown = false;
    } else if (!open && !shown) {
        show();
        shown = true;
    }
}

// ---- cross promotion and the second day ----

void UIFormMainMenu::addIconCross() {
    if (!findChildByName(FORM_NAME, "or19")) return;
    // The flag belongs to the scheduled lambda and lives as long as it does. It starts true, so
    // the first check without a pop-up may show the ad.
    auto armed = std::make_shared<bool>(true);
    schedule([this, armed](float) { checkIconCross(*armed); }, CROSS_CHECK_SECONDS, eng::Scheduler::REPEAT_FOREVER,
             0.0f, CROSS_SCHEDULE);
}

void UIFormMainMenu::checkIconCross(bool& armed) {
    const bool open = popUpOpen();
    if (armed && !open) {
        // Lowered even when no ad is available, so the SDK is not asked again until a pop-up has
        // opened and closed.
        armed = false;
        if (QuarvSDK::isMirefenAdAvailable()) ADsLogic::showMirefenIconAd(findChildByName(FORM_NAME, "or19"));
    } else if (!armed && open) {
        armed = true;
        QuarvSDK::closeMirefenIconAd();
    }
}

void UIFormMainMenu::trackDayTwo() {
    UserManager* user = UserManager::getInstance();
    if (user->getUserRef()->hasTrackDayTwoTopLevel) return;
    // In 64 bits: a damaged first day never wraps round to today.
    if (static_cast<int64_t>(DayNumber::today()) != static_cast<int64_t>(user->getUserCounterRef()->firstEnterGameDay) + 1)
        return;
    // Marked before sending, so later map forms stop at the check above.
    user->setHasTrackDayTwoLevel(true);
    const char* event = DAY_TWO_OVER;
    for (const DayTwoEvent& row : DAY_TWO_EVENTS) {
        // Bounds are inclusive: level 20 gives "day2_level20", 21 gives "day2_level30", and 51
        // matches no row and keeps the "over 50" event.
        if (_topLevelId <= row.upTo) {
            event = row.name;
            break;
        }
    }
    QuarvSDK::trackEvent(event);
}

}  // namespace zub
