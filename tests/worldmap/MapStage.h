#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/Node.h"
#include "tmxwriter/TmxWriter.h"
#include "worldmap/ScrollMap.h"

namespace eng {
class Scene;
}
namespace qz {
class Spine;
class UIBase;
}  // namespace qz
namespace zub {
class LevelButton;
}

namespace m3test {

// The pages a map test writes with the shared map writer: 80-point tiles, 9 columns.
struct PageSet {
    int bottomRows = 4;
    int firstButtons = 9;
    int firstRows = 16;
    std::vector<int> counts{20, 20, 20};
    std::vector<int> rows{20, 25, 30};
    // The first page's anchors of "object1"; one left out breaks the page.
    std::vector<std::string> anchors{"tuoche", "teachingchapter", "puppybox", "mapgift", "cloudwall"};
    // Extra object groups of the first repeating page, as raw objects.
    std::vector<std::pair<std::string, std::vector<TmxWriter::Object>>> extraGroups;

    static constexpr int TILE = 80;
    static constexpr int COLUMNS = 9;
    // A button's point on a page of that many rows: alternately left and right, evenly up the page.
    static TmxWriter::Object button(int index, int count, int rows);
    static std::string pageText(int rows, const std::vector<std::pair<std::string, std::vector<TmxWriter::Object>>>& groups,
                                int columns = COLUMNS);
};

// The bundled layouts, game actions, particle library and level file on a fresh scene, the
// world map's forms registered, the map's skeletons from a fixture source, and pages written for
// the test. A map is opened as the map form opens it, in a plain host node named as the map form.
class MapStage : public ::testing::Test {
public:
    static constexpr int TEACHING = 5;
    static constexpr float SKELETON_SECONDS = 0.25f;

    void SetUp() override;

    // Writes the pages into a folder the file search finds first.
    void usePages(const PageSet& pages = PageSet());
    // Writes a file of the folder under that name (a page the tests damage).
    void writeAsset(const std::string& name, const std::string& text);
    // Damaged copies of the map's skeletons and clips in front of the art, and an empty particle
    // library: everything the show would play is missing.
    void removeArt();
    void dropSkeleton(const std::string& name);
    // A creator for the form that builds nothing, so it cannot be opened.
    static void breakForm(const std::string& name);

    // The profile: top level, the pending unlock, the two map flags; scores at the third star
    // below the top level.
    static void setProfile(int top, bool pending, bool cover, bool taught);
    // The map as the map form makes it: created, set up, the unlock show started, jumped to the
    // current level, put into the host.
    zub::ScrollMap* openMap(bool jump = true);
    // Null, failing, when the map refuses to build.
    zub::ScrollMap* buildMap();

    static void frames(int n);
    // Runs frames until done; false after maxFrames.
    static bool runUntil(const std::function<bool()>& done, int maxFrames);
    static int soundsOf(const std::string& path);
    static int soundsOfLanding() { return soundsOf("sounds/ui_luodi.mp3"); }
    static bool isOpen(const std::string& form);
    static void closePopUps();
    // A tap through the engine's input on the centre of the control.
    static void tap(qz::UIBase* control);
    static bool hasLog(const std::string& part);

    eng::Scene* scene = nullptr;
    eng::Node* host = nullptr;
    zub::ScrollMap* map = nullptr;
    std::string folder;
    std::vector<std::pair<int, bool>> callbacks;
};

}  // namespace m3test
