#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/Widget.h"
#include "zubCore/ui/Delegate.h"
#include "zubCore/ui/SelfWatcher.h"
#include "zubCore/ui/UISourceControlData.h"

namespace eng {
class ActionInterval;
class FiniteTimeAction;
class GLProgramState;
class LayerColor;
class Sprite;
}  // namespace eng

namespace qz {

// The base of every form and control: its names in the layouts, the elements built into it, its
// placement from the layout block, its enter and out game actions, touch callbacks and the
// touch-blocking layer.
class UIBase : public eng::Widget {
public:
    static constexpr int ENTER_ACTION_TAG = 100;
    static constexpr int OUT_ACTION_TAG = 101;
    static constexpr int TOUCH_HIDE_LAYER_Z = 100000;
    // The first two fields of every control: its enter and out game actions (-1 none).
    static constexpr size_t FIELD_ENTER_ACTION = 0;
    static constexpr size_t FIELD_OUT_ACTION = 1;

    using ActionWrapper = std::function<eng::FiniteTimeAction*(eng::FiniteTimeAction*)>;
    using TouchCallback = std::function<void(UIBase*)>;

    UIBase();
    UIBase(const std::string& formName, const std::string& elementName, const UISourceControlData& data);
    ~UIBase() override;
    static UIBase* create();
    static UIBase* create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data);

    bool init() override;
    virtual void onFormReadyLogic();
    virtual void setSwallowTouches(bool swallow);
    virtual bool isSwallowTouches() const;
    virtual void addElement(UIBase* element);
    virtual void setTouchEnterCallback(TouchCallback callback);
    virtual void setTouchingCallback(TouchCallback callback);
    virtual void setTouchEndCallback(TouchCallback callback);
    virtual void setTouchDoubleCallback(TouchCallback callback);
    virtual void setTouchCancelCallback(TouchCallback callback);
    virtual void setTouchAndHoldCallback(TouchCallback callback);
    virtual eng::GLProgramState* getBaseGLProgramState();
    virtual void setAnchorType(int type);
    virtual void runEnterActionBy(const ActionWrapper& wrapper);
    virtual void runEnterAction();
    virtual void runOutActionBy(const ActionWrapper& wrapper);
    virtual void runOutAction();
    virtual void onChildCreateComplete() {}
    virtual bool isTouchEnable() const { return _touchHideLayer == nullptr; }
    virtual void setTouchEnable(bool enable);
    virtual bool isInScreen() const;
    virtual void setEnableUserTouch(bool enable) { _enableUserTouch = enable; }
    virtual bool getEnableUserTouch() const { return _enableUserTouch; }
    virtual void beforeRunEnterAction();
    virtual void alignWith(bool vertical, UIBase* first, UIBase* second);

    void setUIElementName(const std::string& formName, const std::string& elementName);
    const std::string& getUIFormName() const { return _formName; }
    const std::string& getUIElementName() const { return _elementName; }
    void setElementIndex(int form, int element) {
        _formIndex = form;
        _elementIndex = element;
    }
    int getFormIndex() const { return _formIndex; }
    int getElementIndex() const { return _elementIndex; }
    const UISourceControlData& getControlData() const { return _controlData; }
    const std::vector<UIBase*>& getElements() const { return _elements; }

    // The first element below this one (never itself) of that form and element name, depth first
    // in the order the elements were built, or null.
    UIBase* findChildByName(const std::string& formName, const std::string& elementName) const;
    template <class T>
    T* findChildByName(const std::string& formName, const std::string& elementName) const {
        return dynamic_cast<T*>(findChildByName(formName, elementName));
    }

    void onFormReady();
    eng::Vec2 getWorldPosition() const;
    void releaseTouchHideLayer();
    eng::LayerColor* getTouchHideLayer() const { return _touchHideLayer; }
    const eng::Rect& getLayoutRect() const { return _layoutRect; }
    const eng::Vec2& getRememberedPosition() const { return _rememberedPosition; }
    int getEnterActionId() const { return _enterActionId; }
    int getOutActionId() const { return _outActionId; }
    void setEnterActionId(int id) { _enterActionId = id; }
    void setOutActionId(int id) { _outActionId = id; }
    std::weak_ptr<SelfWatcher> getSelfWatcher() const { return _selfWatcher; }

    // The interval action in the ease of that number (the controls' numbering, 0 to 29); the
    // action itself outside it, null for null.
    static eng::ActionInterval* createUIEaseAction(int easeType, eng::ActionInterval* action);

    // A block value of this control's element (0 when absent).
    int16_t getBlockValue(int blockType) const;

    void setContentSize(const eng::Size& size) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onExit() override;

    Delegate<UIBase> enterDelegate;
    Delegate<UIBase> outDelegate;
    Delegate<UIBase> exitDelegate;

protected:
    // Field n of this control's data, as the layout wrote it; the default past its list.
    int fieldInt(size_t n, int fallback) const;
    float fieldFloat(size_t n, float fallback) const;
    std::string fieldText(size_t n) const;
    // A picture drawn behind the children and fitted to the content size; a file that does not
    // load draws nothing.
    void setPicture(const std::string& file);
    eng::Sprite* getPicture() const { return _picture; }
    void place(const eng::Vec2& worldPoint, const eng::Size& size);
    // Placed from blocks 9 to 12 scaled by the layout scale.
    void placeFromBlock();
    // A touch phase of a claimed touch; controls extend it.
    virtual void onTouchPhase(eng::Widget::TouchEventType type);

private:
    void enableTouchCallbacks();
    void runOwnAction(int id, int tag, const ActionWrapper& wrapper);

    std::string _formName;
    std::string _elementName;
    UISourceControlData _controlData;
    int _formIndex = -1;
    int _elementIndex = -1;
    std::vector<UIBase*> _elements;
    eng::Rect _layoutRect;
    eng::Vec2 _rememberedPosition;
    bool _hasRememberedPosition = false;
    eng::LayerColor* _touchHideLayer = nullptr;
    std::shared_ptr<SelfWatcher> _selfWatcher = SelfWatcher::create();
    eng::Sprite* _picture = nullptr;
    int _enterActionId = -1;
    int _outActionId = -1;
    bool _enableUserTouch = true;
    int64_t _lastEndFrame = -1000;
    TouchCallback _onEnter, _onTouching, _onEnd, _onDouble, _onCancel, _onHold;
};

}  // namespace qz
