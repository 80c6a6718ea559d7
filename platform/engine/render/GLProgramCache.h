#pragma once

#include <string>

#include "engine/base/RefMap.h"

namespace eng {

class GLProgram;

// Programs by name; the standard ones are there from the start.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    // Null for a name never added.
    GLProgram* getGLProgram(const std::string& name) const;
    // Keeps a reference; replaces a program of the same name.
    void addGLProgram(GLProgram* program, const std::string& name);
    // Drops the game's programs and makes the standard ones again.
    void reloadDefaultGLPrograms();

private:
    GLProgramCache();

    RefMap<GLProgram> _programs;
};

}  // namespace eng
