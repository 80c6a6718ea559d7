#pragma once

#include "engine/nodes/Node.h"

struct SkinType;

// The shell of a node meant to preview one skin: it draws nothing, and setting it up for a skin
// neither keeps the skin nor builds anything.
class ShowSkinNode : public eng::Node {
public:
    static ShowSkinNode* create();
    ~ShowSkinNode() override;

    bool init() override;
    void initNode(const SkinType* skin);

    const SkinType* getSkin() const { return _skin; }

private:
    const SkinType* _skin = nullptr;
};
