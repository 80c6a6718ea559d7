// The unlock show of ScrollMap: what the map plays when it opens after a newly passed level.
#include "app/UIFormTools.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/ui/UIScrollView.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "worldmap/LevelButton.h"
#include "worldmap/MapSteps.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace zub {

namespace {

constexpr float FIRST_VISIT_SCROLL_DELAY = 0.3f;
constexpr float FIRST_VISIT_SCROLL = 3.0f;
constexpr float SIDE_OUT_DELAY = 0.6f;
constexpr float BACK_TO_BOTTOM = 0.5f;
constexpr float FIRST_VISIT_BUTTON_GAP = 0.3f;
constexpr float FIRST_VISIT_BUTTON_START = 0.5f;
constexpr float GIFT_AFTER_BUTTONS = 0.3f;
constexpr float TOOLS_STAY = 1.5f;
constexpr float REPAIR_SOUND_DELAY = 1.0f;
constexpr float TEACHING_STEP_DELAY = 0.5f;
constexpr float STEP_DONE_DELAY = 0.5f;
constexpr float GRADUATION_SCROLL = 5.0f;
constexpr float GRADUATION_BUTTON_GAP = 0.2f;
constexpr float GRADUATION_BACK = 3.0f;
constexpr float PUPPY_DELAY = 1.5f;
constexpr float DOG_SOUND_DELAY = 0.5f;
constexpr float TIPS_STAY = 2.0f;
constexpr float FADE = 0.5f;
constexpr int CLOUD_Z = 10001;
constexpr int KIT_Z = 1000;
// The first page's last button, which the graduation's scroll brings into view.
constexpr int GRADUATION_LEVEL = 9;

constexpr const char* LANDING_SOUND = "sounds/ui_luodi.mp3";

UserRef* profile() { return UserManager::getInstance()->getUserRef(); }
// Cast to int so that it compares and subtracts cleanly with signed level numbers and button
// indices.
int teachingCount() { return static_cast<int>(ScrollMap::_forTeachingLevelCount); }
void playSound(const char* name) { qz::SoundManager::getInstance()->playSound(name, false, 1.0f); }

eng::Vec2 windowCentre() {
    const eng::Size size = eng::Director::getInstance()->getWinSize();
    return eng::Vec2(size.width / 2, size.height / 2);
}

// The chapter kit: shown once, then standing.
qz::Spine* createKit() {
    qz::Spine* kit = qz::Spine::create("chapter");
    if (!kit) return nullptr;
    if (kit->findAnimation("getkit_show")) kit->setAnimation(0, "getkit_show", false);
    // Queued on the same track, so the looped stand follows the show animation instead of
    // replacing it. Each animation is looked up first, and a skeleton that lacks one skips it.
    if (kit->findAnimation("getkit_stand")) kit->addAnimation(0, "getkit_stand", true, 0);
    return kit;
}

}  // namespace

// What every step of one show holds: the new level m, the passed level C, its button B and the
// host's callback, called at most once.
struct ScrollMap::ShowRun {
    int m = 0;
    int passedLevel = 0;
    // Null when no button is found for the passed level; the steps that need it test it and turn
    // to stopShow.
    LevelButton* passed = nullptr;
    // The show leaves the teaching levels: it opens standby itself and calls back with false.
    bool graduation = false;
    // Set by the first tap on the tips form, so that a second tap cannot start the closing steps
    // again.
    bool tipsTapped = false;
    UnlockCallback callback;
    bool called = false;

    void call(int kind, bool flag) {
        // The mark is set before the callback runs, so a call made from inside the callback also
        // returns here.
        if (called) return;
        called = true;
        if (callback) callback(kind, flag);
    }
    UnlockCallback once(const std::shared_ptr<ShowRun>& self) const {
        // The returned callback holds the run by shared pointer, which keeps it alive through the
        // timers and animations that come before the call.
        return [self](int kind, bool flag) { self->call(kind, flag); };
    }
};

