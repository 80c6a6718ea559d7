/*
 * Follows game actions from their source to a running node: JSON packed by qzpack, or bytes
 * written by hand, is loaded by the manager, whose records hold indexes into shared value pools
 * rather than the values themselves. Building a record turns it into an engine action, which is
 * kept as a prototype and copied for each run. The tests check the pools, the init data applied
 * before an action, tags, invalid ids and files that must be refused. The manager is a singleton,
 * so a load replaces what the previous one left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/MoveBy.h"
#include "engine/base/Log.h"
#include "tests/zubCore/GameActionFixtures.h"

namespace fwtest {
namespace {

// Numbered as the factories are: 0 a sequence, 5 a move by (duration, point); type 2 lists a
// parameter of every kind in turn and is only read, never built.
const char* const kTypes = R"([
    {"name": "Sequence", "elements": []},
    {"name": "Spawn", "elements": []},
    {"name": "Kinds", "elements": [1, 2, 3, 4, 5, 6, 7]},
    {"name": "Repeat", "elements": [1]},
    {"name": "MoveTo", "elements": [3, 4]},
    {"name": "MoveBy", "elements": [3, 4]}])";

TEST_F(GameActionTest, ValuesReadBackInTheirKindsAndEqualValuesShareAnIndex) {
    // Seven parameters, one per kind: two integers, a float, two points, a vector and a string.
    // The second record differs only in its second integer and its second point.
    ASSERT_TRUE(pack(kTypes, R"([
        {"action": {"type": 2, "params": [7, 7, 1.5, [3, 4], [2.5, -1], [1, 2, 3], "word"]}},
        {"action": {"type": 2, "params": [7, -2, 1.5, [3, 4], [3, 4], [1, 2, 3], "word"]}}])"));
    const auto& actions = manager()->getGameActions();
    ASSERT_EQ(actions.size(), 2u);
    const auto& first = actions[0].action.parameters;
    const auto& second = actions[1].action.parameters;
    ASSERT_EQ(first.size(), 7u);
    // Parameters are pool indexes, so comparing them shows sharing, while the value itself comes
    // from the lookup.
    EXPECT_EQ(first[0], first[1]) << "kinds 1 and 2 share the integer pool";
    EXPECT_EQ(second[0], first[0]) << "in another game action too";
    EXPECT_EQ(manager()->getIntDataByFindIndex(first[0]), 7);
    EXPECT_EQ(manager()->getIntDataByFindIndex(second[1]), -2);
    // The four integers 7, 7, 7 and -2 leave two entries.
    EXPECT_EQ(manager()->getIntPoolSize(), 2u);
    EXPECT_FLOAT_EQ(manager()->getFloatDataByFindIndex(first[2]), 1.5f);
    EXPECT_EQ(manager()->getVec2DataByFindIndex(first[3]), eng::Vec2(3, 4));
    EXPECT_EQ(manager()->getVec2DataByFindIndex(first[4]), eng::Vec2(2.5f, -1.0f));
    EXPECT_EQ(second[4], first[3]) << "a kind 5 point equal to a kind 4 one shares its index";
    // Of the four points, (3, 4) occurs three times and (2.5, -1) once, which leaves two entries.
    EXPECT_EQ(manager()->getVec2PoolSize(), 2u);
    EXPECT_EQ(manager()->getVec3DataByFindIndex(first[5]), eng::Vec3(1, 2, 3));
    EXPECT_EQ(manager()->getStringDataByFindIndex(first[6]), "word");
    EXPECT_EQ(second[6], first[6]);
    // Lookups past a pool give its default and add nothing.
    EXPECT_EQ(manager()->getIntDataByFindIndex(99), 0);
    EXPECT_EQ(manager()->getStringDataByFindIndex(-1), "");
    EXPECT_EQ(manager()->getIntPoolSize(), 2u);
}

TEST_F(GameActionTest, ANegativeTypeEndsItsRecordAndExtraParametersHoldIndexZero) {
    ASSERT_TRUE(pack(kTypes, R"([
        {"action": {"type": 0, "children": [{"type": -1}, {"type": 5, "params": [0.5, [9, 9], null, null]}]}}])"));
    const qz::ActionData& record = manager()->getGameActions()[0].action;
    // A record of type -1 has neither parameters nor children after its type. Reading on for them
    // would eat into the next record, so the intact move behind it shows that the reader stopped
    // in the right place.
    ASSERT_EQ(record.children.size(), 2u);
    EXPECT_EQ(record.children[0].type, -1);
    EXPECT_TRUE(record.children[0].parameters.empty());
    const qz::ActionData& move = record.children[1];
    EXPECT_EQ(move.type, 5);
    ASSERT_EQ(move.parameters.size(), 4u);
    EXPECT_EQ(manager()->getVec2DataByFindIndex(move.parameters[1]), eng::Vec2(9, 9));
    // Type 5 lists two elements, so the two nulls have no kind to be read as and stay at index 0.
    EXPECT_EQ(move.parameters[2], 0);
    EXPECT_EQ(move.parameters[3], 0);
}

TEST_F(GameActionTest, InitDataIsAppliedAtEveryRun) {
    // The first game action has init data and no action, the second an action and no init data.
    ASSERT_TRUE(pack(kTypes, R"([
        {"init": {"offset": [10, 0], "scale": [1.5, 0.5], "rotation": [0, 0, 30], "colour": [255, 0, 0, 128]}},
        {"action": {"type": 5, "params": [0.0, [1, 1]]}}])"));
    node->setPosition(eng::Vec2(5, 5));
    manager()->runActionByNode(node, 0, -1);
    // The offset is added to the current position, 5 + 10 = 15, so a second run gives 25. Scale,
    // rotation and colour are set outright, and the fourth colour number becomes the opacity.
    EXPECT_EQ(node->getPosition(), eng::Vec2(15, 5));
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(node->getRotation3D().z, 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "a game action without a record only applies its init";
    manager()->runActionByNode(node, 0, -1);
    EXPECT_EQ(node->getPosition(), eng::Vec2(25, 5));

    EXPECT_FALSE(manager()->setInitDataTo(node, 1)) << "no init data";
    EXPECT_FALSE(manager()->setInitDataTo(nullptr, 0));
    // Only ids 0 and 1 exist, so 2 is past the end.
    EXPECT_FALSE(manager()->setInitDataTo(node, 2));
    // An unknown id and a null node are both ignored, and the position below stays as it was.
    manager()->runActionByNode(node, 7, -1);
    manager()->runActionByNode(nullptr, 1, -1);
    EXPECT_EQ(node->getPosition(), eng::Vec2(25, 5));
}

TEST_F(GameActionTest, TwoRunsGetIndependentCopiesOfOnePrototype) {
    ASSERT_TRUE(pack(kTypes, R"([{"action": {"type": 5, "params": [1.0, [60, 0]]}}])"));
    int builds = 0;
    // Takes the place of the factory that SetUp registered for type 5, so that each build can be
    // counted.
    manager()->registActionCreaterFunc(5, [this, &builds](const qz::ActionData& record, const qz::QuarvActionDataManager::Children&)
                                              -> eng::FiniteTimeAction* {
        ++builds;
        return eng::MoveBy::create(manager()->getFloatDataByFindIndex(record.parameters[0]),
                                   manager()->getVec2DataByFindIndex(record.parameters[1]));
    });
    eng::Node* other = eng::Node::create();
    scene->addChild(other);
    manager()->runActionByNode(node, 0, -1);
    frames(30);
    manager()->runActionByNode(other, 0, 5);
    EXPECT_EQ(builds, 1) << "the second use copies the cached prototype";
    EXPECT_NE(other->getActionByTag(5), nullptr);
    // The move covers 60 units in 60 frames. The first node has had 61 frames and is done; the
    // other started 30 frames later and stands near 30, with a tolerance of about one and a half
    // frames.
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 60.0f, 0.01f);
    EXPECT_NEAR(other->getPositionX(), 30.0f, 1.5f) << "its own copy, half-way";
    // The second run was tagged 5. That tag belongs to its copy and must not stick to the cached
    // prototype, or later runs would inherit it.
    EXPECT_EQ(manager()->getGameActionBy(0)->getTag(), eng::Action::INVALID_TAG);
}

TEST_F(GameActionTest, ATagOfMinusOneLeavesTheActionsTagAlone) {
    ASSERT_TRUE(pack(kTypes, R"([{"action": {"type": 5, "params": [1.0, [60, 0]]}}])"));
    auto tagged = [](eng::FiniteTimeAction* action) {
        action->setTag(77);
        return action;
    };
    // The callback sees the action before the tag argument is applied. With -1 its tag 77 stays;
    // with 0, which is a tag like any other, 77 is overwritten.
    manager()->runActionByNodeBy(node, 0, tagged, -1);
    EXPECT_NE(node->getActionByTag(77), nullptr);
    manager()->runActionByNodeBy(node, 0, tagged, 0);
    EXPECT_NE(node->getActionByTag(0), nullptr);
}

TEST_F(GameActionTest, AnInvalidIdIsLoggedAndBuildsNothing) {
    ASSERT_TRUE(pack(kTypes, R"([{"action": {"type": 5, "params": [1.0, [60, 0]]}}])"));
    // A default-constructed id is the invalid one and is logged. Id 1 below is well formed but
    // past the single game action, and gives null as well.
    EXPECT_EQ(manager()->getGameActionBy(qz::GameActionID()), nullptr);
    EXPECT_TRUE(eng::Log::contains("InvalidValue Used"));
    EXPECT_NE(manager()->getGameActionBy(qz::GameActionID(0)), nullptr);
    EXPECT_EQ(manager()->getGameActionBy(1), nullptr);
}

// A record of type 70 in a table of two types: it has no entry, so it reads no parameters, and
// no creator, so it builds nothing; the game action after it still reads.
TEST_F(GameActionTest, ARecordOfATypeOutsideTheTableReadsNoParameters) {
    ByteBuilder b;
    // A type entry is its name, its element count and one kind per element: "Sequence" has none,
    // "FadeIn" has one of kind 3.
    b.u16(2).text("Sequence").u16(0).text("FadeIn").u16(1).u16(3);
    b.u16(2);
    // The record claims two parameters but no value bytes follow, since without a table entry
    // there are no kinds to read. Any values written here would shift everything after them.
    b.u8(0).u16(1).u16(70).u16(2).u16(0);                    // type 70, two parameters, no child
    // Floats are stored in hundredths, so 150 reads back as 1.5.
    b.u8(0).u16(1).u16(1).u16(1).u32(150).u16(0);            // type 1, 1.5
    ASSERT_TRUE(loadBytes(b.bytes));
    ASSERT_EQ(manager()->getGameActions().size(), 2u);
    EXPECT_EQ(manager()->getGameActions()[0].action.parameters, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(manager()->getGameActionBy(0), nullptr) << "no creator for the type";
    EXPECT_FLOAT_EQ(manager()->getFloatDataByFindIndex(manager()->getGameActions()[1].action.parameters[0]), 1.5f);
}

// Builds a file with one game action that is a chain of records, each the only child of the one
// before. For depth 3 the child counts are 1, 1, 0.
Bytes deepFile(int depth) {
    ByteBuilder b;
    b.u16(1).text("Sequence").u16(0).u16(1).u8(0).u16(1);
    for (int i = 0; i < depth; ++i) b.u16(0).u16(0).u16(i + 1 < depth ? 1 : 0);
    return b.bytes;
}

// One row of the table below: a label for failures, the file's content and a piece of the message
// it must log.
struct DamagedFile {
    const char* what;
    Bytes bytes;
    const char* logged;
};

// Each damaged file is refused whole: nothing of it is kept and no game action builds.
TEST_F(GameActionTest, DamagedFilesAreRefusedWhole) {
    ByteBuilder good;
    good.u16(1).text("FadeIn").u16(1).u16(3).u16(2);
    good.u8(0).u16(1).u16(0).u16(1).u32(100).u16(0);
    good.u8(0).u16(1).u16(0).u16(1).u32(200).u16(0);
    ASSERT_TRUE(loadBytes(good.bytes));
    // Cuts off the last child count and one byte of the 32-bit value before it, so the file stops
    // in the middle of a parameter.
    Bytes truncated(good.bytes.begin(), good.bytes.end() - 3);
    ByteBuilder hugeTypes;
    hugeTypes.u16(30000).text("FadeIn").u16(0);
    ByteBuilder hugeChildren = good;
    // Drops the final child count, two bytes, and writes a far larger one in its place.
    hugeChildren.bytes.resize(hugeChildren.bytes.size() - 2);
    hugeChildren.u16(20000);
    const DamagedFile rows[] = {
        {"empty", {}, "LoadFile :"},
        {"truncated inside a record", truncated, "the file ends inside a record"},
        {"a type count past the file", hugeTypes.bytes, "type count 30000 is more than the file holds"},
        {"a child count past the file", hugeChildren.bytes, "child count 20000 is more than the file holds"},
        {"nested too deep", deepFile(qz::QuarvActionDataManager::MAX_DEPTH + 1), "records nested deeper than 64"},
    };
    for (const DamagedFile& row : rows) {
        // Without this, a message from an earlier row could satisfy the checks of this one.
        eng::Log::clear();
        // Loads the good file again first, so the empty lists below show that a refused load also
        // discards what was there before.
        ASSERT_TRUE(loadBytes(good.bytes));
        EXPECT_FALSE(loadBytes(row.bytes)) << row.what;
        EXPECT_TRUE(manager()->getGameActions().empty()) << row.what;
        EXPECT_TRUE(manager()->getTypeTable().empty()) << row.what;
        EXPECT_EQ(manager()->getGameActionBy(0), nullptr) << row.what;
        EXPECT_TRUE(eng::Log::contains("LoadFile :" + dir + "gameaction.bin Failed!")) << row.what;
        EXPECT_TRUE(eng::Log::contains(row.logged)) << row.what;
    }
    // 64 nested records are accepted and 65 are refused.
    EXPECT_TRUE(loadBytes(deepFile(qz::QuarvActionDataManager::MAX_DEPTH))) << "the bound itself reads";
    EXPECT_FALSE(manager()->initWithFile(dir + "missing.bin"));
}

TEST_F(GameActionTest, ThePackerRefusesWhatTheFormatCannotHold) {
    // In order: a type the table lacks, a value beyond the type's elements, an unknown element
    // kind, an integer too large for kind 2, an init with nothing but a zero offset, a repeated
    // number and a negative one.
    const char* const sources[] = {
        R"({"types": [], "gameActions": [{"action": {"type": 0}}]})",
        R"({"types": [{"name": "A", "elements": [3]}], "gameActions": [{"action": {"type": 0, "params": [1.5, 2]}}]})",
        R"({"types": [{"name": "A", "elements": [8]}], "gameActions": []})",
        R"({"types": [{"name": "A", "elements": [2]}], "gameActions": [{"action": {"type": 0, "params": [40000]}}]})",
        R"({"types": [{"name": "A", "elements": []}], "gameActions": [{"init": {"offset": [0, 0]}}]})",
        // Numbers only rise.
        R"({"types": [{"name": "A", "elements": []}], "gameActions": [{"at": 3}, {"at": 3}]})",
        R"({"types": [{"name": "A", "elements": []}], "gameActions": [{"at": -1}]})",
    };
    for (const char* source : sources) {
        writeText(dir + "source.json", source);
        EXPECT_EQ(runPacker("gameaction", dir + "source.json", dir + "out.bin"), 1) << source;
    }
}

TEST_F(GameActionTest, TheBundledTableListsEveryType) {
    ASSERT_TRUE(manager()->initWithFile(std::string(M3_GENERATED_ASSETS) + "/gameaction.bin"));
    EXPECT_EQ(manager()->getTypeTable().size(), 64u);
    EXPECT_EQ(manager()->getTypeTable()[58].elements, (std::vector<int16_t>{1, 7, 7, 1}));
    // The level screen's: the pause button's 22 and the retreat hint's 620.
    ASSERT_GT(manager()->getGameActions().size(), 620u);
    EXPECT_EQ(manager()->getGameActions()[22].action.type, 49);
    EXPECT_EQ(manager()->getGameActions()[21].action.type, -1);
    // Each remaining game action in the bundled file must build, which needs the factories that
    // SetUp registered.
    for (size_t i = 0; i < manager()->getGameActions().size(); ++i) {
        const int type = manager()->getGameActions()[i].action.type;
        if (type == 47 || type == -1) continue;  // builds nothing yet; a number the table skips
        EXPECT_NE(manager()->getGameActionBy(static_cast<int>(i)), nullptr) << "game action " << i;
    }
}

}  // namespace
}  // namespace fwtest
