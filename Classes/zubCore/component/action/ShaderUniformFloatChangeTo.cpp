/*
 * Drives a float uniform linearly over an interval action's duration and finds the shader state
 * that uniform actions write to. update computes the value from the progress, remembers it for
 * getCurrent and writes it to the state of the current target.
 */
#include "zubCore/component/action/ShaderUniformFloatChangeTo.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"
#include "engine/render/GLProgramState.h"
#include "zubCore/ui/UIBase.h"

namespace qz {

eng::GLProgramState* uniformTargetState(eng::Node* target) {
    if (!target) return nullptr;
    // A UIBase target's answer is final: if it is null, the node's own state is not tried.
    if (auto* control = dynamic_cast<UIBase*>(target)) return control->getBaseGLProgramState();
    return target->getGLProgramState();
}

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::create(float duration, float from, float to,
                                                               const std::string& uniform) {
    auto* action = new ShaderUniformFloatChangeTo();
    return eng::finishCreate(action, action->initWithDuration(duration, from, to, uniform));
}

bool ShaderUniformFloatChangeTo::initWithDuration(float duration, float from, float to, const std::string& uniform) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    _from = from;
    _to = to;
    _uniform = uniform;
    return true;
}

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::clone() const {
    return create(_duration, _from, _to, _uniform);
}

// Builds a new action with the ends swapped; the progress of this one is not carried over.
ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::reverse() const {
    return create(_duration, _to, _from, _uniform);
}

void ShaderUniformFloatChangeTo::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    _current = _from;
}

void ShaderUniformFloatChangeTo::update(float t) {
    // From 2 to 6, t = 0.25 gives 3. t is not clamped, so 1.1 gives 6.4.
    _current = _from + (_to - _from) * t;
    if (eng::GLProgramState* state = uniformTargetState(_target)) state->setUniformFloat(_uniform, _current);
}

}  // namespace qz
