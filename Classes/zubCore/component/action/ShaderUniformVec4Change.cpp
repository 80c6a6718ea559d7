/*
 * Writes a fixed four-component value to a uniform of the target's shader, using the same state
 * lookup as the float action. Without a state the update does nothing.
 */
#include "zubCore/component/action/ShaderUniformVec4Change.h"

#include "engine/base/FinishCreate.h"
#include "zubCore/component/action/ShaderUniformFloatChangeTo.h"

namespace qz {

ShaderUniformVec4Change* ShaderUniformVec4Change::create(const std::string& uniform, const eng::Vec4& value) {
    auto* action = new ShaderUniformVec4Change();
    return eng::finishCreate(action, action->initWithVec4(uniform, value));
}

bool ShaderUniformVec4Change::initWithVec4(const std::string& uniform, const eng::Vec4& value) {
    _uniform = uniform;
    _value = value;
    return true;
}

ShaderUniformVec4Change* ShaderUniformVec4Change::clone() const { return create(_uniform, _value); }

// The value the uniform had before is not recorded, so the reverse sets the same value again and
// does not undo the change.
ShaderUniformVec4Change* ShaderUniformVec4Change::reverse() const { return clone(); }

void ShaderUniformVec4Change::update(float) {
    if (eng::GLProgramState* state = uniformTargetState(_target)) state->setUniformVec4(_uniform, _value);
}

}  // namespace qz
