/*
 * Turns the JSON of an action table into bytes: a count of blocks, each with a name and its pairs,
 * then a count of actions, each with a name and two boxes. Values are checked and written in one
 * pass, so after a false answer the writer holds a partial table that must not be used. No magic
 * or checksum is added here.
 */
#include "ActionTablePacker.h"

#include "SourceFields.h"

namespace qzpack {

using namespace fields;

bool ActionTablePacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* blocks = array(root, "blocks", kI16Max, true, "the source", error);
    if (!blocks) return false;
    out.u16(static_cast<uint16_t>(blocks->Size()));
    for (rapidjson::SizeType b = 0; b < blocks->Size(); ++b) {
        const std::string where = "block " + std::to_string(b);
        std::string name;
        if (!textMember((*blocks)[b], "name", false, where, name, error)) return false;
        const rapidjson::Value* pairs = array((*blocks)[b], "pairs", kI16Max, true, where, error);
        if (!pairs) return false;
        out.text(name);
        out.u16(static_cast<uint16_t>(pairs->Size()));
        for (const auto& pair : pairs->GetArray()) {
            std::string key;
            int64_t value;
            // The size is tested before the two items are read, because RapidJSON's [] does not
            // report a bad index. ["speed", 12] is a valid pair.
            if (!pair.IsArray() || pair.Size() != 2 || !JsonSource::text(pair[0], where + " pair", key, error) ||
                !JsonSource::integer(pair[1], kI16Min, kI16Max, where + " pair", value, error)) {
                // The shape tests set no message, so one is filled in here; a message from
                // JsonSource is kept.
                if (error.empty()) error = where + ": a pair is [text, integer]";
                return false;
            }
            out.text(key);
            out.i16(static_cast<int16_t>(value));
        }
    }
    const rapidjson::Value* actions = array(root, "actions", kI16Max, false, "the source", error);
    if (!actions) return false;
    out.u16(static_cast<uint16_t>(actions->Size()));
    for (rapidjson::SizeType a = 0; a < actions->Size(); ++a) {
        const std::string where = "action " + std::to_string(a);
        std::string name;
        if (!textMember((*actions)[a], "name", false, where, name, error)) return false;
        out.text(name);
        if (!shorts((*actions)[a], "attack", 4, where, out, error) ||
            !shorts((*actions)[a], "collision", 4, where, out, error))
            return false;
    }
    return true;
}

}  // namespace qzpack
