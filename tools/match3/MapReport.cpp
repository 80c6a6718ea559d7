/*
 * Describes a world map in text lines, read from the live nodes and not from the player's data.
 * state() collects the pages now in the scroll content through placedPages(), sorts each button's
 * level by what the button shows and by whether it can be seen, and compresses the level lists
 * with runs(). markerLine() works backwards: it computes where each level's marker would stand and
 * looks for the one that matches. The repeating pages are a few objects used again for higher
 * levels, so a page's number has to be worked out from its base level.
 */
#include "MapReport.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/nodes/Director.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "worldmap/LevelButton.h"
#include "worldmap/ScrollMap.h"
#include "worldmap/TileMap.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace {

struct Placed {
    int index;  // -1 the first page
    const zub::TileMap* page;
};

// The first page and the repeating pages that stand in the scroll content, lowest first.
std::vector<Placed> placedPages(const zub::ScrollMap& map) {
    std::vector<Placed> out{{-1, map.getFirstMap()}};
    const auto& pages = map.getPages();
    const int64_t first = zub::ScrollMap::_firstMapLevelCount, cycle = map.getCycleLevelCount();
    for (size_t j = 0; j < pages.size(); ++j) {
        // A page without a parent is not in the content now. The test for an empty cycle keeps the
        // division below from dividing by zero.
        if (!pages[j]->getParent() || cycle == 0) continue;
        int64_t before = 0;
        for (size_t k = 0; k < j; ++k) before += static_cast<int64_t>(pages[k]->getButtons().size());
        // Counts the full cycles below this page. With 9 first levels and pages of 20, 20 and 20,
        // the page at j = 1 with base level 89 gives (89 - 9 - 20) / 60 = 1 cycle, hence page
        // index 1 * 3 + 1 = 4.
        const int64_t cycles = (pages[j]->getBaseLevel() - first - before) / cycle;
        out.push_back({static_cast<int>(cycles * static_cast<int64_t>(pages.size()) + static_cast<int64_t>(j)), pages[j]});
    }
    // The objects are reused, so their order in the array need not be their order on the map.
    // Index -1 puts the first page in front.
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.index < b.index; });
    return out;
}

std::string span(const zub::TileMap* page) {
    const auto& buttons = page->getButtons();
    if (buttons.empty()) return "none";
    return std::to_string(buttons.front()->getLevel()) + "-" + std::to_string(buttons.back()->getLevel());
}

// What the button shows: the current-level mark, a touchable button (passed), or neither.
const char* shownState(const zub::LevelButton* button) {
    // The mark is asked first, so a button with a visible mark is "current" even if its face also
    // takes touches.
    const qz::UIBase* mark = button->part("or10");
    if (mark && mark->isVisible()) return "current";
    const qz::UIBase* face = button->part("bt1");
    return face && face->getEnableUserTouch() ? "passed" : "locked";
}

