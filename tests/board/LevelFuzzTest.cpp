/*
 * Feeds damaged level JSON to Level and LevelManager and checks that loading survives and that a
 * refused replacement leaves the stored level alone. seedTexts supplies good level texts, and
 * Mutator turns one of them into a broken or altered variant. The first test judges that variant
 * with a Level of its own, then gives the same text to replaceLevel and expects the same verdict.
 * The second test damages the whole bundled file. All generators start from constants, so adding
 * or moving a draw changes every input after it.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/JsonUtils.h"
#include "board/LevelManager.h"
#include "engine/files/FileUtils.h"
#include "tests/board/LevelJson.h"

namespace {

constexpr unsigned SEED = 20240611;
constexpr int ROUNDS = 1500;

// Level elements to start from: the bundled ones and a few small ones.
std::vector<std::string> seedTexts() {
    std::vector<std::string> texts = {
        leveljson::level(1),
        leveljson::level(
            1,
            "\"portals\":[[[0,0],[1,1]]],\"routes\":{\"1\":{\"type\":3,\"originList\":[{\"row\":1,"
            "\"col\":1}],\"offsetList\":[{\"row\":0,\"col\":1}]}},\"seaAnimalMap\":[[1,2]],"
            "\"orderList\":[{\"k\":\"6_0\"},{\"k\":\"4_7\"}],\"tileMap\":" +
                leveljson::tileMapWith({{0, 0, {1, 11}}, {1, 1, {1, 12}}, {2, 2, {85}}})),
    };
    rapidjson::Document doc;
    std::string file = eng::FileUtils::getInstance()->getStringFromFile("data/levels.json");
    // A missing or unreadable bundled file leaves only the two texts above, which the size check
    // in the first test then reports.
    if (rapidjson::Utils::read(file, doc) && doc.IsArray()) {
        for (const auto& element : doc.GetArray()) {
            std::string text;
            rapidjson::Utils::write(text, element);
            texts.push_back(text);
        }
    }
    return texts;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    std::string mutate(const std::string& text) {
        switch (pick(6)) {
            case 0:
                // The length runs from 0 to the full size, so the result may be empty or the
                // unchanged text.
                return text.substr(0, pick(text.size() + 1));
            case 1:
                return flipCharacters(text);
            case 2:
                return mistype(text);
            case 3:
                return "{\"totalLevel\":1,\"gameData\":" + randomValue(4) + "}";
            case 4:
                return randomValue(3);
            default:
                return mistype(mistype(text));
        }
    }

private:
    // The guard for 0 is needed because n - 1 is unsigned and would wrap to the largest size_t.
    size_t pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); }

    std::string flipCharacters(std::string text) {
        static const std::string SIGNIFICANT = "{}[]\",:0123456789-.e+truefalsn _\\";
        // Overwrites one to four positions. About one draw in three takes any byte value, the rest
        // take characters that matter to JSON. A position can receive the character it already
        // had.
        for (size_t n = 1 + pick(4); n > 0 && !text.empty(); --n) {
            char c = pick(3) == 0 ? static_cast<char>(pick(256)) : SIGNIFICANT[pick(SIGNIFICANT.size())];
            text[pick(text.size())] = c;
        }
        return text;
    }

    std::string randomValue(int depth) {
        static const char* SCALARS[] = {
            "0",          "-1",
            "7",          "2147483648",
            "4294967296", "1e39",
            "0.5",        "-0.0",
            "\"\"",       "\"2\"",
            "\"a_b\"",    "\"1_\"",
            "true",       "false",
            "null",       "\"99999999999999999999999999999999999999999999999999999999999999\""};
        // Depth 0 forces a scalar, which ends the recursion. Above that, kinds 0 and 1 both give
        // scalars, so about half of the draws stop early; kind 2 is an array and kind 3 an object.
        size_t kind = depth <= 0 ? 0 : pick(4);
        if (kind <= 1) return SCALARS[pick(sizeof(SCALARS) / sizeof(SCALARS[0]))];
        std::string out = kind == 2 ? "[" : "{";
        for (size_t i = pick(4); i > 0; --i) {
            if (out.size() > 1) out += ",";
            if (kind == 3) out += "\"" + std::to_string(pick(12) - 2) + "\":";
            out += randomValue(depth - 1);
        }
        return out + (kind == 2 ? "]" : "}");
    }

    // Replaces one value somewhere inside the level with a value of a random type.
    std::string mistype(const std::string& text) {
        rapidjson::Document doc;
        if (!rapidjson::Utils::read(text, doc)) return text;
        std::vector<rapidjson::Value*> values;
        collect(doc, values);
        rapidjson::Document replacement;
        rapidjson::Utils::read(randomValue(2), replacement);
        // The list is never empty because collect stores the root first. The root can therefore be
        // the target, which replaces the whole document.
        rapidjson::Value* target = values[pick(values.size())];
        // The copy must use the allocator of doc, since the target belongs to that document and
        // not to the replacement.
        target->CopyFrom(replacement, doc.GetAllocator());
        std::string out;
        rapidjson::Utils::write(out, doc);
        return out;
    }

    static void collect(rapidjson::Value& value, std::vector<rapidjson::Value*>& out) {
        out.push_back(&value);
        if (value.IsArray()) {
            for (auto& element : value.GetArray()) collect(element, out);
        } else if (value.IsObject()) {
            // Only member values are collected, so mistype never renames a key.
            for (auto& member : value.GetObject()) collect(member.value, out);
        }
    }

    std::mt19937 random;
};

TEST(LevelFuzz, LoaderNeverCrashesAndNeverReplacesAGoodLevel) {
    const std::vector<std::string> seeds = seedTexts();
    ASSERT_GE(seeds.size(), 12u);
    Mutator mutator(SEED);
    std::mt19937 choose(SEED + 1);
    LevelManager store;
    int refused = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        const std::string& good = seeds[choose() % seeds.size()];
        std::string text = mutator.mutate(good);

        Level fresh(text);
        // These run before valid is looked at, so they have to cope with a record made from
        // unusable text as well.
        fresh.getTargets();
        fresh.getPortals();
        bool acceptable = fresh.valid && fresh.load();

        Level goodLevel(good);
        ASSERT_TRUE(goodLevel.load()) << good;
        const int number = goodLevel.totalLevel;
        // An earlier round may have replaced this number. Emplace keeps an entry that exists, so
        // the old one is erased first, and the pointer is fetched afterwards because erasing ends
        // the life of the old record.
        store.levels.erase(number);
        store.levels.emplace(number, goodLevel);
        Level* stored = store.get(number);

        bool replaced = store.replaceLevel("fuzz", text);
        EXPECT_EQ(replaced, acceptable) << text;
        if (!replaced) {
            ++refused;
            EXPECT_EQ(store.get(number), stored);
            EXPECT_EQ(stored->gameDataText, goodLevel.gameDataText) << text;
            EXPECT_EQ(stored->version, "1.0");
            EXPECT_TRUE(stored->load());
        } else {
            // The mutation may have changed totalLevel, so the accepted level is looked up under
            // its own number and not under that of the seed.
            ASSERT_NE(store.get(fresh.totalLevel), nullptr);
            EXPECT_TRUE(store.get(fresh.totalLevel)->load()) << text;
            EXPECT_EQ(store.get(fresh.totalLevel)->version, "fuzz");
        }
    }
    // Both outcomes are exercised: most mutations break the level, some keep it playable.
    EXPECT_GT(refused, ROUNDS / 2);
    // With 1500 rounds, the two checks need at least 751 refusals and one acceptance.
    EXPECT_GT(ROUNDS - refused, 0);
}

TEST(LevelFuzz, WholeFileLoaderNeverCrashes) {
    std::string file = eng::FileUtils::getInstance()->getStringFromFile("data/levels.json");
    ASSERT_FALSE(file.empty());
    Mutator mutator(SEED + 2);
    for (int round = 0; round < 60; ++round) {
        LevelManager store;
        store.initializeFromText(mutator.mutate(file), "fuzzed");
        // The result of the initialization is left unchecked, since a damaged file may yield no
        // levels. Whatever was kept must still get through load, whether it is accepted or not.
        for (auto& entry : store.levels) entry.second.load();
    }
}

}  // namespace
