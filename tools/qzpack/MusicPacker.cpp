/*
 * Checks and writes the sound names in a single pass, so a bad entry makes pack fail with the
 * count and the earlier names already in out.
 */
#include "MusicPacker.h"

#include "JsonSource.h"

namespace qzpack {

bool MusicPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* sounds = JsonSource::member(root, "sounds");
    if (!sounds || !sounds->IsArray() || sounds->Size() > 0xFFFF) {
        error = "the source needs an array \"sounds\" of at most 65535 names";
        return false;
    }
    out.u16(static_cast<uint16_t>(sounds->Size()));
    // Names keep the order of the array, because a name's index is its sound number.
    for (rapidjson::SizeType i = 0; i < sounds->Size(); ++i) {
        std::string name;
        if (!JsonSource::text((*sounds)[i], "sound " + std::to_string(i), name, error)) return false;
        out.text(name);
    }
    return true;
}

}  // namespace qzpack