// A node's own flag says nothing about a hidden parent, so the whole chain is walked. Null counts
// as seen, so a button without a body is not dropped for that.
bool seen(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Tests the button's origin alone, edges included: a button half inside the screen counts by where
// that point lies.
bool inView(const zub::LevelButton* button) {
    const eng::Size view = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 at = button->convertToWorldSpace(eng::Vec2::ZERO);
    return at.x >= 0 && at.x <= view.width && at.y >= 0 && at.y <= view.height;
}

// Where a level's button stands in the scroll content, placed or not: its page object's button
// at the level's place, on the page's height.
bool contentPosition(const zub::ScrollMap& map, int level, eng::Vec2& at) {
    if (level < 1) return false;
    if (level <= static_cast<int64_t>(zub::ScrollMap::_firstMapLevelCount)) {
        at = map.getFirstMap()->getButtonPositionWithLevel(level);
        return true;
    }
    const int index = map.pageIndexOfLevel(level);
    const zub::TileMap* page = map.pageObjectOf(index);
    // The start level is the one before the page's first button: with a start level of 29, level
    // 30 has place 0.
    const int64_t place = level - map.getStartLevelWithPageIndex(index) - 1;
    if (!page || place < 0 || place >= static_cast<int64_t>(page->getButtons().size())) return false;
    const zub::LevelButton* button = page->getButtons()[static_cast<size_t>(place)];
    // The height is computed from the page index and not read from the page, because the same
    // object may at this moment stand at another cycle's height.
    at = button->getPosition() + eng::Vec2(page->getTiledMap()->getPositionX(),
                                           static_cast<float>(map.getPagePositionYWithIndex(index)));
    return true;
}

// The level whose marker place the marker stands on, among the levels up to the highest placed.
std::string markerLine(const zub::ScrollMap& map, const std::vector<Placed>& placed) {
    const eng::Node* marker = map.findMarker();
    if (!marker) return "marker: none";
    const std::string hidden = marker->getOpacity() == 0 ? " hidden" : "";
    // Bounds the search: levels above the highest placed button are not tried.
    int highest = 0;
    for (const Placed& p : placed)
        if (!p.page->getButtons().empty()) highest = std::max(highest, p.page->getButtons().back()->getLevel());
    for (int level = 1; level <= highest; ++level) {
        eng::Vec2 at;
        if (!contentPosition(map, level, at)) continue;
        at.y += zub::ScrollMap::MARKER_RAISE;
        // Half a unit of tolerance on each axis absorbs float rounding. A marker still moving from
        // one level to the next matches none and is reported as between levels.
        if (std::fabs(at.x - marker->getPositionX()) < 0.5f && std::fabs(at.y - marker->getPositionY()) < 0.5f)
            return "marker: level " + std::to_string(level) + hidden;
    }
    return "marker: between levels" + hidden;
}

}  // namespace

// Needs ascending input. For 1, 2, 3, 5 the inner loop carries j to the 3 and writes "1-3", then i
// moves on to the 5, which stands alone: "1-3,5". A repeated level ends the run.
std::string MapReport::runs(const std::vector<int>& levels) {
    std::string out;
    for (size_t i = 0; i < levels.size();) {
        size_t j = i;
        while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
        out += (out.empty() ? "" : ",") + std::to_string(levels[i]);
        if (j > i) out += "-" + std::to_string(levels[j]);
        i = j + 1;
    }
    return out;
}

std::string MapReport::pages(const zub::ScrollMap& map) {
    std::string cycle;
    for (const zub::TileMap* page : map.getPages())
        cycle += (cycle.empty() ? "" : ",") + std::to_string(page->getButtons().size());
    return "pages: first " + std::to_string(zub::ScrollMap::_firstMapLevelCount) + " teaching " +
           std::to_string(zub::ScrollMap::_forTeachingLevelCount) + " cycle " + cycle;
}

std::vector<std::string> MapReport::state(const zub::ScrollMap& map) {
    const std::vector<Placed> placed = placedPages(map);
    std::string placedLine = "placed:";
    std::map<std::string, std::vector<int>> states;
    std::vector<int> visible;
    for (const Placed& p : placed) {
        // "placed:" has 7 characters, so a longer line already holds a page and needs a comma:
        // "placed: first 1-9, 0 10-29".
        placedLine += (p.index < 0 ? " first " : (placedLine.size() > 7 ? ", " : " ") + std::to_string(p.index) + " ");
        placedLine += span(p.page);
        for (const zub::LevelButton* button : p.page->getButtons()) {
            states[shownState(button)].push_back(button->getLevel());
            if (seen(button) && seen(button->getBody()) && inView(button)) visible.push_back(button->getLevel());
        }
    }
    std::string statesLine = "states:";
    // The fixed list sets the printed order, which the map's keys would otherwise make
    // alphabetical. A state that no button shows is left out.
    for (const char* word : {"passed", "current", "locked"}) {
        auto found = states.find(word);
        if (found == states.end()) continue;
        std::sort(found->second.begin(), found->second.end());
        statesLine += std::string(" ") + word + " " + runs(found->second);
    }
    std::sort(visible.begin(), visible.end());
    const bool touch = map.getScrollView()->isTouchEnable();
    return {placedLine, statesLine, markerLine(map, placed), "view: " + (visible.empty() ? "none" : "levels " + runs(visible)),
            std::string("touch: ") + (touch ? "on" : "off")};
}
