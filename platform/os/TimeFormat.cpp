#include "os/TimeFormat.h"

#include <ctime>
#include <vector>

#include "os/Clock.h"
#include "os/Seam.h"

namespace sys {
namespace {

constexpr size_t kMaxOutput = 4096;

}  // namespace

std::string formatTime(const std::string& format, int64_t unixSeconds) {
    if (format.empty()) return "";
    std::tm calendar = localTime(unixSeconds);
    int offset = 0;
    if (Seam::fixedTimeZone(offset)) {
        // gmtime leaves the zone at UTC; "%z" should show the fixed one.
        calendar.tm_gmtoff = offset;
        calendar.tm_zone = "";
    }
    // strftime answers 0 both for no room and for an empty result; a marker tells them apart.
    std::string marked = format + "|";
    for (size_t size = 64; size <= kMaxOutput; size *= 2) {
        std::vector<char> buffer(size);
        size_t written = std::strftime(buffer.data(), buffer.size(), marked.c_str(), &calendar);
        if (written > 0) return std::string(buffer.data(), written - 1);
    }
    return "";
}

}  // namespace sys
