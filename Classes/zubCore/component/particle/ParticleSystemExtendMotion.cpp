// The per-particle half of an emitter's frame: ageing and life events, death, motion, and the
// changes of colour, size and spin. Timelines of the life clock read at a particle's age.
#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"

namespace qz {
namespace {

// Negative because writeQuad negates the rotation again: a direction pointing straight up is
// stored as about -90 and drawn as 90 degrees anticlockwise.
constexpr float kRadiansToDegrees = -57.29578f;
// The effect editor turns radians into degrees with 3.14; the data was tuned with it.
constexpr float kEditorPi = 3.14f;
constexpr float kDegreesToRadians = 0.01745329252f;
// Has to equal the tag given to the zone-show draw nodes, or the clean-up in leaveDeathGroup would
// remove them while hidden.
constexpr int kKeptChildTag = 100;

}  // namespace

// Reads a timeline at one particle's age: with a life of 2 seconds and 0.5 left, it asks for the
// point 1.5 of 2.
float ParticleSystemExtend::lifeValue(int type, int slot) {
    const ParticleDataExtend& d = *_particleData;
    return _checkers[type].getTimeLineValue(d.life[slot] - d.timeToLive[slot], d.life[slot]);
}

// Needs _record to be set. A life event fires when its percentage falls inside the stretch of life
// this step covers: with a life of 2 seconds, going from 1.5 to 1.4 left covers 25 to 30 percent,
// so an event at 27 fires.
void ParticleSystemExtend::ageParticles(float dt) {
    ParticleDataExtend& d = *_particleData;
    const auto& events = _record->particleEvents;
    for (int i = 0; i < _particleCount; ++i) {
        d.timeToLive[i] -= dt;
        if (!events.empty()) {
            const float life = d.life[i];
            // A life of zero would divide by zero, so both ends become 0 percent and just the
            // events placed at 0 match.
            const float from = life > 0.0f ? (life - d.previousTimeToLive[i]) * 100.0f / life : 0.0f;
            const float to = life > 0.0f ? (life - d.timeToLive[i]) * 100.0f / life : 0.0f;
            for (const EventData& event : events)
                if (event.percent >= from && event.percent <= to)
                    fireEvent(event, eng::Vec2(d.posx[i], d.posy[i]));
        }
        d.previousTimeToLive[i] = d.timeToLive[i];
    }
}

// Has to run while the slot still holds the dead particle, because the group is placed at that
// slot's position.
void ParticleSystemExtend::leaveDeathGroup(int slot) {
    if (_record->deathGroupName.empty()) return;
    ExtendParticleDataManager* lib = ExtendParticleDataManager::getInstance();
    ParticleGroup* group = lib->createParticleGroupByName(_record->deathGroupName);
    if (group == nullptr) return;
    group->setTag(ExtendParticleDataManager::PARTICLE_EFFECT_TAG);
    if (lib->debugMode) {
        // A copy, because removeFromParent changes the child list while it is being walked.
        const std::vector<eng::Node*> children = getChildren();
        for (size_t i = 1; i < children.size(); ++i)
            if (!children[i]->isVisible() && children[i]->getTag() != kKeptChildTag) children[i]->removeFromParent();
    }
    addChild(group);
    group->setCameraMask(getCameraMask());
    group->setPosition(_particleData->posx[slot], _particleData->posy[slot]);
}

// Closes a gap with the last live particle, so the live slots stay packed but their order changes.
// With five particles and 1, 3 and 4 dead, 4 and 3 leave from the end, 2 moves into slot 1 and two
// remain.
void ParticleSystemExtend::removeDeadParticles() {
    ParticleDataExtend& d = *_particleData;
    for (int i = 0; i < _particleCount;) {
        if (d.timeToLive[i] > 0.0f) {
            ++i;
            continue;
        }
        leaveDeathGroup(i);
        // Dead particles at the end leave from there, so the one moved into slot i lives.
        while (_particleCount - 1 > i && d.timeToLive[_particleCount - 1] <= 0.0f) {
            pauseAttached(_particleCount - 1);
            leaveDeathGroup(_particleCount - 1);
            --_particleCount;
        }
        const int last = _particleCount - 1;
        // Done before the swap, so the systems paused are the dead particle's and not those of the
        // one moved in.
        pauseAttached(i);
        if (last != i) {
            if (_batchNode != nullptr) {
                disableBatchedParticle(i);
                // Set before the copy, so the particle moved into slot i goes on with the quad
                // index slot i already had.
                d.atlasIndex[last] = d.atlasIndex[i];
            }
            d.copyParticle(i, last);
            swapAttached(i, last);
        } else if (_batchNode != nullptr) {
            disableBatchedParticle(i);
        }
        --_particleCount;
        ++i;
    }
}

void ParticleSystemExtend::moveParticles(float dt) {
    if (_emitterMode == 1)
        moveInRadiusMode(dt);
    else
        moveInGravityMode(dt);
}

void ParticleSystemExtend::moveInRadiusMode(float dt) {
    ParticleDataExtend& d = *_particleData;
    const float flip = static_cast<float>(_yCoordFlipped);
    for (int i = 0; i < _particleCount; ++i) {
        // degreesPerSecond has to hold radians, since the angle it adds to goes straight into cos
        // and sin.
        d.angle[i] += dt * d.degreesPerSecond[i];
        // The percentage scales the change: at 50, a rate of 10 units a second over 0.1 seconds
        // adds 0.5.
        d.radius[i] += lifeValue(SPEED_PERCENT, i) / 100.0f * dt * d.deltaRadius[i];
        // writeQuad takes the heading from the difference between this and the new position.
        d.previousX[i] = d.posx[i];
        d.previousY[i] = d.posy[i];
        // Angle 0 lies to the left of the emitter, at (-radius, 0).
        d.posx[i] = -std::cos(d.angle[i]) * d.radius[i];
        d.posy[i] = -std::sin(d.angle[i]) * d.radius[i] * flip;
        followParticle(i);
    }
}

void ParticleSystemExtend::moveInGravityMode(float dt) {
    ParticleDataExtend& d = *_particleData;
    const float gx = value(GRAVITY_X), gy = value(GRAVITY_Y);
    const float radialScale = value(RADIAL_PERCENT) / 100.0f;
    const float tangentialScale = value(TANGENTIAL_PERCENT) / 100.0f;
    _gravity = eng::Vec2(gx, gy);
    const float flip = static_cast<float>(_yCoordFlipped);
    const bool turning = _checkers[DIRECTION_TURN].exists();
    for (int i = 0; i < _particleCount; ++i) {
        float ux = 0.0f, uy = 0.0f;
        const float length = std::sqrt(d.posx[i] * d.posx[i] + d.posy[i] * d.posy[i]);
        // At the emitter's centre there is no outward direction, so the unit vector stays zero.
        // That avoids a division by zero and leaves gravity alone to act.
        if (length >= 2e-37f) {
            ux = d.posx[i] / length;
            uy = d.posy[i] / length;
        }
        const float a = radialScale * d.radialAccel[i];
        const float b = tangentialScale * d.tangentialAccel[i];
        // The tangential push follows the outward direction turned a quarter anticlockwise: at (3,
        // 4) outward is (0.6, 0.8) and tangential (-0.8, 0.6).
        d.dirX[i] += dt * (gx + ux * a - uy * b);
        d.dirY[i] += dt * (gy + uy * a + ux * b);
        if (_gravityRotationIsDir) d.rotation[i] = std::atan2(d.dirY[i], d.dirX[i]) * kRadiansToDegrees;
        if (turning) {
            const float w = lifeValue(DIRECTION_TURN, i);
            if (w != 0.0f && std::isfinite(w)) {
                // Heading is measured clockwise from straight up; taking off 90 and negating the
                // sine below turns it back into x and y with the speed kept. A particle heading up
                // with w at 90 ends up heading right. The turn is w degrees a step, not scaled by
                // dt.
                float heading = std::atan2(d.dirX[i], d.dirY[i]) * 180.0f / kEditorPi;
                if (heading < 0.0f) heading += 360.0f;
                const float speed = std::sqrt(d.dirX[i] * d.dirX[i] + d.dirY[i] * d.dirY[i]);
                const float turned = (w + heading - 90.0f) * kDegreesToRadians;
                d.dirX[i] = speed * std::cos(turned);
                d.dirY[i] = -speed * std::sin(turned);
            }
        }
        d.previousX[i] = d.posx[i];
        d.previousY[i] = d.posy[i];
        const float k = lifeValue(SPEED_PERCENT, i) / 100.0f;
        // Here the flip applies to both axes, unlike radius mode, where it mirrors y alone.
        d.posx[i] += k * dt * d.dirX[i] * flip;
        d.posy[i] += k * dt * d.dirY[i] * flip;
        followParticle(i);
    }
}

void ParticleSystemExtend::changeLooks(float dt) {
    ParticleDataExtend& d = *_particleData;
    const bool alphaLine = _checkers[ALPHA].exists();
    for (int i = 0; i < _particleCount; ++i) {
        d.colorR[i] += dt * d.deltaColorR[i];
        d.colorG[i] += dt * d.deltaColorG[i];
        d.colorB[i] += dt * d.deltaColorB[i];
        d.colorA[i] += dt * d.deltaColorA[i];
        if (alphaLine) {
            // The timeline runs in 0 to 255 and colorA in 0 to 1, so 51 becomes 0.2.
            const float alpha = lifeValue(ALPHA, i);
            // Below 0 the alpha is left to its change.
            if (alpha >= 0.0f) d.colorA[i] = alpha / 255.0f;
        }
        if (_separateSizeXY) {
            // Held at zero or above, since a size shrinking past zero would make the quad grow
            // again on the other side.
            d.width[i] = std::max(0.0f, d.width[i] + dt * d.deltaWidth[i]);
            d.height[i] = std::max(0.0f, d.height[i] + dt * d.deltaHeight[i]);
        } else {
            d.size[i] = std::max(0.0f, d.size[i] + dt * d.deltaSize[i]);
        }
        // With _gravityRotationIsDir set, the next gravity step overwrites this spin with the
        // flight direction.
        d.rotation[i] += dt * d.deltaRotation[i];
    }
}

}  // namespace qz
