/*
 * Writes a header, the image paths, the frames and the actions in that order, then a CRC-32 over
 * all of it. The order is also a dependency: the image count bounds the image numbers in
 * packFrames, and the frame count bounds the frame numbers in packSteps. Both counts must
 * therefore be stored before the next part is packed. Checking and writing go together, so a false
 * answer leaves an unfinished result in the writer.
 */
#include "ActorPacker.h"

#include "SourceFields.h"

namespace qzpack {

using namespace fields;

bool ActorPacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    out.bytes("QZAC", 4);
    out.u16(1);
    const rapidjson::Value* images = array(root, "images", kU16Max, false, "the source", error);
    if (!images) return false;
    _images = images->Size();
    out.u16(static_cast<uint16_t>(_images));
    for (rapidjson::SizeType i = 0; i < images->Size(); ++i) {
        std::string path;
        if (!JsonSource::text((*images)[i], "image " + std::to_string(i), path, error)) return false;
        out.text(path);
    }
    if (!packFrames(root, out, error) || !packActions(root, out, error)) return false;
    // Must come last: it covers what the writer holds at this moment, the magic included, and
    // nothing added later.
    out.crcTrailer();
    return true;
}

bool ActorPacker::packFrames(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* frames = array(root, "frames", kU16Max, false, "the source", error);
    if (!frames) return false;
    _frames = frames->Size();
    out.u16(static_cast<uint16_t>(_frames));
    for (rapidjson::SizeType f = 0; f < frames->Size(); ++f) {
        const std::string where = "frame " + std::to_string(f);
        int64_t image;
        // The range depends on the images read before: with 3 images it runs from -1 to 2.
        if (!integerMember((*frames)[f], "image", -1, _images - 1, -1, where, image, error)) return false;
        out.i16(static_cast<int16_t>(image));
        if (!shorts((*frames)[f], "rect", 4, where, out, error)) return false;
        if (JsonSource::member((*frames)[f], "offset")) {
            if (!shorts((*frames)[f], "offset", 2, where, out, error)) return false;
        } else {
            // A missing offset is written as two zeros, so the layout of a frame is the same with
            // or without one.
            out.i16(0);
            out.i16(0);
        }
    }
    return true;
}

bool ActorPacker::packActions(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    const rapidjson::Value* actions = array(root, "actions", kU16Max, false, "the source", error);
    if (!actions) return false;
    out.u16(static_cast<uint16_t>(actions->Size()));
    for (rapidjson::SizeType a = 0; a < actions->Size(); ++a) {
        const std::string where = "action " + std::to_string(a);
        const rapidjson::Value& action = (*actions)[a];
        if (!shorts(action, "attack", 4, where, out, error) || !shorts(action, "collision", 4, where, out, error))
            return false;
        const rapidjson::Value* sequences = array(action, "sequences", kU16Max, false, where, error);
        if (!sequences) return false;
        out.u16(static_cast<uint16_t>(sequences->Size()));
        // Each level adds its place to the text, so a message can point to "action 2 sequence 0
        // step 5".
        for (rapidjson::SizeType s = 0; s < sequences->Size(); ++s)
            if (!packSteps((*sequences)[s], where + " sequence " + std::to_string(s), out, error)) return false;
    }
    return true;
}

bool ActorPacker::packSteps(const rapidjson::Value& steps, const std::string& where, ByteWriter& out,
                            std::string& error) {
    // The size limit keeps the 16-bit count below from wrapping. An empty sequence is accepted and
    // written as a count of 0.
    if (!steps.IsArray() || steps.Size() > kU16Max) {
        error = where + ": a sequence is an array of steps";
        return false;
    }
    out.u16(static_cast<uint16_t>(steps.Size()));
    for (rapidjson::SizeType i = 0; i < steps.Size(); ++i) {
        const std::string at = where + " step " + std::to_string(i);
        int64_t frame, hold;
        std::string event;
        if (!steps[i].IsObject()) {
            error = at + ": a step is an object";
            return false;
        }
        // With 10 frames a step may name 0 to 9. With no frames the range is empty, so no step can
        // pass. A hold starts at 1, so a step of no length is refused.
        if (!integerMember(steps[i], "frame", 0, _frames - 1, -1, at, frame, error) ||
            !integerMember(steps[i], "hold", 1, kU16Max, 1, at, hold, error) ||
            !textMember(steps[i], "event", true, at, event, error)) {
            if (error.empty()) error = at + ": needs a \"frame\" of the frames";
            return false;
        }
        out.u16(static_cast<uint16_t>(frame));
        out.u16(static_cast<uint16_t>(hold));
        out.text(event);
    }
    return true;
}

}  // namespace qzpack
