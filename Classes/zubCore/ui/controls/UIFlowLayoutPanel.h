#pragma once

#include <vector>

#include "zubCore/ui/UIBase.h"

namespace qz {

// A panel that flows its elements in rows from its top left, each row as wide as the panel
// allows. Fields: 2 gap between elements and rows.
class UIFlowLayoutPanel : public UIBase {
public:
    static constexpr size_t FIELD_GAP = 2;

    using UIBase::UIBase;
    static UIFlowLayoutPanel* create(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data);
    bool init() override;
    // Appends the node and flows every item again.
    void pushBack(eng::Node* item);
    const std::vector<eng::Node*>& getItems() const { return _items; }
    void setContentSize(const eng::Size& size) override;

private:
    void flow();

    std::vector<eng::Node*> _items;
    float _gap = 0.0f;
};

}  // namespace qz
