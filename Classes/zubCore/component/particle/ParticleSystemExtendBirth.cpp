// The birth of particles: every starting value is a timeline at the emitter's elapsed time, most of
// them a base plus a variance times a draw of the 16-bit generator, drawn in a fixed order.
#include <algorithm>
#include <cmath>
#include <random>

#include "os/Random.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleCustomCreateZoneData.h"
#include "zubCore/component/particle/ParticleDynamicTextrueData.h"
#include "zubCore/component/particle/ParticleRandom16.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"

namespace qz {
namespace {

// The timelines give angles and turn rates in degrees, while cos and sin need radians.
constexpr float kDegreesToRadians = 0.01745329252f;
// The negative sign matters: it turns the counter-clockwise angle of atan2 into degrees counted
// the other way. A particle heading straight up, direction (0, 1), gets a rotation of -90.
constexpr float kRadiansToDegrees = -57.29578f;

// Zero counts as positive, so a draw of exactly 0 still lands on an edge instead of in the middle.
float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// A change per second that reaches `to` at the end of a life; none for a life already over.
float perSecond(float to, float from, float timeToLive) { return timeToLive > 0.0f ? (to - from) / timeToLive : 0.0f; }

// A uniform pick in [0, count - 1] from the looks' generator, never the rules'.
int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(sys::looksEngine()); }

// Where on the outline of an ellipse (or of its axes when one half extent is 0) three draws land;
// `xFirst` tells which coordinate was found first.
eng::Vec2 ellipsePoint(float hx, float hy, float r1, float r2, float r3, bool& xFirst) {
    // The width's share of the two half extents: 30 and 10 give 0.75. A zone without any size
    // takes 1, which avoids dividing 0 by 0.
    const float q = hx + hy == 0.0f ? 1.0f : hx / (hx + hy);
    eng::Vec2 p;
    xFirst = q >= std::fabs(r1);
    if (xFirst) {
        p.x = r2 * hx;
        // Solves the ellipse equation for y, with the third draw giving only the side. For half
        // extents 30 and 10, a second draw of 0.6 gives x = 18 and y = 10 * sqrt(1 - 0.36) = 8, up
        // or down. The max keeps a rounding error from passing a negative number to sqrt; a zero
        // hx must skip the division.
        p.y = hx == 0.0f ? r3 * hy : sign(r3) * hy * std::sqrt(std::max(0.0f, 1.0f - p.x * p.x / (hx * hx)));
    } else {
        p.y = r2 * hy;
        p.x = hy == 0.0f ? r3 * hx : sign(r3) * hx * std::sqrt(std::max(0.0f, 1.0f - p.y * p.y / (hy * hy)));
    }
    return p;
}

}  // namespace

// Births go to the first free slots, and the order of the parts matters. Lives come first because
// the changes per second divide by them, spins come before motion because motion may overwrite the
// rotation, and the attached systems come last because they copy finished colours.
void ParticleSystemExtend::addParticles(int count) {
    if (_paused || count <= 0 || !_record) return;
    // Takes what still fits: with a total of 100 and 95 alive, a request for 10 gives 5 births and
    // the rest are dropped, not queued.
    count = std::min(count, _totalParticles - _particleCount);
    if (count <= 0) return;
    // One generator serves the whole batch, so an added, removed or moved draw changes the values
    // of everything drawn after it.
    ParticleRandom16 random = ParticleRandom16::fromRand();
    const int from = _particleCount;
    _particleCount += count;
    const int to = _particleCount;
    bornLives(from, to, random);
    bornPositions(from, to, random);
    bornColors(from, to, random);
    bornSizes(from, to, random);
    bornSpins(from, to, random);
    bornStartPositions(from, to);
    bornMotion(from, to, random);
    bornAttached(from, to);
}

