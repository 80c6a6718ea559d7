#pragma once

#include <string>
#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The item id of a booster as the profile's booster list and the items table number it.
using ItemType = int;

// The player's bag "bag": a scrolling grid of fifteen cells, three to a row, filled by ascending
// id with the boosters the player holds. Touching a cell's icon shows the item's text above the
// cell for two seconds; a scroll hides it.
class UIFormBag : public qz::UICustomBase {
public:
    struct ItemInfo {
        qz::UIBase* cell = nullptr;  // belongs to the grid
        ItemType type = 0;
        int unused = -1;
    };

    static constexpr const char* FORM = "bag";
    static constexpr const char* CELL_FORM = "bag_list";
    static constexpr const char* TIP_FORM = "bag_list_2";
    static constexpr int CELLS = 15;
    static constexpr int PER_ROW = 3;
    static constexpr int LAST_ID = 10064;
    static constexpr int TIP_Z = 1000;
    static constexpr float ICON_SCALE = 0.8f;
    static constexpr float TIP_SECONDS = 2.0f;
    static constexpr float TIP_FADE_SECONDS = 0.3f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name = FORM);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // Files the grid's builder for "bag"/"tb1", replacing any earlier one.
    void initListView();
    void initUI();
    void initItem(int index, ItemType type, int count);

    const std::vector<ItemInfo>& getCells() const { return _cells; }
    qz::UIBase* getTip() const { return _tip; }
    float getCellHeight() const { return _cellHeight; }

private:
    // The grid into the parameters' parent; the cells are recorded only while the form that filed
    // the builder still exists.
    static qz::UIBase* buildGrid(const qz::CustomControlCreateFuncParameters& parameters, UIFormBag* owner);
    void showTip(const std::string& text, qz::UIBase* cell);
    void hideTipOnScroll();

    std::vector<ItemInfo> _cells;
    qz::UIBase* _tip = nullptr;
    float _cellHeight = 0.0f;
};

}  // namespace zub
