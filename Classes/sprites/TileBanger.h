#pragma once

#include "sprites/TileSprite.h"

// The sprite of a firecracker of grades 1 to 4, always its plain image. The firecrackers of one
// chain go off 0.2 s apart, by their place in the chain (the bomb record's value).
class TileBanger : public TileSprite {
public:
    static constexpr float CHAIN_STEP = 0.2f;

    int getLevel() const override { return property.kind - 285; }

protected:
    void playAnimation() override;
};
