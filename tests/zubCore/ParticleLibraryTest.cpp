/*
 * Checks the reader of binary particle libraries with files packed from JSON descriptions. A
 * description is cut down to what one version carries, packed to bytes and loaded into the
 * singleton manager, whose records and look-ups are then compared with the expected values.
 * Loading adds to what the manager already holds, so the order of loads matters, and a refused
 * file must leave earlier records and the version as they were. Truncated, damaged and too deeply
 * nested input is covered as well, and the last test reads the bundled sample library.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace {

using fwtest::Bytes;
using qz::ExtendParticleDataManager;

// Asks for the instance on each call instead of keeping a pointer, because
// DamagedCopiesAreRefusedOrLoadedNeverMore destroys it between loads.
ExtendParticleDataManager* library() { return ExtendParticleDataManager::getInstance(); }

// The first version that carries each field; `inTree` fields only under "groups" (an emitter
// record has its path name in every version).
struct Since {
    const char* field;
    int version;
    bool inTree;
};
// A field is dropped for versions below its number: at 104 "batchSameColor" (105) goes while
// "rerandomize" (104) stays. A field added to the format needs a row here, or older versions would
// be packed from a source that still has it.
const Since SINCE[] = {
    {"libraryName", 105, false},     {"packedTextures", 106, false}, {"packedTextureName", 106, false},
    {"createZoneName", 101, false},  {"colorMode", 101, false},      {"zones", 101, false},
    {"batchSameColor", 105, false},  {"batchSameSize", 105, false},  {"keepStartSize", 105, false},
    {"fanSpread", 105, false},       {"inheritAngle", 105, false},   {"inheritSpeed", 105, false},
    {"inheritColor", 105, false},    {"dynamicTextureName", 102, false}, {"emitterEvents", 102, false},
    {"particleEvents", 102, false},  {"clipTextures", 102, false},   {"dynamicTextures", 102, false},
    {"paths", 103, false},           {"rerandomize", 104, false},    {"pathName", 103, true},
};

// Walks the whole JSON value and edits it in place. Once the walk steps into "groups", inTree
// stays true for everything below, so a row applies either inside the group tree or outside it,
// not to both.
void stripFor(rapidjson::Value& value, int version, bool inTree) {
    if (value.IsArray()) {
        for (auto& entry : value.GetArray()) stripFor(entry, version, inTree);
        return;
    }
    if (!value.IsObject()) return;
    // Removal is finished before the loop over the members starts, because RemoveMember moves
    // members around and would upset a running iteration.
    for (const Since& since : SINCE) {
        if (version < since.version && since.inTree == inTree) value.RemoveMember(since.field);
    }
    for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member)
        stripFor(member->value, version, inTree || std::string(member->name.GetString()) == "groups");
}

// The full description written at one version, without what that version lacks.
std::string sourceAt(int version) {
    rapidjson::Document source = fwtest::ParticleFiles::fullSource();
    stripFor(source, version, false);
    // The version is written last and overwrites the number in the full source, so the packer sees
    // a description and a version that agree.
    source["version"].SetInt(version);
    return fwtest::ParticleFiles::text(source);
}

class ParticleLibrary : public ::testing::Test {
protected:
    fwtest::ParticleFiles files;
};

// WithParamInterface is mixed in, not TestWithParam, because the fixture already derives from
// ::testing::Test and a second Test base would make the class ambiguous.
class EveryVersion : public ParticleLibrary, public ::testing::WithParamInterface<int> {};

TEST_P(EveryVersion, ReadsEveryRecordKindAndKeepsDefaultsForWhatTheVersionLacks) {
    const int v = GetParam();
    ASSERT_TRUE(files.load(files.packed(sourceAt(v)))) << library()->getRefusal();
    // The qz:: prefix is needed: inside these tests the plain name means the fixture class.
    const qz::ParticleLibrary& read = library()->getLibrary();
    EXPECT_EQ(library()->getVersion(), v);
    EXPECT_EQ(library()->getLibraryName(), v >= 105 ? "every kind of record" : "");
    EXPECT_EQ(library()->isPackedDataExist("sheet"), v >= 106);

    ASSERT_TRUE(library()->isParticleGroup("burst"));
    const qz::ParticleGroupEditorData& group = *read.groups.at("burst");
    EXPECT_FLOAT_EQ(group.x, 12.5f);
    EXPECT_FLOAT_EQ(group.y, -4.0f);
    EXPECT_EQ(group.zOrder, 3);
    EXPECT_EQ(group.pathName, v >= 103 ? "wander" : "");
    const qz::ParticleLayerEditorData& front = *group.layers.at("front");
    EXPECT_EQ(front.namePath, "burst\\front");
    const qz::ParticleEmitterEditorData& core = *front.emitters.at("core");
    EXPECT_EQ(core.namePath, "burst\\front\\core");
    // Three levels of nesting show that a node's path is its parent's path plus its own name, all
    // the way down from the group.
    EXPECT_EQ(core.children.at("trail")->children.at("dust")->namePath, "burst\\front\\core\\trail\\dust");

    const qz::ExtendParticleData* record = library()->getParticleDataByNamePath("burst\\front\\core");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "core");
    EXPECT_EQ(record->pathName, "wander");
    EXPECT_EQ(record->textureFile, "particle/star.png");
    EXPECT_EQ(record->deathGroupName, "calm");
    EXPECT_TRUE(record->rotationIsDir);
    EXPECT_FALSE(record->loop);
    EXPECT_EQ(record->emitterMode, 1);
    EXPECT_EQ(record->positionType, 2);
    EXPECT_EQ(record->totalParticles, 150);
    EXPECT_FLOAT_EQ(record->duration, 2.5f);
    EXPECT_EQ(record->repeatCount, 3);
    EXPECT_EQ(record->createZoneShape, 2);
    EXPECT_TRUE(record->createZoneEdgeOnly && record->autoRemoveOnFinish && record->separateSizeXY);
    EXPECT_EQ(record->blendSrc, 770);
    EXPECT_EQ(record->blendDst, 771);
    EXPECT_FALSE(record->continuousEmission);
    EXPECT_EQ(record->packedTextureName, v >= 106 ? "sheet" : "");
    EXPECT_EQ(record->createZoneName, v >= 101 ? "ring" : "");
    EXPECT_EQ(record->colorMode, v >= 101 ? 3 : 0);
    // These seven options arrived together in 105, so from then on the source must set each of
    // them to true, and before that each must read as false.
    for (bool option : {record->batchSameColor, record->batchSameSize, record->keepStartSize, record->fanSpread,
                        record->inheritAngle, record->inheritSpeed, record->inheritColor})
        EXPECT_EQ(option, v >= 105);
    EXPECT_EQ(record->dynamicTextureName, v >= 102 ? "blink" : "");
    // The sizes are asserted, not just expected, because the block below indexes the first event
    // of each list.
    ASSERT_EQ(record->emitterEvents.size(), v >= 102 ? 1u : 0u);
    ASSERT_EQ(record->particleEvents.size(), v >= 102 ? 1u : 0u);
    if (v >= 102) {
        const qz::EventData& sound = record->emitterEvents[0];
        EXPECT_FLOAT_EQ(sound.handlerType, 0.0f);
        EXPECT_FLOAT_EQ(sound.percent, 0.5f);
        EXPECT_EQ(sound.intValue, 7);
        EXPECT_FLOAT_EQ(sound.floatValue, 1.25f);
        EXPECT_EQ(sound.soundName, "sounds/pop.mp3");
        EXPECT_EQ(record->particleEvents[0].groupName, "calm");
        EXPECT_EQ(record->particleEvents[0].intValue, -3);
    }
    ASSERT_EQ(record->timelines.size(), 2u);
    const qz::ExtendParticleData::TimeLine& life = record->timelines.at(1);
    ASSERT_EQ(life.keys.size(), 2u);
    EXPECT_FLOAT_EQ(life.keys[1].first, 1.0f);
    EXPECT_FLOAT_EQ(life.keys[1].second, 0.75f);
    EXPECT_FLOAT_EQ(life.stored1, 4.0f);
    EXPECT_FLOAT_EQ(life.stored2, 5.0f);

    // The nested emitter is expected to read the same in every version: looping, continuous, one
    // round of duration 1, with no texture, timelines or events.
    const qz::ExtendParticleData* plain = library()->getParticleDataByNamePath("burst\\front\\core\\trail");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->loop && plain->continuousEmission);
    EXPECT_FLOAT_EQ(plain->duration, 1.0f);
    EXPECT_EQ(plain->repeatCount, 1);
    EXPECT_EQ(plain->totalParticles, 20);
    EXPECT_EQ(plain->colorMode, 0);
    EXPECT_TRUE(plain->textureFile.empty() && plain->timelines.empty() && plain->emitterEvents.empty());

    EXPECT_EQ(read.zones.size(), v >= 101 ? 1u : 0u);
    EXPECT_EQ(read.clipTextures.size(), v >= 102 ? 1u : 0u);
    EXPECT_EQ(read.dynamicTextures.size(), v >= 102 ? 1u : 0u);
    ASSERT_EQ(read.paths.size(), v >= 103 ? 1u : 0u);
    // Version 103 has the path but not yet the flag, so the record must exist there with
    // rerandomize false; from 104 on the flag is true.
    if (v >= 103) EXPECT_EQ(read.paths.at("wander")->rerandomize, v >= 104);
}

// Range leaves out its upper end, so this runs versions 100 to 106. The refusal test uses 99 and
// 107, the nearest numbers on either side.
INSTANTIATE_TEST_SUITE_P(Versions, EveryVersion, ::testing::Range(100, 107));

TEST_F(ParticleLibrary, TheFirstRecordOfAKeyWins) {
    ASSERT_TRUE(files.load(files.packed(sourceAt(106))));
    const qz::ParticleLibrary& read = library()->getLibrary();
    struct Row {
        const char* kind;
        bool firstWon;
    };
    const qz::ParticleGroupEditorData& burst = *read.groups.at("burst");
    // Each row compares one value with that of the first record under its key, so a later
    // duplicate that replaced it would show up under the row's name. The sizes checked after the
    // loop show that duplicates add no entries either.
    const Row rows[] = {
        {"packed texture", library()->getPackedData("sheet").imageFile == "particle/sheet.png"},
        {"frame list", library()->getPackedData("sheet").frameRects.at("spark").size() == 2},
        {"group", burst.x == 12.5f},
        {"layer", burst.layers.at("front")->x == 1.0f},
        {"tree node", burst.layers.at("front")->emitters.at("core")->x == 0.5f},
        {"emitter record", library()->getParticleDataByNamePath("burst\\front\\core")->totalParticles == 150},
        {"timeline", library()->getParticleDataByNamePath("burst\\front\\core")->timelines.at(1).keys.size() == 2},
        {"zone", read.zones.at("ring")->anchorX == 3.0f},
        {"clip texture", read.clipTextures.at("grid")->columns == 4},
        {"dynamic texture", read.dynamicTextures.at("blink")->clipName == "grid"},
        {"path", read.paths.at("wander")->repeatCount == 2},
    };
    for (const Row& row : rows) EXPECT_TRUE(row.firstWon) << row.kind;
    EXPECT_EQ(read.groups.size(), 2u);
    EXPECT_EQ(burst.layers.size(), 2u);
    EXPECT_EQ(burst.layers.at("front")->emitters.size(), 2u);
}

TEST_F(ParticleLibrary, PackedRectanglesZonesEventIntegersAndDecimalsDecode) {
    ASSERT_TRUE(files.load(files.packed(sourceAt(106))));
    const qz::ParticleLibrary& read = library()->getLibrary();
    const std::vector<eng::Rect>& spark = library()->getPackedData("sheet").frameRects.at("spark");
    EXPECT_EQ(spark[0].origin.x, 16);
    EXPECT_EQ(spark[0].origin.y, 32);
    EXPECT_EQ(spark[0].size.width, 48);
    EXPECT_EQ(spark[0].size.height, 64);
    EXPECT_EQ(spark[1].origin.x, -2) << "the top bit of the first word makes x negative";
    EXPECT_EQ(spark[1].origin.y, 65535);
    EXPECT_TRUE(library()->getPackedData("sheet").frameRects.at("smoke").empty());

    const std::vector<int32_t> ring = read.zones.at("ring")->points;
    // One word holds a point, the first coordinate in the upper 16 bits and the second in the
    // lower: (1, 2) is 65538, (300, 7) is 19660807, and -1 has every bit set, which is -1 in both
    // halves.
    EXPECT_EQ(ring, (std::vector<int32_t>{(1 << 16) | 2, -1, (300 << 16) | 7}));
    EXPECT_FLOAT_EQ(read.zones.at("ring")->anchorY, -4.0f);
    // Clip textures follow the zones in the file, so this name reads correctly only if the zone
    // block was consumed to its exact length.
    EXPECT_EQ(read.clipTextures.at("grid")->imageFile, "particle/grid.png") << "the section after the zones";
    EXPECT_EQ(read.dynamicTextures.at("blink")->frames,
              (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {5, -1}}));

    const qz::PathPointData& point = read.paths.at("wander")->pathPoints.at(0);
    ASSERT_EQ(point.pointEvents.size(), 1u);
    // 258 is 0x0102, so its two low bytes differ and reading them in the wrong order would give
    // another number.
    EXPECT_EQ(point.pointEvents[0].intValue, 258);
    EXPECT_FLOAT_EQ(point.pointEvents[0].percent, 0.0f);
    EXPECT_EQ(point.pointEvents[0].soundName, "sounds/a.mp3");
    EXPECT_FLOAT_EQ(point.control2Var.x, 4.0f);
    EXPECT_FLOAT_EQ(point.skew.x, 10.0f);
    EXPECT_EQ(point.skewEase, 30);

    EXPECT_FLOAT_EQ(library()->getParticleDataByNamePath("burst\\front\\core")->timelines.at(7).keys[0].second,
                    123.45f);
}

TEST_F(ParticleLibrary, PackerWritesLittleEndianBlocksAndDecimalsAsTheirText) {
    // Version 101: version, no groups, no emitters, one zone of one point, then the end.
    const Bytes bytes = files.packed(
        R"({"version": 101, "zones": [{"name": "z", "anchorX": 1, "anchorY": 2, "points": [[1, 2]]}]})");
    // The point [1, 2] is the word (1 << 16) | 2 and is written low byte first, hence 2, 0, 1, 0.
    // Before it come the zone's name, its two anchors and the number of points.
    const Bytes expected = fwtest::ByteBuilder()
                               .u16(101).u32(0).u32(0).u16(1).text("z").u16(1).u16(2).u32(1)
                               .u8(2).u8(0).u8(1).u8(0)
                               .bytes;
    EXPECT_EQ(bytes, expected);

    const Bytes decimal = files.packed(
        R"({"version": 100, "groups": [{"name": "g", "x": 123.45, "y": 7, "zOrder": 0}]})");
    // A decimal is one byte with the number of digits after the point, then the digits as an
    // integer: 123.45 becomes 2 and 12345, while 7 becomes 0 and 7. The empty text after the name
    // is a slot the format has in each group head.
    const Bytes head = fwtest::ByteBuilder().u16(100).u32(1).text("g").text("").u8(2).u32(12345).u8(0).u32(7).bytes;
    // Only the head is compared, and the size check keeps the range below within the packed bytes.
    ASSERT_GE(decimal.size(), head.size());
    EXPECT_EQ(Bytes(decimal.begin(), decimal.begin() + head.size()), head);
}

TEST_F(ParticleLibrary, ASecondFileAddsOnlyFreeKeys) {
    ASSERT_TRUE(files.load(files.packed(sourceAt(106))));
    // "burst" and its core emitter are already taken and keep 12.5 and 150, while "later" is free
    // and is added. The version does change: it is that of the last file accepted.
    ASSERT_TRUE(files.load(files.packed(R"({"version": 103,
        "groups": [{"name": "burst", "x": 1, "y": 1, "zOrder": 0}, {"name": "later", "x": 0, "y": 0, "zOrder": 0}],
        "emitters": [{"name": "core", "namePath": "burst\\front\\core", "totalParticles": 1}]})")));
    EXPECT_FLOAT_EQ(library()->getLibrary().groups.at("burst")->x, 12.5f);
    EXPECT_TRUE(library()->isParticleGroup("later"));
    EXPECT_EQ(library()->getParticleDataByNamePath("burst\\front\\core")->totalParticles, 150);
    EXPECT_EQ(library()->getVersion(), 103);
}

TEST_F(ParticleLibrary, LookUpsOfUnknownNamesAnswerNone) {
    ASSERT_TRUE(files.load(files.packed(sourceAt(106))));
    // Look-ups are strict about the kind of name: this is the path of a layer, not of an emitter,
    // and "front" below is a layer, not a group.
    EXPECT_EQ(library()->getParticleDataByNamePath("burst\\front"), nullptr);
    EXPECT_EQ(library()->createParticleGroupByName("element_move"), nullptr);
    EXPECT_FALSE(library()->isParticleGroup("front"));
    EXPECT_FALSE(library()->isPackedDataExist("nothing"));
    // An unknown name yields a reference to an empty record, not null, so isPackedDataExist is the
    // way to tell a missing entry from an empty one.
    const qz::PackedInfo& none = library()->getPackedData("nothing");
    EXPECT_TRUE(none.name.empty() && none.imageFile.empty() && none.frameRects.empty());
    EXPECT_EQ(&none, &library()->getPackedData("other")) << "one shared empty record";
}

// ---- refused files ----

size_t recordCount() {
    // Adds up all seven record maps, so a record of any kind left behind by a refused file changes
    // the total.
    const qz::ParticleLibrary& read = library()->getLibrary();
    return read.groups.size() + read.emitters.size() + read.paths.size() + read.zones.size() +
           read.packedTextures.size() + read.clipTextures.size() + read.dynamicTextures.size();
}

TEST_F(ParticleLibrary, EveryStrictPrefixIsRefusedAndLeavesTheLibraryAsItWas) {
    // The keeper gives the refusals something to disturb: one record and version 100. A reader
    // that stored records while still reading would raise the count as soon as a prefix held one
    // complete record.
    ASSERT_TRUE(files.load(files.packed(R"({"version": 100, "groups": [{"name": "keeper", "x": 0, "y": 0, "zOrder": 0}]})")));
    const Bytes full = files.packed(sourceAt(106));
    for (size_t size = 0; size < full.size(); ++size) {
        ASSERT_FALSE(files.load(Bytes(full.begin(), full.begin() + size))) << "prefix of " << size << " bytes";
        ASSERT_EQ(recordCount(), 1u) << "prefix of " << size << " bytes";
    }
    EXPECT_EQ(library()->getVersion(), 100);
    // The complete file still loads after all the refusals, so a refusal must not leave the
    // manager in a state that blocks later loads.
    EXPECT_TRUE(files.load(full));
}

TEST_F(ParticleLibrary, DamagedFilesAreRefusedWithTheirReason) {
    // Ten bytes: the version at 0, the group count at 2 and the emitter count at 6. The edits
    // below overwrite one count each, with 0x7F in the first byte and 0xFF in the other three.
    const Bytes empty100 = fwtest::ByteBuilder().u16(100).u32(0).u32(0).bytes;
    ASSERT_TRUE(files.load(empty100));
    struct Case {
        const char* what;
        Bytes bytes;
        std::string reason;
    };
    Bytes hugeGroups = empty100;
    hugeGroups[2] = 0x7F, hugeGroups[3] = hugeGroups[4] = hugeGroups[5] = 0xFF;
    Bytes hugeEmitters = empty100;
    hugeEmitters[6] = 0x7F, hugeEmitters[7] = hugeEmitters[8] = hugeEmitters[9] = 0xFF;
    // The byte in a reason is where the value that failed begins, not where the data ran out. The
    // string of claimed length 40 has only 3 bytes after its length and is reported at 2, the
    // start of that length.
    const Case cases[] = {
        {"empty file", {}, "missing or empty"},
        {"version 99", fwtest::ByteBuilder().u16(99).u32(0).u32(0).bytes, "unsupported version 99"},
        {"version 107", fwtest::ByteBuilder().u16(107).u32(0).u32(0).bytes, "unsupported version 107"},
        {"one byte", {0x00}, "truncated at byte 0"},
        {"group count beyond the bytes", hugeGroups, "truncated at byte 2"},
        {"emitter count beyond the bytes", hugeEmitters, "truncated at byte 6"},
        {"string longer than the file", fwtest::ByteBuilder().u16(105).u16(40).raw("abc").bytes, "truncated at byte 2"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the message found below was logged by this load and not by an
        // earlier one.
        eng::Log::clear();
        EXPECT_FALSE(files.load(c.bytes)) << c.what;
        EXPECT_EQ(library()->getRefusal(), c.reason) << c.what;
        EXPECT_TRUE(eng::Log::contains("ExtendParticleDataManager: refused " + files.lastPath() + ": " + c.reason))
            << c.what;
    }
    // A file that does not exist gives the same reason as an empty one, and the version is still
    // that of the file loaded at the start.
    EXPECT_FALSE(library()->initWithFile(files.dir() + "no-such-file.bin"));
    EXPECT_EQ(library()->getRefusal(), "missing or empty");
    EXPECT_EQ(library()->getVersion(), 100);
}

// Builds from the innermost node outwards: each round wraps the tree so far as the only child of a
// new node, so depth 32 takes 31 rounds. A depth of 1 or less gives a single node.
std::string treeOfDepth(int depth) {
    std::string node = R"({"name": "n", "x": 0, "y": 0, "zOrder": 0})";
    for (int i = 1; i < depth; ++i)
        node = R"({"name": "n", "x": 0, "y": 0, "zOrder": 0, "children": [)" + node + "]}";
    return R"({"version": 100, "groups": [{"name": "g", "x": 0, "y": 0, "zOrder": 0, "layers": [
        {"name": "l", "x": 0, "y": 0, "zOrder": 0, "emitters": [)" + node + "]}]}]}";
}

TEST_F(ParticleLibrary, EmitterTreesDeeperThan32AreRefused) {
    EXPECT_TRUE(files.load(files.packed(treeOfDepth(32)))) << library()->getRefusal();
    const Bytes deep = files.packed(treeOfDepth(33));
    EXPECT_FALSE(files.load(deep));
    // Version, group count, group head (name, dropped text, x, y, z), layer count, layer head,
    // then 32 nodes of name, x, y, z and child count before the 33rd level's count.
    const size_t head = 2 + 4 + (3 + 2 + 5 + 5 + 4) + 4 + (3 + 2 + 5 + 5 + 4);
    // 48 + 4 for the layer's emitter count + 32 * 21 - 4 = 720. Taking off the 4 steps back to the
    // start of the child count in the 32nd node, which is where the reader refuses.
    const size_t at = head + 4 + 32 * (3 + 5 + 5 + 4 + 4) - 4;
    EXPECT_EQ(library()->getRefusal(), "emitter tree deeper than 32 at byte " + std::to_string(at));
}

TEST_F(ParticleLibrary, DamagedCopiesAreRefusedOrLoadedNeverMore) {
    const Bytes full = files.packed(sourceAt(106));
    // The fixed seed gives the same 400 copies on every run, so a copy number in a failure message
    // can be reproduced.
    std::mt19937 random(20261228);
    for (int copy = 0; copy < 400; ++copy) {
        Bytes damaged = full;
        const int changes = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < changes; ++i) damaged[random() % damaged.size()] = static_cast<unsigned char>(random());
        // Every third copy is also cut short, possibly down to nothing, which mixes truncation
        // with the changed bytes.
        if (copy % 3 == 0) damaged.resize(random() % damaged.size());
        // A fresh manager for each copy keeps records accepted from one copy from occupying keys
        // in the next.
        ExtendParticleDataManager::destroyInstance();
        const bool loaded = files.load(damaged);
        // Some damage leaves a readable file, so either outcome is accepted; what must hold is
        // that success and an empty refusal text go together.
        EXPECT_EQ(loaded, library()->getRefusal().empty()) << "copy " << copy;
    }
}

}  // namespace

namespace {

// The samples beside play's placeholder groups (named as play asks for them, short and ending).
TEST(BundledParticles, TheSampleLibraryHoldsOneEffectOfEachKindBesidePlaysPlaceholders) {
    ExtendParticleDataManager* samples = ExtendParticleDataManager::getInstance();
    ASSERT_TRUE(samples->initWithFile("ParticleEx/particle.bin")) << samples->getRefusal();
    EXPECT_EQ(samples->getVersion(), 106);
    for (const char* asked : {"combo", "combo_02", "element_move"}) {
        ASSERT_TRUE(samples->isParticleGroup(asked)) << asked;
        const qz::ExtendParticleData* look = samples->getParticleDataByNamePath(std::string(asked) + "\\main\\look");
        ASSERT_NE(look, nullptr) << asked;
        // Groups with these names must come to an end unaided, so their emitter may not loop, has
        // to remove itself and may emit for at most 0.5.
        EXPECT_TRUE(!look->loop && look->autoRemoveOnFinish) << asked;
        EXPECT_LE(look->duration, 0.5f) << asked;
    }

    EXPECT_TRUE(samples->getParticleDataByNamePath("sample_glow\\main\\halo")->loop);
    const qz::ExtendParticleData* pop = samples->getParticleDataByNamePath("sample_pop\\main\\burst");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(!pop->loop && pop->autoRemoveOnFinish);
    // Records refer to each other by name only, so the death group here and the path, packed
    // texture and dynamic texture below are looked up to prove that each name resolves.
    EXPECT_TRUE(samples->isParticleGroup(pop->deathGroupName));
    ASSERT_EQ(pop->emitterEvents.size(), 1u);
    EXPECT_EQ(pop->emitterEvents[0].handlerType, ExtendParticleDataManager::SOUND_EVENT);

    const qz::ParticleGroupEditorData& trail = *samples->getLibrary().groups.at("sample_trail");
    EXPECT_EQ(samples->getPathData(trail.pathName).name, "sample_swoop");
    EXPECT_TRUE(samples->isPackedDataExist(samples->getParticleDataByNamePath("sample_trail\\main\\sparkle")->packedTextureName));
    EXPECT_EQ(samples->getLibrary().dynamicTextures.count(
                  samples->getParticleDataByNamePath("sample_trail\\main\\blink")->dynamicTextureName),
              1u);
}

}  // namespace
