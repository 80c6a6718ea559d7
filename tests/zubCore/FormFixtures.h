#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/images/Image.h"
#include "engine/nodes/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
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

// An opaque pixel within 8 of the colour on each channel; rows count from the bottom.
inline ::testing::AssertionResult probe(const eng::FrameBuffer& frame, int x, int y, int r, int g, int b) {
    const eng::Color4B pixel = frame.getPixel(x, y);
    if (std::abs(pixel.r - r) < 8 && std::abs(pixel.g - g) < 8 && std::abs(pixel.b - b) < 8 && pixel.a == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(pixel.r) << ", "
                                         << int(pixel.g) << ", " << int(pixel.b) << ", " << int(pixel.a);
}

// Draws the scene; the picture is also written under $M3_TEST_TMP/pictures for a person to see.
inline std::unique_ptr<eng::FrameBuffer> drawScene(eng::Scene* scene, int width, int height, const std::string& name) {
    auto frame = eng::Director::getInstance()->getRenderer()->drawPicture(scene, width, height);
    const char* folder = std::getenv("M3_TEST_TMP");
    if (frame == nullptr || folder == nullptr) return frame;
    std::filesystem::create_directories(std::string(folder) + "/pictures");
    const std::vector<uint8_t> pixels = frame->bytesTopDown();
    eng::Image image;
    EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), width, height, true));
    EXPECT_TRUE(image.saveToFile(std::string(folder) + "/pictures/" + name));
    return frame;
}

}  // namespace fwtest
