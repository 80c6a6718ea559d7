#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

namespace eng {
class GLProgramState;
class Node;
}  // namespace eng

namespace qz {

// Moves a float uniform of the target's shader from one value to another over the duration.
class ShaderUniformFloatChangeTo : public eng::ActionInterval {
public:
    static ShaderUniformFloatChangeTo* create(float duration, float from, float to, const std::string& uniform);
    bool initWithDuration(float duration, float from, float to, const std::string& uniform);

    ShaderUniformFloatChangeTo* clone() const override;
    ShaderUniformFloatChangeTo* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    void update(float t) override;

    float getCurrent() const { return _current; }

private:
    float _from = 0.0f;
    float _to = 0.0f;
    float _current = 0.0f;
    std::string _uniform;
};

// The program state a uniform action drives on a node: a form or control's own answer, else the
// node's shader state; null when there is none.
eng::GLProgramState* uniformTargetState(eng::Node* target);

}  // namespace qz
