/*
 * Changes one colour entry in the text of a bundled level and auto-plays the result, to show that
 * a badly formed grade does not stop the board. The changed element is handed on as JSON text,
 * from which a Level is built for each game. A game reports an empty string only when its moves
 * and its bonus came to an end; otherwise the text names the step that failed.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "app/HeadlessPlay.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "engine/files/FileUtils.h"
#include "tests/support/ProcessState.h"

namespace {

constexpr int PRODUCER_LEVEL = 6;
constexpr int MOVE_LIMIT = 200;

// The bundled producer level with the first entry of rule 1's fixed list replaced.
std::string producerLevelWithFirstEntry(const char* entry) {
    rapidjson::Document file;
    file.Parse(eng::FileUtils::getInstance()->getStringFromFile("data/levels.json").c_str());
    for (rapidjson::Value& element : file.GetArray()) {
        if (element["totalLevel"].GetInt() != PRODUCER_LEVEL) continue;
        rapidjson::Value& list = element["gameData"]["cannonRules"]["1"]["PFData"]["kList"];
        // Passing the allocator makes rapidjson copy the characters into the document, so the
        // value does not depend on the caller's pointer.
        list[0].SetString(entry, file.GetAllocator());
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        element.Accept(writer);
        return text.GetString();
    }
    // Reached when no element has the wanted level number; the test asserts on the empty string
    // before it plays.
    return std::string();
}

// Auto-plays the level to its end; the text says where it stopped instead.
std::string playToTheEnd(const std::string& element, unsigned seed) {
    m3test::startFreshScene();
    std::string stopped;
    {
        // The inner scope destroys the game before the level it points to, and both before the
        // process state is reset.
        Level level(element);
        HeadlessPlay game;
        HeadlessPlay::Swap swap;
        if (!game.start(&level, seed)) {
            stopped = "not set up";
        } else if (!game.settle()) {
            stopped = "the opening does not settle";
        }
        while (stopped.empty() && game.playing() && game.movesMade() < MOVE_LIMIT) {
            if (!game.autoMove(swap)) {
                stopped = "no move after " + std::to_string(game.movesMade()) + " moves; records still open:\n" +
                          HeadlessPlay::openRecords(game.logic());
            } else if (!game.settle()) {
                stopped = "move " + std::to_string(game.movesMade()) + " does not settle";
            }
        }
        if (stopped.empty() && !game.playing() && !game.finish()) stopped = "the bonus does not end";
        // Still playing here means that the move limit ended the loop, not the game.
        if (stopped.empty() && game.playing()) stopped = "still playing";
    }
    m3test::resetProcessState();
    return stopped;
}

// A colourless grade, or a grade that does not read as a number, once froze the board.
TEST(ProducerEntry, AGradeWithoutColourOrAMalformedOneStillPlaysToTheEnd) {
    for (const char* entry : {"1_0", "1_!30"}) {
        const std::string element = producerLevelWithFirstEntry(entry);
        ASSERT_FALSE(element.empty());
        for (unsigned seed = 1; seed <= 8; ++seed) {
            EXPECT_EQ(playToTheEnd(element, seed), "") << entry << ", seed " << seed;
        }
    }
}

}  // namespace
