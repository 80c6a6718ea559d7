/*
 * Finds, reads and writes files for the engine through one replaceable shared instance. Reads
 * resolve a name against the search paths and then the assets root, and load the whole file into
 * memory. Writes, removals and folder creation resolve relative paths against the writable folder
 * instead, and file contents go out through AtomicFile. A name written with a relative path is
 * therefore not found by a relative read unless the writable folder is among the search paths.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/PropertyList.h"
#include "os/ProcessRegistry.h"

#ifndef M3_DEFAULT_ASSETS
// A relative root is resolved against the working directory at each file access.
#define M3_DEFAULT_ASSETS "assets"
#endif

namespace eng {

namespace {

// Never destroyed at exit, so managers torn down at exit may still read and write files.
FileUtils*& instanceSlot() {
    static FileUtils* instance = nullptr;
    return instance;
}

// Reads a regular file into a string or byte vector. The file's size just sets the reserve; the
// loop reads to the end, so a size that changes meanwhile does no harm. On failure the buffer is
// left empty.
template <class Buffer>
bool readWhole(const std::string& path, Buffer& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // The open descriptor is checked, not the path, so the check and the reads concern the same
    // file.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) out.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    while (ok) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero bytes marks the end of the file and success; a negative count is a read error.
            ok = n == 0;
            break;
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    FileUtils*& instance = instanceSlot();
    if (instance == nullptr) {
        instance = new FileUtils();
        instance->init();
        // destroyInstance withdraws this entry, so each newly made instance has to enlist again.
        sys::ProcessRegistry::enlistInstance("eng::FileUtils", &FileUtils::destroyInstance);
    }
    return instance;
}

// Takes ownership of the replacement; null installs a plain FileUtils. The old instance is
// deleted, so pointers kept from getInstance become invalid.
void FileUtils::setDelegate(FileUtils* replacement) {
    FileUtils*& instance = instanceSlot();
    // Installing the current instance again must do nothing, or it would be deleted below and then
    // stored.
    if (replacement != nullptr && replacement == instance) return;
    if (replacement == nullptr) {
        replacement = new FileUtils();
        replacement->init();
    }
    // Settings are copied before the old instance goes, and they override those the replacement
    // came with.
    if (instance != nullptr) replacement->takeSettingsFrom(*instance);
    delete instance;
    instance = replacement;
    sys::ProcessRegistry::enlistInstance("eng::FileUtils", &FileUtils::destroyInstance);
}

// May be called with no instance, as deleting null does nothing. The next getInstance starts again
// from default settings.
void FileUtils::destroyInstance() {
    sys::ProcessRegistry::withdraw(&FileUtils::destroyInstance);
    FileUtils*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

FileUtils::FileUtils()
    : _assetsRoot(withSlash(M3_DEFAULT_ASSETS)), _writablePath(absoluteFolder(defaultWritablePath())) {
#ifdef M3_GENERATED_ASSETS
    // Binary tables packed from their sources at build time sit beside the bundled assets.
    _searchPaths.push_back(withSlash(M3_GENERATED_ASSETS));
#endif
}

FileUtils::~FileUtils() = default;

bool FileUtils::init() {
    return true;
}

// A new setting has to be copied here too, or it is lost when a delegate is installed.
void FileUtils::takeSettingsFrom(const FileUtils& other) {
    _assetsRoot = other._assetsRoot;
    _searchPaths = other._searchPaths;
    _writablePath = other._writablePath;
    _popupNotify = other._popupNotify;
}

// A missing file and an empty one both give an empty string; callers that must tell them apart can
// use isFileExist.
std::string FileUtils::getStringFromFile(const std::string& name) {
    std::string text;
    std::string path = fullPathForFilename(name);
    if (path.empty() || !readText(path, text)) reportMissing(name);
    return text;
}

Data FileUtils::getDataFromFile(const std::string& name) {
    std::vector<unsigned char> bytes;
    std::string path = fullPathForFilename(name);
    if (path.empty() || !readBytes(path, bytes)) reportMissing(name);
    return Data(std::move(bytes));
}

bool FileUtils::readText(const std::string& fullPath, std::string& out) const {
    return readWhole(fullPath, out);
}

bool FileUtils::readBytes(const std::string& fullPath, std::vector<unsigned char>& out) const {
    return readWhole(fullPath, out);
}

void FileUtils::reportMissing(const std::string& name) const {
    if (_popupNotify) logInfo("FileUtils: no readable file \"%s\"", name.c_str());
}

// Absolute names are checked here because fullPathForFilename returns them without looking at the
// disk.
bool FileUtils::isFileExist(const std::string& name) const {
    if (isAbsolutePath(name)) return isRegularFile(name);
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return std::string();
    if (isAbsolutePath(name)) return name;
    // The first match wins, in list order, with the assets root last. With root "assets/" and
    // search path "hd/", "a.png" is tried as "assets/hd/a.png" and then as "assets/a.png".
    for (const std::string& searchPath : _searchPaths) {
        std::string folder = isAbsolutePath(searchPath) ? searchPath : _assetsRoot + searchPath;
        if (isRegularFile(folder + name)) return folder + name;
    }
    if (isRegularFile(_assetsRoot + name)) return _assetsRoot + name;
    return std::string();
}

// Search paths are not consulted; a relative folder is looked for under the assets root alone.
bool FileUtils::isDirectoryExist(const std::string& path) const {
    return isFolder(isAbsolutePath(path) ? path : _assetsRoot + path);
}

bool FileUtils::isAbsolutePath(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts as one.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FileUtils::withSlash(const std::string& path) {
    // An empty path stays empty; adding a slash would turn it into the file system's root.
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

void FileUtils::setAssetsRoot(const std::string& root) {
    _assetsRoot = withSlash(root);
}

// A relative path is stored as given and joined to the assets root at lookup, so a later
// setAssetsRoot moves it too. Of several paths added at the front, the last added is searched
// first.
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = withSlash(path);
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), folder);
    } else {
        _searchPaths.push_back(folder);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // This also drops any path the constructor added.
    _searchPaths.clear();
    for (const std::string& path : paths) addSearchPath(path);
}

std::string FileUtils::defaultWritablePath() {
    const char* configured = std::getenv("M3_WRITABLE_PATH");
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (configured != nullptr && configured[0] != '\0') return withSlash(configured);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return withSlash(home) + ".local/share/match3/";
    return "/tmp/match3/";
}

// Writes name their files relative to it, so a relative folder would be taken twice.
std::string FileUtils::absoluteFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // Normalising works on the text alone: "/data/a/../b" becomes "/data/b/". If no absolute path
    // can be formed, the given one is kept.
    return withSlash(error ? path : full.lexically_normal().string());
}

// Creates the folder when it is missing, so even this getter may change the disk. If that fails
// the path is still returned, and the failure shows when a file is written.
std::string FileUtils::getWritablePath() const {
    if (!isFolder(_writablePath)) {
        std::error_code error;
        std::filesystem::create_directories(_writablePath, error);
        if (error) logWarn("FileUtils: cannot create %s: %s", _writablePath.c_str(), error.message().c_str());
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path goes back to the default folder, reading the environment again.
    _writablePath = absoluteFolder(path.empty() ? defaultWritablePath() : path);
}

std::string FileUtils::resolveWriteTarget(const std::string& path) const {
    // With the writable folder "/tmp/match3/", "save.json" becomes "/tmp/match3/save.json"; an
    // absolute path is used as it is.
    return isAbsolutePath(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) {
    // Folders inside the path are not created: for "slots/a.json", createDirectory("slots") has to
    // come first.
    return AtomicFile::write(resolveWriteTarget(fullPath), text.data(), text.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) {
    return AtomicFile::write(resolveWriteTarget(fullPath), data.getBytes(), data.getSize());
}

bool FileUtils::removeFile(const std::string& path) {
    // False also when there was no such file.
    return ::unlink(resolveWriteTarget(path).c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::string full = resolveWriteTarget(path);
    std::error_code error;
    std::filesystem::create_directories(full, error);
    // The answer comes from the folder itself, so one that already existed counts as success.
    return isFolder(full);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) {
    return PropertyList::readFile(name);
}

}  // namespace eng
