/*
 * Sets up the stage the HUD cases stand on and gives them the means to step time, count played
 * sounds and add a missing goal picture. Set-up starts a fresh scene, then loads the layouts, the
 * game actions and the sprite sheet into shared managers, and stops at the first load that fails.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/support/ProcessState.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace m3test {

// The level screen's bundled layouts, game actions and HUD sheet on a fresh scene.
class HudStage : public ::testing::Test {
protected:
    void SetUp() override {
        scene = startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
        // A fatal failure in `SetUp` makes GoogleTest skip the case's body, so no case runs on
        // half-loaded layouts.
        ASSERT_TRUE(qz::UIManager::getInstance()->initUIDataWithFile("UI/forms.json"));
        qz::UIManager::getInstance()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/battleui.plist"));
    }

    // Time moves only through this call. The cases reckon 60 frames to a second.
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    static int soundsOf(const std::string& path) {
        int n = 0;
        // Counts plays in the recorded calls by exact path. A case that has already caused sounds
        // should compare with an earlier count.
        for (const auto& call : eng::AudioEngine::callsNamed("play"))
            if (call.path == path) ++n;
        return n;
    }
    // A picture for a goal key the bundled sheet lacks.
    static void addPicture(const std::string& key) {
        // Borrows the texture and rectangle of a picture the sheet does have, so the new key looks
        // the same and differs only in its frame name.
        eng::SpriteFrame* any = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("targets/10000.png");
        ASSERT_NE(any, nullptr);
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(any->getTexture(), any->getRect()), "targets/" + key + ".png");
    }

    eng::Scene* scene = nullptr;
};

}  // namespace m3test
