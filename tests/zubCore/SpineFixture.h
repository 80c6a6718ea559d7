#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TextEdit.h"
#include "tests/zubCore/TestFiles.h"

namespace eng {
class Scene;
}

namespace fwtest {

// The skeleton "hero" as the app's assets would hold it, in a fresh assets root:
//   bones  root > arm (x 10, rotation 10)
//   slots  0 body, 1 clip (clipping up to slot 3), 2 arm (alpha 0.5), 3 sword, 4 top
//   events "hit"; "step" and "hush" with the sound "sounds/step.ogg" (hush at volume 0)
//   animations "swing" (arm 0 -> 90 over 1 s, "hit" at 0.5), "walk" ("step" at 0.2, "hush" at 0.6,
//   1 s), "idle" (2 s), "low" (slots 0..1) and "high" (slots 2..3)
//   action table ANIMATION/hero.sp: 0 "swing", 1 "idle", 2 "missing"
// and editor table 0 naming the animation files: row 0 "hero", row 1 "nobody".
extern const char* const kHeroJson;
extern const char* const kHeroAtlas;

using testsupport::replaced;

class SpineAssets : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes hero's files under another skeleton name (no atlas of its own when withAtlas is false).
    void writeSkeleton(const std::string& name, bool withAtlas = true);
    void writeActionTable(const std::string& name);
    void writeAnimationTable();
    // Editor table 0 with these files, row by row.
    void packAnimationTable(const std::vector<std::string>& files);
    std::string dir;
};

// The same assets for forms on a running scene: the game's design size 720 x 1280, the default
// creators and the generated placeholder art.
class SpineFormAssets : public SpineAssets {
protected:
    void SetUp() override;
    eng::Scene* scene = nullptr;
};

}  // namespace fwtest
