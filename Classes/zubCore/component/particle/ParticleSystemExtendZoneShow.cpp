// The effect editor's display of an emitter's zone: draw nodes scaled by the zone's timelines at
// the selected point of the emitter's duration. Nothing in the game turns it on.
#include <algorithm>

#include "engine/render/DrawNode.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"

namespace qz {
namespace {

constexpr int kZoneShowZOrder = 100;
constexpr int kKeptChildTag = 100;
constexpr float kLeastScale = 0.03f;
const eng::Color4F kGrey(0.7f, 0.7f, 0.7f, 0.4f);
const eng::Color4F kRed(0.7f, 0.0f, 0.0f, 0.4f);

void drawShape(eng::DrawNode* node, bool circle, const eng::Color4F& colour) {
    node->clear();
    if (circle)
        node->drawSolidCircle(eng::Vec2::ZERO, 50.0f, 0.0f, 32, colour);
    else
        node->drawSolidRect(eng::Vec2(-50.0f, -50.0f), eng::Vec2(50.0f, 50.0f), colour);
}

}  // namespace

void ParticleSystemExtend::createAndUpdateCreateZoneShow(int step) {
    const bool radius = _emitterMode == 1;
    const int shapes = radius ? 4 : 2;
    if (step == ZONE_SHOW_STEP) {
        const bool circle = radius || (_record && _record->createZoneShape == 1);
        for (int i = 0; i < shapes; ++i) {
            if (_zoneShow[i] == nullptr) {
                _zoneShow[i] = eng::DrawNode::create();
                // Tagged so the editor's clean-up of hidden children keeps them.
                addChild(_zoneShow[i], kZoneShowZOrder, kKeptChildTag);
            }
            drawShape(_zoneShow[i], circle, i % 2 == 0 ? kGrey : kRed);
        }
    }
    const float at = ExtendParticleDataManager::getInstance()->debugZonePercent / 100.0f * _duration;
    auto scaleOf = [&](int type) {
        return std::max(kLeastScale, _checkers[type].getTimeLineValue(at, _duration) / 100.0f);
    };
    // Radius mode: start radius, its variance, end radius, its variance; otherwise the zone.
    const int radiusLines[4] = {START_RADIUS, START_RADIUS_VAR, END_RADIUS, END_RADIUS_VAR};
    for (int i = 0; i < shapes; ++i) {
        eng::DrawNode* node = _zoneShow[i];
        if (node == nullptr) continue;
        if (radius)
            node->setScale(scaleOf(radiusLines[i]));
        else
            node->setScale(scaleOf(ZONE_WIDTH), scaleOf(ZONE_HEIGHT));
        node->setVisible(step != 0);
    }
}

}  // namespace qz
