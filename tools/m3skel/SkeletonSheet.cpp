/*
 * Turns one skeleton source into a page image, an atlas and a skeleton JSON, then loads the atlas
 * and skeleton again to prove that they read. A "look" is first expanded by expandLook into the
 * same "regions" and "skeleton" members a full source has, so both forms end in buildFull. There
 * readRegions gives each region its place in a single row, and writePage and atlasText both work
 * from those places, which keeps picture and atlas in step. The expansion helpers build rapidjson
 * values on one shared allocator, and errors gain their context as they pass outwards.
 */
#include "SkeletonSheet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "rapidjson/stringbuffer.h"
#include "rapidjson/writer.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonJson.h"

namespace {

struct Region {
    std::string name;
    int width = 0, height = 0, x = 0;
    uint8_t rgba[4] = {255, 255, 255, 255};
};

// Fills one byte per pair of hex digits. Six digits leave rgba[3] as it was, so "ff8000" gives
// 255, 128, 0 and keeps the opaque 255 a Region starts with; eight digits set it too. On false the
// array may be partly written.
bool readColour(const std::string& hex, uint8_t rgba[4]) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        char* end = nullptr;
        const std::string pair = hex.substr(i * 2, 2);
        rgba[i] = static_cast<uint8_t>(std::strtol(pair.c_str(), &end, 16));
        if (*end != '\0') return false;
    }
    return true;
}

// Places the regions from left to right in member order, with PADDING before, between and after
// them. For widths 60 and 40, x is 2 and then 2 + 60 + 2 = 64. An empty object is accepted and
// gives no regions.
bool readRegions(const rapidjson::Value& source, std::vector<Region>& regions, std::string& error) {
    if (!source.HasMember("regions") || !source["regions"].IsObject()) {
        error = "needs an object \"regions\"";
        return false;
    }
    int x = SkeletonSheet::PADDING;
    for (const auto& member : source["regions"].GetObject()) {
        Region region;
        region.name = member.name.GetString();
        const rapidjson::Value& r = member.value;
        const bool sized = r.IsObject() && r.HasMember("size") && r["size"].IsArray() && r["size"].Size() == 2 &&
                           r["size"][0].IsInt() && r["size"][1].IsInt();
        if (!sized || r["size"][0].GetInt() < 1 || r["size"][1].GetInt() < 1 || r["size"][0].GetInt() > 1024 ||
            r["size"][1].GetInt() > 1024) {
            error = "region " + region.name + ": \"size\" must be [width, height], 1 to 1024";
            return false;
        }
        region.width = r["size"][0].GetInt();
        region.height = r["size"][1].GetInt();
        if (r.HasMember("color") && (!r["color"].IsString() || !readColour(r["color"].GetString(), region.rgba))) {
            error = "region " + region.name + ": \"color\" must be rrggbb or rrggbbaa";
            return false;
        }
        region.x = x;
        x += region.width + SkeletonSheet::PADDING;
        regions.push_back(region);
    }
    return true;
}

std::string atlasText(const std::string& page, int width, int height, const std::vector<Region>& regions) {
    std::string text = page + "\nsize: " + std::to_string(width) + "," + std::to_string(height) +
                       "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\npma: false\n";
    // Each region sits at y = PADDING, the row writePage starts filling from, so the two must
    // change together. size and orig are equal and the offset is zero because nothing is trimmed
    // from a flat rectangle.
    for (const Region& r : regions) {
        const std::string size = std::to_string(r.width) + ", " + std::to_string(r.height);
        text += r.name + "\n  rotate: false\n  xy: " + std::to_string(r.x) + ", " +
                std::to_string(SkeletonSheet::PADDING) + "\n  size: " + size + "\n  orig: " + size +
                "\n  offset: 0, 0\n  index: -1\n";
    }
    return text;
}

bool writePage(const std::string& path, int width, int height, const std::vector<Region>& regions) {
    // Zeroed pixels are fully transparent, so the gaps stay clear. The atlas asks for linear
    // filtering, which blends neighbouring pixels, and the gap keeps one region's colour out of
    // the next.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    for (const Region& r : regions)
        for (int y = SkeletonSheet::PADDING; y < SkeletonSheet::PADDING + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                std::copy(r.rgba, r.rgba + 4, &pixels[(static_cast<size_t>(y) * width + x) * 4]);
    eng::Image image;
    return image.initWithRawData(pixels.data(), pixels.size(), width, height, false) && image.saveToFile(path);
}

// ---- the short form: a look expanded into regions and a skeleton ----

using Allocator = rapidjson::Document::AllocatorType;

// Copies the characters into the allocator. Names built on the spot, such as "body_" + name, need
// this: a mere reference would dangle once the string is gone.
rapidjson::Value text(const std::string& value, Allocator& a) {
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), a);
}

