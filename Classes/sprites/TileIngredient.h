#pragma once

#include "sprites/TileSprite.h"

// An ingredient to bring down to the bottom: one of two looks (its first parameter), which
// answers a touch with a little jump.
class TileIngredient : public TileSprite {
public:
    // The look's own file; without it every ingredient takes the first look.
    static const char* const SECOND_LOOK_FILE;

    // 1 or 2.
    int getVariant() const { return property.params.empty() || property.params[0] != 0 ? 1 : 2; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    std::string lookName(const char* suffix) const;
};
