/*
 * Builds the map's pages and scroll view, works out which page shows which level, and moves a few
 * page objects about so that they stand for an endless row. Content is loaded and checked first,
 * because the page arithmetic relies on pages with buttons and height. Levels and scroll heights
 * are turned into a page index, and placing a page turns that index into a base level, a height
 * and a draw order. Scrolling places the page coming into view; a jump places the target and its
 * neighbours before it moves the view.
 */
#include "worldmap/ScrollMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/CinderpodBible.h"
#include "board/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/UIScrollView.h"
#include "os/ProcessRegistry.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "worldmap/LevelButton.h"
#include "worldmap/MapSteps.h"
#include "worldmap/TileMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace zub {

namespace {

constexpr uint32_t MIN_FIRST_PAGE_BUTTONS = 5;
// The first page's buttons after the teaching levels.
constexpr uint32_t ORDINARY_FIRST_PAGE_BUTTONS = 4;
constexpr const char* MAP_FORM = "map";

// Hands the registry a function that puts both static counts back to 5 and 0, since build()
// overwrites them for all who read them.
const bool countsEnlisted = sys::ProcessRegistry::enlistValue("ScrollMap", [] {
    ScrollMap::_forTeachingLevelCount = 5;
    ScrollMap::_firstMapLevelCount = 0;
});

UserRef* profile() { return UserManager::getInstance()->getUserRef(); }

// Pins a value outside the int range to the nearest limit, so a huge level gives a huge page index
// and not a negative one.
int saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// The names are picked by the enum's number, so a new ShowPath needs its name at the same place in
// this list.
const char* ScrollMap::pathName(ShowPath path) {
    static const char* const NAMES[] = {"plain", "ordinary", "first visit", "teaching step", "graduation", "ceiling",
                                        "stopped"};
    return NAMES[static_cast<int>(path)];
}

ScrollMap* ScrollMap::create() {
    auto* map = new ScrollMap();
    if (!map->build()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

ScrollMap::~ScrollMap() {
    for (TileMap* page : _pages) page->release();
}

// The order matters: the counts below come from pages that must be loaded and checked. On failure
// create() deletes the map, and the destructor releases the pages retained so far.
bool ScrollMap::build() {
    if (!eng::Node::init() || !loadPages() || !checkContent()) return false;
    const uint32_t c = _firstMap->getButtons().size();
    _firstMapLevelCount = c;
    // The content check demands at least five buttons, so this unsigned subtraction cannot wrap; a
    // first page of 20 buttons gives 16 teaching levels.
    _forTeachingLevelCount = c - ORDINARY_FIRST_PAGE_BUTTONS;
    _firstMap->refreshAllButton(0);
    UserRef* user = profile();
    // Starts at button index 1, so the first level's button stays visible on the first visit.
    if (user->isFirstTimeEnterMapCover) setButtonsVisible(_firstMap, false, 1);
    _bottomMapHeight = static_cast<int>(_bottomMap->getContentSize().height);
    _firstMapHeight = static_cast<int>(_firstMap->getContentSize().height);
    const int64_t levelCount = static_cast<int64_t>(LevelManager::getInstance()->size());
    _maxPageIndex = getPageIndexWithLevel(levelCount - c);
    _visibleSize = eng::Director::getInstance()->getVisibleSize();
    // One index past the ceiling level's page gives the lower edge of the next page, which is the
    // upper edge of the ceiling's page.
    _maxInnerHeight = getPagePositionYWithIndex(getPageIndexWithLevel(LEVEL_CEILING - static_cast<int64_t>(c)) + 1);

    _scrollView = qz::UIScrollView::create(_visibleSize, qz::UIScrollView::DIRECTION_VERTICAL);
    if (!_scrollView) return false;
    // Until the teaching is complete the content is just as large as the view, so the pages above
    // cannot be scrolled to.
    const eng::Size inner = user->isFirstMapTeachingComplete
                                ? eng::Size(_visibleSize.width, static_cast<float>(_maxInnerHeight))
                                : _visibleSize;
    _scrollView->autoLayout = false;
    _scrollView->setInnerContainerSize(inner);
    _scrollView->setScrollBarEnabled(false);
    addChild(_scrollView);
    // The listener holds a weak token beside the bare pointer and returns early once the map's
    // token has expired.
    std::weak_ptr<char> life = _life;
    _scrollView->getScrollView()->addEventListener([this, life](eng::Ref* sender, eng::UIScrollView::EventType type) {
        if (life.expired() || type != eng::UIScrollView::EventType::CONTAINER_MOVED) return;
        if (auto* view = dynamic_cast<eng::UIScrollView*>(sender)) scrollViewDidScroll(view);
    });

    _bottomMap->setPositionX((_visibleSize.width - _bottomMap->getContentSize().width) / 2);
    _scrollView->addChild(_bottomMap);
    // Repeating page i gets z _maxPageIndex - i, so the first page is drawn over page 0, and each
    // lower page over the one above it.
    _scrollView->addChild(_firstMap, _maxPageIndex + 1);

    if (auto* form = dynamic_cast<qz::UIBase*>(GameData::getInstance()->mapForm)) {
        _or12Node = form->findChildByName(MAP_FORM, "or12");
        _or14Node = form->findChildByName(MAP_FORM, "or14");
        // The two elements are hidden as a pair; if one is not found, the other stays as it is.
        if (_or12Node && _or14Node) {
            _or12Node->setVisible(false);
            _or14Node->setVisible(false);
        }
    }
    _firstMap->addTeachingAnimationInFirstMap();
    CinderpodBible::attachJumpLevel(this, [this](int level) { jumpToLevelId(level); });
    return true;
}

bool ScrollMap::loadPages() {
    for (const std::string& name : _tiledMapNameList) {
        TileMap* page = TileMap::create(name);
        if (!page) return false;
        // A repeating page has no parent until it is first placed in the scroll view, so the map
        // keeps its own reference, released in the destructor.
        page->retain();
        _pages.push_back(page);
        _cycleHeight = static_cast<int>(static_cast<float>(_cycleHeight) + page->getContentSize().height);
        _cycleLevelCount += static_cast<uint32_t>(page->getButtons().size());
    }
    _bottomMap = eng::TMXTiledMap::create(BOTTOM_MAP);
    if (!_bottomMap) {
        eng::logError("world map: %s: the page does not load", BOTTOM_MAP);
        return false;
    }
    // Anchored by its top edge and left at y 0, this page hangs below the start of the scroll
    // content and shows when the map is pulled down.
    _bottomMap->setAnchorPoint(eng::Vec2(0, 1));
    _firstMap = TileMap::create(FIRST_MAP);
    return _firstMap != nullptr;
}

// What the arithmetic and the show rely on: no empty or flat repeating page, a first page that
// holds its anchors and the teaching levels, more levels than the first page.
bool ScrollMap::checkContent() const {
    for (TileMap* page : _pages) {
        const char* cause = page->getButtons().empty()              ? "a repeating page has no button"
                            : page->getContentSize().height < 1.0f ? "a repeating page has no height"
                                                                    : nullptr;
        if (!cause) continue;
        eng::logError("world map: %s: %s", page->getFileName().c_str(), cause);
        return false;
    }
    if (_firstMap->getButtons().size() < MIN_FIRST_PAGE_BUTTONS) {
        eng::logError("world map: %s: the first page has %zu buttons, fewer than %u", FIRST_MAP,
                      _firstMap->getButtons().size(), MIN_FIRST_PAGE_BUTTONS);
        return false;
    }
    for (const std::string& anchor : TileMap::firstPageAnchors()) {
        eng::Vec2 at;
        if (_firstMap->findAnimationPos(TileMap::ANCHORS, anchor, at)) continue;
        eng::logError("world map: %s: no \"%s\" in \"%s\"", FIRST_MAP, anchor.c_str(), TileMap::ANCHORS);
        return false;
    }
    const size_t levels = LevelManager::getInstance()->size();
    if (levels <= _firstMap->getButtons().size()) {
        eng::logError("world map: %s: the level file holds %zu levels, no more than the first page's %zu",
                      FIRST_MAP, levels, _firstMap->getButtons().size());
        return false;
    }
    return true;
}

// ---- page arithmetic ----

TileMap* ScrollMap::pageObjectOf(int index) const {
    // Indexes three apart share one object: with three pages, 1, 4 and 7 all give _pages[1].
    // Placing one of them takes the object from the others.
    const int n = static_cast<int>(_pages.size());
    return index < 0 || n == 0 ? nullptr : _pages[static_cast<size_t>(index % n)];
}

// Takes a level counted from 1 above the first page; lower values count as 1. Whole cycles are
// skipped by division, then the rest is walked page by page. With pages of 10, 12 and 8 buttons,
// relative level 45 has 44 before it: one cycle of 30 gives index 3 and leaves 14, page 0 takes 10
// of them, and the last 4 fall within the 12 of index 4.
int ScrollMap::getPageIndexWithLevel(int64_t relative) const {
    const int64_t n = static_cast<int64_t>(_pages.size());
    const int64_t x = std::max<int64_t>(relative, 1);
    const int64_t w = _cycleLevelCount;
    const int64_t q = w == 0 ? 0 : (x - 1) / w;
    int64_t e = (x - 1) - q * w;
    int64_t index = n * q;
    for (TileMap* page : _pages) {
        const int64_t count = static_cast<int64_t>(page->getButtons().size());
        if (e < count) break;
        e -= count;
        ++index;
    }
    return saturated(index);
}

int ScrollMap::pageIndexOfLevel(int level) const {
    const int64_t c = _firstMapLevelCount;
    return getPageIndexWithLevel(level > c ? level - c : level);
}

// Gives the number of levels before the page, not its first level. With a first page of 20 and
// repeating pages of 10, 12 and 8, index 4 gives 20 + 30 + 10 = 60, so that page begins with level
// 61.
int64_t ScrollMap::getStartLevelWithPageIndex(int index) const {
    const int n = static_cast<int>(_pages.size());
    if (index < 0 || n == 0) return _firstMapLevelCount;
    int64_t base = static_cast<int64_t>(_firstMapLevelCount) + static_cast<int64_t>(_cycleLevelCount) * (index / n);
    for (int j = 0; j < index % n; ++j) base += static_cast<int64_t>(_pages[static_cast<size_t>(j)]->getButtons().size());
    return base;
}

// The lower edge of a page in the scroll content, by the same cycle and remainder split as the
// base level. A negative index gives the top of the first page, where index 0 begins.
int ScrollMap::getPagePositionYWithIndex(int index) const {
    const int n = static_cast<int>(_pages.size());
    if (index < 0 || n == 0) return _firstMapHeight;
    double y = static_cast<double>(_firstMapHeight) + static_cast<double>(_cycleHeight) * (index / n);
    for (int j = 0; j < index % n; ++j) y += _pages[static_cast<size_t>(j)]->getContentSize().height;
    return saturated(static_cast<int64_t>(y));
}

// The inverse of getPagePositionYWithIndex(). With a first page 1000 high and pages of 900, 1000
// and 1100, y 5500 leaves 4500: one cycle of 3000 gives index 3 and leaves 1500, and taking off
// 900 gives index 4 with 600 left, less than that page's 1000. Heights within the first page also
// give 0.
int ScrollMap::getPageIndexWithPositionY(float y) const {
    if (y <= static_cast<float>(_firstMapHeight) || _pages.empty()) return 0;
    float u = y - static_cast<float>(_firstMapHeight);
    int i = 0;
    float h = _pages[0]->getContentSize().height;
    // Every page has a height (the content check), so the walk ends; the cycles are skipped whole.
    if (_cycleHeight > 0 && u > _cycleHeight) {
        // The 1 taken off keeps an exact multiple in the cycle it ends: 6000 with a cycle of 3000
        // skips one cycle, and the walk then ends on the last page of the second.
        const int64_t cycles = static_cast<int64_t>((u - 1) / static_cast<float>(_cycleHeight));
        i = saturated(cycles * static_cast<int64_t>(_pages.size()));
        u -= static_cast<float>(cycles * _cycleHeight);
    }
    while (h < u) {
        ++i;
        u = std::trunc(u - h);
        h = pageObjectOf(i)->getContentSize().height;
    }
    return i;
}

// Percent 100 is the lower end of the map and 0 the upper. The target comes to rest 0.4 of the
// view's height above its lower edge: with a view of 1000, content of 5000 and y 2400, (2400 -
// 400) / 4000 gives 50. Targets too near an end are held to 0 or 100.
float ScrollMap::getScrollorPercentWhenPosInCenter(float y, float contentHeight) const {
    const float v = _visibleSize.height;
    if (contentHeight <= v) return 100.0f;
    float p = 100.0f - (y - JUMP_VIEW_SHARE * v) / (contentHeight - v) * 100.0f;
    p = std::min(p, 100.0f);
    return std::max(p, 0.0f);
}

// ---- placing pages ----

void ScrollMap::placePage(TileMap* page, int index) {
    // The object may have stood for another index, so numbers, height and z are all set again;
    // leaving one out would show the former page's levels or place.
    page->refreshAllButton(static_cast<long>(getStartLevelWithPageIndex(index)));
    page->setPosition(eng::Vec2(0, static_cast<float>(getPagePositionYWithIndex(index))));
    page->setLocalZOrder(_maxPageIndex - index);
}

void ScrollMap::addToScroll(TileMap* page, int z) {
    // A page already in the scroll view is not added twice; its z then comes from placePage()
    // alone.
    if (!page->getParent()) _scrollView->addChild(page, z);
}

void ScrollMap::setButtonsVisible(TileMap* page, bool visible, size_t from, size_t to) {
    if (!page) return;
    const std::vector<LevelButton*>& buttons = page->getButtons();
    for (size_t i = from; i < std::min(to, buttons.size()); ++i) buttons[i]->setVisible(visible);
}

void ScrollMap::initScroll() {
    UserRef* user = profile();
    _curLevelId = user->getTopLevelId();
    if (!user->isFirstMapTeachingComplete) {
        // A repeated call keeps the wall it has and does not stack a second one.
        if (!_cloudWall) {
            _cloudWall = qz::Spine::create("cloudwall");
            if (_cloudWall) {
                MapSteps::playLooped(_cloudWall, "stand");
                _firstMap->getTiledMap()->addChild(_cloudWall);
                const float y = _firstMap->getAnimationPosInTileMap(TileMap::ANCHORS, "cloudwall").y;
                // The wall is a child of the tiled map, so the map's own x is taken off to centre
                // it in the view.
                _cloudWall->setPosition(eng::Vec2(_visibleSize.width / 2 - _firstMap->getTiledMap()->getPositionX(), y));
            }
        }
    }
    if (static_cast<int64_t>(_curLevelId) > static_cast<int64_t>(_firstMapLevelCount)) {
        const int i = pageIndexOfLevel(_curLevelId);
        TileMap* page = pageObjectOf(i);
        placePage(page, i);
        addToScroll(page, _maxPageIndex - i);
        getEngineScrollView()->jumpToBottom();
    }
}

eng::UIScrollView* ScrollMap::getEngineScrollView() const {
    return _scrollView ? _scrollView->getScrollView() : nullptr;
}

void ScrollMap::scrollViewDidScroll(eng::UIScrollView* sender) {
    if (!sender) return;
    const eng::Vec2 p = sender->getInnerContainerPosition();
    // Stops the pull at the full height of the bottom page. The early return leaves the last
    // position and page index unchanged.
    if (p.y > static_cast<float>(_bottomMapHeight)) {
        sender->setInnerContainerPosition(eng::Vec2(p.x, static_cast<float>(_bottomMapHeight)));
        return;
    }
    const float d = p.y - _lastInnerY;
    int g = 0;
    if (d != 0.0f) {
        // The content's y falls below 0 as the player climbs. The edge that uncovers new map is
        // used: the lower one on the way down, the upper one on the way up. At y -3000 with a view
        // of 1000, that is height 3000 or 4000.
        const float e = std::trunc(d > 0 ? std::fabs(p.y) : std::fabs(p.y - _visibleSize.height));
        g = e <= static_cast<float>(_firstMapHeight) ? 0 : getPageIndexWithPositionY(e);
    }
    // Renumbering is done on a change of page only, not on each movement.
    if (g != _lastPageIndex) {
        TileMap* page = pageObjectOf(g);
        addToScroll(page, _maxPageIndex - g);
        placePage(page, g);
    }
    _lastPageIndex = g;
    _lastInnerY = p.y;
}

void ScrollMap::refreshPageWithIndex(int index) {
    // Lets refreshAroundPageWithIndex(0) ask for index -1, below which lies the first page, which
    // is not recycled.
    if (index < 0) return;
    TileMap* page = pageObjectOf(index);
    placePage(page, index);
    // Recorded so that the scroll listener does not place the same page again.
    _lastPageIndex = index;
    // The scroll view's own default z until the next placement.
    if (!page->getParent()) _scrollView->addChild(page);
}

void ScrollMap::refreshAroundPageWithIndex(int index) {
    // With three page objects, the pages below and above and the page itself use different ones,
    // so a jump can place all three without one taking another's object.
    refreshPageWithIndex(index - 1);
    refreshPageWithIndex(index + 1);
}

// The room of two cycles covers the level's own page and the one above it. With 30 levels to a
// cycle, the highest level accepted is 2147483587.
bool ScrollMap::isNumberable(int level) const {
    // The pages around the level number their buttons as ints.
    return level >= 1 && static_cast<int64_t>(level) + 2 * static_cast<int64_t>(_cycleLevelCount) <=
                             std::numeric_limits<int>::max();
}

void ScrollMap::jumpToLevelId(int level) {
    if (!isNumberable(level)) return;
    const int i = pageIndexOfLevel(level);
    refreshAroundPageWithIndex(i);
    _jumpPage = pageObjectOf(i);
    // Must come before the button lookup below, which finds the level by the numbers the page now
    // carries.
    placePage(_jumpPage, i);
    addToScroll(_jumpPage, _maxPageIndex - i);
    UserRef* user = profile();
    if ((user->isFirstTimeEnterMapCover || withinTeachingLevels(_curLevelId, 1)) && !user->isFirstMapTeachingComplete)
        setButtonsVisible(_jumpPage, false);
    const bool above = static_cast<int64_t>(level) > static_cast<int64_t>(_firstMapLevelCount);
    const float y = above ? getButtonPositionAtMapWithLevel(level).y : _firstMap->getButtonPositionWithLevel(level).y;
    // Measured against the full content height; a level beyond the ceiling's page is held at the
    // upper end.
    getEngineScrollView()->jumpToPercentVertical(getScrollorPercentWhenPosInCenter(y, static_cast<float>(_maxInnerHeight)));
}

void ScrollMap::jumpToTop() { getEngineScrollView()->jumpToTop(); }

void ScrollMap::jumpToBottom() { getEngineScrollView()->jumpToBottom(); }

void ScrollMap::scrollToTeachingAniCenter() {
    const float y = _firstMap->getAnimationPosInTileMap(TileMap::ANCHORS, "teachingchapter").y;
    // The percent is worked out for content 1.4 views high, not the full map: with a view of 1000
    // and the anchor at y 700, (700 - 400) / 400 leaves 25.
    const int height = static_cast<int>(_visibleSize.height * TEACHING_HEIGHT_SHARE);
    getEngineScrollView()->jumpToPercentVertical(getScrollorPercentWhenPosInCenter(y, static_cast<float>(height)));
}

eng::Vec2 ScrollMap::getButtonPositionAtMapWithLevel(int level) const {
    if (static_cast<int64_t>(level) <= static_cast<int64_t>(_firstMapLevelCount))
        return _firstMap->getButtonPositionWithLevel(level) + _firstMap->getPosition();
    const int i = pageIndexOfLevel(level);
    const eng::Vec2 inPage = pageObjectOf(i)->getButtonPositionWithLevel(level);
    // Only y needs the page's offset, as placePage() puts each page at x 0.
    return eng::Vec2(inPage.x, inPage.y + static_cast<float>(getPagePositionYWithIndex(i)));
}

LevelButton* ScrollMap::getButtonWithLevel(int level) const {
    if (static_cast<int64_t>(level) <= static_cast<int64_t>(_firstMapLevelCount)) return _firstMap->getButtonWithLevel(level);
    return pageObjectOf(pageIndexOfLevel(level))->getButtonWithLevel(level);
}

TileMap* ScrollMap::getPageWithLevel(int level) const {
    if (static_cast<int64_t>(level) <= static_cast<int64_t>(_firstMapLevelCount)) return _firstMap;
    return pageObjectOf(pageIndexOfLevel(level));
}

void ScrollMap::after(float seconds, std::function<void()> step) { MapSteps::after(this, seconds, std::move(step)); }

// Wraps a step for callers that may outlive the map: the weak token does not keep the map alive,
// and an empty step is simply skipped.
std::function<void()> ScrollMap::guarded(std::function<void()> step) const {
    std::weak_ptr<char> life = _life;
    return [life, step = std::move(step)] {
        if (!life.expired() && step) step();
    };
}

void ScrollMap::note(ShowPath path) const {
    if (_watch.path) _watch.path(path);
}

void ScrollMap::setMapTouch(bool on) {
    _scrollView->setTouchEnable(on);
}

}  // namespace zub
