#pragma once

#include <memory>
#include <string>

#include "skeleton/Animation.h"
#include "skeleton/SkeletonData.h"

namespace skel {

class Atlas;

// Reads skeleton data from our JSON form (docs/skeleton-format.md). A file that does not read is
// refused whole: the result is null and the log says which file and member, and why.
class SkeletonJson {
public:
    explicit SkeletonJson(const Atlas* atlas) : _atlas(atlas) {}
    void setScale(float scale) { _scale = scale; }

    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    std::unique_ptr<SkeletonData> readSkeletonData(const std::string& json, const std::string& fileForLog);
    // One member of the file's "animations", read against data made from the same file.
    std::unique_ptr<Animation> readAnimationFile(const std::string& path, const std::string& name,
                                                 const SkeletonData& data);
    // Why the last read failed; empty after a success.
    const std::string& getError() const { return _error; }

private:
    bool readText(const std::string& path, std::string& text);

    const Atlas* _atlas;
    float _scale = 1.0f;
    std::string _error;
};

}  // namespace skel
