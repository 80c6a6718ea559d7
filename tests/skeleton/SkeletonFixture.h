#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "tests/support/TextEdit.h"

namespace skeltest {

// A flat white page under the path's key, so atlases load without image files.
eng::Texture2D* flatPage(const std::string& path);

// The atlas of the hand-written skeleton: one page, regions "arm" and "body".
extern const char* const kAtlasText;
// A hand-written skeleton: root > arm, slots body, arm, clip; events "hit" and "step" (with audio);
// animations "swing" (arm turns 0 to 90 over 1 s, "hit" at 0.505 s), "fade", "order", "kept".
extern const char* const kSkeletonJson;

std::unique_ptr<skel::Atlas> loadAtlas(const std::string& text = kAtlasText);
std::unique_ptr<skel::SkeletonData> readSkeleton(const skel::Atlas* atlas, const std::string& json = kSkeletonJson);

using testsupport::replaced;

// Loads the hand-written atlas and skeleton.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override;
    std::unique_ptr<skel::Atlas> atlas;
    std::unique_ptr<skel::SkeletonData> data;
};

}  // namespace skeltest
