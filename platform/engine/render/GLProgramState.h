#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

class GLProgram;

struct Vec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    constexpr Vec4() = default;
    constexpr Vec4(float px, float py, float pz, float pw) : x(px), y(py), z(pz), w(pw) {}
    constexpr bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// A program with the uniform values one node draws it with. The values are kept and read back;
// drawing does not use them.
class GLProgramState : public Ref {
public:
    // Null without a program.
    static GLProgramState* create(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program) { return create(program); }
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }
    void setGLProgram(GLProgram* program);

    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec4(const std::string& name, const Vec4& value);

    bool hasUniform(const std::string& name) const { return _uniforms.count(name) != 0; }
    // The stored value, or the fallback when the name was never set (or set with another size).
    float getUniformFloat(const std::string& name, float fallback = 0.0f) const;
    Vec2 getUniformVec2(const std::string& name, const Vec2& fallback = Vec2::ZERO) const;
    Vec4 getUniformVec4(const std::string& name, const Vec4& fallback = Vec4()) const;

private:
    struct Uniform {
        int size;
        std::array<float, 4> values;
    };
    const Uniform* find(const std::string& name, int size) const;

    GLProgram* _program = nullptr;
    std::map<std::string, Uniform> _uniforms;
};

}  // namespace eng
