#pragma once

#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIListView;
class UIFlowLayoutPanel;
}  // namespace qz

namespace zub {

// The skin book "skins_book": the owned skins and then the locked ones, three to a row under a
// title row each, in the list "tb1". A skin's cell opens "skin_intro" on it; "bt1" closes behind
// the leaves.
class UIFormChangeSkin : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "skins_book";
    static constexpr const char* DETAIL_FORM = "skin_intro";
    static constexpr const char* OWNED_TITLE = "Owned Skins";
    static constexpr const char* LOCKED_TITLE = "Locked Skins";
    static constexpr int ROW_CELLS = 3;

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initListView();

private:
    void addTitle(qz::UIListView* list, const char* title, float& rows);
    void addSection(qz::UIListView* list, bool owned, float& rows);
    void openDetail(int skinIndex);
    void close();
};

}  // namespace zub
