/*
 * Writes the list of particle file names as a count and length-prefixed texts, stopping with a
 * message at the first bad entry.
 */
#include "FlyerPacker.h"

#include "JsonSource.h"

namespace qzpack {

bool FlyerPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* particles = JsonSource::member(root, "particles");
    // 65535 is the largest count 16 bits hold, so the cast below cannot wrap.
    if (!particles || !particles->IsArray() || particles->Size() > 0xFFFF) {
        error = "the source needs an array \"particles\" of at most 65535 file names";
        return false;
    }
    out.u16(static_cast<uint16_t>(particles->Size()));
    for (rapidjson::SizeType i = 0; i < particles->Size(); ++i) {
        std::string name;
        if (!JsonSource::text((*particles)[i], "particle " + std::to_string(i), name, error)) return false;
        if (name.empty()) {
            error = "particle " + std::to_string(i) + " names no file";
            return false;
        }
        out.text(name);
    }
    return true;
}

}  // namespace qzpack