// Chooses the show from the saved progress: plain set-up when nothing new is unlocked, the
// ordinary unlock past the teaching levels, else the teaching unlock. With top level 4, m is 4 and
// the passed level is 3.
void ScrollMap::unLockNewLevel(UnlockCallback callback) {
    auto run = std::make_shared<ShowRun>();
    run->callback = std::move(callback);
    run->m = profile()->getTopLevelId();
    run->passedLevel = run->m - 1;
    // The pages around the new level are refreshed before the button lookups below.
    refreshAroundPageWithIndex(pageIndexOfLevel(run->m));
    if (!GameData::getInstance()->newLevelUnlocked) {
        plainSetUp(run);
        return;
    }
    const bool taught = profile()->isFirstMapTeachingComplete;
    // Until teaching is complete the scroll area is cut to a share of the screen height;
    // graduation restores the full height.
    if (!taught)
        _scrollView->setInnerContainerSize(eng::Size(_visibleSize.width, _visibleSize.height * TEACHING_HEIGHT_SHARE));
    run->passed = getButtonWithLevel(run->passedLevel);
    // The extra 1 takes in the level just after the teaching ones, because the step that leaves
    // them belongs to the teaching show.
    if (!withinTeachingLevels(run->m, 1)) {
        ordinaryUnlock(run);
        return;
    }
    // With a teaching count of 5 this holds for m 6 while teaching is incomplete. It decides
    // whether stopShow opens standby and which flag the host gets.
    run->graduation = run->m == teachingCount() + 1 && !taught;
    teachingUnlock(run);
}

void ScrollMap::plainSetUp(const std::shared_ptr<ShowRun>& run) {
    note(ShowPath::Plain);
    const int m = run->m, t = teachingCount();
    addIconSpine("player_stand_03", m, false);
    if (LevelButton* button = getButtonWithLevel(m)) button->initNormal();
    // Kind 0 tells the host that no unlock was played; endAdvance reports kind 1.
    run->call(0, false);
    const bool pastTeaching = !withinTeachingLevels(m, 1) || profile()->isFirstMapTeachingComplete;
    // Past teaching the skeleton stands in its final pose, one above the teaching count. With a
    // count of 5, level 3 shows teaching_03 and level 20 shows teaching_06.
    _firstMap->addTeachingAnimationInFirstMap(pastTeaching ? t + 1 : m, nullptr);
    if (withinTeachingLevels(m)) {
        hideAfterTeaching();
        addBigMapGiftInLevel6();
    }
}

void ScrollMap::hideAfterTeaching() {
    // These buttons stay hidden during teaching, and graduation brings them back one by one.
    setButtonsVisible(_firstMap, false, _forTeachingLevelCount, _firstMapLevelCount);
}

void ScrollMap::ordinaryUnlock(const std::shared_ptr<ShowRun>& run) {
    note(ShowPath::Ordinary);
    // Touches stay off for the whole show. Each way out has to turn them on again: endAdvance, or
    // the ceiling branch below.
    setMapTouch(false);
    GameData::getInstance()->nextLevelPending = false;
    _firstMap->addTeachingAnimationInFirstMap(teachingCount() + 1, nullptr);
    // The marker waits unseen at the passed level until startNextLevelLogical fades it in there.
    addIconSpine("player_stand_03", run->passedLevel, true);
    if (!run->passed) {
        stopShow(run);
        return;
    }
    eng::Node* page = getPageWithLevel(run->passedLevel);
    if (_watch.stars) _watch.stars(run->passedLevel, GameData::getInstance()->prevStars, run->passed->starCount());
    run->passed->runStars(page, [this, run] {
        // Cleared once the stars have run; until then another call to unLockNewLevel would take
        // the unlock path again.
        GameData::getInstance()->newLevelUnlocked = false;
        if (run->m <= LEVEL_CEILING) {
            startNextLevelLogical(run->passedLevel, run->m, run->once(run), true);
            return;
        }
        // Past LEVEL_CEILING there is no button to advance to, so the touches come back here and
        // not through endAdvance.
        note(ShowPath::Ceiling);
        qz::UIManager::getInstance()->popUpFormByName("tip_clear", false);
        setMapTouch(true);
    });
}

