/*
 * Supplies the skeleton tests with an atlas and a skeleton kept as text, so they need no image or
 * data files. SetUp parses the atlas first, with flatPage handing over a blank page texture, and
 * then reads the skeleton against that atlas, because its attachments name atlas regions. Both
 * loaders can also be called alone with altered text.
 */
#include "tests/skeleton/SkeletonFixture.h"

#include <vector>

#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "skeleton/SkeletonJson.h"

namespace skeltest {

eng::Texture2D* flatPage(const std::string& path) {
    auto* cache = eng::Director::getInstance()->getTextureCache();
    // A page already cached under this path is reused, so loading the atlas again adds no second
    // texture.
    if (auto* texture = cache->getTextureForKey(path)) return texture;
    // Four bytes for each of 64 x 64 pixels, matching the page size in kAtlasText; 255 throughout
    // gives opaque white.
    std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    auto* image = new eng::Image();
    image->initWithRawData(pixels.data(), pixels.size(), 64, 64, true);
    auto* texture = cache->addImage(image, path);
    image->release();
    return texture;
}

const char* const kAtlasText = R"(
fixture.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
pma: true
arm
  rotate: false
  xy: 0, 0
  size: 32, 8
  orig: 32, 8
  offset: 0, 0
  index: -1
body
  rotate: true
  xy: 32, 0
  size: 16, 32
  orig: 16, 32
  offset: 0, 0
  index: -1
)";

// Tests edit this text by matching exact fragments, spacing included, and check indexes that
// follow from its order: bones root 0, arm 1, cape 2, and slots body 0, clip 1, arm 2.
const char* const kSkeletonJson = R"({
  "skeleton": {"hash": "ignored"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0},
    {"name": "cape", "parent": "root", "skin": true}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "clip", "bone": "root", "attachment": "clip"},
    {"name": "arm", "bone": "arm", "color": "ff000080", "attachment": "arm", "blend": "additive"}
  ],
  "ik": [{"name": "reach"}],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"width": 16, "height": 32}},
      "clip": {"clip": {"type": "clipping", "end": "arm", "vertices": [0, 0, 20, 0, 20, 20, 0, 20]}},
      "arm": {"arm": {"x": 16, "width": 32, "height": 8}, "mesh": {"type": "mesh"}}
    }},
    {"name": "caped", "bones": ["cape"], "attachments": {}}
  ],
  "events": {"hit": {"int": 3}, "step": {"audio": "sounds/step.ogg", "volume": 0.5}},
  "animations": {
    "swing": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0.505, "name": "hit"}]
    },
    "hold": {
      "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 2, "x": 10, "y": 0}]}},
      "slots": {"arm": {"attachment": [{"time": 1, "name": null}]}}
    },
    "fade": {"slots": {"arm": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}},
    "order": {"drawOrder": [{"time": 0, "offsets": [{"slot": "arm", "offset": -2}]}]},
    "kept": {"deform": {"default": {"arm": {"mesh": [{"time": 0}, {"time": 3}]}}}, "ik": {"reach": [{"time": 1.5}]}}
  }
})";

std::unique_ptr<skel::Atlas> loadAtlas(const std::string& text) {
    return skel::Atlas::createFromText(text, "fixtures/", "fixture.atlas", flatPage);
}

std::unique_ptr<skel::SkeletonData> readSkeleton(const skel::Atlas* atlas, const std::string& json) {
    // The reader ends with this call and its error text with it, so a test that needs getError
    // makes its own reader.
    skel::SkeletonJson reader(atlas);
    return reader.readSkeletonData(json, "fixture.json");
}

void SkeletonTest::SetUp() {
    atlas = loadAtlas();
    // A fatal failure here keeps the test body from running, so tests may use atlas and data
    // without checking them.
    ASSERT_NE(atlas, nullptr);
    data = readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
}

}  // namespace skeltest
