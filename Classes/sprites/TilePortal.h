#pragma once

#include "sprites/TileSprite.h"

// A falling portal's entrance (11) or exit (12). Every piece that passes asks for its active look;
// requests that arrive while it plays join the running one, which then plays as many passes in
// the time of one instead of queueing a look per piece.
class TilePortal : public TileSprite {
protected:
    void initialize() override;
    void layout() override;
    void playAnimation() override;
    bool mergeAnimation(const Animation& request) override;
    void standAnimation() override;

private:
    bool isEntrance() const { return property.kind == 11; }
};