void ScrollMap::teachingUnlock(const std::shared_ptr<ShowRun>& run) {
    addBigMapGiftInLevel6();
    hideAfterTeaching();
    addIconSpine("player_stand_03", run->passedLevel, true);
    // Teaching already recorded as complete leaves no step to play, so the show is closed at once.
    // This can happen when newLevelUnlocked is still set after graduationPage has saved the flag.
    if (profile()->isFirstMapTeachingComplete) {
        stopShow(run);
        return;
    }
    // Read before either show starts, because the first addTeachingAnimationInFirstMap call clears
    // this flag in the profile.
    const bool firstVisitDue = profile()->isFirstTimeEnterMapCover;
    setMapTouch(false);
    GameData::getInstance()->nextLevelPending = false;
    if (firstVisitDue) firstVisit(run);
    else teachingStep(run);
}

void ScrollMap::showSideElements(bool enter) {
    for (qz::UIBase* side : {_or12Node, _or14Node}) {
        if (!side) continue;
        if (enter) {
            // An entering side is made visible before its action runs, or the action would play
            // unseen. Leaving runs the out action and does not touch visibility here.
            side->setVisible(true);
            side->runEnterAction();
        } else {
            side->runOutAction();
        }
    }
}

void ScrollMap::firstVisit(const std::shared_ptr<ShowRun>& run) {
    // The first visit is a chain: cloud, side elements in, cover animation, buttons, big gift,
    // advance. Each step starts the next from its own callback.
    note(ShowPath::FirstVisit);
    eng::Node* form = GameData::getInstance()->mapForm;
    qz::Spine* cloud = form ? qz::Spine::create("loading_cloud") : nullptr;
    if (cloud) {
        // The cloud is a child of the form, so the window centre is converted into the form's
        // coordinates.
        cloud->setPosition(form->convertToNodeSpace(windowCentre()));
        form->addChild(cloud, CLOUD_Z);
    }
    after(FIRST_VISIT_SCROLL_DELAY, [this] {
        const float y = _firstMap->getAnimationPosInTileMap(TileMap::ANCHORS, "teachingchapter").y;
        // The scroll percentage has to be worked out from the same reduced height that
        // unLockNewLevel gave the container, or the view would stop at the wrong place.
        const int height = static_cast<int>(_visibleSize.height * TEACHING_HEIGHT_SHARE);
        getEngineScrollView()->scrollToPercentVertical(
            getScrollorPercentWhenPosInCenter(y, static_cast<float>(height)), FIRST_VISIT_SCROLL, true);
    });
    // The cloud stands on the host's form, which may outlive the map.
    MapSteps::playOnce(cloud, "show", this, guarded([this, run, cloud] {
        if (cloud) cloud->removeFromParent();
        showSideElements(true);
        // The first-visit flag is still set, so TileMap takes its cover branch: it clears the
        // flag, plays the opening animation and then calls back to show the buttons.
        _firstMap->addTeachingAnimationInFirstMap(run->passedLevel, [this, run] { firstVisitButtons(run); });
    }));
}

void ScrollMap::firstVisitButtons(const std::shared_ptr<ShowRun>& run) {
    showSideElements(false);
    after(SIDE_OUT_DELAY, [this] { getEngineScrollView()->scrollToBottom(BACK_TO_BOTTOM, true); });
    after(SIDE_OUT_DELAY, [this, run] {
        _scrollView->setInnerContainerSize(_visibleSize);
        const std::vector<LevelButton*>& buttons = _firstMap->getButtons();
        // The page's second button is put in its locked state before it appears, so that the
        // advance at the end can be seen to open it.
        if (buttons.size() > 1) buttons[1]->switchState(LevelButton::LOCKED);
        // Index of the last button to appear, limited by both the teaching count and the page. A
        // count of 5 on a page of 9 buttons gives 4; a page with one button gives 0 and goes
        // straight to the gift.
        const int last = std::min<int>(teachingCount(), static_cast<int>(buttons.size())) - 1;
        if (last < 1) {
            after(GIFT_AFTER_BUTTONS, [this, run] { firstVisitGift(run); });
            return;
        }
        for (int u = 1; u <= last; ++u) {
            LevelButton* button = buttons[static_cast<size_t>(u)];
            // The buttons land one after another: index 1 after 0.8 s, index 2 after 1.1 s, index
            // 3 after 1.4 s.
            MapSteps::after(button, u * FIRST_VISIT_BUTTON_GAP + FIRST_VISIT_BUTTON_START, [this, run, button, u, last] {
                playSound(LANDING_SOUND);
                button->setVisible(true);
                button->addButtonAppearEffect();
                // The last button alone carries the show on, so the gift step starts once.
                if (u == last) after(GIFT_AFTER_BUTTONS, [this, run] { firstVisitGift(run); });
            });
        }
    });
}

