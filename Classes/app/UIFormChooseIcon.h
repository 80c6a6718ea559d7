#pragma once

#include <string>
#include <vector>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The avatar picker "avatar": nine avatar frames in rows of three, built into the list "tb1" from
// the row ("tb2") and cell ("or2") templates. A choice stores the frame, tells the information
// form and the map, and closes the picker.
class UIFormChooseIcon : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "avatar";
    static constexpr const char* AVATAR_FRAME = "avatar/tx%d.png";
    static constexpr int CELL_COUNT = 9;
    static constexpr int ROW_CELLS = 3;

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initListView();
    void initIcon();

    const std::vector<qz::UIBase*>& getCells() const { return _cells; }
    int getCellHeight() const { return _cellHeight; }
    static std::string frameName(int number);

private:
    qz::UIBase* buildList(const qz::CustomControlCreateFuncParameters& parameters);
    void choose(qz::UIBase* mark, const std::string& frame);

    int _cellHeight = 0;
    std::vector<qz::UIBase*> _cells;
};

}  // namespace zub