rapidjson::Value named(const std::string& name, Allocator& a) {
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("name", text(name, a), a);
    return object;
}

rapidjson::Value region(int width, int height, const std::string& colour, Allocator& a) {
    rapidjson::Value size(rapidjson::kArrayType);
    size.PushBack(width, a).PushBack(height, a);
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("size", size, a);
    value.AddMember("color", text(colour, a), a);
    return value;
}

// Nests slot, then attachment name, then data. The attachment is called "body" in every skin and
// only its path differs, so the body slot can keep one attachment name while the path picks that
// skin's coloured region. AddMember moves its arguments, so the values are built from the inside
// out.
rapidjson::Value attachment(const std::string& path, int width, int height, Allocator& a) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("path", text(path, a), a);
    value.AddMember("width", width, a);
    value.AddMember("height", height, a);
    rapidjson::Value byName(rapidjson::kObjectType);
    byName.AddMember("body", value, a);
    rapidjson::Value bySlot(rapidjson::kObjectType);
    bySlot.AddMember("body", byName, a);
    return bySlot;
}

// The channel names are stored by reference, without a copy, so pass string literals. A null a2
// leaves the second channel out, as for a turn, which has just an angle.
rapidjson::Value key(float time, const char* a1, float v1, const char* a2, float v2, Allocator& a) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("time", time, a);
    value.AddMember(rapidjson::StringRef(a1), v1, a);
    if (a2) value.AddMember(rapidjson::StringRef(a2), v2, a);
    return value;
}

// The body's motion over the animation's time, told apart by the animation's place in the list:
// a pulse, a turn or a hop, each a little larger than the last of its kind.
rapidjson::Value motion(size_t index, float duration, Allocator& a) {
    // Whole-number division: amount is 1 for the first three animations, 1.5 for the next three,
    // and so on. Index 4 with a duration of 2 is a turn, since 4 % 3 is 1, and its keys are angle
    // 0 at time 0, 12 * 1.5 = 18 at time 1 and 0 at time 2.
    const float amount = 1.0f + static_cast<float>(index / 3) * 0.5f;
    rapidjson::Value keys(rapidjson::kArrayType);
    const char* timeline = "scale";
    for (int i = 0; i <= 2; ++i) {
        const float t = duration * static_cast<float>(i) / 2.0f;
        // Only the middle key leaves the rest pose, so the motion ends where it starts and can
        // repeat without a jump.
        const float at = i == 1 ? 1.0f : 0.0f;
        if (index % 3 == 0) {
            const float grow = 1.0f + 0.12f * amount * at;
            keys.PushBack(key(t, "x", grow, "y", grow, a), a);
        } else if (index % 3 == 1) {
            timeline = "rotate";
            keys.PushBack(key(t, "angle", 12.0f * amount * at, nullptr, 0, a), a);
        } else {
            timeline = "translate";
            keys.PushBack(key(t, "x", 0.0f, "y", 5.0f * amount * at, a), a);
        }
    }
    rapidjson::Value timelines(rapidjson::kObjectType);
    timelines.AddMember(rapidjson::StringRef(timeline), keys, a);
    rapidjson::Value bones(rapidjson::kObjectType);
    bones.AddMember("body", timelines, a);
    return bones;
}

bool readSize(const rapidjson::Value& look, int& width, int& height, std::string& error) {
    // A look that gives no size is 60 by 60. The range is not checked here: a width of 0 or 2000
    // passes and is refused later by readRegions.
    width = height = 60;
    if (!look.HasMember("size")) return true;
    const rapidjson::Value& size = look["size"];
    if (!size.IsArray() || size.Size() != 2 || !size[0].IsInt() || !size[1].IsInt()) {
        error = "look: \"size\" must be [width, height]";
        return false;
    }
    width = size[0].GetInt();
    height = size[1].GetInt();
    return true;
}