void ParticleSystemExtend::bornLives(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    const float life = value(LIFE);
    const float lifeVar = value(LIFE_VAR);
    const ParticleDynamicTextrueData* dynamic = nullptr;
    if (!_record->dynamicTextureName.empty()) {
        const auto& all = ExtendParticleDataManager::getInstance()->getLibrary().dynamicTextures;
        auto found = all.find(_record->dynamicTextureName);
        // An empty frame list counts as no dynamic texture; otherwise pick would be asked for a
        // choice among 0 frames.
        if (found != all.end() && !found->second->frames.empty()) dynamic = found->second.get();
    }
    for (int i = from; i < to; ++i) {
        // A large variance can push a life below zero: 1 + 2 * -0.8 is -0.6, stored as 0. Such a
        // particle gets no change per second, as perSecond returns 0 for it.
        const float ttl = std::max(0.0f, life + lifeVar * random.next());
        d.timeToLive[i] = d.life[i] = d.previousTimeToLive[i] = ttl;
        d.frameSlot[i] = 0;
        d.frameTicks[i] = 0;
        if (dynamic == nullptr) continue;
        const int frames = static_cast<int>(dynamic->frames.size());
        // The frame choice does not touch `random`, so switching random start frames on or off
        // leaves the other drawn values as they were.
        d.frameSlot[i] = dynamic->randomStartFrame ? pick(frames) : 0;
        d.frameTicks[i] = dynamic->frames[d.frameSlot[i]].second;
    }
}

void ParticleSystemExtend::bornPositions(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    // Halved because a signed draw spreads to both sides of the centre: a width of 100 with a draw
    // of -0.5 gives x = -25.
    const float hx = value(ZONE_WIDTH) / 2.0f;
    const float hy = value(ZONE_HEIGHT) / 2.0f;
    _posVar = eng::Vec2(hx, hy);
    const int shape = _record->createZoneShape;
    const bool edge = _record->createZoneEdgeOnly;
    // The origin unless the shape places them.
    for (int i = from; i < to; ++i) d.posx[i] = d.posy[i] = 0.0f;
    if (shape == 0 && !edge) {
        // All x draws come before the first y draw. Merging the two loops would hand the same
        // draws to different coordinates.
        for (int i = from; i < to; ++i) d.posx[i] = random.next() * hx;
        for (int i = from; i < to; ++i) d.posy[i] = random.next() * hy;
    } else if (shape == 0) {
        // Shares the births between the edges by length. With half extents 30 and 10, a first draw
        // of magnitude up to 0.75 picks the top or bottom edge, and a larger one the left or
        // right.
        const float q = hx + hy == 0.0f ? 1.0f : hx / (hx + hy);
        for (int i = from; i < to; ++i) {
            const float r1 = random.next(), r2 = random.next(), r3 = random.next();
            if (std::fabs(r1) <= q) {
                d.posx[i] = r2 * hx;
                d.posy[i] = sign(r3) * hy;
            } else {
                d.posx[i] = sign(r2) * hx;
                d.posy[i] = r3 * hy;
            }
        }
    } else if (shape == 1) {
        for (int i = from; i < to; ++i) {
            const float r1 = random.next(), r2 = random.next(), r3 = random.next();
            bool xFirst = true;
            eng::Vec2 p = ellipsePoint(hx, hy, r1, r2, r3, xFirst);
            if (!edge) {
                // The fourth draw pulls the outline point towards the centre by scaling both
                // coordinates: (18, 8) with 0.5 becomes (9, 4). The first coordinate is remembered
                // before scaling, so the test below does not depend on this draw.
                const float r4 = random.next();
                const float first = xFirst ? p.x : p.y;
                if (xFirst) p.x *= r4; else p.y *= r4;
                if (first != 0.0f) (xFirst ? p.y : p.x) *= r4;
            }
            d.posx[i] = p.x;
            d.posy[i] = p.y;
        }
    } else if (shape == 2) {
        const auto& zones = ExtendParticleDataManager::getInstance()->getLibrary().zones;
        auto found = zones.find(_record->createZoneName);
        // An unknown zone name or a zone without points leaves the batch at the origin set above,
        // and no draws are taken.
        if (found != zones.end() && !found->second->points.empty()) {
            const ParticleCustomCreateZoneData& zone = *found->second;
            for (int i = from; i < to; ++i) {
                const int32_t point = zone.points[pick(static_cast<int>(zone.points.size()))];
                // A point packs x into the high 16 bits and y into the low 16. 0x000A0014 is x 10,
                // y 20; with the anchor at (5, 5) it lands at (5, -15), as the next line flips y.
                // The zone's half extents then scatter the particle around that point.
                d.posx[i] = static_cast<float>(point >> 16) - zone.anchorX + random.next() * hx;
                d.posy[i] = -(static_cast<float>(point & 0xFFFF) - zone.anchorY) + random.next() * hy;
            }
        }
    }
    // Previous and current positions start equal, so a newborn particle shows no movement yet.
    for (int i = from; i < to; ++i) {
        d.previousX[i] = d.posx[i];
        d.previousY[i] = d.posy[i];
    }
}

