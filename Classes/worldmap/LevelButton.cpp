/*
 * Drives the look and behaviour of one level on the map by switching elements of a shared layout
 * body. Progress (the player's top level and the newLevelUnlocked flag) picks one of three states,
 * and switchState turns it into visible parts, clip actions and touch. The effects are separate
 * chains of play-over callbacks and short delays, each ending in the caller's callback even when
 * the art they need is absent. A gift countdown runs on the scheduler under this node's key, so it
 * must be stopped before the node goes.
 */
#include "worldmap/LevelButton.h"

#include <algorithm>
#include <memory>

#include "board/GameScoreBook.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/Clock.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/HudBody.h"
#include "screens/UIFormStandby.h"
#include "worldmap/MapSteps.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

// Index i is star box i. The same i offsets the clip actions, so the order of the names matters.
const char* const STAR_BOX_NAMES[LevelButton::STAR_BOXES] = {"or4", "or5", "or6"};
constexpr const char* OPEN_SOUND = "sounds/level_open.mp3";

int topLevel() { return UserManager::getInstance()->getUserRef()->getTopLevelId(); }

// The ceiling itself still counts as reachable; the first level above it does not.
bool belowCeiling(int level) { return level <= ScrollMap::LEVEL_CEILING; }

}  // namespace

LevelButton* LevelButton::create() {
    auto* button = new LevelButton();
    return eng::finishCreate(button, button->init());
}

LevelButton::~LevelButton() {
    // The scheduled function holds a raw this, so it must not outlive the button.
    eng::Director::getInstance()->getScheduler()->unschedule(GIFT_SCHEDULE, this);
}

bool LevelButton::init() {
    if (!eng::Node::init()) return false;
    _body = HudBody::buildInto(this, LAYOUT, BODY);
    _giftTimeLabel = part("tb5");
    // A fresh button has level 0 and shows the locked look until setLevel gives it a level and its
    // real state.
    switchState(LOCKED);
    return true;
}

// The body's own name is answered directly, the rest by a lookup inside the body. Null means no
// body or no such element, and callers rely on that to skip parts the layout lacks.
qz::UIBase* LevelButton::part(const std::string& name) const {
    if (!_body) return nullptr;
    if (name == BODY) return _body;
    return _body->findChildByName(LAYOUT, name);
}

// Null when the element is absent or is not an animation box. A non-null result can still have no
// inner player, so callers check getPlayer() as well.
qz::AniPlayer* LevelButton::playerOf(const std::string& name) const {
    auto* box = dynamic_cast<qz::UIAniBox*>(part(name));
    return box ? box->getAniPlayer() : nullptr;
}

void LevelButton::show(const char* name, bool visible) const {
    if (qz::UIBase* element = part(name)) element->setVisible(visible);
}

// Starts the element's clip over on the action.
void LevelButton::playAction(const char* name, int action) const {
    qz::AniPlayer* player = playerOf(name);
    if (player && player->getPlayer()) player->getPlayer()->setActionID(action, true);
}

bool LevelButton::firstMapLevel() const { return ScrollMap::withinTeachingLevels(_level); }

void LevelButton::setLevel(int level) {
    _level = level;
    initNormal();
}

// With top level 12, level 11 is passed and level 13 is locked. Level 12 is current, unless
// newLevelUnlocked is set: then it still reads as locked, which leaves the unlock effect something
// to open.
LevelButton::State LevelButton::stateOfProgress() const {
    const int top = topLevel();
    if (_level < top) return PASSED;
    if (_level > top) return LOCKED;
    return GameData::getInstance()->newLevelUnlocked ? LOCKED : CURRENT;
}

void LevelButton::initNormal() { switchState(stateOfProgress()); }

// Only works the state out again. It does not clear newLevelUnlocked, so while that flag is set
// the top level comes out locked here too.
void LevelButton::unlock() { initNormal(); }

// Can be called again at will, since each state sets the parts it depends on. Values outside
// LOCKED to PASSED change nothing.
void LevelButton::switchState(int state) {
    if (state < LOCKED || state > PASSED) return;
    if (state == LOCKED) {
        show("or2", false);
        show("or8", true);
        show("or3", true);
        playAction("bt1", firstMapLevel() ? FIRST_MAP_LOCKED : LOCKED_LOOK);
        for (const char* hidden : {"tb1", "or10", "or4", "or5", "or6"}) show(hidden, false);
        if (qz::UIBase* button = part("bt1")) button->setEnableUserTouch(false);
    } else {
        // Must come before the touch setting below, because it enables the touch on "bt1"
        // unconditionally and the current level then narrows that to levels within the ceiling.
        _showUnlockedUI();
        show("or10", state == CURRENT);
        showStars();
        if (qz::UIBase* button = part("bt1"); button && state == CURRENT) button->setEnableUserTouch(belowCeiling(_level));
    }
    // Not swallowing lets a touch on this element also reach what lies beneath it.
    if (qz::UIBase* pass = part("bt2")) pass->setSwallowTouches(false);
    // Whatever the state, a level above the ceiling is hidden as a whole.
    show(BODY, belowCeiling(_level));
}