void ScrollMap::firstVisitGift(const std::shared_ptr<ShowRun>& run) {
    // Shared by the paths with and without a gift, so a map that has none still finishes its show.
    auto advance = [this, run] {
        if (run->passed) closingAdvance(run, true);
        else stopShow(run);
    };
    if (!_bigMapGift) {
        advance();
        return;
    }
    // addBigMapGiftInLevel6 left the gift hidden because the first-visit flag was set at that
    // time.
    _bigMapGift->setVisible(true);
    qz::Spine* gift = _bigMapGift;
    MapSteps::playOnce(gift, "tmap_show", this, [gift, advance] {
        MapSteps::playLooped(gift, "tmap_stand");
        advance();
    });
}

void ScrollMap::teachingStep(const std::shared_ptr<ShowRun>& run) {
    note(ShowPath::TeachingStep);
    _firstMap->addTeachingAnimationInFirstMap(run->passedLevel, nullptr);
    // There are two kits: this one stands on the map and outlives the tools form, the other lies
    // on the form and leaves with it.
    qz::Spine* kit = createKit();
    if (kit) addChild(kit, KIT_Z);
    UIFormTools* tools = UIFormTools::popUp();
    if (!tools) {
        stopShow(run);
        return;
    }
    if (qz::Spine* overlay = createKit()) {
        overlay->setPosition(tools->convertToNodeSpace(windowCentre()));
        tools->addChild(overlay, KIT_Z);
    }
    // The timer just sends the tools form out. The show goes on from the form's exit callback, so
    // the next step waits until the form has really left.
    MapSteps::after(tools, TOOLS_STAY, guarded([this, tools] {
        showSideElements(true);
        tools->runOutAction();
    }));
    tools->setOnExitCallback(guarded([this, run, kit] { teachingStepLeft(run, kit); }));
}

void ScrollMap::teachingStepLeft(const std::shared_ptr<ShowRun>& run, qz::Spine* kit) {
    after(REPAIR_SOUND_DELAY, [] { playSound("sounds/ui_xiuli01.mp3"); });
    if (kit) MapSteps::playOnce(kit, "getkit_dead", this, [kit] { kit->removeFromParent(); });
    // After the last teaching level the puppy box is needed for graduation. TileMap creates it
    // hidden, so it is shown here.
    if (run->passedLevel == teachingCount()) {
        _puppyBox = _firstMap->addPuppyBoxInFirstMap();
        if (_puppyBox) _puppyBox->setVisible(true);
    }
    // The skeleton moves from the passed level's pose to the new one, and its end leads to
    // teachingStepDone.
    after(TEACHING_STEP_DELAY, [this, run] {
        _firstMap->playTeachingAnimationInFirstMap(run->passedLevel, run->m, [this, run] { teachingStepDone(run); });
    });
}

void ScrollMap::teachingStepDone(const std::shared_ptr<ShowRun>& run) {
    // Read before the delays below, so that graduation can return to the view as it was when the
    // teaching animation ended.
    const eng::Vec2 position = _scrollView->getInnerContainerPosition();
    showSideElements(false);
    const bool leaving = run->m == teachingCount() + 1;
    after(SIDE_OUT_DELAY, [this, leaving] {
        // A step inside teaching returns to the bottom and shrinks the area to one screen. When
        // leaving, both are skipped, since graduation sets its own size and scroll.
        if (!leaving) getEngineScrollView()->scrollToBottom(BACK_TO_BOTTOM, true);
    });
    after(SIDE_OUT_DELAY, [this, run, leaving, position] {
        if (!leaving) _scrollView->setInnerContainerSize(_visibleSize);
        after(STEP_DONE_DELAY, [this, run, leaving, position] {
            if (leaving) graduation(run, position);
            else if (run->passed) closingAdvance(run, true);
            else stopShow(run);
        });
    });
}

