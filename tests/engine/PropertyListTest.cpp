/*
 * Parses property list text into a ValueMap and checks the values, the way back through write, and
 * the answer to bad input. One sample with scalars and nested containers serves the reading, the
 * round trip and the damage test. A failed parse must return false and leave the map empty, with a
 * reason in the error string; reading a bad file gives an empty map and a log entry with its path.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

using namespace eng;

namespace {

const char* const SAMPLE = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>maxParticles</key><integer>40</integer>
    <key>angle</key><real>90.5</real>
    <key>textureFileName</key><string>fire &amp; smoke.png</string>
    <key>rotationIsDir</key><true/>
    <key>loop</key><false/>
    <key>textureImageData</key><data>H4sIAAAA</data>
    <key>made</key><date>2020-01-01T00:00:00Z</date>
    <key>list</key><array><integer>1</integer><string>two</string><dict><key>k</key><real>3</real></dict></array>
</dict>
</plist>
)";

TEST(PropertyList, ReadsEveryKindOfValue) {
    ValueMap map;
    std::string error;
    ASSERT_TRUE(PropertyList::parse(SAMPLE, map, error)) << error;
    EXPECT_EQ(map["maxParticles"].asInt(), 40);
    EXPECT_DOUBLE_EQ(map["angle"].asDouble(), 90.5);
    EXPECT_EQ(map["textureFileName"].asString(), "fire & smoke.png");
    EXPECT_TRUE(map["rotationIsDir"].asBool());
    // The type is checked as well, since a false asBool does not by itself show that a boolean was
    // stored.
    EXPECT_EQ(map["loop"].getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(map["loop"].asBool());
    // Data and dates are kept as their text; the base64 is not decoded.
    EXPECT_EQ(map["textureImageData"].asString(), "H4sIAAAA");
    EXPECT_EQ(map["made"].asString(), "2020-01-01T00:00:00Z");
    const ValueVector& list = map["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_EQ(list[2].asValueMap().at("k").asFloat(), 3.0f);
}

TEST(PropertyList, WrittenListsReadBackTheSame) {
    ValueMap map;
    std::string error;
    ASSERT_TRUE(PropertyList::parse(SAMPLE, map, error));
    const std::string text = PropertyList::write(map);
    ValueMap back;
    ASSERT_TRUE(PropertyList::parse(text, back, error)) << error;
    EXPECT_EQ(Value(back), Value(map));
    // Writing the map that was read back must give the same text, so repeated saves do not drift.
    EXPECT_EQ(PropertyList::write(back), text);
}

TEST(PropertyList, MalformedListsGiveAnEmptyMap) {
    std::string deep = "<plist><dict>";
    // The dictionaries balance, so the text is refused for its depth, which the exact message at
    // the end confirms.
    for (int i = 0; i < PropertyList::MAX_DEPTH + 2; ++i) deep += "<key>a</key><dict>";
    for (int i = 0; i < PropertyList::MAX_DEPTH + 2; ++i) deep += "</dict>";
    deep += "</dict></plist>";
    const char* const cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><integer>1</integer>",
        "<plist><array><integer>1</integer></array></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string><integer>1</integer></dict></plist>",
        "<plist><dict><key>a</key><blob>1</blob></dict></plist>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Starts with an entry, so that an empty map afterwards proves that parse cleared it.
        ValueMap map{{"left", Value(1)}};
        std::string error;
        EXPECT_FALSE(PropertyList::parse(text, map, error));
        EXPECT_TRUE(map.empty());
        EXPECT_FALSE(error.empty());
    }
    ValueMap map;
    std::string error;
    EXPECT_FALSE(PropertyList::parse(deep, map, error));
    EXPECT_EQ(error, "nested too deeply");
}

TEST(PropertyList, AFileThatDoesNotReadIsNamedInTheLog) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + "broken.plist";
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<plist><dict><key>", path));
    // Drops earlier messages, which could otherwise satisfy the checks below.
    Log::clear();
    EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(path).empty());
    EXPECT_TRUE(Log::contains("broken.plist"));
    EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile("plist/none.plist").empty());
    EXPECT_TRUE(Log::contains("plist/none.plist"));
    Log::clear();
}

TEST(PropertyList, DamagedListBytesNeverCrashTheReader) {
    std::mt19937 random(21);
    const std::string sample = SAMPLE;
    for (int round = 0; round < 500; ++round) {
        std::string text = sample;
        const int flips = 1 + static_cast<int>(random() % 6);
        for (int k = 0; k < flips; ++k) text[random() % text.size()] = static_cast<char>(random());
        // Every fourth round also cuts the text, to between 0 and size - 1 bytes.
        if (round % 4 == 0) text.resize(random() % text.size());
        ValueMap map;
        std::string error;
        // Damage can leave a list that still parses, for example when it lands inside a string's
        // text, so only a failure has a result to check.
        if (!PropertyList::parse(text, map, error)) {
            EXPECT_TRUE(map.empty());
        }
    }
}

}  // namespace
