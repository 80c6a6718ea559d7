#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "zubCore/SingletonT.h"

namespace qz {

// The flyer data ("Scene/flyer.bin": the particle description files the flyers use) and the
// particle descriptions read so far, kept by file name.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    // Refuses a file that is missing, truncated or has bytes left over: the list is then empty.
    bool initWithFile(const std::string& path);
    const std::vector<std::string>& getFlyerFiles() const { return _flyerFiles; }

    // The description of a particle file, read on first use and kept; empty when it does not read.
    const eng::ValueMap& getParticleValueMapBy(const std::string& file);
    bool hasParticleValueMap(const std::string& file) const { return _descriptions.count(file) > 0; }

private:
    friend class SingletonT<ParticleDataManager>;
    ParticleDataManager() = default;

    std::vector<std::string> _flyerFiles;
    std::map<std::string, eng::ValueMap> _descriptions;
};

}  // namespace qz
