#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "skeleton/TrackEntry.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/SkeletonFixture.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleGroupEditorData.h"

// Helpers of the sprite-look tests: particle groups and skeletons of the names a sprite asks for,
// and what a request's callbacks, the node tree and the sound player saw.
namespace looks {

// A particle library with one short group (plays once, leaves) per name.
inline std::string particleSource(const std::vector<std::string>& names) {
    std::string groups, emitters;
    for (const std::string& n : names) {
        groups += (groups.empty() ? "" : ", ") + std::string(R"({"name": ")") + n +
                  R"(", "x": 0, "y": 0, "zOrder": 0, "layers": [{"name": "main", "x": 0, "y": 0, "zOrder": 0, )"
                  R"("emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]})";
        emitters += (emitters.empty() ? "" : ", ") + std::string(R"({"name": "core", "namePath": ")") + n +
                    R"(\\main\\core", "loop": false, "autoRemoveOnFinish": true, "duration": 1.0, )"
                    R"("totalParticles": 1})";
    }
    return R"({"version": 106, "groups": [)" + groups + R"(], "emitters": [)" + emitters + "]}";
}

// A fixture skeleton that also has the skins "skin_1" to "skin_6".
inline std::string skinnedSkeleton(const std::string& name, const std::vector<m3test::FixtureAnimation>& animations) {
    std::string source = m3test::skeletonSource(name, animations);
    const std::string plain = R"({"name": "default", "attachments": {"yuansu": {"body": {"width": 60, "height": 60}}}})";
    std::string skins = plain;
    for (int c = 1; c <= 6; ++c)
        skins += R"(, {"name": "skin_)" + std::to_string(c) +
                 R"(", "attachments": {"yuansu": {"body": {"width": 60, "height": 60}}}})";
    source.replace(source.find(plain), plain.size(), skins);
    return source;
}

// The names of the particle groups standing under the node.
inline std::vector<std::string> groupsUnder(const eng::Node* node) {
    std::vector<std::string> names;
    for (eng::Node* child : node->getChildren())
        if (auto* group = dynamic_cast<qz::ParticleGroup*>(child))
            if (group->getEditorData()) names.push_back(group->getEditorData()->name);
    return names;
}

inline std::vector<std::string> soundsPlayed() {
    std::vector<std::string> paths;
    for (const auto& call : eng::AudioEngine::callsNamed("play")) paths.push_back(call.path);
    return paths;
}

// A drawn two-row board in a running scene, for sprites that reach the board view.
class DrawnBoard : public ::testing::Test {
protected:
    void SetUp() override {
        m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<m3test::BoardStage>("1 2 3\n4 5 6\n", options);
        eng::AudioEngine::reset();
    }
    void TearDown() override {
        stage.reset();
        eng::AutoreleasePool::current().clear();
    }
    TileSprite* onBoard(TileConst kind, int z) {
        TileSprite* sprite = TileSprite::create(kind, 1);
        stage->view->getContainer()->addChild(sprite, z);
        return sprite;
    }

    std::unique_ptr<m3test::BoardStage> stage;
};

// The callbacks of a request: (state, value) and the frame each came in.
struct Calls {
    struct Call {
        int state, value, frame;
    };
    std::vector<Call> seen;
    int frame = 0;

    TileSprite::Animation request() {
        return TileSprite::Animation().setCallback([this](int s, int v) { seen.push_back({s, v, frame}); });
    }
    // Runs engine frames, counting them.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            m3test::BoardStage::frames(1);
        }
    }
    std::vector<int> values() const {
        std::vector<int> v;
        for (const Call& c : seen) v.push_back(c.value);
        return v;
    }
};

}  // namespace looks

// What the sprite tests read of a sprite's looks, and the art they give it.
namespace spritetest {

// An 8 x 8 white frame cached under the name.
inline eng::SpriteFrame* addFrame(const std::string& name) {
    std::vector<uint8_t> bytes(8 * 8 * 4, 255);
    auto* texture = new eng::Texture2D();
    texture->initWithData(bytes.data(), bytes.size(), 8, 8);
    texture->autorelease();
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(texture, eng::Rect(0, 0, 8, 8));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

// Fixture animations of the default length, no events.
inline std::vector<m3test::FixtureAnimation> plain(const std::vector<std::string>& names) {
    std::vector<m3test::FixtureAnimation> list;
    for (const std::string& name : names) list.push_back({name, 0.25f, {}});
    return list;
}

// What track 0 of the sprite's skeleton plays; empty without one.
inline std::string currentAnimation(const TileSprite* sprite) {
    return sprite->getSpine() ? sprite->getSpine()->getCurrentAnimationName() : "";
}

inline bool looping(const TileSprite* sprite) {
    skel::TrackEntry* entry = sprite->getSpine() ? sprite->getSpine()->getCurrent(0) : nullptr;
    return entry && entry->loop;
}

}  // namespace spritetest
