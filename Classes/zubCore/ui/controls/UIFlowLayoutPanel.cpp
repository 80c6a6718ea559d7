/*
 * Lays child nodes out in rows from the panel's top left, wrapping when the next one would pass
 * the right edge. Both pushBack and setContentSize end in flow, which places the whole _items list
 * again from the current size, so no row state is kept between calls.
 */
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"

namespace qz {

UIFlowLayoutPanel* UIFlowLayoutPanel::create(const std::string& formName, const std::string& elementName,
                                             const UISourceControlData& data) {
    auto* control = new UIFlowLayoutPanel(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIFlowLayoutPanel::init() {
    if (!UIBase::init()) return false;
    _gap = fieldFloat(FIELD_GAP, 0.0f);
    return true;
}

void UIFlowLayoutPanel::pushBack(eng::Node* item) {
    if (item == nullptr) return;
    _items.push_back(item);
    addChild(item);
    flow();
}

void UIFlowLayoutPanel::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    flow();
}

void UIFlowLayoutPanel::flow() {
    const float width = getContentSize().width;
    float x = 0.0f;
    float top = getContentSize().height;
    float rowHeight = 0.0f;
    for (eng::Node* item : _items) {
        const eng::Size size = item->getBoundingBox().size;
        // Without x > 0, an item too wide for the panel would drop by a gap even as the first of
        // its row. With width 100, gap 10 and items 40 wide, two start at 0 and 50, and the third,
        // due at 100, wraps.
        if (x > 0 && x + size.width > width) {
            x = 0.0f;
            top -= rowHeight + _gap;
            rowHeight = 0.0f;
        }
        // Placed by its box: the item's anchor decides where its position sits in the box.
        const eng::Vec2 anchor = item->getAnchorPoint();
        item->setPosition(eng::Vec2(x + size.width * anchor.x, top - size.height + size.height * anchor.y));
        x += size.width + _gap;
        rowHeight = std::max(rowHeight, size.height);
    }
}

}  // namespace qz
