#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "os/Random.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace fwtest {

// A running scene and a particle library packed from a small source. The emitter "fx\main\e"
// gets the record fields given.
class ParticleStage : public ::testing::Test {
public:
    static constexpr float DT = 1.0f / 60.0f;

    void SetUp() override {
        eng::Director::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        sys::looksSrand(7);
        sys::looksEngine().seed(7);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // One group "fx" with one layer "main" of one emitter "e" whose record has `fields`; `groups`
    // adds groups, `extra` further top-level lists.
    static std::string source(const std::string& fields, const std::string& extra = "",
                              const std::string& groups = "") {
        return std::string(R"({"version": 106, "groups": [{"name": "fx", "layers": [{"name": "main",
            "emitters": [{"name": "e"}]}]})") +
               (groups.empty() ? "" : ", " + groups) + R"(], "emitters": [{"name": "e", "namePath": "fx\\main\\e")" +
               (fields.empty() ? "" : ", " + fields) + "}]" + (extra.empty() ? "" : ", " + extra) + "}";
    }
    // A timeline of fixed value.
    static std::string line(int type, float value) {
        return R"({"type": )" + std::to_string(type) + R"(, "keys": [[0, )" + std::to_string(value) + "]]}";
    }
    static std::string lines(const std::vector<std::string>& timelines) {
        std::string out = R"("timelines": [)";
        for (size_t i = 0; i < timelines.size(); ++i) out += (i ? ", " : "") + timelines[i];
        return out + "]";
    }

    // Replaces the library with the source's records.
protected:
    void load(const std::string& json) {
        qz::ExtendParticleDataManager::destroyInstance();
        ASSERT_TRUE(files.load(files.packed(json))) << qz::ExtendParticleDataManager::getInstance()->getRefusal();
    }
    qz::ParticleSystemQuadExtend* emitter(const std::string& path = "fx\\main\\e") {
        auto* system = static_cast<qz::ParticleSystemQuadExtend*>(
            qz::ParticleSystemExtend::createWithExtendParticalDataNamePath(path));
        EXPECT_NE(system, nullptr) << path;
        return system;
    }
    // n particles born by a burst in one step of no time, so nothing moves or ages after their
    // birth; deaths leave the layerless group "mark", which stays.
    qz::ParticleSystemQuadExtend* born(int n, const std::string& fields, std::vector<std::string> timelines,
                                       const std::string& extra = "") {
        timelines.push_back(line(qz::ParticleSystemExtend::COUNT, static_cast<float>(n)));
        load(source(R"("continuousEmission": false, "deathGroupName": "mark", "totalParticles": )" +
                        std::to_string(n) + ", " + (fields.empty() ? "" : fields + ", ") + lines(timelines),
                    extra, R"({"name": "mark"})"));
        qz::ParticleSystemQuadExtend* system = emitter();
        system->updateWithNoTime();
        return system;
    }
    static qz::ParticleDataExtend& data(qz::ParticleSystemQuadExtend* system) { return system->editParticleData(); }
    void frames(int n) { eng::Director::getInstance()->runFrames(n); }

    // A texture of one colour made in code and kept in the cache under `key`.
    static eng::Texture2D* texture(const std::string& key, int width, int height, bool premultiplied = true,
                                   eng::Color4B colour = eng::Color4B(255, 255, 255, 255)) {
        std::vector<unsigned char> rgba;
        for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        auto* image = new eng::Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height, premultiplied));
        eng::Texture2D* made = eng::Director::getInstance()->getTextureCache()->addImage(image, key);
        image->release();
        return made;
    }

    // Children left by particle deaths and events.
    static int effectChildren(const eng::Node* node) {
        int n = 0;
        for (const eng::Node* child : node->getChildren())
            n += child->getTag() == qz::ExtendParticleDataManager::PARTICLE_EFFECT_TAG ? 1 : 0;
        return n;
    }

    ParticleFiles files;
    eng::Scene* scene = nullptr;
};

}  // namespace fwtest
