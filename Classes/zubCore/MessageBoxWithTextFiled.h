#pragma once

#include <string>

namespace qz {

// The platform's message box with a text field. This platform has none: it shows nothing and
// answers an empty text. Nothing in the game calls it.
std::string MessageBoxWithTextFiled(const char* title, const char* message, const char* text);

}  // namespace qz
