#pragma once

#include <string>

#include "engine/base/Data.h"
#include "zubCore/SingletonT.h"

namespace qz {

// Rebuilds assets shipped as scrambled pairs: "<asset>.meta" names two part files; the
// asset is the first part, its head XOR a key byte, followed by the second part.
// The scrambling only keeps casual eyes off; nothing confidential may rely on it.
//
// Only bundled assets take part: the companion must lie under the assets root and not
// under the writable path, and its part names must be relative names inside the assets
// root. Parts are read by the engine's own reader, so a part never chains into another
// companion. Any fault gives an empty result and a line in the log.
class FileEncryptManager : public SingletonT<FileEncryptManager> {
public:
    static const char* const COMPANION_SUFFIX;

    // Installs the scrambled-pair reader as the engine's file delegate, once.
    void active();
    bool isActive() const { return _active; }

    // Whether a read of path should be served from its companion.
    static bool isScrambledAsset(const std::string& path);
    static eng::Data getUnencryptData(const std::string& companionPath);
    static std::string getUnencryptString(const std::string& companionPath);

    // A relative name that stays inside its root: no absolute path, no "..", no empty part.
    static bool isSafePartName(const std::string& name);

private:
    bool _active = false;
};

}  // namespace qz