// What the current and passed states share. The tap handler is set here, so a button that has only
// ever been locked has none.
void LevelButton::_showUnlockedUI() {
    show("or2", false);
    show("or8", true);
    show("or3", true);
    if (qz::UIBase* button = part("bt1")) {
        button->setVisible(true);
        button->setEnableUserTouch(true);
        playAction("bt1", UNLOCKED_LOOK);
        // The level is read at the tap and not stored in the handler, so a later setLevel needs no
        // new callback.
        button->setTouchEndCallback([this](qz::UIBase*) { openStandby(); });
    }
    if (qz::UIBase* pass = part("bt2")) pass->setSwallowTouches(false);
    if (auto* number = dynamic_cast<qz::UILabelBase*>(part("tb1"))) {
        number->setString(_level);
        number->setVisible(true);
    }
    show("or9", true);
}

void LevelButton::openStandby() {
    if (UIFormStandby* standby = UIFormStandby::popUp()) standby->initWithLevelId(_level, nullptr);
}

// Rates the player's stored score against the level's own score table; a level without a table
// earns 0.
int LevelButton::starCount() const {
    Level* level = LevelManager::getInstance()->get(_level);
    const GameScoreBook* scores = level ? level->getScores() : nullptr;
    return scores ? scores->rate(UserManager::getInstance()->getUserScore(_level)) : 0;
}

// Shows the stars at rest, with no filling. With 2 stars earned, boxes 0 and 1 play actions 9 and
// 10 (i + STAR_FILLED) and box 2 plays action 8 (2 + STAR_EMPTY).
void LevelButton::showStars() {
    const int count = starCount();
    for (int i = 0; i < STAR_BOXES; ++i) {
        qz::UIBase* box = part(STAR_BOX_NAMES[i]);
        if (!box) continue;
        box->setVisible(true);
        qz::AniPlayer* player = playerOf(STAR_BOX_NAMES[i]);
        if (!player || !player->getPlayer()) continue;
        player->getPlayer()->setPlayState(qz::ANI_PLAY_ONCE);
        player->getPlayer()->setActionID(i + (i < count ? STAR_FILLED : STAR_EMPTY), true);
    }
}

// Boxes below the previous count are left as they are. With 1 star before and 3 now, boxes 1 and 2
// fill and box 2 reports. With 2 before and 2 now, nothing fills, box 2 loops empty and the
// callback runs before this returns.
void LevelButton::runStars(eng::Node*, std::function<void()> callback) {
    const int count = starCount();
    GameData* data = GameData::getInstance();
    const int first = std::max(0, data->prevStars);
    // The previous count is used up here, so another run without a new value starts from box 0.
    data->prevStars = 0;
    // Only the last earned box calls back; without one to fill, the callback runs now.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    // Copies of this function share one callback through the pointer, so it runs at most once
    // however many boxes hold a copy. It is taken out and cleared before the call, which keeps
    // that true even if the callback leads back here.
    const std::function<void()> once = [done] {
        std::function<void()> f = std::move(*done);
        *done = nullptr;
        if (f) f();
    };
    for (int i = first; i < STAR_BOXES; ++i) {
        show(STAR_BOX_NAMES[i], true);
        if (i < count) {
            fillStar(i, count, once);
        } else if (qz::AniPlayer* player = playerOf(STAR_BOX_NAMES[i]); player && player->getPlayer()) {
            player->getPlayer()->setPlayState(qz::ANI_PLAY);
            player->getPlayer()->setActionID(i + STAR_EMPTY, true);
        }
    }
    // Covers both no stars at all (0 >= 0) and no gain over the previous count.
    if (first >= count || first >= STAR_BOXES) once();
}

