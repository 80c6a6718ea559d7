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
    // The same replacement without waiting for the disk, for files a power loss may cost (pictures).
    static bool writeUnsynced(const std::string& path, const void* bytes, size_t size);

    // Removes the temporaries that writes of `path` killed mid-way left beside it (regular files
    // of exactly the temporary's name pattern; nothing else); answers how many. Call it before the
    // first write, when no write of the file is under way.
    static int removeTemporaries(const std::string& path);

    // Renames a damaged file to "<path>.<tag>-<n>" with the first n from 1 that names no file
    // (never replacing one); false when it cannot be moved.
    static bool moveAside(const std::string& path, std::string& aside, const std::string& tag = "damaged");

    // Syncing costs milliseconds per write. Bulk runs that need atomic replacement but not
    // durability across power loss may turn it off (also with M3_FSYNC=0 in the environment).
    static void setSyncToDisk(bool sync);
    static bool syncsToDisk();

private:
    static bool replace(const std::string& path, const void* bytes, size_t size, bool sync);
    static bool writeAll(int fd, const unsigned char* bytes, size_t size);
    static bool syncFile(int fd);
    static bool syncFolder(const std::string& folder);
    static std::string folderOf(const std::string& path);
    static std::string temporaryPrefix(const std::string& path);
};

}  // namespace eng
