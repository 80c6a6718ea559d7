/*
 * Plays the merge as one centre effect and a beam from each matched cell, and completes the
 * request when they are done. pendingEffects ties the parts together: playMix resets it, every
 * effect that counts adds one, and onMixAnimationFinished takes one off and goes on at zero. Where
 * nothing was counted, a plain delay takes the place of that last call.
 */
#include "sprites/TileMixAnimal.h"

#include <cmath>
#include <memory>

#include "board/GameBoardActionDataSet.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "zubCore/Particle.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

void TileMixAnimal::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    if (front->state == Animation::State::active)
        playMix(*front);
    else
        completeUnplayed(*front);
}

void TileMixAnimal::playMix(const Animation& front) {
    pendingEffects = 0;
    const GameBoardActionDataSet* action = front.action;
    const bool beams = action && !action->cells.empty();
    // The centre counts only when it shows, and only beside beams: alone it would complete the
    // request a second time after the empty list's wait.
    auto counted = std::make_shared<bool>(false);
    qz::ParticleGroup* centre = addParticleEffect(
        "holm_yuansu_1", this, -1,
        [this, counted] {
            if (*counted) onMixAnimationFinished(false);
        },
        true);
    if (centre && beams) {
        *counted = true;
        ++pendingEffects;
    }
    if (!beams) {
        delayPlayAnimation(EMPTY_DELAY);
        return;
    }
    for (const IntCoord& cell : action->cells) startBeam(cell, action->from);
    // No beam could be made and no centre was counted, so no effect would ever report back.
    if (pendingEffects == 0) delayPlayAnimation(EMPTY_DELAY);
}

void TileMixAnimal::startBeam(const IntCoord& cell, const IntCoord& centre) {
    eng::Node* beam = addParticleEffect("holm_yuansu_2", this, -1, nullptr, true);
    if (!beam) {
        beam = qz::Particle::create("particle/1111.plist");
        // A beam that cannot be made is not counted, so the request does not wait for it.
        if (!beam) return;
        addChild(beam, -1);
    }
    ++pendingEffects;
    beam->setOpacity(0);
    beam->setScaleY(0.125f);
    // The sprite's own origin stands for the centre cell. A matched cell one row below it starts
    // at (0, -SIZE), and the move then brings the beam to (0, 0).
    beam->setPosition((cell.column - centre.column) * SIZE, -(cell.row - centre.row) * SIZE);
    beam->setRotation(beamRotation(cell));
    // The pulse takes 4/48 + 3/48 + 2/48 + 1/48 = 10/48 s and the move beside it 9/48 s, so the
    // beam has arrived before it reports its end. With the 2/48 s wait in front, a beam lasts 0.25
    // s.
    auto* pulse = eng::Sequence::create(
        {eng::Spawn::create({eng::ScaleTo::create(1.0f / 12, 1.0f, 1.0f), eng::FadeTo::create(1.0f / 12, 255)}),
         eng::ScaleTo::create(1.0f / 16, 1.0f, 0.75f),
         eng::Spawn::create({eng::ScaleTo::create(1.0f / 24, 1.0f, 0.25f), eng::FadeTo::create(1.0f / 24, 160)}),
         eng::DelayTime::create(1.0f / 48), eng::CallFunc::create([this] { onMixAnimationFinished(true); })});
    beam->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0f / 24),
         eng::Spawn::create({pulse, eng::MoveTo::create(0.1875f, eng::Vec2(0.0f, 0.0f))})}));
}

float TileMixAnimal::beamRotation(const IntCoord& cell) {
    const float r = static_cast<float>(cell.row), c = static_cast<float>(cell.column);
    // Row 0 is answered first because the formula below divides by the row. Row 2, column 2 gives
    // 180 - 45 = 135 degrees; row -2, column 2 gives 0 + 45 = 45.
    if (cell.row == 0) return cell.column < 0 ? -90.0f : 90.0f;
    if (cell.column == 0) return cell.row < 0 ? 0.0f : -180.0f;
    return (cell.row < 0 ? 0.0f : 180.0f) + std::atan(c / r) * (-180.0f / PI);
}

// Every counted effect must call this exactly once: a missing call would hold the request up, an
// extra one would end it early.
void TileMixAnimal::onMixAnimationFinished(bool now) {
    if (--pendingEffects != 0) return;
    if (now)
        playAnimation();
    else
        performPlayAnimation();
}
