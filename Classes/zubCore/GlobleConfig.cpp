/*
 * Puts a name into a path pattern, filling only the first "%s", and refuses a result that is too
 * long.
 */
#include "zubCore/GlobleConfig.h"

namespace qz {

bool GlobleConfig::formatPath(const std::string& pattern, const std::string& name, std::string& out) {
    out = pattern;
    const auto at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, name);
    if (out.size() <= MAX_PATH_LENGTH) return true;
    out.clear();
    return false;
}

}  // namespace qz
