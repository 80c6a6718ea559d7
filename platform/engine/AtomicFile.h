#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Replaces a file so that a crash or power loss leaves either the old or the new content, never a
// mix: the bytes go to a temporary file in the same folder, are synced, renamed over the target,
// and the folder is synced. On failure the temporary is removed and the target is untouched.
class AtomicFile {
public:
    static bool write(const std::string& path, const void* bytes, size_t size);

    // Syncing costs milliseconds per write. Bulk runs that need atomic replacement but not
    // durability across power loss may turn it off (also with M3_FSYNC=0 in the environment).
    static void setSyncToDisk(bool sync);
    static bool syncsToDisk();

private:
    static bool writeAll(int fd, const unsigned char* bytes, size_t size);
    static bool syncFile(int fd);
    static bool syncFolder(const std::string& folder);
    static std::string folderOf(const std::string& path);
    static std::string temporaryPattern(const std::string& path);
};

}  // namespace eng
