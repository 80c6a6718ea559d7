/*
 * Builds a program from two source strings, passing finishCreate a failure when either is null or
 * empty.
 */
#include "engine/render/GLProgram.h"

#include "engine/base/FinishCreate.h"

namespace eng {

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    // The null tests come first because reading the first character dereferences the pointer.
    const bool ok = vertexSource != nullptr && fragmentSource != nullptr && vertexSource[0] != '\0' &&
                    fragmentSource[0] != '\0';
    if (ok) {
        program->_vertexSource = vertexSource;
        program->_fragmentSource = fragmentSource;
    }
    return finishCreate(program, ok);
}

}  // namespace eng
