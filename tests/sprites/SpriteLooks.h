#pragma once

#include <string>
#include <vector>

#include "engine/images/Texture2D.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "skeleton/TrackEntry.h"
#include "sprites/TileSprite.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"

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
