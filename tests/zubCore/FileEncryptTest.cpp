#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/encrypt/FileEncryptManager.h"
#include "zubCore/component/encrypt/FileUtilsExtendAndroid.h"
#include "zubCore/component/stream/InputStream.h"

namespace {

using fwtest::ByteBuilder;
using fwtest::Bytes;
using qz::FileEncryptManager;

ByteBuilder& scrambled(ByteBuilder& b, const std::string& text, unsigned char key) {
    b.u16(static_cast<unsigned>(text.size())).u8(0x99).u8(key);
    for (char c : text) b.u8(static_cast<unsigned char>(c) ^ key);
    return b;
}

Bytes companion(unsigned key, int head, const std::string& first, const std::string& second) {
    ByteBuilder b;
    b.u16(key).u8(static_cast<unsigned char>(head));
    scrambled(b, first, 0x3C);
    scrambled(b, second, 0xA5);
    return b.bytes;
}

class ScrambledPairs : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fwtest::makeTempDir();
        assets = dir + "assets/";
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setAssetsRoot(assets);
        eng::FileUtils::getInstance()->setWritablePath(dir + "writable/");
        FileEncryptManager::destroyInstance();
        FileEncryptManager::getInstance()->active();
        eng::Log::clear();
    }
    void TearDown() override {
        FileEncryptManager::destroyInstance();
        eng::FileUtils::destroyInstance();
    }

    // Ships content as a pair: the first split bytes (head scrambled with key) and the rest.
    void ship(const std::string& name, const Bytes& content, size_t split, unsigned key, int head) {
        Bytes first(content.begin(), content.begin() + static_cast<long>(split));
        for (int i = 0; i < head; ++i)
            first[static_cast<size_t>(i)] ^= static_cast<unsigned char>(key & 0xFF);
        fwtest::writeFile(assets + "parts/" + name + ".a", first);
        fwtest::writeFile(assets + "parts/" + name + ".b",
                          Bytes(content.begin() + static_cast<long>(split), content.end()));
        fwtest::writeFile(assets + name + ".meta",
                          companion(key, head, "parts/" + name + ".a", "parts/" + name + ".b"));
    }

    std::string text(const std::string& name) {
        return eng::FileUtils::getInstance()->getStringFromFile(name);
    }
    Bytes bytes(const std::string& name) {
        return eng::FileUtils::getInstance()->getDataFromFile(name).buffer();
    }

    std::string dir;
    std::string assets;
};

