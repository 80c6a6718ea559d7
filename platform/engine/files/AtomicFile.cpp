/*
 * Writes a whole file by filling a hidden temporary beside the target and renaming it into place.
 * Both public writes go through one replace routine and differ in whether they ask for syncing,
 * which a process-wide setting can still turn off. The temporary's name is built in one place, so
 * the clean-up of leftovers can recognise it by the same prefix. Damaged files are moved to a
 * numbered name next to the original.
 */
#include "engine/files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

namespace {

// Keeps the mode of a file being replaced; a new file gets the usual rw-r--r--.
mode_t modeFor(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    return 0644;
}

constexpr int kMaxDamagedCopies = 10000;

// What mkostemp puts in place of the X's.
const char kRandomPart[] = "XXXXXX";

// The length must match exactly and the tail must be letters or digits. For the prefix
// ".save.json.tmp-" (15 characters) a name needs 21: ".save.json.tmp-a1B2c3" matches,
// ".save.json.tmp-old" does not.
bool isTemporaryName(const std::string& name, const std::string& prefix) {
    const size_t randomLength = sizeof kRandomPart - 1;
    if (name.size() != prefix.size() + randomLength || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void fail(const char* step, const std::string& path, const std::string& temp) {
    // errno is read first, because logging and unlink may change it. An empty temp means there is
    // no temporary to remove.
    int err = errno;
    logWarn("AtomicFile: %s failed for %s: %s", step, path.c_str(), std::strerror(err));
    if (!temp.empty()) ::unlink(temp.c_str());
}

std::atomic<int>& syncSetting() {
    static std::atomic<int> setting{-1};  // -1: not decided yet
    return setting;
}

}  // namespace

void AtomicFile::setSyncToDisk(bool sync) {
    syncSetting() = sync ? 1 : 0;
}

bool AtomicFile::syncsToDisk() {
    std::atomic<int>& setting = syncSetting();
    // The environment is consulted on the first question, unless setSyncToDisk has already
    // decided. Just the exact value "0" turns syncing off; unset or anything else leaves it on.
    if (setting < 0) {
        const char* env = std::getenv("M3_FSYNC");
        setting = env != nullptr && std::string(env) == "0" ? 0 : 1;
    }
    return setting == 1;
}

bool AtomicFile::syncFile(int fd) {
    // With syncing off this counts as success, so callers need no separate case.
    return !syncsToDisk() || ::fsync(fd) == 0;
}

bool AtomicFile::write(const std::string& path, const void* bytes, size_t size) {
    return replace(path, bytes, size, true);
}

bool AtomicFile::writeUnsynced(const std::string& path, const void* bytes, size_t size) {
    return replace(path, bytes, size, false);
}

bool AtomicFile::replace(const std::string& path, const void* bytes, size_t size, bool sync) {
    if (path.empty() || path.back() == '/') {
        logWarn("AtomicFile: no file name in \"%s\"", path.c_str());
        return false;
    }
    std::string pattern = temporaryPrefix(path) + kRandomPart;
    // mkostemp overwrites the X's in place, so it needs a writable, null-terminated buffer; the
    // real name is read back from it afterwards.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        fail("create temporary", path, "");
        return false;
    }
    std::string temp(name.data());
    // mkostemp creates the file readable by its owner alone, so the mode has to be set here. It is
    // set before the sync, so that the sync covers it too.
    bool ok = writeAll(fd, static_cast<const unsigned char*>(bytes), size) &&
              ::fchmod(fd, modeFor(path)) == 0 && (!sync || syncFile(fd));
    if (!ok) {
        // Called before close, which could overwrite the errno of the step that failed.
        fail("write", path, temp);
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so a failure here must stop
    // the rename.
    if (::close(fd) != 0) {
        fail("close", path, temp);
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        fail("rename", path, temp);
        return false;
    }
    // The new content is in place; a folder that cannot be synced only weakens durability.
    if (sync && !syncFolder(folderOf(path))) fail("folder sync", path, "");
    return true;
}

bool AtomicFile::writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: of 100 bytes it may take 60, and the next round
        // offers the other 40. A size of 0 skips the loop and leaves an empty file.
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool AtomicFile::syncFolder(const std::string& folder) {
    if (!syncsToDisk()) return true;
    // A rename changes the folder's entries, and syncing the file alone does not make those
    // durable.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder; their renames are durable on their own terms.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

std::string AtomicFile::folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // "a.dat" gives ".", "/a.dat" gives "/" and "save/a.dat" gives "save".
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A hidden sibling; the base name is shortened so the temporary never exceeds the name limit.
std::string AtomicFile::temporaryPrefix(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // "save/game.dat" gives "save/.game.dat.tmp-". The longest name is 1 + 200 + 5 + 6 = 212
    // bytes, below the usual limit of 255.
    return folder + "." + base.substr(0, 200) + ".tmp-";
}

// link() never replaces an existing file; rename() is the fallback where links are not allowed.
bool AtomicFile::moveAside(const std::string& path, std::string& aside, const std::string& tag) {
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        aside = path + "." + tag + "-" + std::to_string(n);
        bool moved = ::link(path.c_str(), aside.c_str()) == 0 && ::unlink(path.c_str()) == 0;
        // The name is taken, so the next number is tried: with "-1" and "-2" present, the file
        // becomes "-3".
        if (!moved && errno == EEXIST) continue;
        struct stat st;
        // rename would replace an existing file, so it is tried only when nothing has the new
        // name. lstat also counts a dangling symbolic link as taken.
        if (!moved && ::lstat(aside.c_str(), &st) != 0) moved = ::rename(path.c_str(), aside.c_str()) == 0;
        return moved;
    }
    return false;
}

int AtomicFile::removeTemporaries(const std::string& path) {
    const std::string prefix = temporaryPrefix(path);
    // Without a slash, npos + 1 wraps to 0 and the whole prefix is kept.
    const std::string namePrefix = prefix.substr(prefix.find_last_of('/') + 1);
    const std::string folderPath = folderOf(path);
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, namePrefix)) continue;
        const std::string full = folderPath + "/" + name;
        struct stat st;
        // lstat does not follow links, so a symbolic link with a matching name is left alone.
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(folder);
    return removed;
}

}  // namespace eng
