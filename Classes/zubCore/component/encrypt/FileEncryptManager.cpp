/*
 * Decides which file reads belong to a scrambled pair and puts the asset back together from its
 * two parts. A read is first put to isScrambledAsset; getUnencryptData then reads the companion,
 * loads both parts, XORs the head of the first and appends the second. The helpers hand faults
 * upward as false plus an error text, and getUnencryptData turns them into one log line and empty
 * data.
 */
#include "zubCore/component/encrypt/FileEncryptManager.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "zubCore/component/encrypt/FileUtilsExtendAndroid.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

const char* const FileEncryptManager::COMPANION_SUFFIX = ".meta";

namespace {

// The fields stand in the order in which readCompanion takes them from the file.
struct Companion {
    uint8_t key = 0;
    int headLength = 0;
    std::string firstPart;
    std::string secondPart;
};

// The slash keeps "assets" from matching "assets2/x" as a prefix. An empty path stays empty, so it
// does not turn into "/".
std::string withSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

// An empty prefix matches nothing: without an assets root no asset counts as scrambled, and an
// empty writable path excludes none.
bool startsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// Compares whole segments between either kind of slash: "a/../b" is caught, "a..b/c" is not.
bool hasParentReference(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// The engine's own reader, never the delegate, so parts and companions cannot chain.
eng::Data readPlain(const std::string& fullPath) {
    // The qualified name switches off virtual dispatch, so the call stays in the base class even
    // when the delegate is installed.
    return eng::FileUtils::getInstance()->eng::FileUtils::getDataFromFile(fullPath);
}

bool readCompanion(const std::string& companionPath, Companion& companion) {
    eng::Data bytes = readPlain(companionPath);
    InputStream stream(bytes.takeBuffer());
    // Only the low byte of the 16-bit number is the key: 0x1234 gives 0x34.
    companion.key = static_cast<uint8_t>(stream.ReadJInt16() & 0xFF);
    companion.headLength = stream.ReadInt8();
    companion.firstPart = stream.ReadEncryptStringUTF8();
    companion.secondPart = stream.ReadEncryptStringUTF8();
    // The stream is checked once, after the last read, so the fields mean something only when this
    // returns true.
    return stream.valid() && !stream.failed();
}

bool readPart(const std::string& name, std::vector<unsigned char>& out, std::string& error) {
    if (!FileEncryptManager::isSafePartName(name)) {
        error = "part name \"" + name + "\" is not a relative name inside the assets root";
        return false;
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = withSlash(files->getAssetsRoot()) + name;
    if (!files->eng::FileUtils::isFileExist(fullPath)) {
        error = "part \"" + name + "\" is missing";
        return false;
    }
    out = readPlain(fullPath).takeBuffer();
    return true;
}

// The first part is loaded straight into asset and decoded there. A later failure can leave
// partial bytes in it, so the caller must drop them.
bool rebuild(const std::string& companionPath, std::vector<unsigned char>& asset, std::string& error) {
    Companion companion;
    if (!readCompanion(companionPath, companion)) {
        error = "the companion is damaged";
        return false;
    }
    std::vector<unsigned char> second;
    if (!readPart(companion.firstPart, asset, error) || !readPart(companion.secondPart, second, error))
        return false;
    // Keeps the XOR loop inside the buffer; a head as long as the whole first part is allowed.
    if (companion.headLength > static_cast<int>(asset.size())) {
        error = "head length " + std::to_string(companion.headLength) + " exceeds the first part";
        return false;
    }
    // With head length 4, a first part of 10 bytes and a second of 6, bytes 0 to 3 are XORed and
    // the asset has 16 bytes.
    for (int i = 0; i < companion.headLength; ++i) asset[static_cast<size_t>(i)] ^= companion.key;
    asset.insert(asset.end(), second.begin(), second.end());
    return true;
}

}  // namespace

void FileEncryptManager::active() {
    // The flag goes up before init is tried, so a later call does nothing, whatever the outcome
    // was.
    if (_active) return;
    _active = true;
    FileUtilsExtendAndroid* delegate = new FileUtilsExtendAndroid();
    if (delegate->init()) {
        eng::FileUtils::setDelegate(delegate);
    } else {
        delete delegate;
    }
}

bool FileEncryptManager::isSafePartName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    // Refusing a colon anywhere also rules out drive prefixes such as "C:".
    if (name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
    return !hasParentReference(name);
}

bool FileEncryptManager::isScrambledAsset(const std::string& path) {
    if (path.empty() || hasParentReference(path)) return false;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string companion = path + COMPANION_SUFFIX;
    if (!files->isFileExist(companion)) return false;
    // The resolved path is tested, not the one asked for, because only it tells where the
    // companion was found.
    const std::string fullPath = files->fullPathForFilename(companion);
    if (!startsWith(fullPath, withSlash(files->getAssetsRoot()))) return false;
    // Matters when the writable path lies inside the assets root.
    return !startsWith(fullPath, files->getWritablePath());
}

eng::Data FileEncryptManager::getUnencryptData(const std::string& companionPath) {
    std::vector<unsigned char> asset;
    std::string error;
    if (!rebuild(companionPath, asset, error)) {
        eng::logError("FileEncryptManager: cannot rebuild %s: %s", companionPath.c_str(), error.c_str());
        return eng::Data();
    }
    return eng::Data(std::move(asset));
}

std::string FileEncryptManager::getUnencryptString(const std::string& companionPath) {
    eng::Data data = getUnencryptData(companionPath);
    // The size is passed along, so zero bytes inside the asset do not cut the string short.
    return std::string(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
}

}  // namespace qz
