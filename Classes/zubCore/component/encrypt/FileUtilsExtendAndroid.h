#pragma once

#include <string>

#include "engine/files/FileUtils.h"

namespace qz {

// The engine's file utilities with reads of scrambled pairs served transparently.
// Keeps no state, so it serves reads from any thread.
class FileUtilsExtendAndroid : public eng::FileUtils {
public:
    FileUtilsExtendAndroid() = default;
    ~FileUtilsExtendAndroid() override;

    std::string getStringFromFile(const std::string& path) override;
    eng::Data getDataFromFile(const std::string& path) override;
};

}  // namespace qz
