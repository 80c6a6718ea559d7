#pragma once

#include <cstdint>
#include <string>

namespace sys {

// strftime's conversions ("%Y-%m-%d", "%W", ...) of a Unix time in the local calendar of
// sys::localTime, the fixed zone included. An empty format, or one whose output would pass
// 4 KiB, gives "".
std::string formatTime(const std::string& format, int64_t unixSeconds);

}  // namespace sys