// Box i goes empty, filling, filled; the last earned box's filled play ends the stars.
void LevelButton::fillStar(int box, int earned, const std::function<void()>& done) {
    // With 3 earned, box 2 is the last.
    const bool last = box == earned - 1;
    qz::AniPlayer* player = playerOf(STAR_BOX_NAMES[box]);
    // All three actions are required up front, because each step of the chain starts only when the
    // one before has played over.
    const bool playable = player && player->getPlayer() && MapSteps::hasAction(player, box + STAR_EMPTY) &&
                          MapSteps::hasAction(player, box + STAR_FILLING) && MapSteps::hasAction(player, box + STAR_FILLED);
    if (!playable) {
        if (player && player->getPlayer()) player->getPlayer()->setActionID(box + STAR_FILLED, true);
        // Without the full chain the box jumps to its filled look, and the last one still reports,
        // a frame later.
        if (last) MapSteps::after(this, 0, done);
        return;
    }
    qz::BaseAniPlayer* inner = player->getPlayer();
    // The function is stored and runs after fillStar has returned, so done is captured as a copy
    // and not by reference. The action that has just ended tells which step comes next.
    player->setPlayOverFunction([inner, player, box, last, done](void*) {
        const int action = inner->getActionID();
        if (action == box + STAR_EMPTY) {
            inner->setActionID(box + STAR_FILLING, true);
        } else if (action == box + STAR_FILLING) {
            inner->setActionID(box + STAR_FILLED, true);
        } else if (action == box + STAR_FILLED) {
            player->setPlayOverFunction(nullptr);
            inner->setPlayState(qz::ANI_PLAY_ONCE);
            if (last) done();
        }
    });
    // Each clip must play once, since it is the end of a play that moves the chain on. Box 1 goes
    // through actions 7, 4 and 10.
    inner->setPlayState(qz::ANI_PLAY_ONCE);
    inner->setActionID(box + STAR_EMPTY, true);
}

void LevelButton::playUnlockEffect(std::function<void()> callback) {
    show("or8", true);
    show("or3", true);
    qz::AniPlayer* player = playerOf("bt1");
    // This looks at the player's top level, not at this button's level as firstMapLevel does. A
    // top level equal to the teaching count is already past teaching. Both sides are widened so
    // that the comparison is signed.
    const bool teaching = static_cast<int64_t>(topLevel()) < static_cast<int64_t>(ScrollMap::_forTeachingLevelCount);
    // hasAction is false for a null player, so past this test both the player and its inner player
    // exist. Otherwise the teaching clip is skipped and the common opening follows at once.
    if (!part("bt1") || !teaching || !MapSteps::hasAction(player, TEACHING_UNLOCK)) {
        addBeginNextLevelButtonEffect(std::move(callback));
        return;
    }
    qz::BaseAniPlayer* inner = player->getPlayer();
    player->setPlayOverFunction([this, player, inner, callback](void*) {
        if (inner->getActionID() != TEACHING_UNLOCK) return;
        std::function<void()> next = callback;
        player->setPlayOverFunction(nullptr);
        addBeginNextLevelButtonEffect(std::move(next));
    });
    inner->setActionID(TEACHING_UNLOCK, true);
}

// The second half of playUnlockEffect, also usable by itself. The opening clip and the chapter
// skeleton run side by side, and the callback waits for the skeleton only.
void LevelButton::addBeginNextLevelButtonEffect(std::function<void()> callback) {
    qz::UIBase* button = part("bt1");
    // Without its button the unlock still ends.
    if (!button) {
        MapSteps::after(this, 0, std::move(callback));
        return;
    }
    qz::SoundManager::getInstance()->playSound(OPEN_SOUND, false, 1.0f);
    qz::AniPlayer* player = playerOf("bt1");
    if (MapSteps::hasAction(player, OPENING)) {
        qz::BaseAniPlayer* inner = player->getPlayer();
        player->setPlayOverFunction([player, inner](void*) {
            player->setPlayOverFunction(nullptr);
            inner->setActionID(UNLOCKED_LOOK, true);
        });
        inner->setActionID(OPENING, true);
    }
    // The delay runs as an action on this node. If the skeleton or its animation is absent,
    // playOnce uses the button as its clock, so the callback still comes, on the next frame.
    MapSteps::after(this, CHAPTER_DELAY, [button, callback] {
        qz::Spine* chapter = qz::Spine::create("chapter_2");
        if (chapter) button->addChild(chapter);
        MapSteps::playOnce(chapter, "breck", button, [chapter, callback] {
            if (chapter) chapter->removeFromParent();
            if (callback) callback();
        });
    });
}