void ParticleSystemExtend::bornColors(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    float start[4] = {1, 1, 1, 1}, startVar[4] = {}, end[4] = {1, 1, 1, 1}, endVar[4] = {};
    // The red start timeline stands for the whole colour group: without it, none of the sixteen
    // colour timelines is read and the particles stay opaque white.
    if (_checkers[START_RED].exists()) {
        for (int c = 0; c < 4; ++c) {
            start[c] = value(START_RED + c) / 255.0f;
            startVar[c] = value(START_COLOR_VAR + c) / 255.0f;
            end[c] = value(END_RED + c) / 255.0f;
            endVar[c] = value(END_COLOR_VAR + c) / 255.0f;
        }
    }
    _startColor = eng::Color4F(start[0], start[1], start[2], start[3]);
    _endColor = eng::Color4F(end[0], end[1], end[2], end[3]);
    float* colour[4] = {d.colorR, d.colorG, d.colorB, d.colorA};
    float* change[4] = {d.deltaColorR, d.deltaColorG, d.deltaColorB, d.deltaColorA};
    // Draws run channel by channel, all reds before the first green. With batchSameColor only the
    // first particle draws, and the others copy its value, so the flag also changes how many draws
    // are used up.
    for (int c = 0; c < 4; ++c)
        for (int i = from; i < to; ++i)
            colour[c][i] = _record->batchSameColor && i > from
                               ? colour[c][from]
                               : std::clamp(start[c] + random.next() * startVar[c], 0.0f, 1.0f);
    const int mode = _record->colorMode;
    // Which channels change over a life, by colour mode: 0 all, 1 none, 2 alpha, 3 the colour.
    const bool changes[4][4] = {{true, true, true, true}, {}, {false, false, false, true}, {true, true, true, false}};
    // A colour mode outside 0 to 3 is treated as 0, where all channels change.
    const bool* changing = changes[mode >= 0 && mode <= 3 ? mode : 0];
    for (int c = 0; c < 4; ++c)
        for (int i = from; i < to; ++i) {
            change[c][i] = 0.0f;
            if (!changing[c]) continue;
            // The end colour is clamped before the rate is taken, so it aims at a valid colour:
            // from 0.2 to 1 over 4 seconds is 0.2 per second.
            const float finish = std::clamp(end[c] + random.next() * endVar[c], 0.0f, 1.0f);
            change[c][i] = perSecond(finish, colour[c][i], d.timeToLive[i]);
        }
    // The inherited colour is written after the regular draws, so having one does not shift the
    // draws of the parts that follow.
    if (!_hasFixedColor) return;
    for (int i = from; i < to; ++i)
        for (int c = 0; c < 4; ++c) {
            colour[c][i] = _fixedColor[c];
            change[c][i] = _fixedColor[4 + c];
        }
}