// One animation of the look: its duration and its events (name -> time).
bool readAnimation(const rapidjson::Value& value, float& duration, std::vector<std::pair<std::string, float>>& events,
                   std::string& error) {
    events.clear();
    if (value.IsNumber()) {
        duration = value.GetFloat();
    } else if (value.IsObject() && value.HasMember("time") && value["time"].IsNumber()) {
        duration = value["time"].GetFloat();
        if (value.HasMember("events")) {
            if (!value["events"].IsObject()) {
                error = "\"events\" must be an object of name: time";
                return false;
            }
            for (const auto& event : value["events"].GetObject()) {
                if (!event.value.IsNumber()) {
                    error = std::string("event ") + event.name.GetString() + ": the time must be a number";
                    return false;
                }
                events.emplace_back(event.name.GetString(), event.value.GetFloat());
            }
        }
    } else {
        error = "an animation is a duration or {\"time\": duration, \"events\": {...}}";
        return false;
    }
    // Both forms meet here, so a bare number and an object's "time" obey the same limits. Zero is
    // out because motion would then put its three keys at the same time.
    if (duration <= 0.0f || duration > 60.0f) {
        error = "an animation lasts more than 0 and at most 60 seconds";
        return false;
    }
    return true;
}

bool stringList(const rapidjson::Value& look, const char* member, std::vector<std::string>& out, std::string& error) {
    if (!look.HasMember(member)) return true;
    if (!look[member].IsArray()) {
        error = std::string("look: \"") + member + "\" must be a list of names";
        return false;
    }
    for (const auto& item : look[member].GetArray()) {
        if (!item.IsString()) {
            error = std::string("look: \"") + member + "\" must be a list of names";
            return false;
        }
        out.emplace_back(item.GetString());
    }
    return true;
}

bool expandAnimations(const rapidjson::Value& look, rapidjson::Value& skeleton, std::string& error, Allocator& a) {
    rapidjson::Value animations(rapidjson::kObjectType);
    rapidjson::Value eventData(rapidjson::kObjectType);
    if (look.HasMember("animations")) {
        if (!look["animations"].IsObject()) {
            error = "look: \"animations\" must be an object";
            return false;
        }
        // Counts the animations in the source's order and picks each one's motion, so inserting
        // one in the middle changes the motion of those after it.
        size_t index = 0;
        for (const auto& member : look["animations"].GetObject()) {
            float duration = 0.0f;
            std::vector<std::pair<std::string, float>> events;
            if (!readAnimation(member.value, duration, events, error)) {
                // Context is added from the inside out. With the name that build puts in front, a
                // message reads "hero: animation walk: event step: the time must be a number".
                error = std::string("animation ") + member.name.GetString() + ": " + error;
                return false;
            }
            rapidjson::Value animation(rapidjson::kObjectType);
            animation.AddMember("bones", motion(index++, duration, a), a);
            if (!events.empty()) {
                rapidjson::Value keys(rapidjson::kArrayType);
                for (const auto& event : events) {
                    rapidjson::Value k(rapidjson::kObjectType);
                    // An event later than the end is pulled back so that it does not lie past
                    // motion's last key: at 3 in an animation of 2 seconds it is keyed at 2.
                    k.AddMember("time", std::min(event.second, duration), a);
                    k.AddMember("name", text(event.first, a), a);
                    keys.PushBack(k, a);
                    // Animations may share an event name, but the skeleton declares each name
                    // once.
                    if (!eventData.HasMember(event.first.c_str()))
                        eventData.AddMember(text(event.first, a), rapidjson::Value(rapidjson::kObjectType), a);
                }
                animation.AddMember("events", keys, a);
            }
            animations.AddMember(text(member.name.GetString(), a), animation, a);
        }
    }
    skeleton.AddMember("events", eventData, a);
    skeleton.AddMember("animations", animations, a);
    return true;
}

