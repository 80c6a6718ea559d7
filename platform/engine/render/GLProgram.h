#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {

// A shader program as sources and a name. Nothing is compiled: every program draws as the
// standard textured one (see docs/rendering.md).
class GLProgram : public Ref {
public:
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    static constexpr const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
    static constexpr const char* SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
    static constexpr const char* SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
    static constexpr const char* SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
    static constexpr const char* SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";

    // Null for an empty source.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // The name it is kept under in the program cache; empty for a program of the game's own.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    std::string _name;
};

}  // namespace eng
