#pragma once

namespace zub {

// The library's version, shown by the command-line program.
const char* libraryVersion();

}  // namespace zub
