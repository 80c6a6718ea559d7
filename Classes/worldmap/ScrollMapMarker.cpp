// The player marker of ScrollMap, the level advance that ends every unlock show, and the map gifts.
#include "engine/actions/Actions.h"
#include "engine/ui/UIScrollView.h"
#include "player/UserManager.h"
#include "worldmap/LevelButton.h"
#include "worldmap/MapSteps.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace zub {

namespace {

// addIconSpine gives the marker this name and findMarker looks it up by it, so both must use the
// same constant.
constexpr const char* MARKER_NAME = "icon";
constexpr float MARKER_SCALE = 0.8f;
constexpr float FADE_IN = 0.2f;
constexpr float STEP_OFF_TEACHING = 0.1f;
constexpr float WALK = 0.8f;
constexpr float SCROLL_TO_LEVEL = 1.0f;

}  // namespace

// Looks among the direct children of the scroll view's inner container and gives null when there
// is no scroll view or no marker yet. Callers go through this lookup rather than through
// _playerIcon.
eng::Node* ScrollMap::findMarker() const {
    eng::UIScrollView* view = getEngineScrollView();
    return view ? view->getInnerContainer()->getChildByName(MARKER_NAME) : nullptr;
}

eng::Vec2 ScrollMap::getIconPositionWithLevel(int level) const {
    return getButtonPositionAtMapWithLevel(level) + eng::Vec2(0, static_cast<float>(MARKER_RAISE));
}

void ScrollMap::addIconSpine(const std::string& animation, int level, bool hidden) {
    // One marker per map.
    if (_playerIcon) _playerIcon->removeFromParent();
    _playerIcon = qz::Spine::create("player");
    if (!_playerIcon) return;
    MapSteps::playLooped(_playerIcon, animation);
    // The name and the parent must both be set before refreshIconPositionWithLevel below, which
    // finds the marker by name inside the scroll view.
    _playerIcon->setName(MARKER_NAME);
    _scrollView->addChild(_playerIcon, MARKER_Z);
    _playerIcon->setScale(MARKER_SCALE);
    _playerIcon->setCascadeOpacityEnabled(true);
    refreshIconPositionWithLevel(level, nullptr);
    // A hidden marker keeps its place at zero opacity; it fades in when
    // refreshIconPositionWithLevel is later called with a callback.
    if (hidden) _playerIcon->setOpacity(0);
}

// With a null callback the marker is just placed; with one it also fades in and the callback
// follows the fade. Without a marker the callback is dropped, so a caller that waits for it must
// check findMarker first.
void ScrollMap::refreshIconPositionWithLevel(int level, std::function<void()> callback) {
    const eng::Vec2 at = getIconPositionWithLevel(level);
    eng::Node* marker = findMarker();
    if (!marker) return;
    marker->setPosition(at);
    if (callback)
        marker->runAction(eng::Sequence::create({eng::FadeIn::create(FADE_IN), eng::CallFunc::create(std::move(callback))}));
}

// Walks the marker from where it stands to the target and then passes the target to the callback.
// A missing marker ends the call with no callback.
void ScrollMap::runIcon(std::function<void(int)> callback, int start, int target) {
    (void)start;
    const eng::Vec2 to = getIconPositionWithLevel(target);
    auto* marker = dynamic_cast<qz::Spine*>(findMarker());
    if (!marker) return;
    auto arrive = eng::CallFunc::create([callback, target] {
        if (callback) callback(target);
    });
    // Levels other than the first one after teaching take the plain eased walk. With a teaching
    // count of 5, target 6 goes on to the pose change below and targets 5 and 7 walk.
    if (target != static_cast<int>(_forTeachingLevelCount) + 1) {
        marker->runAction(eng::Sequence::create({eng::EaseQuinticInOut::create(eng::MoveTo::create(WALK, to)), arrive}));
        return;
    }
    // Off the teaching levels: the marker takes its other pose and steps over.
    arrive->retain();
    // The pose animation outlasts this call, so the extra reference taken above keeps the arrive
    // action alive until the callback has put it into a sequence and released it.
    MapSteps::playOnce(marker, "player_stand1-2", this, [marker, to, arrive] {
        MapSteps::playLooped(marker, "player_stand2");
        marker->runAction(eng::Sequence::create({eng::MoveTo::create(STEP_OFF_TEACHING, to), arrive}));
        arrive->release();
    });
}

// Runs the advance as a chain: unlock effect, button unlocked, marker faded in at the old level,
// walk to the new one, endAdvance. A missing button or marker goes straight to endAdvance, which
// gives the touches back.
void ScrollMap::startNextLevelLogical(int from, int to, UnlockCallback callback, bool flag) {
    LevelButton* button = getButtonWithLevel(to);
    if (!button) {
        note(ShowPath::Stopped);
        endAdvance(callback, flag);
        return;
    }
    if (_watch.advance) _watch.advance(from, to);
    button->playUnlockEffect([this, button, from, to, callback, flag] {
        button->unlock();
        // Checked after the effect has played, because refreshIconPositionWithLevel drops its
        // callback without a marker and the chain would end with touches still off.
        if (!findMarker()) {
            note(ShowPath::Stopped);
            endAdvance(callback, flag);
            return;
        }
        refreshIconPositionWithLevel(from, [this, from, to, callback, flag] {
            runIcon([this, callback, flag](int) { endAdvance(callback, flag); }, from, to);
        });
    });
}

void ScrollMap::addBigMapGiftInLevel6() {
    if (_bigMapGift) return;
    _bigMapGift = _firstMap->addBigMapGift();
    if (!_bigMapGift) return;
    // On the first visit the gift is created hidden; firstVisitGift shows it later with its own
    // animation.
    if (UserManager::getInstance()->getUserRef()->isFirstTimeEnterMapCover) _bigMapGift->setVisible(false);
    else MapSteps::playLooped(_bigMapGift, "tmap_stand");
}

void ScrollMap::showMapGift(int level) {
    if (LevelButton* button = getButtonWithLevel(level)) button->showMapGift();
}

void ScrollMap::hideMapGift(int level) {
    if (LevelButton* button = getButtonWithLevel(level)) button->hideMapGift();
}

void ScrollMap::showMapGift(int level, std::function<void()> callback) {
    // The button is looked up after the scroll, since scrolling may bring its page in. A level
    // without a button still gets its callback.
    scrollToLevelId(level, [this, level, callback] {
        if (LevelButton* button = getButtonWithLevel(level)) button->showMapGift(callback);
        else if (callback) callback();
    });
}

void ScrollMap::scrollToLevelId(int level, std::function<void()> callback) {
    // A level that cannot be numbered ends here, without a scroll and without the callback.
    if (!isNumberable(level)) return;
    float y = _firstMap->getButtonPositionWithLevel(level).y;
    if (static_cast<int64_t>(level) > static_cast<int64_t>(_firstMapLevelCount)) {
        const int i = pageIndexOfLevel(level);
        TileMap* page = pageObjectOf(i);
        placePage(page, i);
        addToScroll(page, _maxPageIndex - i);
        // The button's position is relative to its page, so the page's own offset is added: y 300
        // on a page placed at 2000 gives 2300. The page must therefore be placed before this line.
        y = page->getButtonPositionWithLevel(level).y + page->getPositionY();
    }
    getEngineScrollView()->scrollToPercentVertical(
        getScrollorPercentWhenPosInCenter(y, static_cast<float>(_maxInnerHeight)), SCROLL_TO_LEVEL, true);
    // The callback runs on a timer as long as the scroll, so it comes when the scroll is due to
    // end.
    after(SCROLL_TO_LEVEL, std::move(callback));
}

}  // namespace zub
