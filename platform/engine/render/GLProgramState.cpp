/*
 * Pairs a retained program with a map of uniform values, each stored as four floats and a
 * component count. Setters replace the whole entry, and getters go through find, which checks the
 * count before the values are read.
 */
#include "engine/render/GLProgramState.h"

#include "engine/base/FinishCreate.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"

namespace eng {

GLProgramState* GLProgramState::create(GLProgram* program) {
    auto* state = new GLProgramState();
    if (program != nullptr) state->setGLProgram(program);
    return finishCreate(state, program != nullptr);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    // Each call makes a separate state, so uniforms set on one do not show in another; an unknown
    // name gives a null program and so fails in create.
    return create(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::~GLProgramState() {
    if (_program) _program->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    // Retaining before releasing keeps the program alive when the same one is set again and this
    // state holds its last reference.
    if (program) program->retain();
    if (_program) _program->release();
    _program = program;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    // The count acts as the type: storing a float under a name that held a Vec2 makes
    // getUniformVec2 return its fallback from then on.
    _uniforms[name] = Uniform{1, {value, 0.0f, 0.0f, 0.0f}};
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    _uniforms[name] = Uniform{2, {value.x, value.y, 0.0f, 0.0f}};
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    _uniforms[name] = Uniform{4, {value.x, value.y, value.z, value.w}};
}

const GLProgramState::Uniform* GLProgramState::find(const std::string& name, int size) const {
    auto it = _uniforms.find(name);
    return (it == _uniforms.end() || it->second.size != size) ? nullptr : &it->second;
}

float GLProgramState::getUniformFloat(const std::string& name, float fallback) const {
    const Uniform* u = find(name, 1);
    return u ? u->values[0] : fallback;
}

Vec2 GLProgramState::getUniformVec2(const std::string& name, const Vec2& fallback) const {
    const Uniform* u = find(name, 2);
    return u ? Vec2(u->values[0], u->values[1]) : fallback;
}

Vec4 GLProgramState::getUniformVec4(const std::string& name, const Vec4& fallback) const {
    const Uniform* u = find(name, 4);
    return u ? Vec4(u->values[0], u->values[1], u->values[2], u->values[3]) : fallback;
}

}  // namespace eng
