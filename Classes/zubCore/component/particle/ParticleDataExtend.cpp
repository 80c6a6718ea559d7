/*
 * Allocates, frees and copies the parallel arrays by running a lambda over a single list of
 * pointers, so the three operations cover the same fields; an array left out of that list would be
 * neither allocated, freed nor copied.
 */
#include "zubCore/component/particle/ParticleDataExtend.h"

#include <cstddef>
#include <new>
#include <type_traits>

namespace qz {

template <class F>
void ParticleDataExtend::forEachArray(F f) {
    f(previousX), f(previousY), f(posx), f(posy), f(startPosX), f(startPosY);
    f(colorR), f(colorG), f(colorB), f(colorA);
    f(deltaColorR), f(deltaColorG), f(deltaColorB), f(deltaColorA);
    f(width), f(height), f(deltaWidth), f(deltaHeight), f(size), f(deltaSize);
    f(rotation), f(deltaRotation), f(timeToLive), f(previousTimeToLive), f(life);
    f(atlasIndex), f(frameSlot), f(frameTicks);
    f(dirX), f(dirY), f(radialAccel), f(tangentialAccel);
    f(angle), f(degreesPerSecond), f(radius), f(deltaRadius);
}

bool ParticleDataExtend::init(int count) {
    release();
    // Zero is accepted: an array new of length 0 still gives a non-null pointer, so init succeeds
    // with maxCount 0.
    if (count < 0) return false;
    bool allocated = true;
    forEachArray([count, &allocated](auto*& array) {
        using Element = std::remove_reference_t<decltype(*array)>;
        array = new (std::nothrow) Element[static_cast<size_t>(count)];
        // The walk goes on after a failure, so release() finds an array or null behind each
        // pointer and can delete them all.
        allocated = allocated && array != nullptr;
    });
    if (!allocated) {
        release();
        return false;
    }
    maxCount = count;
    return true;
}

void ParticleDataExtend::release() {
    forEachArray([](auto*& array) {
        delete[] array;
        array = nullptr;
    });
    maxCount = 0;
}

void ParticleDataExtend::copyParticle(int to, int from) {
    if (to == from) return;
    forEachArray([to, from](auto*& array) { array[to] = array[from]; });
}

}  // namespace qz