// Brings the button in and leaves it in its locked look; touch and state are not changed.
void LevelButton::addButtonAppearEffect() {
    show("or2", false);
    show("or8", true);
    show("or3", true);
    qz::UIBase* button = part("bt1");
    if (!button) return;
    button->setVisible(true);
    show("tb1", true);
    // Levels of the first map have their own pair of clips, 1 then 2, where the others use 3 then
    // 4.
    const int appear = firstMapLevel() ? FIRST_MAP_APPEAR : APPEAR;
    const int look = firstMapLevel() ? FIRST_MAP_LOCKED : LOCKED_LOOK;
    qz::AniPlayer* player = playerOf("bt1");
    // Without the entrance clip the button goes straight to the look the clip would have ended on.
    if (!MapSteps::hasAction(player, appear)) {
        playAction("bt1", look);
        return;
    }
    qz::BaseAniPlayer* inner = player->getPlayer();
    player->setPlayOverFunction([player, inner, look](void*) {
        player->setPlayOverFunction(nullptr);
        inner->setActionID(look, true);
    });
    inner->setActionID(appear, true);
}

qz::Spine* LevelButton::getGiftSpine() const {
    qz::UIBase* box = part("or22");
    return box ? dynamic_cast<qz::Spine*>(box->getChildByName(GIFT_SPINE)) : nullptr;
}

void LevelButton::showMapGift() {
    qz::UIBase* box = part("or22");
    if (!box) return;
    box->setVisible(true);
    // A gift that is already there is found by name and reused, so repeated calls do not stack
    // skeletons in the box.
    qz::Spine* gift = getGiftSpine();
    if (!gift) {
        gift = qz::Spine::create("chapter");
        if (!gift) return;
        gift->setName(GIFT_SPINE);
        box->addChild(gift);
    }
    MapSteps::playLooped(gift, "gift_stand");
}

void LevelButton::showMapGift(std::function<void()> callback) {
    showMapGift();
    qz::Spine* gift = getGiftSpine();
    // "gift_show" takes track 0 over from the loop just started. At its completion the callback
    // runs first, then the standing loop is queued behind it.
    MapSteps::playOnce(gift, "gift_show", this, [gift, callback] {
        if (callback) callback();
        if (gift && gift->findAnimation("gift_stand")) gift->addAnimation(0, "gift_stand", true);
    });
    if (qz::UIBase* label = part("tb5")) label->runEnterAction();
}

void LevelButton::hideMapGift() {
    if (qz::UIBase* box = part("or22")) {
        box->setVisible(false);
        // The skeleton is removed and not merely hidden, so the next showMapGift builds a new one.
        if (eng::Node* gift = box->getChildByName(GIFT_SPINE)) gift->removeFromParent();
    }
    eng::Director::getInstance()->getScheduler()->unschedule(GIFT_SCHEDULE, this);
}

// Adds to the total and redraws the badge, which shows only while the total is above 0.
void LevelButton::addCoin(int count) {
    _coinCount += count;
    show("or18", _coinCount > 0);
    if (auto* label = dynamic_cast<qz::UILabelBase*>(part("tb4"))) label->setString(_coinCount);
}

void LevelButton::runCoin(std::function<void()> callback) {
    // Zeroed before the callback, which therefore already reads 0 from getCoinCount.
    _coinCount = 0;
    show("or18", false);
    if (auto* label = dynamic_cast<qz::UILabelBase*>(part("tb4"))) label->setString(_coinCount);
    if (callback) callback();
}

void LevelButton::perFrameCheckGiftChange(long endTime) {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // A countdown still running under the same key is dropped first, so a new end time replaces
    // the old one.
    scheduler->unschedule(GIFT_SCHEDULE, this);
    // Drawn at once, so the label is right before the first tick. For an end time already past it
    // shows 0 and nothing is scheduled.
    showGiftSeconds(endTime);
    if (sys::time() >= endTime) return;
    scheduler->schedule([this, endTime](float) { showGiftSeconds(endTime); }, this, 0, false, GIFT_SCHEDULE);
}

// The time left is clamped: with an end time of 100 and a clock at 103, the label reads 0 and not
// -3. Reaching 0 also ends the schedule that calls this.
void LevelButton::showGiftSeconds(long endTime) {
    const int64_t left = std::max<int64_t>(0, endTime - sys::time());
    if (auto* label = dynamic_cast<qz::UILabelBase*>(_giftTimeLabel)) label->setString(static_cast<int>(left));
    if (left == 0) eng::Director::getInstance()->getScheduler()->unschedule(GIFT_SCHEDULE, this);
}

}  // namespace zub
