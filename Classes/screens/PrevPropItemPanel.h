#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "player/Prop.h"

namespace zub {

class PrevPropItem;

// The pre-level boosters of one game mode as a centred row of tiles, 10 apart, locked, unlocked
// and made touchable together.
class PrevPropItemPanel : public eng::Node {
public:
    static constexpr float GAP = 10.0f;
    static constexpr float UNLOCK_STEP_SECONDS = 0.3f;

    // A mode without pre-level boosters gives an empty panel.
    static PrevPropItemPanel* create(const std::string& mode);

    void buildPropItems();
    void setAllTouchEnable(bool on);
    void addLock();
    // The tiles unlock one after another from the left, 0.3 s apart.
    void showUnLock();
    // World position of the origin of the first tile of that booster type; (0, 0) when none.
    eng::Vec2 getTouchPropItemPos(int type) const;

    const std::vector<PrevPropItem*>& getItems() const { return _items; }

private:
    const std::vector<Prop>* _props = nullptr;
    std::vector<PrevPropItem*> _items;
};

}  // namespace zub
