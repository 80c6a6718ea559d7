#pragma once

#include "sprites/TileSprite.h"

// The large explosion of two wraps swapped together: an active request plays the skeleton's
// release, or waits for its standing particle group, and always the big bomb sound. Without
// either it still completes after the short wait, so that its record goes on.
class TileCollideWrapWrap : public TileSprite {
protected:
    void initialize() override;
    void playAnimation() override;

private:
    void playRelease();
};
