/*
 * Builds the stage on which the world map tests run: a fresh scene, the UI, action and particle
 * data, generated skeletons and generated map pages. SetUp prepares everything but the pages, so a
 * test calls usePages next, then setProfile, and only then buildMap or openMap, which read both.
 * Generated files live in temporary folders put at the front of the file search; damaged art is
 * placed in a newer folder that hides the good files instead of deleting them. The remaining
 * helpers run frames, send taps and read back sounds, logs and open forms.
 */
#include "tests/worldmap/MapStage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "board/GameScoreBook.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelEndForms.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "worldmap/WorldMapForms.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace m3test {

namespace {

using Object = TmxWriter::Object;

// Every skeleton and animation the map plays, each animation SKELETON_SECONDS long.
const std::vector<std::pair<std::string, std::vector<std::string>>> MAP_SKELETONS = {
    {"player", {"player_stand_03", "player_stand1-2", "player_stand2"}},
    {"cloudwall", {"stand", "dead"}},
    {"loading_cloud", {"show"}},
    {"chapter", {"getkit_show", "getkit_stand", "getkit_dead", "gift_show", "gift_stand"}},
    {"chapter_2", {"breck"}},
    {"mapgift", {"tmap_stand", "tmap_show", "tmap_get"}},
    {"puppybox", {"stand_box", "xshow_box"}},
    {"teachingchapter",
     {"teaching_00_to_01", "teaching_01", "teaching_02", "teaching_03", "teaching_04", "teaching_05", "teaching_06",
      "teaching_07", "teaching_01_to_02", "teaching_02_to_03", "teaching_03_to_04", "teaching_04_to_05",
      "teaching_05_to_06"}},
};
// Used by removeArt alone, to know which clips to damage.
const char* const MAP_CLIPS[] = {"map_button", "map_star", "map_tips"};

// Returns one JSON text holding all skeletons of the table above. They share a simple build, a
// body bone under a root, and differ only in their names and animations.
std::string skeletonsSource() {
    std::string out = R"({"skeletons": {)";
    for (size_t i = 0; i < MAP_SKELETONS.size(); ++i) {
        std::string animations;
        // Each animation turns the body by 5 degrees up to the key at 0.25, and that last key sets
        // its length. The literal must stay equal to SKELETON_SECONDS, on which tests base their
        // frame counts.
        for (const std::string& name : MAP_SKELETONS[i].second)
            animations += (animations.empty() ? "" : ", ") + std::string("\"") + name +
                          R"(": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 5}]}}})";
        // The body and fbhead slots both hang on the body bone, so each skeleton offers the same
        // two attachments.
        out += (i ? ", " : "") + std::string("\"") + MAP_SKELETONS[i].first + R"(": {
          "regions": {"body": {"size": [40, 40], "color": "ff3c8cff"}, "fbhead": {"size": [20, 20], "color": "ffffffff"}},
          "skeleton": {
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
            "slots": [{"name": "body", "bone": "body", "attachment": "body"}, {"name": "fbhead", "bone": "body", "attachment": "fbhead"}],
            "skins": [{"name": "default", "attachments": {"body": {"body": {"width": 40, "height": 40}},
                                                          "fbhead": {"fbhead": {"width": 20, "height": 20}}}}],
            "animations": {)" + animations + "}}}";
    }
    return out + "}}";
}

