#pragma once

#include "sprites/TileSprite.h"

// The merge of matched pieces into a new special: a centre effect on the new special's cell and a
// light beam from every matched cell to it. The request completes when the last effect that was
// actually started ends; an empty list completes after the short wait.
class TileMixAnimal : public TileSprite {
public:
    static constexpr float EMPTY_DELAY = UNPLAYED_DELAY;

    // One started effect ended; the last one completes the request, at once for a beam (true),
    // posted for the centre effect (false).
    void onMixAnimationFinished(bool now);
    int getPendingEffects() const { return pendingEffects; }
    // The beam's turn, in degrees, from the matched cell's own row and column.
    static float beamRotation(const IntCoord& cell);

protected:
    void playAnimation() override;

private:
    void playMix(const Animation& front);
    void startBeam(const IntCoord& cell, const IntCoord& centre);

    int pendingEffects = 0;
};
