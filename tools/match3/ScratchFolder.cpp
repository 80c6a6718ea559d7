/*
 * Makes a folder with mkdtemp and ties its life to the object, after sweeping the same base folder
 * for leftovers. The name is the only record of the owner: the constructor writes the process id
 * into it, ownerOf reads it back, and removeStale deletes folders whose process no longer exists.
 * For the sweep to recognise a folder, its prefix must start with FAMILY and end with a dash.
 */
#include "ScratchFolder.h"

#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* FAMILY = "match3-";
constexpr size_t UNIQUE = 6;

std::string temporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    return base && *base ? base : "/tmp";
}

// Signal 0 delivers nothing and only probes the id. A process of another user fails with EPERM, so
// ESRCH alone counts as gone.
bool processGone(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
    const std::string base = temporaryFolder();
    removeStale(base);
    std::string pattern = base + "/" + prefix + std::to_string(::getpid()) + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) _path = std::string(name.data()) + "/";
}

ScratchFolder::~ScratchFolder() {
    if (_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// "match3-<anything>-<pid>-<6 letters or digits>".
long ScratchFolder::ownerOf(const std::string& name) {
    if (name.rfind(FAMILY, 0) != 0 || name.size() < UNIQUE + 2) return 0;
    // "match3-sdk-4321-aB3xYz" has 22 characters, so dash is 15; the digits then run from 11 to 14
    // and the answer is 4321.
    const size_t dash = name.size() - UNIQUE - 1;
    if (name[dash] != '-') return 0;
    for (size_t i = dash + 1; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return 0;
    }
    size_t start = dash;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // At most nine digits keep the value below 1,000,000,000, which fits a long of either width.
    const size_t digits = dash - start;
    // The digits follow a dash of the prefix, the family's own at the least.
    if (digits == 0 || digits > 9 || start < std::strlen(FAMILY) || name[start - 1] != '-') return 0;
    return std::strtol(name.substr(start, digits).c_str(), nullptr, 10);
}

int ScratchFolder::removeStale(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const long owner = ownerOf(entry.path().filename().string());
        if (owner <= 0 || !processGone(owner)) continue;
        // Only our own folders, never through a link.
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        std::error_code ignored;
        if (fs::remove_all(entry.path(), ignored) > 0) ++removed;
    }
    return removed;
}
