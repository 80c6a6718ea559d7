#pragma once

#include <functional>
#include <string>

#include "board/AnimalTypeConfig.h"
#include "board/TileConst.h"
#include "engine/base/Colors.h"
#include "engine/nodes/Node.h"

namespace qz {
class UILabelTTF;
}

// The number that rises from a cell when pieces score (and the "cannot use it here" hint): it
// waits, calls done, floats by its layout's game action and removes itself.
class ScoreLabel : public eng::Node {
public:
    // Without a float action the label goes this long after done.
    static constexpr float NO_ACTION_SECONDS = 0.1f;

    static ScoreLabel* create(TileConst kind, AnimalTypeConfig color);
    bool init(TileConst kind, AnimalTypeConfig color);

    static eng::Color4B getColorbyItemType(TileConst kind, AnimalTypeConfig color);

    void setString(const std::string& text);
    void setOutlineColor(const eng::Color4B& color);
    void show(float delay, const std::function<void()>& done);

    qz::UILabelTTF* getLabel() const { return _label; }

private:
    qz::UILabelTTF* _label = nullptr;
};
