/*
 * Builds a filled list in one call: the list is created and sized, row panels are added as they
 * are needed, each cell is readied, passed to the callback and pushed into the current row, and
 * the inner container is stretched to fit at the end.
 */
#include "app/GridListBuilder.h"

#include <algorithm>

#include "engine/ui/Layout.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

qz::UIBase* GridListBuilder::build(const qz::CustomControlCreateFuncParameters& parameters, const Grid& grid,
                                   const std::function<void(qz::UIBase*)>& onCell) {
    static const qz::UISourceControlData none;
    qz::UIManager* ui = qz::UIManager::getInstance();
    qz::UIListView* list =
        qz::UIListView::create(parameters.formName, parameters.elementName, parameters.data ? *parameters.data : none);
    if (!list) return nullptr;
    if (parameters.parent) parameters.parent->addElement(list);
    list->onFormReady();  // its size first: the rows are laid out in it
    float rows = 0.0f;
    qz::UIFlowLayoutPanel* row = nullptr;
    // A value of 0 or less counts as 1, which also keeps the modulo below from dividing by zero.
    const int perRow = std::max(grid.perRow, 1);
    for (int i = 0; i < grid.count; ++i) {
        // With 7 cells and 3 per row, rows start at cells 0, 3 and 6, and the last row holds one
        // cell.
        if (i % perRow == 0) {
            row = ui->createUIControlByName<qz::UIFlowLayoutPanel>(grid.form, grid.row, false);
            if (row) {
                row->onFormReady();  // placed by its blocks before it joins the list
                list->pushBackCustomItem(row);
                rows += row->getContentSize().height;
            }
        }
        qz::UIBase* cell = ui->createUIControlByName(grid.cellForm, grid.cell, true);
        if (!cell) continue;
        cell->onFormReady();  // placed by its blocks before it joins the list
        if (onCell) onCell(cell);
        if (row) row->pushBack(cell);
    }
    list->forceDoLayout();
    const eng::Size size = list->getContentSize();
    // The inner height is never less than the list's own: in a list 500 high, rows of 300 give 500
    // and rows of 800 give 800.
    list->getInnerContainer()->setContentSize(eng::Size(size.width, std::max(size.height, rows)));
    return list;
}

}  // namespace zub
