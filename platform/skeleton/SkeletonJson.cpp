/*
 * Turns skeleton JSON into a SkeletonData, or one animation of a file into an Animation for data
 * already read. Reader fills the data section by section and resolves names against what is
 * already there, so bones come before slots, both before skins, and animations last. Bad content
 * throws ReadError from inside the helpers; the public methods catch it, keep its text in _error,
 * log it and return null, so a half-filled result is dropped. Positions and sizes are multiplied
 * by the scale as they are read.
 */
#include "skeleton/SkeletonJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "skeleton/Atlas.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/KeptTimeline.h"
#include "skeleton/SlotTimelines.h"

namespace skel {

namespace {

using JsonValue = rapidjson::Value;

// Carries a content error out of the nested readers to the catch blocks of SkeletonJson. Having
// its own type lets other exceptions, such as std::bad_alloc, pass through those blocks.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The message joins a dotted place and a reason, such as "slots.arm: unknown bone hip". Since it
// does not return, code after a failed check can rely on the checked condition.
[[noreturn]] void fail(const std::string& member, const std::string& why) { throw ReadError(member + ": " + why); }

// A missing key, a value of another type or an o that is not an object gives the fallback, so
// callers can read optional members without a check.
float num(const JsonValue& o, const char* key, float fallback) {
    if (!o.IsObject()) return fallback;
    const auto it = o.FindMember(key);
    return it != o.MemberEnd() && it->value.IsNumber() ? it->value.GetFloat() : fallback;
}

// A whole number from a key, kept inside the int range.
int whole(const JsonValue& o, const char* key, int fallback) {
    const float value = num(o, key, static_cast<float>(fallback));
    // The bound of 1e9 keeps the cast defined and leaves room to add a slot index, as
    // readDrawOrder does, without overflow.
    return static_cast<int>(std::max(-1e9f, std::min(1e9f, value)));
}

// A null or numeric value reads as the fallback. With the default fallback that is empty text,
// which color() and the bone name check then refuse.
std::string str(const JsonValue& o, const char* key, const std::string& fallback = "") {
    if (!o.IsObject()) return fallback;
    const auto it = o.FindMember(key);
    return it != o.MemberEnd() && it->value.IsString() ? it->value.GetString() : fallback;
}

// Null means absent. A member holding JSON null still yields a pointer, which arrayOf and objectOf
// then refuse. The pointer is good as long as the document lives.
const JsonValue* member(const JsonValue& o, const char* key) {
    if (!o.IsObject()) return nullptr;
    const auto it = o.FindMember(key);
    return it == o.MemberEnd() ? nullptr : &it->value;
}

// Returns its argument so that the check can stand inside a loop header; where names the place in
// the error message.
const JsonValue& arrayOf(const JsonValue& v, const std::string& where) {
    if (!v.IsArray()) fail(where, "not an array");
    return v;
}

const JsonValue& objectOf(const JsonValue& v, const std::string& where) {
    if (!v.IsObject()) fail(where, "not an object");
    return v;
}

// "rrggbbaa" (alpha optional).
Color color(const std::string& hex, const std::string& where) {
    // Length and digits are checked before the lambda runs, so std::stoi below has two hex digits
    // to read and cannot throw.
    if ((hex.size() != 8 && hex.size() != 6) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where, "bad colour \"" + hex + "\"");
    // With six digits the alpha index 6 is past the end and gives 1: "ff8000" becomes 1, 0.502, 0,
    // 1.
    auto channel = [&](size_t i) { return i < hex.size() ? std::stoi(hex.substr(i, 2), nullptr, 16) / 255.0f : 1.0f; };
    return Color{channel(0), channel(2), channel(4), channel(6)};
}

BlendMode blendMode(const std::string& name) {
    if (name == "additive") return BlendMode::Additive;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    // Unknown names and a missing blend member count as normal rather than failing the read.
    return BlendMode::Normal;
}

int indexIn(const std::vector<std::string>& names, const std::string& name) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Reads the sections of one document. Between calls it keeps just the atlas and the scale; names
// are resolved against the SkeletonData passed in, which is how readAnimationFile can read an
// animation alone against data filled earlier.
class Reader {
public:
    Reader(const Atlas* atlas, float scale) : _atlas(atlas), _scale(scale) {}

