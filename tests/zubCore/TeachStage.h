/*
 * Sets up a running scene on which a test only has to load steps, run frames and send touches. The
 * form system has to start before the probe is attached, because the probe hangs on one of its
 * layer nodes. The static helpers reach the engine and the runner through their singletons and
 * keep nothing themselves. Touches go through the input injector to the dispatcher, and what the
 * probe hears tells what the tutorial layer let through.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TeachFixture.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UIDefaultTeachType.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace fwtest {

// What the control below the tutorial layer heard: a node on the main-form layer whose listener
// claims every touch and swallows it.
struct BelowProbe {
    std::vector<std::string> heard;
    eng::Node* node = nullptr;

    // Forgets earlier notes, since a case may run the setup a second time on the same object.
    void attach() {
        heard.clear();
        node = eng::Node::create();
        qz::UIManager::getInstance()->getLayerNode(0)->addChild(node);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The listener points back to this probe, which must therefore stay where it is for as
        // long as touches can reach the node.
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            heard.push_back("began");
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch*, eng::Event*) { heard.push_back("moved"); };
        listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { heard.push_back("ended"); };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                   node);
    }
    std::string text() const {
        std::string joined;
        // A full touch gives "began,moved,ended", and a probe that heard nothing gives an empty
        // string.
        for (const std::string& phase : heard) joined += (joined.empty() ? "" : ",") + phase;
        return joined;
    }
};

// A running scene with the form system's layer nodes, the game's design size, the bundled game
// actions and a probe below the layers; touches are given in view space (design units, y down).
class TeachStage : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::UIManager::getInstance()->initUISystem(scene);
        // A fatal failure during setup keeps the test body from running, so no case starts without
        // the action table.
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        below.attach();
    }

    static qz::TeachManager* runner() { return qz::TeachManager::getInstance(); }
    // The framework's step types, as the app's registration adds them.
    static void registerFrameworkSteps() {
        std::vector<qz::TeachSourceTypeCallBackData> records;
        qz::registerUIDefaultTeachType(records);
        // Each record carries the type it is registered under.
        for (qz::TeachSourceTypeCallBackData& record : records)
            runner()->registerTeachSourceTypeCallBack(record.type, record);
    }
    // Null once a tutorial has ended, so a case asserts it before use.
    static qz::UITeachLayerBase* layer() { return runner()->getTeachLayer(); }
    static eng::Node* topLayerNode() {
        return qz::UIManager::getInstance()->getLayerNode(qz::UIManager::LAYER_COUNT - 1);
    }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    static eng::InputInjector* input() {
        return eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    }
    // Press, move and release share touch id 1 and so make up one touch; they cannot play two
    // fingers at once.
    static void press(const eng::Vec2& view) { input()->touchBegan(1, eng::Touch::fromView(view)); }
    static void move(const eng::Vec2& view) { input()->touchMoved(1, eng::Touch::fromView(view)); }
    static void release(const eng::Vec2& view) { input()->touchEnded(1, eng::Touch::fromView(view)); }
    // No frame runs between the press and the release.
    static void tap(const eng::Vec2& view) {
        press(view);
        release(view);
    }

    eng::Scene* scene = nullptr;
    BelowProbe below;
};

}  // namespace fwtest
