#pragma once

#include <cstdint>

namespace qz {

// The particles of one emitter as parallel arrays, one element per slot, so the birth and the
// per-frame steps run over plain arrays. The emitter calls release() before every init() and
// in its destructor.
class ParticleDataExtend {
public:
    static constexpr int ARRAY_COUNT = 36;

    ParticleDataExtend() = default;
    ~ParticleDataExtend() { release(); }
    ParticleDataExtend(const ParticleDataExtend&) = delete;
    ParticleDataExtend& operator=(const ParticleDataExtend&) = delete;

    // Allocates every array for `count` slots (contents undefined); false when an allocation
    // fails, leaving nothing allocated.
    bool init(int count);
    void release();
    // Copies slot `from` of every array into slot `to`; nothing when they are the same.
    void copyParticle(int to, int from);
    int getMaxCount() const { return maxCount; }

    int maxCount = 0;
    float* previousX = nullptr;
    float* previousY = nullptr;
    float* posx = nullptr;
    float* posy = nullptr;
    float* startPosX = nullptr;
    float* startPosY = nullptr;
    float* colorR = nullptr;
    float* colorG = nullptr;
    float* colorB = nullptr;
    float* colorA = nullptr;
    float* deltaColorR = nullptr;
    float* deltaColorG = nullptr;
    float* deltaColorB = nullptr;
    float* deltaColorA = nullptr;
    float* width = nullptr;
    float* height = nullptr;
    float* deltaWidth = nullptr;
    float* deltaHeight = nullptr;
    float* size = nullptr;
    float* deltaSize = nullptr;
    float* rotation = nullptr;
    float* deltaRotation = nullptr;
    float* timeToLive = nullptr;
    float* previousTimeToLive = nullptr;
    float* life = nullptr;
    uint32_t* atlasIndex = nullptr;
    int32_t* frameSlot = nullptr;
    // Drawn frames left on the current frame; -1 stays.
    int32_t* frameTicks = nullptr;
    // Gravity mode.
    float* dirX = nullptr;
    float* dirY = nullptr;
    float* radialAccel = nullptr;
    float* tangentialAccel = nullptr;
    // Radius mode.
    float* angle = nullptr;
    float* degreesPerSecond = nullptr;
    float* radius = nullptr;
    float* deltaRadius = nullptr;

private:
    // Calls f on every array pointer, in the order above.
    template <class F>
    void forEachArray(F f);
};

}  // namespace qz
