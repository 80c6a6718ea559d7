#pragma once

#include <vector>

#include "engine/ui/UIScrollView.h"
#include "zubCore/ui/UIBase.h"

namespace qz {

// A control around one engine scroll view of its own size. The nodes added through it go into
// the engine view's content and into the control's list; while autoLayout is set the list
// stands as a column from the top (a vertical view) or a row from the left, and the content
// grows to hold it. Callers switch autoLayout off to place the nodes themselves.
class UIScrollView : public UIBase {
public:
    enum Direction { DIRECTION_NONE = 0, DIRECTION_VERTICAL = 1, DIRECTION_HORIZONTAL = 2, DIRECTION_BOTH = 3 };
    // The z order of a node added without one.
    static constexpr int DEFAULT_CHILD_Z = -1;

    // Anchor (0.5, 0.5), inertia and bounce on; null when the view cannot be made.
    static UIScrollView* create(const eng::Size& size, int direction);
    ~UIScrollView() override;

    eng::UIScrollView* getScrollView() const { return _scrollView; }

    using UIBase::addChild;
    void addChild(eng::Node* node) override;
    void addChild(eng::Node* node, int localZOrder) override;
    const std::vector<eng::Node*>& getItems() const { return _items; }
    // Stands the list again as autoLayout says.
    void layoutItems();

    void setInnerContainerSize(const eng::Size& size) { _scrollView->setInnerContainerSize(size); }
    const eng::Size& getInnerContainerSize() const { return _scrollView->getInnerContainerSize(); }
    const eng::Vec2& getInnerContainerPosition() const { return _scrollView->getInnerContainerPosition(); }
    void setInnerContainerPosition(const eng::Vec2& position) { _scrollView->setInnerContainerPosition(position); }
    void setScrollBarEnabled(bool enabled) { _scrollView->setScrollBarEnabled(enabled); }
    // Off also stops the engine view's own drags.
    void setTouchEnable(bool enable) override;
    void setContentSize(const eng::Size& size) override;

    bool autoLayout = true;

private:
    bool initWithSize(const eng::Size& size, int direction);

    eng::UIScrollView* _scrollView = nullptr;  // a child
    std::vector<eng::Node*> _items;            // retained
};

}  // namespace qz
