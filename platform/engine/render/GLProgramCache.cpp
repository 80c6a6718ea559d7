/*
 * Keeps one process-wide table of named programs, filled from a fixed list when the cache is
 * constructed. The process reset callback runs the same reload, so both paths end with the same
 * standard set.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLShaders.h"
#include "os/ProcessRegistry.h"

namespace eng {

namespace {
// Sources are held by address and read through it only when the programs are made.
struct Standard {
    const char* name;
    const char* const* vertex;
    const char* const* fragment;
};
// The alpha test and label entries repeat the plain textured sources, so those programs differ
// only in name.
const Standard STANDARD_PROGRAMS[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, &ccPositionTextureColor_noMVP_vert,
     &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_POSITION_COLOR, &ccPositionColor_vert, &ccPositionColor_frag},
    {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, &ccPositionColor_noMVP_vert, &ccPositionColor_frag},
    {GLProgram::SHADER_NAME_LABEL_NORMAL, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_LABEL_OUTLINE, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag},
};
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    // Never destroyed: nodes released at exit may still drop their programs.
    // A process reset drops the programs tests added and makes the standard ones again.
    static GLProgramCache* instance = [] {
        auto* made = new GLProgramCache();
        // The callback goes through getInstance, so it may run only after this initialiser has
        // returned.
        sys::ProcessRegistry::enlistValue("eng::GLProgramCache", [] { getInstance()->reloadDefaultGLPrograms(); });
        return made;
    }();
    return instance;
}

GLProgramCache::GLProgramCache() {
    reloadDefaultGLPrograms();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
    return _programs.at(name);
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    _programs.insert(name, program);
}

void GLProgramCache::reloadDefaultGLPrograms() {
    // Clearing first also removes names outside the standard list, which the loop would leave. A
    // GLProgramState made earlier still holds its old program, while a new lookup finds the new
    // object.
    _programs.clear();
    for (const Standard& s : STANDARD_PROGRAMS) {
        GLProgram* program = GLProgram::createWithByteArrays(*s.vertex, *s.fragment);
        program->setName(s.name);
        addGLProgram(program, s.name);
    }
}

}  // namespace eng