void ParticleSystemExtend::bornSizes(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    const bool same = _record->batchSameSize;
    const bool keep = _record->keepStartSize;
    // This branch fills only the width and height arrays and returns, so _startSize and _endSize
    // keep their earlier values.
    if (_separateSizeXY) {
        const float w = value(START_WIDTH), wv = value(START_WIDTH_VAR);
        const float h = value(START_HEIGHT), hv = value(START_HEIGHT_VAR);
        const float ew = value(END_WIDTH), ewv = value(END_WIDTH_VAR);
        const float eh = value(END_HEIGHT), ehv = value(END_HEIGHT_VAR);
        for (int i = from; i < to; ++i) {
            // Only the start size is shared across the batch; end sizes are still drawn for each
            // particle, so equal particles can grow apart.
            const bool copy = same && i > from;
            d.width[i] = copy ? d.width[from] : std::max(0.0f, w + random.next() * wv);
            d.height[i] = copy ? d.height[from] : std::max(0.0f, h + random.next() * hv);
            d.deltaWidth[i] = d.deltaHeight[i] = 0.0f;
            if (keep) continue;
            d.deltaWidth[i] = perSecond(std::max(0.0f, ew + random.next() * ewv), d.width[i], d.timeToLive[i]);
            d.deltaHeight[i] = perSecond(std::max(0.0f, eh + random.next() * ehv), d.height[i], d.timeToLive[i]);
        }
        return;
    }
    const float s = value(START_SIZE), sv = value(START_SIZE_VAR);
    const float e = value(END_SIZE), ev = value(END_SIZE_VAR);
    _startSize = s;
    _endSize = e;
    for (int i = from; i < to; ++i) {
        d.size[i] = same && i > from ? d.size[from] : std::max(0.0f, s + random.next() * sv);
        d.deltaSize[i] = 0.0f;
        // An end size of -1 keeps the start size.
        if (e == -1.0f || keep) continue;
        d.deltaSize[i] = perSecond(std::max(0.0f, e + random.next() * ev), d.size[i], d.timeToLive[i]);
    }
}

void ParticleSystemExtend::bornSpins(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    const float offset = value(SPIN_OFFSET), offsetVar = value(SPIN_OFFSET_VAR);
    const float start = value(START_SPIN), startVar = value(START_SPIN_VAR);
    const float end = value(END_SPIN), endVar = value(END_SPIN_VAR);
    for (int i = from; i < to; ++i) {
        // The offset is drawn once and added to both ends, so it turns the particle without
        // changing how far it spins. Offset 45, start 0 and end 90 over 3 seconds run from 45 to
        // 135 at 30 per second.
        const float base = offset + random.next() * offsetVar;
        d.rotation[i] = base + start + random.next() * startVar;
        d.deltaRotation[i] = perSecond(base + end + random.next() * endVar, d.rotation[i], d.timeToLive[i]);
    }
}

eng::Vec2 ParticleSystemExtend::currentEmitterPosition() const {
    if (_positionType == 0) return convertToWorldSpace(eng::Vec2::ZERO);
    if (_positionType == 1) return getPosition();
    return eng::Vec2::ZERO;
}

void ParticleSystemExtend::bornStartPositions(int from, int to) {
    // Worked out once for the batch, so all of its particles share one start position.
    const eng::Vec2 start = currentEmitterPosition();
    for (int i = from; i < to; ++i) {
        _particleData->startPosX[i] = start.x;
        _particleData->startPosY[i] = start.y;
    }
}

