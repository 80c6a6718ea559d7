#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"
#include "zubCore/component/animation/PostGuarded.h"

namespace eng {
class TMXTiledMap;
class UIScrollView;
}  // namespace eng
namespace qz {
class Spine;
class UIBase;
class UIScrollView;
}  // namespace qz

namespace zub {

class LevelButton;
class TileMap;

// The scrolling world map: below, a plain page seen only when the map is pulled past its lower
// end; then the first page of the teaching levels; above it three page designs repeated without
// end, only three page objects recycled as the player scrolls. Page index i (from 0, right above
// the first page) is shown by object i mod 3, numbered from its base level.
//
// A host (the map form) builds it with create(), calls initScroll() and unLockNewLevel() with its
// unlock callback, jumps it (jumpToLevelId, jumpToTop, scrollToTeachingAniCenter), adds it to its
// holder, and names itself in GameData::mapForm beforehand so that the first visit's cloud and the
// elements "or12" and "or14" are found there. The marker is getPlayerIcon() (slot "fbhead"); a
// host may watch the unlock show through setShowWatch.
class ScrollMap : public eng::Node {
public:
    // The map's level ceiling: the content is made high enough for this level's page.
    static constexpr int LEVEL_CEILING = 10000;
    static constexpr float JUMP_VIEW_SHARE = 0.4f;
    static constexpr float TEACHING_HEIGHT_SHARE = 1.4f;
    static constexpr int MARKER_RAISE = 80;
    static constexpr int MARKER_Z = 100000000;

    static inline const std::vector<std::string> _tiledMapNameList = {
        "background/background2.tmx", "background/background3.tmx", "background/background4.tmx"};
    static constexpr const char* FIRST_MAP = "background/background1.tmx";
    static constexpr const char* BOTTOM_MAP = "background/background0.tmx";
    // The teaching levels at the start of the first page: 5 until a map has been built, then the
    // first page's buttons less 4.
    static inline uint32_t _forTeachingLevelCount = 5;
    static inline uint32_t _firstMapLevelCount = 0;

    // level <= the teaching count + extra, compared without wrapping a negative level round.
    static bool withinTeachingLevels(int level, int extra = 0) {
        return static_cast<int64_t>(level) <= static_cast<int64_t>(_forTeachingLevelCount) + extra;
    }

    // kind 0: nothing was pending; kind 1: the show's end, flag true when the host opens standby.
    using UnlockCallback = std::function<void(int kind, bool flag)>;

    // The paths of the unlock show, in the order a host sees them.
    enum class ShowPath { Plain, Ordinary, FirstVisit, TeachingStep, Graduation, Ceiling, Stopped };
    static const char* pathName(ShowPath path);
    struct ShowWatch {
        std::function<void(ShowPath)> path;
        // The passed level's stars: the count before the pass and the count now earned.
        std::function<void(int level, int before, int earned)> stars;
        std::function<void(int from, int to)> advance;
    };

    // Null, with a log line naming the file and the cause, when the content is broken: a page that
    // does not load, a repeating page without a button or a height, a first page of fewer than
    // five buttons or without an anchor of "object1", an object lacking a listed property, or a
    // level file of no more levels than the first page.
    static ScrollMap* create();
    ~ScrollMap() override;

    void initScroll();
    // Below level 1, or so high that its pages cannot number their buttons, nothing happens.
    void jumpToLevelId(int level);
    bool isNumberable(int level) const;
    void jumpToTop();
    void jumpToBottom();
    void scrollToTeachingAniCenter();
    void scrollViewDidScroll(eng::UIScrollView* sender);
    void refreshPageWithIndex(int index);
    void refreshAroundPageWithIndex(int index);
    // Scroll-content position of a level's button; above the first page its page must be placed.
    eng::Vec2 getButtonPositionAtMapWithLevel(int level) const;
    // Null when the page that should show the level does not number it now.
    LevelButton* getButtonWithLevel(int level) const;
    TileMap* getPageWithLevel(int level) const;

    // ---- page arithmetic ----
    int getPageIndexWithLevel(int64_t relativeLevel) const;
    // The page index of a level, from the level itself on the first page.
    int pageIndexOfLevel(int level) const;
    int getPagePositionYWithIndex(int index) const;
    int64_t getStartLevelWithPageIndex(int index) const;
    int getPageIndexWithPositionY(float y) const;
    float getScrollorPercentWhenPosInCenter(float y, float contentHeight) const;
    TileMap* pageObjectOf(int index) const;

    // ---- the unlock show ----
    void unLockNewLevel(UnlockCallback callback);
    void setShowWatch(ShowWatch watch) { _watch = std::move(watch); }

    // ---- marker and level advance ----
    void addIconSpine(const std::string& animation, int level, bool hidden);
    void refreshIconPositionWithLevel(int level, std::function<void()> callback);
    void runIcon(std::function<void(int)> callback, int start, int target);
    void startNextLevelLogical(int from, int to, UnlockCallback callback, bool flag);
    void addBigMapGiftInLevel6();
    eng::Vec2 getIconPositionWithLevel(int level) const;
    void showMapGift(int level);
    void hideMapGift(int level);
    void showMapGift(int level, std::function<void()> callback);
    void scrollToLevelId(int level, std::function<void()> callback);

