#pragma once

#include <string>
#include <variant>

namespace jvm {

// Opaque Java objects as the native side sees them: only the environment makes, reads and
// deletes them. A null handle is a Java null.
struct ClassObject;
struct StringObject;
using Class = ClassObject*;
using String = StringObject*;

// One argument of a static call, in signature order.
using Arg = std::variant<int, bool, String>;

}  // namespace jvm