// A look: one body of a flat colour (per skin another colour), empty slots for carried nodes,
// and animations of a duration each, with events at given times.
bool expandLook(const rapidjson::Value& look, rapidjson::Document& out, std::string& error) {
    out.SetObject();
    Allocator& a = out.GetAllocator();
    int width = 0, height = 0;
    if (!look.IsObject() || !readSize(look, width, height, error)) {
        // When the size is at fault readSize has already written its message; an empty error means
        // the look was no object. This relies on error being empty when build is called.
        if (error.empty()) error = "\"look\" must be an object";
        return false;
    }
    const std::string colour = look.HasMember("color") && look["color"].IsString() ? look["color"].GetString() : "ffffffff";
    rapidjson::Value regions(rapidjson::kObjectType);
    regions.AddMember("body", region(width, height, colour, a), a);
    rapidjson::Value skins(rapidjson::kArrayType);
    rapidjson::Value defaultSkin = named("default", a);
    defaultSkin.AddMember("attachments", attachment("body", width, height, a), a);
    skins.PushBack(defaultSkin, a);
    if (look.HasMember("skins")) {
        if (!look["skins"].IsObject()) {
            error = "look: \"skins\" must be an object of name: colour";
            return false;
        }
        for (const auto& skin : look["skins"].GetObject()) {
            const std::string name = skin.name.GetString();
            if (!skin.value.IsString()) {
                error = "skin " + name + ": the colour must be rrggbb or rrggbbaa";
                return false;
            }
            // Each skin adds one region of the same size and one entry whose attachment points at
            // it. With skins red and blue the page holds body, body_red and body_blue.
            regions.AddMember(text("body_" + name, a), region(width, height, skin.value.GetString(), a), a);
            rapidjson::Value entry = named(name, a);
            entry.AddMember("attachments", attachment("body_" + name, width, height, a), a);
            skins.PushBack(entry, a);
        }
    }
    rapidjson::Value bones(rapidjson::kArrayType);
    bones.PushBack(named("root", a), a);
    rapidjson::Value body = named("body", a);
    body.AddMember("parent", "root", a);
    bones.PushBack(body, a);
    rapidjson::Value slots(rapidjson::kArrayType);
    rapidjson::Value bodySlot = named("body", a);
    bodySlot.AddMember("bone", "body", a).AddMember("attachment", "body", a);
    slots.PushBack(bodySlot, a);
    std::vector<std::string> extra;
    if (!stringList(look, "slots", extra, error)) return false;
    for (const std::string& name : extra) {
        // The body slot is already in the list, so naming it again is skipped. The extra slots
        // start without an attachment and hang on the body's bone, so what they carry follows its
        // motion.
        if (name == "body") continue;
        rapidjson::Value slot = named(name, a);
        slot.AddMember("bone", "body", a);
        slots.PushBack(slot, a);
    }
    rapidjson::Value skeleton(rapidjson::kObjectType);
    skeleton.AddMember("bones", bones, a);
    skeleton.AddMember("slots", slots, a);
    skeleton.AddMember("skins", skins, a);
    // Has to come before the AddMember calls on out below: they move the values and leave the
    // locals null.
    if (!expandAnimations(look, skeleton, error, a)) return false;
    out.AddMember("regions", regions, a);
    out.AddMember("skeleton", skeleton, a);
    return true;
}

}  // namespace

bool SkeletonSheet::build(const std::string& name, const rapidjson::Value& source, const std::string& outFolder,
                          std::string& error) {
    // A look wins over "regions" and "skeleton" given beside it. The expanded document owns the
    // memory of its values, so buildFull has to finish while it is in scope.
    if (source.IsObject() && source.HasMember("look")) {
        rapidjson::Document expanded;
        if (!expandLook(source["look"], expanded, error)) {
            error = name + ": " + error;
            return false;
        }
        return buildFull(name, expanded, outFolder, error);
    }
    return buildFull(name, source, outFolder, error);
}

bool SkeletonSheet::buildFull(const std::string& name, const rapidjson::Value& source, const std::string& outFolder,
                          std::string& error) {
    std::vector<Region> regions;
    if (!source.IsObject() || !source.HasMember("skeleton") || !source["skeleton"].IsObject()) {
        error = name + ": needs an object \"skeleton\"";
        return false;
    }
    if (!readRegions(source, regions, error)) {
        error = name + ": " + error;
        return false;
    }
    // Each pass overwrites width, so the last region's right edge decides it, while height follows
    // the tallest. Widths 60 and 40, both 60 high, give 64 + 40 + 2 = 106 by 64. With no regions
    // the page is still 2 by 1 and not empty.
    int width = PADDING, height = 1;
    for (const Region& r : regions) {
        width = r.x + r.width + PADDING;
        height = std::max(height, r.height + 2 * PADDING);
    }
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    source["skeleton"].Accept(writer);
    const std::string base = outFolder + "/EFFECT/" + name;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->createDirectory(outFolder + "/EFFECT");
    if (!writePage(base + ".png", width, height, regions) ||
        !files->writeStringToFile(atlasText(name + ".png", width, height, regions), base + ".atlas") ||
        !files->writeStringToFile(json.GetString(), base + ".json")) {
        error = name + ": cannot write under " + outFolder + "/EFFECT";
        return false;
    }
    // The atlas is loaded first because the skeleton reader is given it. A failure here is
    // reported, but the three files stay on disk.
    std::unique_ptr<skel::Atlas> atlas = skel::Atlas::createFromFile(base + ".atlas");
    skel::SkeletonJson reader(atlas.get());
    if (!atlas || !reader.readSkeletonDataFile(base + ".json")) {
        error = name + ": the written skeleton does not read (" + reader.getError() + ")";
        return false;
    }
    return true;
}
