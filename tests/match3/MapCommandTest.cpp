/*
 * Runs the map sub-command and compares what it prints with complete expected texts, then checks
 * its refusals, its picture and its error reports. The picture test works out where buttons, stars
 * and the marker stand and compares single pixels with colours from the art's JSON source. Another
 * test builds a small asset folder with too few levels to see the map refuse to build.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RunMatch3.h"
#include "engine/images/Image.h"
#include "rapidjson/document.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"

#ifndef M3_ART_SOURCE
#error "M3_ART_SOURCE must name the placeholder art's source"
#endif

namespace {

// Starts each expected text below. It has to stay defined above RUNS, which copies it during
// start-up: within one source file such objects are initialised in the order they are defined.
const std::string PAGES = "pages: first 9 teaching 5 cycle 20,20,20\n";

// The words leave out the sub-command itself, which withMap puts in front; out is the complete
// standard output, not just a part to search for.
struct MapRun {
    std::vector<std::string> words;
    std::string out;
};

// What a new user sees: the bundled map, a fresh profile, the command's lines.
const MapRun RUNS[] = {
    {{"--top", "1"},
     PAGES + "show: plain\ncallback: 0 false\npop-ups: none\ntap: level 1 standby 1\nplaced: first 1-9, 0 10-29, 1 30-49\n"
             "states: current 1 locked 2-49\nmarker: level 1\nview: levels 1\ntouch: on\n"},
    {{"--top", "12"},
     PAGES + "show: plain\ncallback: 0 false\npop-ups: none\ntap: level 12 standby 12\nplaced: first 1-9, 0 10-29, 1 30-49\n"
             "states: passed 1-11 current 12 locked 13-49\nmarker: level 12\nview: levels 8-16\ntouch: on\n"},
    {{"--top", "70"},
     PAGES + "show: plain\ncallback: 0 false\npop-ups: none\ntap: level 70 standby 70\nplaced: first 1-9, 2 50-69, 3 70-89, 4 90-109\n"
             "states: passed 1-9,50-69 current 70 locked 71-109\nmarker: level 70\nview: levels 67-74\ntouch: on\n"},
    {{"--top", "2", "--unlock"},
     PAGES + "show: first visit\nadvance: 1 -> 2\ncallback: 1 true\npop-ups: standby\ntap: level 2 standby 2\n"
             "placed: first 1-9, 0 10-29, 1 30-49\nstates: passed 1 current 2 locked 3-49\nmarker: level 2\n"
             "view: levels 1-5\ntouch: on\n"},
    {{"--top", "6", "--unlock"},
     PAGES + "show: teaching step\nshow: graduation\nadvance: 5 -> 6\ncallback: 1 false\npop-ups: none\ntap: level 6 standby 6\n"
             "placed: first 1-9, 0 10-29, 499 9990-10009\nstates: passed 1-5 current 6 locked 7-29,9990-10009\n"
             "marker: level 6\nview: levels 1-9\ntouch: on\n"},
    {{"--top", "12", "--unlock"},
     PAGES + "show: ordinary\nstars: level 11 from 0 to 3\nadvance: 11 -> 12\ncallback: 1 true\npop-ups: standby\n"
             "tap: level 12 standby 12\nplaced: first 1-9, 0 10-29, 1 30-49\n"
             "states: passed 1-11 current 12 locked 13-49\nmarker: level 12\nview: levels 8-16\ntouch: on\n"},
    {{"--top", "12", "--unlock", "--stars", "0"},
     PAGES + "show: ordinary\nstars: level 11 from 0 to 0\nadvance: 11 -> 12\ncallback: 1 true\npop-ups: standby\n"
             "tap: level 12 standby 12\nplaced: first 1-9, 0 10-29, 1 30-49\n"
             "states: passed 1-11 current 12 locked 13-49\nmarker: level 12\nview: levels 8-16\ntouch: on\n"},
    {{"--top", "10001", "--unlock"},
     PAGES + "show: ordinary\nstars: level 10000 from 0 to 0\nshow: ceiling\ncallback: none\npop-ups: none\ntap: level 10001 nothing\n"
             "placed: first 1-9, 498 9970-9989, 499 9990-10009, 500 10010-10029\n"
             "states: passed 1-9,9970-10000 locked 10001-10029\nmarker: level 10000 hidden\nview: levels 9998-10000\n"
             "touch: on\n"},
    {{"--top", "12", "--jump", "70"},
     PAGES + "show: plain\ncallback: 0 false\npop-ups: none\ntap: level 12 standby 12\nplaced: first 1-9, 2 50-69, 3 70-89, 4 90-109\n"
             "states: passed 1-9 locked 50-109\nmarker: level 12\nview: levels 67-74\ntouch: on\n"},
    {{"--top", "12", "--jump", "0"},
     PAGES + "show: plain\ncallback: 0 false\npop-ups: none\ntap: level 12 standby 12\nplaced: first 1-9, 0 10-29, 1 30-49\n"
             "states: passed 1-11 current 12 locked 13-49\nmarker: level 12\nview: levels 8-16\ntouch: on\n"},
};

std::vector<std::string> withMap(const std::vector<std::string>& words) {
    std::vector<std::string> all{"map"};
    all.insert(all.end(), words.begin(), words.end());
    return all;
}

TEST(MapCommand, WalksTheBundledMapAsANewUserWouldAndPrintsWhatStandsWhere) {
    // After levels 1-9, page n holds levels 10 + 20n to 29 + 20n, so page 2 is 50-69 and page 499
    // is 9990-10009. The states line covers just the placed pages: with --top 70 it reads passed
    // 1-9,50-69, because the pages with levels 10-49 are not placed.
    for (const MapRun& run : RUNS) {
        SCOPED_TRACE(::testing::PrintToString(run.words));
        const m3test::ProgramRun result = m3test::runMatch3(withMap(run.words));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, run.out);
    }
}

TEST(MapCommand, RefusesWordsItDoesNotTakeWithTheUsage) {
    // The bounds sit next to accepted values: --top 10001 is taken in the table above, 10002 is
    // not. --stars needs --unlock and stops below 4. --top 1 with --unlock is refused too;
    // elsewhere an unlock advances from level N - 1 to N.
    const std::vector<std::vector<std::string>> bad = {
        {"--top", "0"},       {"--top", "10002"},  {"--top", "-3"},   {"--top"},
        {"--stars", "2"},     {"--top", "5", "--unlock", "--stars", "4"},
        {"--top", "1", "--unlock"},                 {"--jump", "-1"}, {"--jump", "x"},
        {"extra"},
    };
    for (const auto& words : bad) {
        SCOPED_TRACE(::testing::PrintToString(words));
        const m3test::ProgramRun result = m3test::runMatch3(withMap(words));
        EXPECT_EQ(result.status, 2);
        // The usage goes to stderr and nothing reaches standard output, not even the pages line.
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: match3 map [--top N] [--unlock [--stars S]] [--jump L] [--png FILE]"),
                  std::string::npos);
    }
    // Run without words, match3 lists its commands on standard output instead.
    EXPECT_NE(m3test::runMatch3({}).out.find("match3 map [--top N]"), std::string::npos);
}

// A file that can't be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Looks the picture up by its file name and adds an alpha of 255 to the three fill numbers. An
// unknown name gives an empty vector, which never equals a four-byte probe, so the expectation
// fails.
std::vector<unsigned char> worldMapColour(const char* file) {
    rapidjson::Document art;
    art.Parse(fileBytes(M3_ART_SOURCE).c_str());
    for (const auto& entry : art["worldmap"]["pictures"].GetArray()) {
        // The std::string makes this compare the characters; two char pointers would compare
        // addresses.
        if (std::string(entry["file"].GetString()) != file) continue;
        const auto& fill = entry["fill"];
        return {static_cast<unsigned char>(fill[0].GetInt()), static_cast<unsigned char>(fill[1].GetInt()),
                static_cast<unsigned char>(fill[2].GetInt()), 255};
    }
    return {};
}

// The pixel at (x, y) counted from the top-left corner.
std::vector<unsigned char> probe(const eng::Image& image, int x, int y) {
    // Rows run from the top with four bytes per pixel, and x and y must lie inside the image, as
    // nothing checks them here.
    const unsigned char* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(MapCommand, ThePictureShowsTheButtonsByStateAndTheMarkerAndIsTheSameEachRun) {
    const char* tmp = std::getenv("M3_TEST_TMP");
    // A std::string can't be built from a null pointer, so an unset variable has to stop the test
    // before the next line.
    ASSERT_NE(tmp, nullptr);
    std::filesystem::create_directories(std::string(tmp) + "/pictures");
    const std::string first = std::string(tmp) + "/pictures/map-top12.png";
    const std::string second = std::string(tmp) + "/pictures/map-top12-again.png";
    const m3test::ProgramRun plain = m3test::runMatch3({"map", "--top", "12"});
    const m3test::ProgramRun a = m3test::runMatch3({"map", "--top", "12", "--png", first});
    const m3test::ProgramRun b = m3test::runMatch3({"map", "--top", "12", "--png", second});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, plain.out + "picture=" + first + " 720x1280\n");
    // Two missing files would read as equal empty strings.
    ASSERT_FALSE(fileBytes(first).empty());
    EXPECT_EQ(fileBytes(first), fileBytes(second));

    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(first));
    // The size is asserted, not just expected, because the probes below use fixed positions that
    // would fall outside the pixels of a smaller picture.
    ASSERT_EQ(image.getWidth(), 720);
    ASSERT_EQ(image.getHeight(), 1280);
    // Level 12's button stands at 40 % of the view, (600, 512) from the bottom; the bundled page 0
    // puts level 11 at (520, 160 lower) and 13 at (480, 160 higher). A button's face is 96 square
    // with its centre 15 above the button's point, its current-level mark 40 square 31 above, the
    // middle star 57 below; the marker stands 80 above.
    const auto at = [&image](int x, int fromBottom) { return probe(image, x, 1280 - fromBottom); };
    // Level 12's mark is centred at 512 + 31 = 543 and reaches from 523 to 563, so 530 falls on
    // it; in rows from the top that is 1280 - 530 = 750.
    EXPECT_EQ(at(600, 530), worldMapColour("UI/art/map_current.png"));
    // Still on level 12's face, which spans x 552 to 648, but left of the mark, which starts at x
    // = 580.
    EXPECT_EQ(at(560, 560), worldMapColour("UI/art/map_open.png"));
    EXPECT_EQ(at(600, 512 - 57), worldMapColour("UI/art/map_star_empty.png"));
    // Level 11 stands at height 512 - 160 = 352, and its face covers x 472 to 568 and heights 319
    // to 415. A passed level shows the same open face as the current one, without the mark.
    EXPECT_EQ(at(480, 400), worldMapColour("UI/art/map_open.png"));
    // The middle star tells the two apart: full on the passed level 11, empty on level 12.
    EXPECT_EQ(at(520, 352 - 57), worldMapColour("UI/art/map_star_full.png"));
    // Level 13 stands at height 512 + 160 = 672, with its face from 639 to 735.
    EXPECT_EQ(at(480, 700), worldMapColour("UI/art/map_locked.png"));
    const std::vector<unsigned char> marker{0x30, 0xd0, 0xe8, 255};
    EXPECT_EQ(at(600, 575), marker);
}

TEST(MapCommand, AMapThatRefusesToBuildIsNamedAndNothingIsWalked) {
    // The bundled forms with a level file of three levels, no more than the first page holds.
    const char* tmp = std::getenv("M3_WRITABLE_PATH");
    ASSERT_NE(tmp, nullptr);
    const std::filesystem::path root = std::filesystem::path(tmp) / "map-few-levels";
    // Leftovers of an earlier run must go first: the recursive copy below doesn't overwrite, so it
    // would fail on files that are already there.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    std::filesystem::copy(std::string(M3_TEST_ASSETS) + "/UI", root / "UI", std::filesystem::copy_options::recursive);
    rapidjson::Document levels;
    levels.Parse(fileBytes(std::string(M3_TEST_ASSETS) + "/data/levels.json").c_str());
    // Indexing below is valid only on an array, so a level file that didn't load or parse stops
    // the test here.
    ASSERT_TRUE(levels.IsArray());
    std::string few = "[";
    // Writes the first three levels back to JSON text, with a comma before each but the first.
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        levels[i].Accept(writer);
        few += std::string(i ? "," : "") + text.GetString();
    }
    // The temporary stream closes at the end of this statement, so the file is complete when
    // match3 starts.
    std::ofstream(root / "data" / "levels.json") << few << "]";
    // --assets stands before the sub-command and points the run at the folder built above.
    const m3test::ProgramRun run = m3test::runMatch3({"--assets", root.string(), "map", "--top", "2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("match3 map: the map refused to build: world map: background/background1.tmx: the level "
                           "file holds 3 levels"),
              std::string::npos)
        << run.err;
}

TEST(MapCommand, AnUnwritablePictureIsReportedAfterTheLines) {
    const m3test::ProgramRun plain = m3test::runMatch3({"map", "--top", "3"});
    const m3test::ProgramRun run = m3test::runMatch3({"map", "--top", "3", "--png", "/nonexistent-folder/map.png"});
    // Status 3 sets a failed picture apart from a map that refuses to build (1) and from wrong
    // usage (2).
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, plain.out);
    EXPECT_NE(run.err.find("cannot write the picture /nonexistent-folder/map.png"), std::string::npos) << run.err;
}

}  // namespace
