/*
 * Writes binary scene files and JSON scene lists into a temporary folder and reads them back
 * through the scene managers, including cut-off, missing and malformed input. The builder helpers
 * write a header and then object records, in the order the reader takes them. Two further tests
 * work in memory: one on the bounds of the object table, one on how game objects leave the scene.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/GameObject.h"
#include "zubCore/GameObjectManager.h"
#include "zubCore/SceneCommonDataManager.h"
#include "zubCore/SceneDataManager.h"

namespace {

using fwtest::ByteBuilder;
using qz::SceneDataManager;

// An object record with the given values and final byte.
void object(ByteBuilder& b, const std::vector<int>& values, int last) {
    b.text("name").text("class").text("res").u16(1).u16(static_cast<unsigned>(values.size()));
    // Negative values are stored as 16-bit two's complement: -300 becomes 0xFED4, which the reader
    // must turn back into -300. The final byte works alike, with -5 stored as 0xFB.
    for (int v : values) b.u16(static_cast<unsigned>(v & 0xFFFF));
    b.u8(static_cast<unsigned>(last & 0xFF));
}

// `objects` is only the count written into the header. The caller appends the records, and may
// append fewer to imitate a cut-off file.
ByteBuilder sceneHeader(unsigned objects) {
    ByteBuilder b;
    b.text("scene").u32(77).text("a").text("b").text("c");
    b.u16(2);
    for (int i = 0; i < 2; ++i) b.u16(5).u8(1).u8(2).text("first list");
    b.u16(objects);
    return b;
}

class SceneObjects : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fwtest::makeTempDir();
        // The singletons are dropped first, so no root folder or scene list from an earlier test
        // is carried over.
        eng::FileUtils::destroyInstance();
        eng::FileUtils::getInstance()->setAssetsRoot(dir);
        qz::SceneCommonDataManager::destroyInstance();
        // Index 0 is "map" and index 1 is "level"; the tests load scenes by these indexes.
        fwtest::writeText(dir + "Scene/scene.config", R"(["map", "level"])");
        ASSERT_TRUE(qz::SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config"));
        // Cleared last, so a log check sees only what the test itself caused.
        eng::Log::clear();
    }
    void TearDown() override {
        qz::SceneCommonDataManager::destroyInstance();
        SceneDataManager::destroyInstance();
        eng::FileUtils::destroyInstance();
    }
    std::string dir;
};

TEST_F(SceneObjects, EachObjectGivesItsFinalByteAndValue13) {
    ByteBuilder b = sceneHeader(3);
    std::vector<int> fourteen(14, 0);
    // Index 13 is the fourteenth value. The second object has just thirteen values and the third
    // has none, so both report -1 in its place.
    fourteen[13] = -300;
    object(b, fourteen, -5);
    object(b, std::vector<int>(13, 9), 4);
    object(b, {}, 0);
    fwtest::writeFile(dir + "Scene/level.sc", b.bytes);
    const auto objects = SceneDataManager::getInstance()->loadSceneObjectInfo(1);
    EXPECT_EQ(objects, (std::vector<SceneDataManager::ObjectInfo>{{-5, -300}, {4, -1}, {0, -1}}));
}

TEST_F(SceneObjects, AnIndexOutsideTheListReadsTheEmptyName) {
    ByteBuilder b = sceneHeader(1);
    object(b, std::vector<int>(20, 1), 8);
    // An index of 5 or -1 yields an empty scene name, which leaves just the extension as the file
    // name.
    fwtest::writeFile(dir + "Scene/.sc", b.bytes);
    EXPECT_EQ(SceneDataManager::getInstance()->loadSceneObjectInfo(5).size(), 1u);
    EXPECT_EQ(SceneDataManager::getInstance()->loadSceneObjectInfo(-1).size(), 1u);
}

TEST_F(SceneObjects, TruncatedOrMissingFilesGiveNoObjects) {
    // The header promises two objects but one follows. The complete one is not returned either: a
    // cut-off file gives an empty list.
    ByteBuilder b = sceneHeader(2);
    object(b, std::vector<int>(14, 1), 8);
    fwtest::writeFile(dir + "Scene/map.sc", b.bytes);
    EXPECT_TRUE(SceneDataManager::getInstance()->loadSceneObjectInfo(0).empty());
    EXPECT_TRUE(eng::Log::contains("Scene/map.sc"));
    // "level" is in the scene list, but no file was written for it.
    EXPECT_TRUE(SceneDataManager::getInstance()->loadSceneObjectInfo(1).empty());
}

TEST_F(SceneObjects, TheSceneListReadsAJsonArrayOfNamesAndRefusesAnythingElse) {
    const struct {
        const char* text;  // nullptr: no file
        bool read;
        std::vector<std::string> names;
    } cases[] = {
        {R"(["cover", "map", "level"])", true, {"cover", "map", "level"}},
        {"[]", true, {}},
        {nullptr, false, {}},
        {"not json", false, {}},
        {R"({"scenes": ["map"]})", false, {}},
        {R"(["map", 3])", false, {}},
        {R"(["map", ""])", false, {}},
    };
    for (const auto& c : cases) {
        // A new instance for each case, so names read in one case cannot show up in the next.
        qz::SceneCommonDataManager::destroyInstance();
        const std::string path = dir + "Scene/list.config";
        // Removes the previous case's file, so that the case without text really finds none.
        std::remove(path.c_str());
        if (c.text) fwtest::writeText(path, c.text);
        qz::SceneCommonDataManager* scenes = qz::SceneCommonDataManager::getInstance();
        const bool read = scenes->initWithFile("Scene/list.config");
        EXPECT_EQ(read, c.read) << (c.text ? c.text : "missing");
        std::vector<std::string> names;
        for (int i = 0; i < scenes->getSceneCount(); ++i) names.push_back(scenes->getSceneName(i));
        // A refused list must leave no names behind, not even the valid "map" ahead of the bad
        // entry.
        EXPECT_EQ(names, c.names) << (c.text ? c.text : "missing");
    }
}

TEST(SceneObjectBaseInfo, StoresInsideTheTableOnly) {
    SceneDataManager::destroyInstance();
    SceneDataManager* scene = SceneDataManager::getInstance();
    scene->resizeObjectBaseInfo(2, 3);
    scene->setObjectBaseInfo(1, 2, 42);
    // The table has 2 rows of 3, so row 2 is just past the end. The store is ignored, and reading
    // that place gives 0, not 7.
    scene->setObjectBaseInfo(2, 0, 7);
    scene->setObjectBaseInfo(-1, 0, 7);
    EXPECT_EQ(scene->getObjectBaseInfo(1, 2), 42);
    EXPECT_EQ(scene->getObjectBaseInfo(2, 0), 0);
    SceneDataManager::destroyInstance();
}

TEST(GameObjects, NegativeActorsLeaveTheSceneNextFrameOthersStay) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    qz::GameObjectManager::destroyInstance();
    qz::GameObjectManager* manager = qz::GameObjectManager::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    qz::GameObject* transient = qz::GameObject::create(-1);
    qz::GameObject* actor = qz::GameObject::create(3);
    scene->addChild(transient);
    scene->addChild(actor);
    manager->addGameObject(transient);
    manager->addGameObject(actor);
    // Keeps the object alive after the scene lets go of it, so the checks after the loop read a
    // valid object; the release at the end balances it.
    transient->retain();

    manager->removeGameObject(transient);
    manager->removeGameObject(actor);
    // Both objects leave the manager's bookkeeping at once. Only the scene graph waits.
    EXPECT_FALSE(manager->hasGameObject(transient));
    EXPECT_FALSE(manager->isActiveObject(actor));
    EXPECT_EQ(transient->getParent(), scene) << "removal waits for the game-thread queue";
    // One loop runs the queued removal. The object created with -1 is detached and hidden, while
    // the one created with 3 keeps its parent and stays visible.
    director->mainLoop();
    EXPECT_EQ(transient->getParent(), nullptr);
    EXPECT_FALSE(transient->isVisible());
    EXPECT_EQ(actor->getParent(), scene);
    EXPECT_TRUE(actor->isVisible());
    transient->release();
    qz::GameObjectManager::destroyInstance();
    director->reset();
}

}  // namespace
