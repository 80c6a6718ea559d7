#pragma once

#include <map>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace eng {
class ClippingNode;
class Node;
}  // namespace eng

namespace qz {

// The full-screen tutorial layer: its listener hands every touch to the runner (swallowing after
// construction), its frame to the current step, and it holds what the steps draw: an inverted
// clipping node whose colour layer darkens all but the holes that the stencil's cut-outs shape.
class UITeachLayerBase : public UIBase {
public:
    static constexpr const char* ELEMENT_NAME = "teach";
    // Nodes the steps put on the layer, by tag.
    static constexpr int COLOUR_LAYER_TAG = 10;  // in the clipping node
    static constexpr int CUT_OUT_TAG = 11;       // in the stencil node
    static constexpr int SECOND_CUT_OUT_TAG = 12;
    static constexpr int FINGER_TAG = 13;  // on the layer
    static constexpr int BUBBLE_TAG = 14;
    static constexpr float ALPHA_THRESHOLD = 0.5f;

    UITeachLayerBase();
    ~UITeachLayerBase() override;
    static UITeachLayerBase* create();
    bool initWith(const CustomControlCreateFuncParameters& parameters);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void update(float seconds) override;
    void onExit() override;

    void setTouchCallBackLocked(bool locked) { _locked = locked; }
    bool isTouchCallBackLocked() const { return _locked; }
    // 0 when the step is entered, one more after each frame's update of the step; a step entered
    // during a frame's update keeps 0 for its own first update.
    int getStepFrame() const { return _stepFrame; }
    void setStepFrame(int frame) {
        _stepFrame = frame;
        _stepFrameSet = true;
    }

    float getDataValueByName(const std::string& name) const;
    void setDataValueByName(const std::string& name, float value);
    // Adds to a stored value; nothing for a name not stored.
    void changeDataValueByName(const std::string& name, float delta);

    eng::ClippingNode* getClippingNode() const { return _clipping; }
    eng::Node* getStencilNode() const { return _stencil; }
    // The colour layer when a step has made it, else null.
    eng::Node* getColourLayer() const;

private:
    eng::ClippingNode* _clipping = nullptr;
    eng::Node* _stencil = nullptr;
    int _stepFrame = 0;
    bool _stepFrameSet = false;
    bool _locked = false;
    std::map<std::string, float> _values;
};

}  // namespace qz
