#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/UIDefaultCreaters.h"

namespace fwtest {

// Layouts written into a fresh folder and loaded by a fresh form manager with the default
// creators, the game's design size 720 x 1280 and a running scene.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = makeTempDir();
        scene = m3test::startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
    }

    // One form file: its name and the JSON text of its element list.
    struct Form {
        std::string name;
        std::string elements;
    };

    // Writes the index and the forms and loads them; the index lists the forms in order.
    bool load(const std::vector<Form>& forms, const std::string& designSize = "[720, 1280]",
              const std::string& animations = "{}") {
        std::string names;
        for (const Form& form : forms) {
            names += (names.empty() ? "\"" : ", \"") + form.name + "\"";
            writeText(dir + "forms/" + form.name + ".json",
                      "{\"name\": \"" + form.name + "\", \"elements\": " + form.elements + "}");
        }
        writeText(dir + "forms.json", "{\"designSize\": " + designSize + ", \"animations\": " + animations +
                                          ", \"forms\": [" + names + "]}");
        return ui()->initUIDataWithFile(dir + "forms.json");
    }

    qz::UIManager* ui() { return qz::UIManager::getInstance(); }
    void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    std::string dir;
    eng::Scene* scene = nullptr;
};

}  // namespace fwtest