    // ---- what a host and tests read ----
    qz::UIScrollView* getScrollView() const { return _scrollView; }
    eng::UIScrollView* getEngineScrollView() const;
    qz::Spine* getPlayerIcon() const { return _playerIcon; }
    // The marker as later operations find it: "icon" in the scroll content.
    eng::Node* findMarker() const;
    TileMap* getFirstMap() const { return _firstMap; }
    const std::vector<TileMap*>& getPages() const { return _pages; }
    eng::TMXTiledMap* getBottomMap() const { return _bottomMap; }
    TileMap* getJumpPage() const { return _jumpPage; }
    qz::Spine* getCloudWall() const { return _cloudWall; }
    qz::Spine* getBigMapGift() const { return _bigMapGift; }
    qz::Spine* getPuppyBox() const { return _puppyBox; }
    int getLastPageIndex() const { return _lastPageIndex; }
    float getLastInnerY() const { return _lastInnerY; }
    int getMaxPageIndex() const { return _maxPageIndex; }
    int getMaxInnerHeight() const { return _maxInnerHeight; }
    int getFirstMapHeight() const { return _firstMapHeight; }
    int getBottomMapHeight() const { return _bottomMapHeight; }
    int getCycleHeight() const { return _cycleHeight; }
    uint32_t getCycleLevelCount() const { return _cycleLevelCount; }
    int getCurLevelId() const { return _curLevelId; }
    const eng::Size& getVisibleSize() const { return _visibleSize; }

private:
    struct ShowRun;

    ScrollMap() = default;
    bool build();
    bool loadPages();
    bool checkContent() const;
    void placePage(TileMap* page, int index);
    void addToScroll(TileMap* page, int z);
    void setButtonsVisible(TileMap* page, bool visible, size_t from = 0, size_t to = SIZE_MAX);
    void hideAfterTeaching();
    void note(ShowPath path) const;
    void setMapTouch(bool on);
    // After d s on the map node; 0 waits for the next frame.
    void after(float seconds, std::function<void()> step);
    std::function<void()> guarded(std::function<void()> step) const;

    // The show (ScrollMapShow.cpp).
    void plainSetUp(const std::shared_ptr<ShowRun>& run);
    void ordinaryUnlock(const std::shared_ptr<ShowRun>& run);
    void teachingUnlock(const std::shared_ptr<ShowRun>& run);
    void firstVisit(const std::shared_ptr<ShowRun>& run);
    void firstVisitButtons(const std::shared_ptr<ShowRun>& run);
    void firstVisitGift(const std::shared_ptr<ShowRun>& run);
    void teachingStep(const std::shared_ptr<ShowRun>& run);
    void teachingStepLeft(const std::shared_ptr<ShowRun>& run, qz::Spine* kit);
    void teachingStepDone(const std::shared_ptr<ShowRun>& run);
    void graduation(const std::shared_ptr<ShowRun>& run, const eng::Vec2& position);
    void graduationPage(const std::shared_ptr<ShowRun>& run);
    void graduationPuppy(const std::shared_ptr<ShowRun>& run);
    void graduationTips(const std::shared_ptr<ShowRun>& run);
    void graduationTipsTapped(const std::shared_ptr<ShowRun>& run, qz::UIBase* form, qz::UIBase* button,
                              qz::UIBase* box);
    void graduationEnd(const std::shared_ptr<ShowRun>& run);
    void closingAdvance(const std::shared_ptr<ShowRun>& run, bool flag);
    void stopShow(const std::shared_ptr<ShowRun>& run);
    void showSideElements(bool enter);
    void popUpStandby(int level);

    // The advance's end: touches and the map-interactive flag back, then the callback.
    void endAdvance(const UnlockCallback& callback, bool flag);

    std::vector<TileMap*> _pages;  // retained
    TileMap* _firstMap = nullptr;
    eng::TMXTiledMap* _bottomMap = nullptr;
    qz::UIScrollView* _scrollView = nullptr;
    eng::Size _visibleSize;
    uint32_t _cycleLevelCount = 0;
    int _cycleHeight = 0;
    int _firstMapHeight = 0;
    int _bottomMapHeight = 0;
    int _maxPageIndex = 0;
    int _maxInnerHeight = 0;
    int _lastPageIndex = 0;
    float _lastInnerY = 0;
    int _curLevelId = 100;
    TileMap* _jumpPage = nullptr;
    qz::Spine* _playerIcon = nullptr;
    qz::Spine* _cloudWall = nullptr;
    qz::Spine* _bigMapGift = nullptr;
    qz::Spine* _puppyBox = nullptr;
    qz::UIBase* _or12Node = nullptr;
    qz::UIBase* _or14Node = nullptr;
    ShowWatch _watch;
    qz::LifeToken _life = qz::makeLifeToken();
};

}  // namespace zub
