#pragma once

#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/base/Value.h"

namespace eng {

// File access for the game: bundled assets (read-only) and the writable folder.
//
// Relative names resolve against the search paths in order (a relative search path is taken under
// the assets root), then the assets root; absolute paths are used as they are. Missing files read as
// empty and nothing here throws. Writes are atomic (see AtomicFile); a relative write target is
// taken under the writable path, never the working folder.
//
// One instance serves the process. A delegate (a subclass overriding the virtual reads) may replace
// it; the replacement takes over the roots and paths already configured, so installing one never
// sends files to another place.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Installs replacement (taking ownership) in place of the current instance, which is deleted.
    // Null installs a plain instance.
    static void setDelegate(FileUtils* replacement);
    // Tests: drops the instance; the next getInstance() starts from the defaults.
    static void destroyInstance();

    virtual ~FileUtils();
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    virtual bool init();

    virtual std::string getStringFromFile(const std::string& name);
    virtual Data getDataFromFile(const std::string& name);
    // An XML property list as a map; empty, with a log line, when missing or malformed.
    ValueMap getValueMapFromFile(const std::string& name);
    // True only for an existing regular file.
    virtual bool isFileExist(const std::string& name) const;
    // The path a name resolves to; empty when no such file exists (absolute paths come back as is).
    virtual std::string fullPathForFilename(const std::string& name) const;
    // A relative folder is looked for under the assets root.
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const;

    void setAssetsRoot(const std::string& root);
    const std::string& getAssetsRoot() const { return _assetsRoot; }
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // Absolute, ending with '/'; the folder is created when missing. A relative path is taken from
    // the working folder once, when it is set. The default is $M3_WRITABLE_PATH, else
    // $HOME/.local/share/match3/, read when the instance is made. An empty path restores it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    bool writeStringToFile(const std::string& text, const std::string& fullPath);
    bool writeDataToFile(const Data& data, const std::string& fullPath);
    bool removeFile(const std::string& path);
    // Creates the folder and its parents (relative: under the writable path); true when it exists.
    bool createDirectory(const std::string& path);

    // Whether a read of a missing file is reported in the log.
    void setPopupNotify(bool notify) { _popupNotify = notify; }
    bool isPopupNotify() const { return _popupNotify; }

protected:
    FileUtils();

    // Reads a resolved path whole; false when it is not a readable regular file.
    bool readText(const std::string& fullPath, std::string& out) const;
    bool readBytes(const std::string& fullPath, std::vector<unsigned char>& out) const;

private:
    static std::string withSlash(const std::string& path);
    static std::string absoluteFolder(const std::string& path);
    static std::string defaultWritablePath();
    static bool isRegularFile(const std::string& path);
    static bool isFolder(const std::string& path);

    void takeSettingsFrom(const FileUtils& other);
    std::string resolveWriteTarget(const std::string& path) const;
    void reportMissing(const std::string& name) const;

    std::string _assetsRoot;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    bool _popupNotify = true;
};

}  // namespace eng
