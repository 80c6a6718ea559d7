#pragma once

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/render/GLProgramState.h"

namespace qz {

// Sets a four-component uniform of the target's shader at once.
class ShaderUniformVec4Change : public eng::ActionInstant {
public:
    static ShaderUniformVec4Change* create(const std::string& uniform, const eng::Vec4& value);
    bool initWithVec4(const std::string& uniform, const eng::Vec4& value);

    ShaderUniformVec4Change* clone() const override;
    ShaderUniformVec4Change* reverse() const override;
    void update(float t) override;

private:
    eng::Vec4 _value;
    std::string _uniform;
};

}  // namespace qz