void ScrollMap::graduation(const std::shared_ptr<ShowRun>& run, const eng::Vec2& position) {
    note(ShowPath::Graduation);
    if (qz::Spine* wall = _cloudWall) {
        MapSteps::playOnce(wall, "dead", this, [this, wall] {
            wall->removeFromParent();
            // Cleared only if the member still points at the wall that was removed; a wall set in
            // the meantime is kept.
            if (_cloudWall == wall) _cloudWall = nullptr;
        });
    }
    _scrollView->setInnerContainerSize(eng::Size(_visibleSize.width, static_cast<float>(_maxInnerHeight)));
    // The position goes in after the size, because resizing the container can move it; the long
    // scroll then starts from the view the player already had.
    _scrollView->setInnerContainerPosition(position);
    const int level = std::min<int>(GRADUATION_LEVEL, static_cast<int>(_firstMapLevelCount));
    getEngineScrollView()->scrollToPercentVertical(
        getScrollorPercentWhenPosInCenter(_firstMap->getButtonPositionWithLevel(level).y, static_cast<float>(_maxInnerHeight)),
        GRADUATION_SCROLL, true);
    const std::vector<LevelButton*>& buttons = _firstMap->getButtons();
    // Index t is the first button after the teaching levels. With a count of 5 and 9 buttons,
    // indices 5 to 8 appear at 0, 0.2, 0.4 and 0.6 s, and the last one leads on to graduationPage.
    const int t = teachingCount(), last = static_cast<int>(buttons.size()) - 1;
    if (last < t) {
        graduationPage(run);
        return;
    }
    for (int u = t; u <= last; ++u) {
        LevelButton* button = buttons[static_cast<size_t>(u)];
        MapSteps::after(button, (u - t) * GRADUATION_BUTTON_GAP, [this, run, button, u, last] {
            button->setVisible(true);
            button->addButtonAppearEffect();
            if (u == last) graduationPage(run);
        });
    }
}

void ScrollMap::graduationPage(const std::shared_ptr<ShowRun>& run) {
    // Saved before the closing animations, so if the show is cut short from here on, the next
    // opening does not play the teaching again.
    UserManager::getInstance()->setIsFirstMapTeachingComplete(true);
    // An empty list for the reference below to bind to when there is no jump page; the show then
    // goes straight to the puppy.
    const std::vector<LevelButton*> none;
    const std::vector<LevelButton*>& buttons = _jumpPage ? _jumpPage->getButtons() : none;
    if (buttons.empty()) {
        graduationPuppy(run);
        return;
    }
    const size_t last = buttons.size() - 1;
    for (size_t k = 0; k <= last; ++k) {
        LevelButton* button = buttons[k];
        MapSteps::after(button, static_cast<float>(k + 1) * GRADUATION_BUTTON_GAP, [this, run, button, k, last] {
            playSound(LANDING_SOUND);
            button->setVisible(true);
            button->addButtonAppearEffect();
            if (k == last) graduationPuppy(run);
        });
    }
}

void ScrollMap::graduationPuppy(const std::shared_ptr<ShowRun>& run) {
    getEngineScrollView()->scrollToBottom(GRADUATION_BACK, true);
    // The box starts at 1.5 s, halfway through the 3 s scroll back to the bottom.
    after(PUPPY_DELAY, [this, run] {
        MapSteps::playOnce(_puppyBox, "xshow_box", this, [this, run] { graduationTips(run); });
    });
}

void ScrollMap::graduationTips(const std::shared_ptr<ShowRun>& run) {
    MapSteps::playLooped(_puppyBox, "stand_box");
    const char* name = "get_tips";
    qz::UIManager* ui = qz::UIManager::getInstance();
    qz::UIBase* form = ui->popUpFormByName(name, false);
    qz::UIBase* button = form ? form->findChildByName(name, "bt1") : nullptr;
    qz::UIBase* box = form ? form->findChildByName(name, "or3") : nullptr;
    // The show waits for a tap on this form, so without its button or box it could not go on; the
    // form is removed and stopShow ends the show.
    if (!button || !box) {
        // A form that cannot be finished does not stay.
        if (form) ui->removePopUpFormByName(name);
        stopShow(run);
        return;
    }
    // The tap callback belongs to the form, which can outlive the map. The weak pointer shows
    // whether the map still exists before any member is touched.
    std::weak_ptr<char> life = _life;
    button->setTouchEndCallback([this, life, run, form, button, box](qz::UIBase*) {
        if (!life.expired()) graduationTipsTapped(run, form, button, box);
    });
}