void ParticleSystemExtend::bornMotion(int from, int to, ParticleRandom16& random) {
    ParticleDataExtend& d = *_particleData;
    const float angle = value(ANGLE), angleVar = value(ANGLE_VAR);
    _angle = angle;
    _angleVar = angleVar;
    if (_emitterMode == 1) {
        const float r0 = value(START_RADIUS), r0v = value(START_RADIUS_VAR);
        const float r1 = value(END_RADIUS), r1v = value(END_RADIUS_VAR);
        const float turn = value(ROTATE_PER_SECOND), turnVar = value(ROTATE_PER_SECOND_VAR);
        for (int i = from; i < to; ++i) {
            d.radius[i] = r0 + random.next() * r0v;
            d.angle[i] = (angle + random.next() * angleVar) * kDegreesToRadians;
            // Stored in radians per second, despite the array's name.
            d.degreesPerSecond[i] = (turn + random.next() * turnVar) * kDegreesToRadians;
            // An end radius of exactly -1 keeps the start radius and takes no draw. The test is on
            // the timeline value, before any variance.
            d.deltaRadius[i] = r1 == -1.0f ? 0.0f : perSecond(r1 + random.next() * r1v, d.radius[i], d.timeToLive[i]);
        }
        return;
    }
    _speed = value(SPEED);
    _speedVar = value(SPEED_VAR);
    _radialAccel = value(RADIAL_ACCEL);
    _radialAccelVar = value(RADIAL_ACCEL_VAR);
    _tangentialAccel = value(TANGENTIAL_ACCEL);
    _tangentialAccelVar = value(TANGENTIAL_ACCEL_VAR);
    const bool fan = _record->fanSpread;
    const float halfArc = fan ? value(FAN_HALF_ARC) : 0.0f;
    const float jitter = fan ? value(FAN_JITTER) : 0.0f;
    // Divides the arc by the batch size, not by one less, so the far end stays free and a full
    // circle does not get its first direction twice. Angle 90, half arc 45 and 4 particles give
    // 45, 67.5, 90 and 112.5. The spacing follows the births of this one call, so splitting a
    // batch changes the pattern.
    const float step = halfArc > 0.0f ? 2.0f * halfArc / static_cast<float>(to - from) : 0.0f;
    const float first = halfArc > 0.0f ? angle - halfArc : angle;
    for (int i = from; i < to; ++i) {
        d.radialAccel[i] = _radialAccel + random.next() * _radialAccelVar;
        d.tangentialAccel[i] = _tangentialAccel + random.next() * _tangentialAccelVar;
        float radians, speed;
        if (fan) {
            radians = (first + step * static_cast<float>(i - from) + jitter * random.next()) * kDegreesToRadians;
            speed = _speed + random.next() * _speedVar;
        } else {
            // A fixed angle or speed skips its draw, so it also shifts the draws that come later
            // in the batch.
            radians = _hasFixedAngle ? _fixedAngle : (angle + random.next() * angleVar) * kDegreesToRadians;
            speed = _hasFixedSpeed ? _fixedSpeed : _speed + random.next() * _speedVar;
        }
        d.dirX[i] = std::cos(radians) * speed;
        d.dirY[i] = std::sin(radians) * speed;
        // Replaces the rotation bornSpins has just set, but leaves its change per second in place.
        if (_gravityRotationIsDir) d.rotation[i] = std::atan2(d.dirY[i], d.dirX[i]) * kRadiansToDegrees;
        // Hands this particle's direction and speed to the systems riding in its slot before
        // bornAttached resumes them. Slots beyond the end of a list carry no system.
        for (auto& entry : _attached) {
            if (i >= static_cast<int>(entry.second.size())) continue;
            ParticleSystemExtend* carried = entry.second[i];
            const ExtendParticleData* own = carried->getExtendParticleData();
            if (own == nullptr) continue;
            if (own->inheritAngle) carried->setFixedAngle(radians);
            if (own->inheritSpeed) carried->setFixedSpeed(speed);
        }
    }
}

// Kept apart from bornMotion, which returns early in radius mode: the attached systems must be
// resumed in both modes.
void ParticleSystemExtend::bornAttached(int from, int to) {
    const ParticleDataExtend& d = *_particleData;
    for (int i = from; i < to; ++i)
        for (auto& entry : _attached) {
            if (i >= static_cast<int>(entry.second.size())) continue;
            ParticleSystemExtend* carried = entry.second[i];
            carried->resumeEmissions();
            const ExtendParticleData* own = carried->getExtendParticleData();
            if (own == nullptr || !own->inheritColor) continue;
            // The order has to match what bornColors reads back: four start values, then the four
            // changes per second.
            carried->setFixedColor({d.colorR[i], d.colorG[i], d.colorB[i], d.colorA[i], d.deltaColorR[i],
                                    d.deltaColorG[i], d.deltaColorB[i], d.deltaColorA[i]});
        }
}

}  // namespace qz
