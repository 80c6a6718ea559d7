/*
 * Runs the page tool as a separate process on JSON sources and checks what it leaves on disk. For
 * each run a new folder holds the source file and also receives the output. The first test loads
 * the written map with the engine's own TMX reader, so writer and reader are checked against each
 * other. The second feeds in sources with one thing wrong each, and checks the exit status, the
 * error text and that no page was left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/tilemap/TMXObjectGroup.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramRun.h"

#ifndef M3_MAP_EXECUTABLE
#error "M3_MAP_EXECUTABLE must name the page tool"
#endif

namespace {

// A new, empty folder under M3_WRITABLE_PATH, or under /tmp when that is unset or empty. The
// process id keeps test processes running side by side apart, and the serial keeps the calls
// within one process apart.
std::string freshFolder() {
    static int serial = 0;
    const char* base = std::getenv("M3_WRITABLE_PATH");
    std::filesystem::path dir = std::filesystem::path(base && *base ? base : "/tmp") /
                                ("pages_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    // A process id can come round again, so a folder of the same name may be left from an earlier
    // run; its files would spoil the checks that nothing was written.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The closing slash is part of the contract: callers append file names directly.
    return dir.string() + "/";
}

m3test::ProgramRun runTool(const std::string& source, const std::string& out) {
    const std::string path = out + "source.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool opens the file.
    std::ofstream(path) << source;
    return m3test::runProgram({M3_MAP_EXECUTABLE, path, out});
}

// The text goes between the array brackets as it is. An empty string therefore gives an empty
// "pages" list, which one of the refused cases uses.
std::string withPage(const std::string& page) {
    return R"({"tileSize": 80, "tileStrip": {"image": "tiles.png", "tiles": 4}, "pages": [)" + page + "]}";
}

TEST(PageSource, APageComesOutWithItsGroupsWhereTheGameReadsThem) {
    const std::string out = freshFolder();
    const m3test::ProgramRun run = runTool(withPage(R"({"file": "background/p.tmx", "columns": 9, "rows": 4,
        "ground": [1, 2], "band": 2, "object": [[100, 40], [300, 200]],
        "object1": {"tuoche": [50, 60]},
        "adornment": [{"name": "map_flag", "animation": "stand", "rect": [10, 20, 30, 40]}],
        "adornment2": [{"name": "holm_star2", "rect": [200, 100, 20, 20]}]})"),
                                           out);
    ASSERT_EQ(run.status, 0) << run.err;
    m3test::startFreshScene();
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(out + "background/p.tmx");
    ASSERT_NE(map, nullptr);
    // 9 columns and 4 rows of 80 make 720 x 320.
    EXPECT_EQ(map->getContentSize(), eng::Size(720, 320));
    const eng::ValueVector& buttons = map->getObjectGroup("object")->getObjects();
    ASSERT_EQ(buttons.size(), 2u);
    // The height read back is the one in the source: 200 in a map 320 high, not the 120 that
    // turning the axis on one side only would give.
    EXPECT_FLOAT_EQ(buttons[1].asValueMap().at("x").asFloat(), 300);
    EXPECT_FLOAT_EQ(buttons[1].asValueMap().at("y").asFloat(), 200);
    const eng::ValueMap anchor = map->getObjectGroup("object1")->getObject("tuoche");
    EXPECT_FLOAT_EQ(anchor.at("y").asFloat(), 60);
    const eng::ValueMap flag = map->getObjectGroup("adornment")->getObjects()[0].asValueMap();
    EXPECT_EQ(flag.at("name").asString(), "map_flag");
    EXPECT_EQ(flag.at("animation").asString(), "stand");
    EXPECT_FLOAT_EQ(flag.at("y").asFloat(), 20);
    EXPECT_FLOAT_EQ(flag.at("height").asFloat(), 40);
    EXPECT_EQ(map->getObjectGroup("adornment2")->getObjects()[0].asValueMap().at("name").asString(), "holm_star2");
}

TEST(PageSource, ABrokenSourceIsRefusedWithThePlaceAndNothingWritten) {
    // The inside of a page object without its braces, so a case can add one bad key after it.
    const std::string good = R"("file": "background/p.tmx", "columns": 9, "rows": 4, "ground": [1])";
    struct Case {
        std::string source;
        const char* says;
    };
    const Case cases[] = {
        {"[", "cannot read"},
        {R"({"tileStrip": {"image": "t.png", "tiles": 4}, "pages": [{)" + good + "}]}", "tileSize"},
        {R"({"tileSize": 80, "pages": [{)" + good + "}]}", "tileStrip"},
        {withPage(""), "no \"pages\""},
        {withPage(R"({"file": "../p.tmx", "columns": 9, "rows": 4, "ground": [1]})"), "plain .tmx path"},
        {withPage(R"({"file": "p.png", "columns": 9, "rows": 4, "ground": [1]})"), "plain .tmx path"},
        {withPage(R"({"file": "p.tmx", "columns": 0, "rows": 4, "ground": [1]})"), "p.tmx: \"columns\""},
        {withPage(R"({"file": "p.tmx", "columns": 9, "rows": 4000, "ground": [1]})"), "p.tmx: \"rows\""},
        {withPage(R"({"file": "p.tmx", "columns": 9, "rows": 4, "ground": [5]})"), "a tile of the strip"},
        {withPage("{" + good + R"(, "object": [[1]]})"), "not a point"},
        {withPage("{" + good + R"(, "object1": {"tuoche": "here"}})"), "named point"},
        {withPage("{" + good + R"(, "adornment": [{"name": "flag", "rect": [0, 0, 1, 1]}]})"), "\"animation\""},
        {withPage("{" + good + R"(, "adornment2": [{"rect": [0, 0, 1, 1]}]})"), "needs \"name\""},
        {withPage("{" + good + R"(, "objects": []})"), "unknown key objects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string out = freshFolder();
        const m3test::ProgramRun run = runTool(c.source, out);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // These two paths match the files the cases name, "background/p.tmx" and "p.tmx"; for the
        // first not even the folder may have been made.
        EXPECT_FALSE(std::filesystem::exists(out + "background"));
        EXPECT_FALSE(std::filesystem::exists(out + "p.tmx"));
    }
}

}  // namespace