TEST_F(ScrambledPairs, RebuiltAssetEqualsTheOriginalByTextAndBytes) {
    struct Case {
        const char* name;
        std::string content;
        size_t split;
        unsigned key;
        int head;
    };
    const Case cases[] = {
        {"no head", "plain concatenation of two parts", 5, 0x1234, 0},
        {"negative head", "a negative head scrambles nothing", 5, 0x1234, -3},
        {"head of three", "{\"level\": 12, \"moves\": 30}", 9, 0x7F5A, 3},
        {"head is the whole first part", "abcdefgh", 4, 0x0001, 4},
        {"binary with zero bytes", std::string("\0\1\2\0\xFF\x80zz", 8), 3, 0xFFFF, 2},
        {"empty second part", "only a first part", 17, 0x0042, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes content(c.content.begin(), c.content.end());
        ship("data/asset.json", content, c.split, c.key, c.head);
        EXPECT_EQ(text("data/asset.json"), c.content);
        EXPECT_EQ(bytes("data/asset.json"), content);
        qz::InputStream stream("data/asset.json");
        EXPECT_EQ(stream.getSize(), content.size());
    }
}

TEST_F(ScrambledPairs, OnlyTheHeadChangesAndTheKeysHighByteIsIgnored) {
    fwtest::writeFile(assets + "p1", Bytes{'a' ^ 0x21, 'b' ^ 0x21, 'c' ^ 0x21, 'd', 'e'});
    fwtest::writeFile(assets + "p2", Bytes{'f'});
    fwtest::writeFile(assets + "x.txt.meta", companion(0xEE21, 3, "p1", "p2"));
    EXPECT_EQ(text("x.txt"), "abcdef");
}

TEST_F(ScrambledPairs, AssetWithoutCompanionReadsAsTheEngineReadsIt) {
    fwtest::writeText(assets + "plain.txt", "as it is");
    EXPECT_EQ(text("plain.txt"), "as it is");
    EXPECT_EQ(bytes("plain.txt"), (Bytes{'a', 's', ' ', 'i', 't', ' ', 'i', 's'}));
    EXPECT_EQ(text("missing.txt"), "");
}

TEST_F(ScrambledPairs, ActivatingTwiceInstallsOneDelegate) {
    eng::FileUtils* installed = eng::FileUtils::getInstance();
    EXPECT_NE(dynamic_cast<qz::FileUtilsExtendAndroid*>(installed), nullptr);
    FileEncryptManager::getInstance()->active();
    EXPECT_EQ(eng::FileUtils::getInstance(), installed);
    EXPECT_TRUE(FileEncryptManager::getInstance()->isActive());
    EXPECT_EQ(eng::FileUtils::getInstance()->getAssetsRoot(), assets);
}

TEST_F(ScrambledPairs, EveryBadCompanionIsRefusedWithAnEmptyRead) {
    fwtest::writeText(dir + "secret.txt", "outside the assets root");
    fwtest::writeText(assets + "good", "good part");
    fwtest::writeText(assets + "tiny", "ab");
    struct Case {
        const char* name;
        Bytes companion;
    };
    const Case cases[] = {
        {"absolute part name", companion(1, 0, dir + "secret.txt", "good")},
        {"parent reference", companion(1, 0, "../secret.txt", "good")},
        {"parent reference inside", companion(1, 0, "sub/../../secret.txt", "good")},
        {"backslash parent reference", companion(1, 0, "good", "..\\secret.txt")},
        {"empty part name", companion(1, 0, "", "good")},
        {"missing first part", companion(1, 0, "nothere", "good")},
        {"missing second part", companion(1, 0, "good", "nothere")},
        {"head longer than the first part", companion(1, 3, "tiny", "good")},
        {"truncated companion", Bytes{0x00, 0x01, 0x00, 0x00, 0x05}},
        {"empty companion", Bytes{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Log::clear();
        fwtest::writeFile(assets + "bad.txt.meta", c.companion);
        EXPECT_EQ(text("bad.txt"), "");
        EXPECT_TRUE(bytes("bad.txt").empty());
        EXPECT_TRUE(eng::Log::contains("bad.txt.meta")) << "no report of the refused companion";
    }
}

TEST_F(ScrambledPairs, PartsNeverChainIntoAnotherCompanion) {
    fwtest::writeText(assets + "inner", "raw inner");
    fwtest::writeText(assets + "tail", "!");
    fwtest::writeText(assets + "other", "rebuilt inner");
    fwtest::writeFile(assets + "inner.meta", companion(0, 0, "other", "tail"));
    fwtest::writeFile(assets + "outer.meta", companion(0, 0, "inner", "tail"));
    EXPECT_EQ(text("outer"), "raw inner!");
}

TEST_F(ScrambledPairs, FilesOutsideTheBundledAssetsAreReadPlain) {
    fwtest::writeText(assets + "good", "good part");
    const std::string writable = eng::FileUtils::getInstance()->getWritablePath();
    fwtest::writeText(writable + "save.json", "player data");
    fwtest::writeFile(writable + "save.json.meta", companion(0, 0, "good", "good"));
    EXPECT_EQ(text(writable + "save.json"), "player data");

    // Even a writable folder inside the assets root holds no scrambled pairs.
    eng::FileUtils::getInstance()->setWritablePath(assets + "save/");
    fwtest::writeText(assets + "save/slot.json", "slot data");
    fwtest::writeFile(assets + "save/slot.json.meta", companion(0, 0, "good", "good"));
    EXPECT_EQ(text("save/slot.json"), "slot data");

    fwtest::writeText(dir + "elsewhere.txt", "elsewhere");
    fwtest::writeFile(dir + "elsewhere.txt.meta", companion(0, 0, "good", "good"));
    EXPECT_EQ(text(dir + "elsewhere.txt"), "elsewhere");
}

TEST(ScrambledPartNames, OnlyRelativeNamesInsideTheRoot) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"parts/a.bin", true}, {"a..b", true},  {"..", false},    {"../a", false}, {"a/../b", false},
        {"a/..", false},       {"/abs", false}, {"\\abs", false}, {"c:/x", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileEncryptManager::isSafePartName(c.name), c.safe) << c.name;
}

}  // namespace
