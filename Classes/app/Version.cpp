#include "app/Version.h"

namespace zub {

const char* libraryVersion() { return "0.1.0"; }

}  // namespace zub
