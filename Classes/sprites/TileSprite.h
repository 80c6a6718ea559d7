#pragma once

#include "board/AnimalTypeConfig.h"
#include "board/TileConst.h"
#include "engine/nodes/Node.h"

// The base sprite of a board item. Until the sprite family lands it draws
// nothing and only knows the kind and colour it stands for.
class TileSprite : public eng::Node {
public:
    static TileSprite* create(TileConst kind, AnimalTypeConfig color);

    bool initWith(TileConst kind, AnimalTypeConfig color);
    // A new sprite of the same kind and colour at the same place, shown or hidden alike.
    TileSprite* clone() const;
    TileConst getKind() const { return _kind; }
    AnimalTypeConfig getColor() const { return _color; }

private:
    TileConst _kind = 0;
    AnimalTypeConfig _color = 0;
};