// The process id keeps parallel test runs apart and the serial keeps the folders of one run apart.
// An unset or empty M3_WRITABLE_PATH falls back to /tmp. The returned path ends in a slash because
// callers append file names to it directly.
std::string tempFolder() {
    static int serial = 0;
    const char* base = std::getenv("M3_WRITABLE_PATH");
    std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                ("worldmap_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    // A folder left by an earlier process with the same id would otherwise bring its old files
    // into this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

}  // namespace

// Even indexes stand at x 200, odd ones at 500. With 9 buttons on 16 rows the page is 1280 high
// and the step is (1280 - 160) / 9, about 124.4, so the buttons climb from y 40 to about 1036. The
// count must not be 0; usePages calls this only inside loops over a positive count.
Object PageSet::button(int index, int count, int rows) {
    Object o;
    o.x = index % 2 == 0 ? 200.0f : 500.0f;
    o.y = 40.0f + static_cast<float>(index) * (static_cast<float>(rows * TILE) - 160.0f) / static_cast<float>(count);
    return o;
}

// TMX text with the groups' objects given in map points, y up from the bottom.
std::string PageSet::pageText(int rows, const std::vector<std::pair<std::string, std::vector<Object>>>& groups,
                              int columns) {
    TmxWriter writer(columns, rows, TILE, TILE);
    // The ids run on across the groups, so no two objects of a page share one.
    int id = 0;
    for (const auto& [name, objects] : groups) {
        // Works on a copy, since the caller's objects must keep their upward coordinates.
        std::vector<Object> inFile = objects;
        for (Object& o : inFile) {
            o.id = ++id;
            // TMX measures y downwards from the top edge to the object's top. On 16 rows a point
            // at y 40 without height is written as 1280 - 40 = 1240.
            o.y = static_cast<float>(rows * TILE) - o.y - o.height;
        }
        writer.objectGroup(name, inFile);
    }
    return writer.write();
}

// The assertions end the setup at the first part that fails to load, and the test body is then not
// run.
void MapStage::SetUp() {
    scene = startFreshScene();
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
    zub::registerLevelEndForms();
    zub::registerWorldMapForms();
    ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
    ui()->initUISystem(scene);
    ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
    qz::QuarvActionCreater::init();
    ASSERT_TRUE(qz::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
    ASSERT_TRUE(LevelManager::getInstance()->initialize());
    ASSERT_TRUE(useSkeletons(skeletonsSource()));
    folder = tempFolder();
    // The folder goes to the front of the search, so pages written there win over bundled files of
    // the same name.
    eng::FileUtils::getInstance()->addSearchPath(folder, true);
    // The scene goes on stage.
    frames(1);
}

// Replaces a file that already exists, so a test can first write good pages and then damage one.
// The stream is a temporary that closes at the end of its statement, which leaves the file
// complete on return.
void MapStage::writeAsset(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Writes background0 without objects, background1 with the first page's buttons and anchors, and
// the repeating pages from background2 on. The rows list needs at least as many entries as counts,
// because both are read with the same index.
void MapStage::usePages(const PageSet& pages) {
    writeAsset("background/background0.tmx", PageSet::pageText(pages.bottomRows, {}));
    std::vector<Object> buttons, anchors;
    for (int i = 0; i < pages.firstButtons; ++i) buttons.push_back(PageSet::button(i, pages.firstButtons, pages.firstRows));
    // Raised by 100 before each use, so the five default anchors stand at heights 400, 500, 600,
    // 700 and 800.
    float y = 300;
    for (const std::string& name : pages.anchors) {
        Object o;
        o.name = name;
        o.x = 360;
        o.y = y += 100;
        anchors.push_back(o);
    }
    writeAsset("background/background1.tmx", PageSet::pageText(pages.firstRows, {{"object", buttons}, {"object1", anchors}}));
    for (size_t j = 0; j < pages.counts.size(); ++j) {
        std::vector<Object> own;
        for (int i = 0; i < pages.counts[j]; ++i) own.push_back(PageSet::button(i, pages.counts[j], pages.rows[j]));
        std::vector<std::pair<std::string, std::vector<Object>>> groups{{"object", own}};
        if (j == 0)
            for (const auto& extra : pages.extraGroups) groups.push_back(extra);
        writeAsset("background/background" + std::to_string(j + 2) + ".tmx", PageSet::pageText(pages.rows[j], groups));
    }
}

// In a folder of its own in front of every other, so it also wins over skeletons a test added later.
void MapStage::dropSkeleton(const std::string& name) {
    const std::string dir = tempFolder();
    std::filesystem::create_directories(dir + "EFFECT");
    std::ofstream(dir + "EFFECT/" + name + ".json") << "not a skeleton";
    eng::FileUtils::getInstance()->addSearchPath(dir, true);
}

void MapStage::removeArt() {
    const std::string dir = tempFolder();
    // Goes through the same table that built the good skeletons, so a name added there is damaged
    // here as well.
    for (const auto& skeleton : MAP_SKELETONS) {
        std::filesystem::create_directories(dir + "EFFECT");
        std::ofstream(dir + "EFFECT/" + skeleton.first + ".json") << "not a skeleton";
    }
    std::filesystem::create_directories(dir + "ANIMATION");
    for (const char* clip : MAP_CLIPS) std::ofstream(dir + "ANIMATION/" + clip + ".actor") << "QZAC";
    eng::FileUtils::getInstance()->addSearchPath(dir, true);
    // Nothing creates none.bin in this new folder, so the load finds no file; its result is left
    // unchecked on purpose, unlike in SetUp.
    qz::ExtendParticleDataManager::getInstance()->initWithFile(dir + "none.bin");
}

// Has to be called after SetUp, which registers the real creators.
void MapStage::breakForm(const std::string& name) {
    ui()->registerUIFormCreateFunc(name, [](const qz::CustomControlCreateFuncParameters&) -> qz::UIBase* { return nullptr; });
}

// The current level and the top level are set to the same number. With top 1 the score loop
// doesn't run at all.
void MapStage::setProfile(int top, bool pending, bool cover, bool taught) {
    UserManager* user = UserManager::getInstance();
    UserRef* ref = user->getUserRef();
    ref->setTopLevelId(top);
    ref->isFirstTimeEnterMapCover = cover;
    ref->isFirstMapTeachingComplete = taught;
    GameData* data = GameData::getInstance();
    data->levelId = top;
    data->newLevelUnlocked = pending;
    data->prevStars = 0;
    for (int level = 1; level < top; ++level) {
        Level* record = LevelManager::getInstance()->get(level);
        // Levels without a record, or with fewer than three score marks, are left without a score.
        const GameScoreBook* scores = record ? record->getScores() : nullptr;
        if (scores && scores->size() >= 3) user->setUserScore(level, (*scores)[2]);
    }
}

zub::ScrollMap* MapStage::buildMap() {
    // A host set by the test beforehand is kept; otherwise a plain node is placed behind the
    // scene's other content.
    if (!host) {
        host = eng::Node::create();
        scene->addChild(host, -1);
    }
    // Must be set before the map is created, because building the map already acts on the form,
    // for example by hiding its side elements.
    GameData::getInstance()->mapForm = host;
    zub::ScrollMap* built = zub::ScrollMap::create();
    // Records the failure without leaving the function, so callers still get the null and can stop
    // themselves.
    if (!built) ADD_FAILURE() << "the map refused to build";
    return built;
}

zub::ScrollMap* MapStage::openMap(bool jump) {
    map = buildMap();
    if (!map) return nullptr;
    map->initScroll();
    // Each report of the unlock show is kept in order, so tests can check both how often it came
    // and with which values.
    map->unLockNewLevel([this](int kind, bool flag) { callbacks.emplace_back(kind, flag); });
    const UserRef* ref = UserManager::getInstance()->getUserRef();
    if (jump) {
        map->jumpToLevelId(GameData::getInstance()->levelId);
        // The cover flag goes first: a player with the cover still to see is taken to the top even
        // if the teaching is unfinished. With neither case the map stays at the current level.
        if (ref->isFirstTimeEnterMapCover) map->jumpToTop();
        else if (!ref->isFirstMapTeachingComplete) map->scrollToTeachingAniCenter();
    }
    // The centre of the 720 by 1280 design size.
    map->setPosition(eng::Vec2(360, 640));
    host->addChild(map);
    return map;
}

void MapStage::frames(int n) { eng::Director::getInstance()->runFrames(n); }

// The condition is asked before each frame and once more at the end, so one that already holds
// runs no frame, and one met on the last frame still counts. It may be called again after
// returning true, so it shouldn't change anything.
bool MapStage::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
}

int MapStage::soundsOf(const std::string& path) {
    int n = 0;
    for (const auto& call : eng::AudioEngine::callsNamed("play"))
        if (call.path == path) ++n;
    return n;
}

bool MapStage::isOpen(const std::string& form) { return ui()->isPopUpFormExit(form); }

void MapStage::closePopUps() {
    while (ui()->isPopUpFormExit()) ui()->removePopUpForm();
    frames(1);
}

// Only a point is sent, not the control, so the engine's own touch handling decides what receives
// the tap. The centre is worked out in the control's own space and then converted to world
// coordinates.
void MapStage::tap(qz::UIBase* control) {
    ASSERT_NE(control, nullptr);
    const eng::Size size = control->getContentSize();
    const eng::Vec2 at = control->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
}

bool MapStage::hasLog(const std::string& part) {
    for (const auto& line : eng::Log::lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace m3test