void ScrollMap::graduationTipsTapped(const std::shared_ptr<ShowRun>& run, qz::UIBase* form, qz::UIBase* button,
                                     qz::UIBase* box) {
    if (run->tipsTapped) return;
    run->tipsTapped = true;
    if (_puppyBox) _puppyBox->setVisible(false);
    button->setEnableUserTouch(false);
    auto* animated = dynamic_cast<qz::UIAniBox*>(box);
    qz::AniPlayer* player = animated ? animated->getAniPlayer() : nullptr;
    if (player && player->getPlayer()) {
        qz::BaseAniPlayer* inner = player->getPlayer();
        // Set before the first action starts. When that action ends, the handler clears itself, so
        // the end of the action it starts next does not bring it back here.
        player->setPlayOverFunction([player, inner](void*) {
            player->setPlayOverFunction(nullptr);
            inner->setActionID(2, true, 0);
        });
        inner->setPlayState(qz::ANI_PLAY_ONCE, true);
        inner->setActionID(0, true, 0);
    }
    after(DOG_SOUND_DELAY, [] { playSound("sounds/ui_dog3.mp3"); });
    // The form stays 2 s and fades for 0.5 s, so graduationEnd runs 2.5 s after the tap, just
    // before the form is removed.
    form->runAction(eng::Sequence::create({eng::DelayTime::create(TIPS_STAY), eng::FadeOut::create(FADE),
                                           eng::CallFunc::create(guarded([this, run] {
                                               graduationEnd(run);
                                               qz::UIManager::getInstance()->removePopUpFormByName("get_tips");
                                           }))}));
}

// The big gift is taken; then the show opens the new level's standby itself.
void ScrollMap::graduationEnd(const std::shared_ptr<ShowRun>& run) {
    auto advance = [this, run] {
        // stopShow opens standby itself for a graduation, so this path must return before
        // popUpStandby or the form would open twice.
        if (!run->passed) {
            stopShow(run);
            return;
        }
        popUpStandby(run->m);
        closingAdvance(run, false);
    };
    qz::Spine* gift = _bigMapGift;
    if (!gift) {
        advance();
        return;
    }
    // The advance waits for the take animation and then for the gift's fade of 0.5 s.
    MapSteps::playOnce(gift, "tmap_get", this, [gift, advance] {
        gift->runAction(eng::Sequence::create({eng::FadeOut::create(FADE), eng::CallFunc::create(advance)}));
    });
}

void ScrollMap::popUpStandby(int level) {
    if (UIFormStandby* standby = UIFormStandby::popUp()) standby->initWithLevelId(level, nullptr);
}

void ScrollMap::closingAdvance(const std::shared_ptr<ShowRun>& run, bool flag) {
    // Cleared before the advance starts, so opening the map again during the walk gives the plain
    // set-up and not a second show.
    GameData::getInstance()->newLevelUnlocked = false;
    startNextLevelLogical(run->passedLevel, run->m, run->once(run), flag);
}

// An early stop ends the show as its advance would, so the map never stays untouchable: the new
// level's button as the progress gives it, touches back, the callback once.
void ScrollMap::stopShow(const std::shared_ptr<ShowRun>& run) {
    note(ShowPath::Stopped);
    GameData::getInstance()->newLevelUnlocked = false;
    if (LevelButton* button = getButtonWithLevel(run->m)) button->initNormal();
    if (run->graduation) popUpStandby(run->m);
    // The flag is false for a graduation, matching what closingAdvance passes at that show's
    // normal end, and true for the other shows.
    endAdvance(run->once(run), !run->graduation);
}

// Shared last step of a finished advance and of an early stop. Touches and nextLevelPending are
// restored before the callback, so the host finds the map ready when it is called.
void ScrollMap::endAdvance(const UnlockCallback& callback, bool flag) {
    setMapTouch(true);
    GameData::getInstance()->nextLevelPending = true;
    if (callback) callback(1, flag);
}

}  // namespace zub