    void readBones(const JsonValue& root, SkeletonData& data);
    void readSlots(const JsonValue& root, SkeletonData& data);
    void readConstraints(const JsonValue& root, SkeletonData& data);
    void readSkins(const JsonValue& root, SkeletonData& data);
    void readEvents(const JsonValue& root, SkeletonData& data);
    std::unique_ptr<Animation> readAnimation(const JsonValue& map, const std::string& name, const SkeletonData& data);

private:
    std::unique_ptr<Attachment> readAttachment(const JsonValue& map, const std::string& name,
                                               const SkeletonData& data, const std::string& where);
    void readBoneTimelines(const JsonValue& map, const SkeletonData& data, Animation& out, const std::string& where);
    void readSlotTimelines(const JsonValue& map, const SkeletonData& data, Animation& out, const std::string& where);
    void readEventKeys(const JsonValue& keys, const SkeletonData& data, Animation& out, const std::string& where);
    void readDrawOrder(const JsonValue& keys, const SkeletonData& data, Animation& out, const std::string& where);
    void readKept(const JsonValue& map, const SkeletonData& data, Animation& out, const std::string& where);

    // Not owned. It may be null, in which case a region attachment fails as a missing region.
    const Atlas* _atlas;
    float _scale;
};

void Reader::readBones(const JsonValue& root, SkeletonData& data) {
    const JsonValue* bones = member(root, "bones");
    if (!bones) fail("bones", "missing");
    std::vector<std::string> all;
    // Names are gathered beforehand to tell two errors apart: a parent found in this list but not
    // yet in data.bones is listed after its child, or is the bone itself.
    for (const auto& b : arrayOf(*bones, "bones").GetArray()) all.push_back(str(b, "name"));
    for (const auto& b : bones->GetArray()) {
        BoneData bone;
        bone.index = static_cast<int>(data.bones.size());
        bone.name = str(b, "name");
        const std::string where = "bones." + bone.name;
        if (bone.name.empty()) fail("bones", "a bone without a name");
        const std::string parent = str(b, "parent");
        if (!parent.empty()) {
            // data.bones holds just the bones read so far, so a parent that is found has a lower
            // index than its child. Skeleton's loops over bones depend on this.
            bone.parent = data.findBone(parent);
            if (bone.parent < 0)
                fail(where, indexIn(all, parent) < 0 ? "unknown parent bone " + parent : "parent after child");
        }
        // Lengths take the scale; angles, scale factors and shears do not.
        bone.x = num(b, "x", 0) * _scale;
        bone.y = num(b, "y", 0) * _scale;
        bone.rotation = num(b, "rotation", 0);
        bone.scaleX = num(b, "scaleX", 1);
        bone.scaleY = num(b, "scaleY", 1);
        bone.shearX = num(b, "shearX", 0);
        bone.shearY = num(b, "shearY", 0);
        const JsonValue* skin = member(b, "skin");
        bone.skinRequired = skin && skin->IsBool() && skin->GetBool();
        data.bones.push_back(bone);
    }
}

void Reader::readSlots(const JsonValue& root, SkeletonData& data) {
    const JsonValue* slots = member(root, "slots");
    // A document without slots is accepted, unlike one without bones.
    if (!slots) return;
    for (const auto& s : arrayOf(*slots, "slots").GetArray()) {
        SlotData slot;
        // findSlot returns positions and skins file attachments under them, so index must equal
        // the position in data.slots.
        slot.index = static_cast<int>(data.slots.size());
        slot.name = str(s, "name");
        const std::string where = "slots." + slot.name;
        slot.bone = data.findBone(str(s, "bone"));
        if (slot.bone < 0) fail(where, "unknown bone " + str(s, "bone"));
        // A color that is present but not a string reaches color() as empty text and fails; an
        // absent one leaves the slot white.
        if (member(s, "color")) slot.color = color(str(s, "color"), where + ".color");
        if (member(s, "dark")) {
            slot.hasDark = true;
            slot.dark = color(str(s, "dark"), where + ".dark");
        }
        slot.attachment = str(s, "attachment");
        slot.blend = blendMode(str(s, "blend"));
        data.slots.push_back(slot);
    }
}

void Reader::readConstraints(const JsonValue& root, SkeletonData& data) {
    // Constraints are kept as names alone. A name's place in its list becomes the target of the
    // timelines readKept builds for it.
    const std::pair<const char*, std::vector<std::string>*> kinds[] = {
        {"ik", &data.ikConstraints}, {"transform", &data.transformConstraints}, {"path", &data.pathConstraints}};
    for (const auto& kind : kinds) {
        const JsonValue* list = member(root, kind.first);
        if (!list) continue;
        for (const auto& c : arrayOf(*list, kind.first).GetArray()) kind.second->push_back(str(c, "name"));
    }
}

std::unique_ptr<Attachment> Reader::readAttachment(const JsonValue& map, const std::string& name,
                                                   const SkeletonData& data, const std::string& where) {
    // Without a type the attachment is a region. Types other than region and clipping become bare
    // placeholders: their names still resolve, but the slot walk in SkeletonAnimation draws
    // nothing for them.
    const std::string type = str(map, "type", "region");
    if (type == "clipping") {
        auto clip = std::make_unique<ClippingAttachment>(name);
        const std::string end = str(map, "end");
        // Slots are complete before skins are read, so the end slot may stand anywhere in the slot
        // list.
        clip->endSlot = data.findSlot(end);
        if (clip->endSlot < 0) fail(where + ".end", "unknown slot " + end);
        if (const JsonValue* vertices = member(map, "vertices"))
            for (const auto& v : arrayOf(*vertices, where + ".vertices").GetArray()) {
                if (!v.IsNumber()) fail(where + ".vertices", "not a number");
                clip->vertices.push_back(v.GetFloat() * _scale);
            }
        // Vertices are x, y pairs, and clipStart steps through them two at a time.
        if (clip->vertices.size() % 2) fail(where + ".vertices", "an odd count");
        return clip;
    }
    if (type != "region") return std::make_unique<Attachment>(name, AttachmentType::Other);
    auto region = std::make_unique<RegionAttachment>(name);
    // The atlas region defaults to the attachment's own name; path picks a different one.
    region->path = str(map, "path", name);
    region->x = num(map, "x", 0) * _scale;
    region->y = num(map, "y", 0) * _scale;
    region->rotation = num(map, "rotation", 0);
    region->scaleX = num(map, "scaleX", 1);
    region->scaleY = num(map, "scaleY", 1);
    // A missing size counts as 32 before scaling, so a scale of 0.5 gives 16.
    region->width = num(map, "width", 32) * _scale;
    region->height = num(map, "height", 32) * _scale;
    if (member(map, "color")) {
        const Color c = color(str(map, "color"), where + ".color");
        region->r = c.r, region->g = c.g, region->b = c.b, region->a = c.a;
    }
    region->setRegion(_atlas ? _atlas->findRegion(region->path) : nullptr);
    // Checked after setRegion, so a null atlas and an unknown path end in the same error.
    if (!region->region) fail(where, "missing region " + region->path);
    return region;
}

void Reader::readSkins(const JsonValue& root, SkeletonData& data) {
    const JsonValue* skins = member(root, "skins");
    if (!skins) return;
    for (const auto& s : arrayOf(*skins, "skins").GetArray()) {
        auto skin = std::make_unique<Skin>(str(s, "name"));
        const std::string where = "skins." + skin->getName();
        if (const JsonValue* bones = member(s, "bones"))
            for (const auto& b : arrayOf(*bones, where + ".bones").GetArray()) {
                // An entry that is not a string is turned into -1, so it fails like an unknown
                // name.
                const int bone = b.IsString() ? data.findBone(b.GetString()) : -1;
                if (bone < 0) fail(where + ".bones", "unknown bone");
                skin->bones().push_back(bone);
            }
        if (const JsonValue* slots = member(s, "attachments"))
            for (const auto& slotMap : objectOf(*slots, where + ".attachments").GetObject()) {
                const std::string slotName = slotMap.name.GetString();
                const int slot = data.findSlot(slotName);
                if (slot < 0) fail(where + "." + slotName, "unknown slot");
                for (const auto& att : objectOf(slotMap.value, where + "." + slotName).GetObject()) {
                    const std::string name = att.name.GetString();
                    // The local unique_ptr still owns the skin here, so a throw from
                    // readAttachment frees it along with what it holds.
                    skin->setAttachment(slot, name, readAttachment(att.value, name, data, where + "." + slotName + "." + name));
                }
            }
        // Taken before the move: ownership changes hands but the Skin stays at the same address.
        // Without a skin of this name defaultSkin stays null, which Skeleton::getAttachment allows
        // for.
        if (skin->getName() == "default") data.defaultSkin = skin.get();
        data.skins.push_back(std::move(skin));
    }
}

void Reader::readEvents(const JsonValue& root, SkeletonData& data) {
    const JsonValue* events = member(root, "events");
    if (!events) return;
    for (const auto& e : objectOf(*events, "events").GetObject()) {
        // Allocated on its own so that its address stays put while the list grows; event keys
        // point at it.
        auto event = std::make_unique<EventData>();
        event->name = e.name.GetString();
        // These values are the defaults for keys that leave them out, applied in readEventKeys.
        event->intValue = whole(e.value, "int", 0);
        event->floatValue = num(e.value, "float", 0);
        event->stringValue = str(e.value, "string");
        event->audioPath = str(e.value, "audio");
        event->volume = num(e.value, "volume", 1);
        event->balance = num(e.value, "balance", 0);
        data.events.push_back(std::move(event));
    }
}

// Builds one curve timeline from an array of keys, reading each key's values with the function.
template <typename T, typename ReadValues>
std::unique_ptr<T> curveKeys(const JsonValue& keys, int target, const std::string& where, ReadValues values) {
    // Has to come first, since Size and GetArray are valid on arrays alone.
    arrayOf(keys, where);
    auto timeline = std::make_unique<T>(static_cast<int>(keys.Size()), target);
    int frame = 0;
    for (const auto& key : keys.GetArray()) {
        // Seven fits the widest key, a light colour of four channels and a dark one of three;
        // narrower kinds leave the rest at 0.
        float v[7] = {};
        values(key, v);
        timeline->setFrameValues(frame, num(key, "time", 0), v);
        // The text stepped is the one curve setting taken over; another value leaves the frame as
        // setFrameValues made it.
        if (str(key, "curve") == "stepped") timeline->setStepped(frame);
        ++frame;
    }
    return timeline;
}

void Reader::readBoneTimelines(const JsonValue& map, const SkeletonData& data, Animation& out, const std::string& where) {
    for (const auto& boneMap : objectOf(map, where).GetObject()) {
        const std::string name = boneMap.name.GetString(), at = where + "." + name;
        const int bone = data.findBone(name);
        if (bone < 0) fail(at, "unknown bone");
        for (const auto& kind : objectOf(boneMap.value, at).GetObject()) {
            // An unknown bone fails the read, but a timeline kind that matches none of the names
            // below is passed over.
            const std::string type = kind.name.GetString();
            // A local copy lets the translate lambda capture the scale by value without capturing
            // this.
            const float s = _scale;
            // A missing key value falls back to 0 for rotate, translate and shear and to 1 for
            // scale. Translate is a length, so it alone takes the skeleton scale.
            if (type == "rotate")
                out.addTimeline(curveKeys<RotateTimeline>(kind.value, bone, at + ".rotate",
                    [](const JsonValue& k, float* v) { v[0] = num(k, "angle", 0); }));
            else if (type == "translate")
                out.addTimeline(curveKeys<TranslateTimeline>(kind.value, bone, at + ".translate",
                    [s](const JsonValue& k, float* v) { v[0] = num(k, "x", 0) * s; v[1] = num(k, "y", 0) * s; }));
            else if (type == "scale")
                out.addTimeline(curveKeys<ScaleTimeline>(kind.value, bone, at + ".scale",
                    [](const JsonValue& k, float* v) { v[0] = num(k, "x", 1); v[1] = num(k, "y", 1); }));
            else if (type == "shear")
                out.addTimeline(curveKeys<ShearTimeline>(kind.value, bone, at + ".shear",
                    [](const JsonValue& k, float* v) { v[0] = num(k, "x", 0); v[1] = num(k, "y", 0); }));
        }
    }
}

void Reader::readSlotTimelines(const JsonValue& map, const SkeletonData& data, Animation& out, const std::string& where) {
    for (const auto& slotMap : objectOf(map, where).GetObject()) {
        const std::string name = slotMap.name.GetString(), at = where + "." + name;
        const int slot = data.findSlot(name);
        if (slot < 0) fail(at, "unknown slot");
        for (const auto& kind : objectOf(slotMap.value, at).GetObject()) {
            const std::string type = kind.name.GetString(), keysAt = at + "." + type;
            if (type == "attachment") {
                auto timeline = std::make_unique<AttachmentTimeline>(static_cast<int>(arrayOf(kind.value, keysAt).Size()), slot);
                int frame = 0;
                // A key whose name is null or absent stores an empty string.
                for (const auto& key : kind.value.GetArray()) timeline->setFrame(frame++, num(key, "time", 0), str(key, "name"));
                out.addTimeline(std::move(timeline));
            } else if (type == "color") {
                out.addTimeline(curveKeys<ColorTimeline>(kind.value, slot, keysAt, [&](const JsonValue& k, float* v) {
                    // A key without a colour string counts as opaque white, whereas a malformed
                    // string fails the read.
                    const Color c = color(str(k, "color", "ffffffff"), keysAt);
                    v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                }));
            } else if (type == "twoColor") {
                out.addTimeline(curveKeys<TwoColorTimeline>(kind.value, slot, keysAt, [&](const JsonValue& k, float* v) {
                    const Color l = color(str(k, "light", "ffffffff"), keysAt), d = color(str(k, "dark", "000000"), keysAt);
                    // Light takes places 0 to 3 and dark 4 to 6; a dark alpha is read but not
                    // passed on.
                    v[0] = l.r, v[1] = l.g, v[2] = l.b, v[3] = l.a, v[4] = d.r, v[5] = d.g, v[6] = d.b;
                }));
            }
        }
    }
}

void Reader::readEventKeys(const JsonValue& keys, const SkeletonData& data, Animation& out, const std::string& where) {
    auto timeline = std::make_unique<EventTimeline>();
    for (const auto& key : arrayOf(keys, where).GetArray()) {
        const EventData* eventData = data.findEvent(str(key, "name"));
        if (!eventData) fail(where, "unknown event " + str(key, "name"));
        auto event = std::make_unique<Event>();
        // Points into data, so the animation must not be used after the SkeletonData it was read
        // against is gone.
        event->data = eventData;
        event->time = num(key, "time", 0);
        // A key overrides the event's defaults one by one: with a default int of 5, a key without
        // int gets 5 and a key with 2 gets 2.
        event->intValue = whole(key, "int", eventData->intValue);
        event->floatValue = num(key, "float", eventData->floatValue);
        event->stringValue = str(key, "string", eventData->stringValue);
        event->volume = num(key, "volume", eventData->volume);
        event->balance = num(key, "balance", eventData->balance);
        timeline->addEvent(std::move(event));
    }
    // Added even when there are no keys; its duration is then 0.
    out.addTimeline(std::move(timeline));
}

// A key moves listed slots by their offsets; the others keep their relative order.
void Reader::readDrawOrder(const JsonValue& keys, const SkeletonData& data, Animation& out, const std::string& where) {
    auto timeline = std::make_unique<DrawOrderTimeline>(static_cast<int>(arrayOf(keys, where).Size()));
    const int count = static_cast<int>(data.slots.size());
    int frame = 0;
    for (const auto& key : keys.GetArray()) {
        std::vector<int> order;
        if (const JsonValue* offsets = member(key, "offsets")) {
            // -1 marks a free place, to be filled by the backward pass below.
            order.assign(count, -1);
            std::vector<int> unchanged;
            int original = 0;
            for (const auto& o : arrayOf(*offsets, where + ".offsets").GetArray()) {
                const int slot = data.findSlot(str(o, "slot"));
                if (slot < 0) fail(where, "unknown slot " + str(o, "slot"));
                // original counts the slots dealt with so far, so this also refuses a slot listed
                // twice: after slot 2 it stands at 3.
                if (slot < original) fail(where, "offsets out of slot order");
                while (original != slot) unchanged.push_back(original++);
                const int to = original + whole(o, "offset", 0);
                // Refuses a place taken by an earlier offset as well as one outside the list, so
                // two moved slots cannot share a place.
                if (to < 0 || to >= count || order[to] != -1) fail(where, "offset out of range");
                order[to] = original++;
            }
            while (original < count) unchanged.push_back(original++);
            // Free places are filled from the back with the unmoved slots, last first, which keeps
            // their order. With four slots and slot 2 moved by -2, order starts as 2, -1, -1, -1,
            // unchanged is 0, 1, 3, and the result is 2, 0, 1, 3.
            auto next = unchanged.rbegin();
            for (int i = count - 1; i >= 0; --i)
                if (order[i] == -1) {
                    if (next == unchanged.rend()) fail(where, "offsets do not fit");
                    order[i] = *next++;
                }
        }
        timeline->setFrame(frame++, num(key, "time", 0), std::move(order));
    }
    out.addTimeline(std::move(timeline));
}

// Takes the time of each key and passes over its other members; a key without a time counts as 0.
std::vector<float> keyTimes(const JsonValue& keys, const std::string& where) {
    std::vector<float> times;
    for (const auto& key : arrayOf(keys, where).GetArray()) times.push_back(num(key, "time", 0));
    return times;
}

// Deform and constraint keys: kept for their ids and durations.
void Reader::readKept(const JsonValue& anim, const SkeletonData& data, Animation& out, const std::string& where) {
    if (const JsonValue* deform = member(anim, "deform"))
        for (const auto& skin : objectOf(*deform, where + ".deform").GetObject())
            for (const auto& slotMap : objectOf(skin.value, where + ".deform").GetObject()) {
                // The slot index is what the timeline keeps as its target; the skin and attachment
                // names around it are not stored.
                const int slot = data.findSlot(slotMap.name.GetString());
                if (slot < 0) fail(where + ".deform", std::string("unknown slot ") + slotMap.name.GetString());
                for (const auto& att : objectOf(slotMap.value, where + ".deform").GetObject())
                    out.addTimeline(std::make_unique<DeformTimeline>(keyTimes(att.value, where + ".deform"), slot));
            }
    // The walk shared by the constraint kinds: it resolves a name to its index in the list from
    // readConstraints and leaves the building of timelines to make. An absent kind is no error.
    auto constraint = [&](const char* kind, const std::vector<std::string>& names, auto make) {
        const JsonValue* map = member(anim, kind);
        if (!map) return;
        for (const auto& c : objectOf(*map, where + "." + kind).GetObject()) {
            const int index = indexIn(names, c.name.GetString());
            if (index < 0) fail(where + "." + kind, std::string("unknown constraint ") + c.name.GetString());
            make(c.value, index, where + "." + kind + "." + c.name.GetString());
        }
    };
    constraint("ik", data.ikConstraints, [&](const JsonValue& keys, int i, const std::string& at) {
        out.addTimeline(std::make_unique<IkConstraintTimeline>(keyTimes(keys, at), i));
    });
    constraint("transform", data.transformConstraints, [&](const JsonValue& keys, int i, const std::string& at) {
        out.addTimeline(std::make_unique<TransformConstraintTimeline>(keyTimes(keys, at), i));
    });
    constraint("path", data.pathConstraints, [&](const JsonValue& map, int i, const std::string& at) {
        for (const auto& kind : objectOf(map, at).GetObject()) {
            const std::string type = kind.name.GetString();
            // Runs before the kind is compared, so even a kind that is then ignored has to be an
            // array of keys.
            auto times = keyTimes(kind.value, at + "." + type);
            if (type == "position") out.addTimeline(std::make_unique<PathConstraintPositionTimeline>(times, i));
            else if (type == "spacing") out.addTimeline(std::make_unique<PathConstraintSpacingTimeline>(times, i));
            else if (type == "mix") out.addTimeline(std::make_unique<PathConstraintMixTimeline>(times, i));
        }
    });
}

std::unique_ptr<Animation> Reader::readAnimation(const JsonValue& map, const std::string& name, const SkeletonData& data) {
    const std::string where = "animations." + name;
    auto animation = std::make_unique<Animation>(name, 0.0f);
    objectOf(map, where);
    if (const JsonValue* bones = member(map, "bones")) readBoneTimelines(*bones, data, *animation, where + ".bones");
    if (const JsonValue* slots = member(map, "slots")) readSlotTimelines(*slots, data, *animation, where + ".slots");
    if (const JsonValue* events = member(map, "events")) readEventKeys(*events, data, *animation, where + ".events");
    if (const JsonValue* order = member(map, "drawOrder")) readDrawOrder(*order, data, *animation, where + ".drawOrder");
    // Gets the whole animation map, because it looks up its own members: deform, ik, transform and
    // path.
    readKept(map, data, *animation, where);
    float duration = 0;
    // The longest timeline sets the duration, kept ones included: timelines ending at 1 and 1.5
    // give 1.5, and no timelines give 0.
    for (const auto& timeline : animation->getTimelines()) duration = std::max(duration, timeline->getDuration());
    animation->setDuration(duration);
    return animation;
}

bool parse(rapidjson::Document& doc, const std::string& json, std::string& error) {
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError()) {
        error = std::string("malformed JSON at ") + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    // member() gives null for a value that is not an object, so without this check such a document
    // would be reported as lacking bones.
    if (!doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    return true;
}

}  // namespace

// Sets _error and logs by itself when the file is absent, so callers just return on false; on
// success it leaves _error alone.
bool SkeletonJson::readText(const std::string& path, std::string& text) {
    auto* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        _error = "no such file";
        eng::logWarn("skeleton %s: %s", path.c_str(), _error.c_str());
        return false;
    }
    text = files->getStringFromFile(path);
    return true;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    std::string text;
    return readText(path, text) ? readSkeletonData(text, path) : nullptr;
}

std::unique_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& json, const std::string& fileForLog) {
    // Clears the message of an earlier read, so that _error is empty after a success.
    _error.clear();
    rapidjson::Document doc;
    if (!parse(doc, json, _error)) {
        eng::logWarn("skeleton %s: %s", fileForLog.c_str(), _error.c_str());
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    try {
        Reader reader(_atlas, _scale);
        // The order is needed: slots look up bones, skins look up both, and animation keys look up
        // slots, constraints and events.
        reader.readBones(doc, *data);
        reader.readSlots(doc, *data);
        reader.readConstraints(doc, *data);
        reader.readSkins(doc, *data);
        reader.readEvents(doc, *data);
        if (const JsonValue* animations = member(doc, "animations"))
            for (const auto& a : objectOf(*animations, "animations").GetObject())
                data->animations.push_back(reader.readAnimation(a.value, a.name.GetString(), *data));
    } catch (const ReadError& e) {
        _error = e.what();
        eng::logWarn("skeleton %s: %s", fileForLog.c_str(), _error.c_str());
        // Returning here frees the partly filled data, so a caller gets a complete skeleton or
        // none.
        return nullptr;
    }
    return data;
}

// data must be the skeleton the animation is meant for: bones, slots and constraints are stored as
// indices into it, and event keys as pointers to its events.
std::unique_ptr<Animation> SkeletonJson::readAnimationFile(const std::string& path, const std::string& name,
                                                           const SkeletonData& data) {
    _error.clear();
    std::string text;
    if (!readText(path, text)) return nullptr;
    rapidjson::Document doc;
    if (!parse(doc, text, _error)) {
        eng::logWarn("skeleton %s: %s", path.c_str(), _error.c_str());
        return nullptr;
    }
    const JsonValue* animations = member(doc, "animations");
    // Just the named animation is read, so mistakes in the content of other sections do not matter
    // here.
    const JsonValue* map = animations ? member(*animations, name.c_str()) : nullptr;
    if (!map) {
        _error = "animations." + name + ": missing";
        eng::logWarn("skeleton %s: %s", path.c_str(), _error.c_str());
        return nullptr;
    }
    try {
        return Reader(_atlas, _scale).readAnimation(*map, name, data);
    } catch (const ReadError& e) {
        _error = e.what();
        eng::logWarn("skeleton %s: %s", path.c_str(), _error.c_str());
        return nullptr;
    }
}

}  // namespace skel
