#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"

namespace fwtest {

// The JSON type table of all 64 record types; kinds[type] lists the element kinds of its
// parameter positions (a type past the list has none).
inline std::string typeTableOf(const std::vector<std::vector<int>>& kinds) {
    std::string text = "[";
    for (size_t type = 0; type < 64; ++type) {
        std::string list;
        if (type < kinds.size())
            for (int kind : kinds[type]) list += (list.empty() ? "" : ", ") + std::to_string(kind);
        text += std::string(type ? ", " : "") + "{\"name\": \"T" + std::to_string(type) + "\", \"elements\": [" + list + "]}";
    }
    return text + "]";
}

// Packs the types and game actions (JSON lists) with qzpack in dir and loads them.
inline bool packGameActions(const std::string& dir, const std::string& types, const std::string& actions) {
    writeText(dir + "source.json", "{\"types\": " + types + ", \"gameActions\": " + actions + "}");
    return runPacker("gameaction", dir + "source.json", dir + "gameaction.bin") == 0 &&
           qz::QuarvActionDataManager::getInstance()->initWithFile(dir + "gameaction.bin");
}

// Game actions packed by qzpack from a small source and loaded with every factory registered;
// a node on a running scene to run them on.
class GameActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir();
        scene = m3test::startFreshScene();
        node = eng::Node::create();
        scene->addChild(node);
        qz::QuarvActionCreater::init();
    }

    // types: the JSON list of types; actions: the JSON list of game actions.
    bool pack(const std::string& types, const std::string& actions) {
        return packGameActions(dir, types, actions);
    }
    bool loadBytes(const Bytes& bytes) {
        writeFile(dir + "gameaction.bin", bytes);
        return manager()->initWithFile(dir + "gameaction.bin");
    }
    qz::QuarvActionDataManager* manager() { return qz::QuarvActionDataManager::getInstance(); }
    void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    std::string dir;
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

}  // namespace fwtest
