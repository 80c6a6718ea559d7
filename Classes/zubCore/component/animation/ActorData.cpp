/*
 * Reads a clip file into images, frames and actions, and gives range-checked access to the result.
 * Sections are read in the order they refer to each other, so a frame's image and a step's frame
 * can be checked on the spot. The first error text travels back up to createWithFile, which logs
 * it and drops the partly filled object.
 */
#include "zubCore/component/animation/ActorData.h"

#include <cstring>

#include "engine/base/Log.h"
#include "zubCore/component/stream/CheckedFile.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

// Four characters without a terminator, so it must be compared by length, as memcmp does, and not
// as a C string.
const char ActorData::MAGIC[4] = {'Q', 'Z', 'A', 'C'};

namespace {

// Smallest encodings, so a count the bytes left cannot hold is refused before anything is made.
constexpr uint64_t MIN_IMAGE_BYTES = 2, MIN_FRAME_BYTES = 14, MIN_ACTION_BYTES = 18, MIN_SEQUENCE_BYTES = 2,
                   MIN_STEP_BYTES = 6;

// Returns -1 on refusal, since 0 is a valid count. The minimum sizes add up the 16-bit fields: a
// frame has seven, so 14 bytes, and a step has two plus an empty text's length, so 6. Ten steps
// need at least 60 bytes and are refused when 40 are left.
int count(InputStream& in, uint64_t minBytes, const char* what, std::string& error) {
    const int n = in.ReadJUInt16();
    if (!in.failed() && static_cast<uint64_t>(n) * minBytes <= in.remaining()) return n;
    error = std::string(what) + " count beyond the end";
    return -1;
}

eng::Rect rectOf(InputStream& in) {
    // Separate declarators are evaluated left to right; reading inside the constructor's argument
    // list would leave the order of the four values open.
    const float x = in.ReadJInt16(), y = in.ReadJInt16(), w = in.ReadJInt16(), h = in.ReadJInt16();
    return eng::Rect(x, y, w, h);
}

bool readSteps(InputStream& in, size_t frames, std::vector<ActorData::Step>& steps, std::string& error) {
    const int n = count(in, MIN_STEP_BYTES, "step", error);
    for (int i = 0; i < n; ++i) {
        ActorData::Step step;
        step.frame = in.ReadJUInt16();
        step.hold = in.ReadJUInt16();
        step.event = in.ReadStringUTF8();
        if (static_cast<size_t>(step.frame) >= frames || step.hold < 1) {
            error = "step " + std::to_string(i) + ": unknown frame or no hold";
            return false;
        }
        steps.push_back(std::move(step));
    }
    // A refused count of -1 skips the loop and ends up here as false, while a sequence of zero
    // steps is accepted.
    return n >= 0;
}

bool readBody(InputStream& in, ActorData& data, std::string& error) {
    char magic[4] = {0};
    in.read(magic, sizeof magic);
    if (std::memcmp(magic, ActorData::MAGIC, sizeof magic) != 0 || in.ReadJUInt16() != ActorData::VERSION) {
        error = "not a clip file of this version";
        return false;
    }
    const int images = count(in, MIN_IMAGE_BYTES, "image", error);
    for (int i = 0; i < images; ++i) data.images.push_back(in.ReadStringUTF8());
    // A refused count passes down as -1, so the later sections are not read and the first error
    // text survives until the return below.
    const int frames = images < 0 ? -1 : count(in, MIN_FRAME_BYTES, "frame", error);
    for (int i = 0; i < frames; ++i) {
        ActorData::Frame frame;
        frame.image = in.ReadJInt16();
        frame.rect = rectOf(in);
        frame.offset.x = in.ReadJInt16();
        frame.offset.y = in.ReadJInt16();
        // -1 is allowed as the frame that draws nothing. With 3 images, -1 to 2 pass and 3 is
        // refused.
        if (frame.image < -1 || frame.image >= images) {
            error = "frame " + std::to_string(i) + ": unknown image";
            return false;
        }
        data.frames.push_back(frame);
    }
    const int actions = frames < 0 ? -1 : count(in, MIN_ACTION_BYTES, "action", error);
    for (int i = 0; i < actions; ++i) {
        ActorData::Action action;
        action.attackBox = rectOf(in);
        action.collisionBox = rectOf(in);
        const int sequences = count(in, MIN_SEQUENCE_BYTES, "sequence", error);
        if (sequences < 0) return false;
        action.sequences.resize(sequences);
        for (auto& steps : action.sequences)
            if (!readSteps(in, data.frames.size(), steps, error)) return false;
        data.actions.push_back(std::move(action));
    }
    if (actions < 0) return false;
    // The loops do not test each read, so a text cut short is caught here. Leftover bytes are
    // refused too.
    if (in.failed() || !in.atEnd()) {
        error = in.failed() ? "truncated" : "unexpected bytes after the data";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<ActorData> ActorData::createWithFile(const std::string& path) {
    std::vector<unsigned char> body;
    std::string error;
    auto data = std::make_shared<ActorData>();
    bool ok = openChecked(path, body, error);
    if (ok) {
        InputStream in(std::move(body));
        ok = readBody(in, *data, error);
    }
    if (ok) return data;
    eng::logWarn("clip %s: %s", path.c_str(), error.c_str());
    return nullptr;
}

const ActorData::Action* ActorData::getAction(int action) const {
    return action >= 0 && action < static_cast<int>(actions.size()) ? &actions[action] : nullptr;
}

// The pointer leads into this object's own vectors, so it is good only while the ActorData lives
// and its actions are not changed.
const std::vector<ActorData::Step>* ActorData::getSequence(int action, int sequence) const {
    const Action* found = getAction(action);
    if (!found || sequence < 0 || sequence >= static_cast<int>(found->sequences.size())) return nullptr;
    return &found->sequences[sequence];
}

}  // namespace qz
