#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PreloadScene.h"
#include "app/RuntimeConfigManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "java/JavaSide.h"
#include "os/Seam.h"
#include "tests/support/ProcessState.h"
#include "zubCore/GameStateManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"

namespace m3test {

// The bundled content loaded as a launch loads it (the loader's steps run on a preload scene that
// is not on stage), on a fresh scene, with the clock frozen at noon UTC on 1 March 2024.
class AppStage : public ::testing::Test {
protected:
    static constexpr int64_t NOON_1_MARCH_2024 = 1709294400;
    static constexpr int LEAF_FRAMES = 60;  // each leaf animation lasts a second

    void SetUp() override {
        startFreshScene();
        sys::Seam::fixTimeZone(0);
        sys::Seam::freezeClock(NOON_1_MARCH_2024 * 1000000);
        jvm::JavaSide::get()->clearCalls();
    }
    void TearDown() override {
        if (preload) preload->release();
        preload = nullptr;
    }

    // The loader's steps 1 to last, in order; false when one stopped it.
    bool load(int last = 10) {
        if (!preload) {
            preload = zub::PreloadScene::create();
            preload->retain();
            preload->setLoadingStep(1);
        }
        while (preload->getLoadingStep() <= last && !preload->hasFailed()) preload->loadStep(0);
        return !preload->hasFailed();
    }
    // A scene of that state built and running, as after its switch.
    void enter(int state) {
        ASSERT_TRUE(qz::GameStateManager::getInstance()->setGameState(state, false));
        frames(1);
    }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    static eng::Scene* scene() { return eng::Director::getInstance()->getRunningScene(); }
    static qz::UIManager* ui() { return qz::UIManager::getInstance(); }
    static zub::RuntimeConfigManager* switcher() { return zub::RuntimeConfigManager::getInstance(); }
    // The leaf skeletons on the running scene.
    static std::vector<qz::Spine*> leaves() {
        std::vector<qz::Spine*> found;
        if (!scene()) return found;
        for (eng::Node* child : scene()->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child); spine && child->getLocalZOrder() == zub::RuntimeConfigManager::LEAVES_Z)
                found.push_back(spine);
        return found;
    }
    static std::string leafPlaying() {
        const auto found = leaves();
        return found.empty() ? std::string() : found.back()->getCurrentAnimationName();
    }
    static void pressBack() {
        eng::InputInjector* keys = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
        keys->keyPressed(eng::KeyCode::KEY_BACK);
        keys->keyReleased(eng::KeyCode::KEY_BACK);
    }
    // A tap through the engine's input on the centre of the element.
    static void tap(qz::UIBase* form, const std::string& name) {
        qz::UIBase* target = form ? form->findChildByName(form->getUIFormName(), name) : nullptr;
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
    }
    static int javaCalls(const std::string& name) {
        int count = 0;
        for (const auto& call : jvm::JavaSide::get()->calls()) count += call.name == name;
        return count;
    }
    // The names on the pop-up stack, bottom first.
    static std::vector<std::string> popUps() {
        std::vector<std::string> names;
        for (qz::UIBase* form : ui()->getPopUpStack()) names.push_back(form->getUIFormName());
        return names;
    }

    zub::PreloadScene* preload = nullptr;
};

}  // namespace m3test
