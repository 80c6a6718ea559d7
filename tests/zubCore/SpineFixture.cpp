/*
 * Gives each test its own assets root in a temporary directory and fills it with one small
 * skeleton, its atlas page, an action table and a packed editor table. The singletons and the
 * atlas map are process-wide, so they are dropped both before the files are written and after the
 * test, which keeps one test's data from reaching the next. The form variant runs the same steps
 * first and then adds a scene, the generated art and the default creators.
 */
#include "tests/zubCore/SpineFixture.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/ui/MessageBox.h"
#include "tests/support/ProcessState.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/component/cache/SpineAnimationData.h"

namespace fwtest {

// The two regions lie side by side on the 64 x 64 page: "body" covers x 0 to 16 and "arm" x 16 to
// 48. Their sizes match the attachments in kHeroJson, so change both together.
const char* const kHeroAtlas = R"(
hero.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
pma: false
body
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
arm
  rotate: false
  xy: 16, 0
  size: 32, 8
  orig: 32, 8
  offset: 0, 0
  index: -1
)";

// "top" comes after "sword", the clip's end slot, and so is drawn unclipped. The still keys in
// "walk" and "idle" change no pose; they stretch the animations to 1 s and 2 s, where the last
// event of "walk" would end it at 0.6.
const char* const kHeroJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 10}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "clip", "bone": "root", "attachment": "clip"},
    {"name": "arm", "bone": "arm", "color": "ffffff80", "attachment": "arm"},
    {"name": "sword", "bone": "arm"},
    {"name": "top", "bone": "root"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 16, "height": 16}},
      "clip": {"clip": {"type": "clipping", "end": "sword", "vertices": [0, 0, 20, 0, 20, 20, 0, 20]}},
      "arm": {"arm": {"x": 16, "width": 32, "height": 8}}
    }},
    {"name": "gold", "attachments": {}}
  ],
  "events": {"hit": {"int": 1}, "step": {"audio": "sounds/step.ogg"}, "hush": {"audio": "sounds/step.ogg"}},
  "animations": {
    "swing": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0.5, "name": "hit"}]
    },
    "walk": {
      "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 0}]}},
      "events": [{"time": 0.2, "name": "step"}, {"time": 0.6, "name": "hush", "volume": 0}]
    },
    "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 0}]}}},
    "low": {"slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}]},
                      "clip": {"attachment": [{"time": 0, "name": "clip"}]}}},
    "high": {"slots": {"arm": {"color": [{"time": 0, "color": "ffffffff"}]},
                       "sword": {"attachment": [{"time": 0, "name": null}]}}}
  }
})";

void SpineAssets::SetUp() {
    dir = makeTempDir();
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->setAssetsRoot(dir);
    qz::EditorDataManager::destroyInstance();
    qz::SpineAnimationData::ATLAS_MAP.clear();
    eng::MessageBox::clear();
    eng::Log::clear();
    // 64 * 64 * 4 bytes of 255 make an opaque white page of the size the atlas declares.
    std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    eng::Image page;
    page.initWithRawData(pixels.data(), pixels.size(), 64, 64, false);
    // The directory has to exist before the page is saved into it.
    std::filesystem::create_directories(dir + "EFFECT");
    ASSERT_TRUE(page.saveToFile(dir + "EFFECT/hero.png"));
    writeSkeleton("hero");
    writeActionTable("hero");
    writeAnimationTable();
}

void SpineAssets::TearDown() {
    qz::EditorDataManager::destroyInstance();
    qz::SpineAnimationData::ATLAS_MAP.clear();
    eng::FileUtils::destroyInstance();
}

// The atlas text is the same under every name and still points at hero.png, so a copy shares
// hero's page and needs no picture.
void SpineAssets::writeSkeleton(const std::string& name, bool withAtlas) {
    writeText(dir + "EFFECT/" + name + ".json", kHeroJson);
    if (withAtlas) writeText(dir + "EFFECT/" + name + ".atlas", kHeroAtlas);
}

void SpineAssets::writeActionTable(const std::string& name) {
    ByteBuilder b;
    b.u16(1).text("unused block").u16(1).text("unused pair").u16(5);
    // The number of actions, which must match the rows below. "missing" names an animation that
    // kHeroJson does not have.
    b.u16(3);
    b.text("swing").u16(0).u16(0).u16(10).u16(20).u16(1).u16(2).u16(11).u16(22);
    b.text("idle").u16(5).u16(5).u16(6).u16(6).u16(0).u16(0).u16(30).u16(40);
    b.text("missing").u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    writeFile(dir + "ANIMATION/" + name + ".sp", b.bytes);
}

void SpineAssets::writeAnimationTable() {
    packAnimationTable({"hero", "nobody"});
}

// Editor table 0 alone, packed as the build packs the editor tables.
void SpineAssets::packAnimationTable(const std::vector<std::string>& files) {
    std::string rows;
    // For {"hero", "nobody"} this gives ["hero"], ["nobody"], one column per row. Names go in
    // unescaped, so they must not contain quotes or backslashes.
    for (const std::string& file : files) rows += (rows.empty() ? "[\"" : ", [\"") + file + "\"]";
    writeText(dir + "gamedata.json",
              R"({"tables": [{"number": 0, "name": "animation files", "columns": 1, "rows": [)" + rows + "]}]}");
    ASSERT_EQ(runPacker("gamedata", dir + "gamedata.json", dir + "gamedata.bin"), 0);
    // By its full path: the generated tables are searched before the assets root.
    ASSERT_TRUE(qz::EditorDataManager::getInstance()->initGameDataWithFile(dir + "gamedata.bin"));
}

void SpineFormAssets::SetUp() {
    // The base has to run first: it destroys the FileUtils instance, and a search path added
    // earlier would go with it.
    SpineAssets::SetUp();
    scene = m3test::startFreshScene();
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
    qz::registerUIDefaultCreater();
}

}  // namespace fwtest
