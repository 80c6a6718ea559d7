/*
 * Expands short "looks" entries into full particle data. For each entry, read checks the fields
 * and fills a Look, from which group builds the named tree and emitter the matching record with
 * its timelines. expand first copies the rest of the source, then appends these results to the
 * existing groups and emitters. All values built here live in the output document's allocator.
 */
#include "ParticleLooks.h"

#include <vector>

namespace qzpack {

namespace {

using Allocator = rapidjson::Document::AllocatorType;

// The emitter's timeline numbers the look drives.
constexpr int COUNT = 0, LIFE = 1, ANGLE_VAR = 4, SPEED = 7, SPEED_PERCENT = 9, START_SIZE = 24, END_SIZE = 26,
              SIZE_PERCENT = 28, START_RED = 43, END_RED = 51;
constexpr const char* DEFAULT_TEXTURE = "particle/sample_dot.png";

// The initial values stand for fields the source leaves out: a look with just a name gives 6 white
// dots of size 14 that do not loop.
struct Look {
    std::string name;
    std::string texture = DEFAULT_TEXTURE;
    int rgb[3] = {255, 255, 255};
    double time = 0.3;
    int count = 6;
    double size = 14;
    double speed = 60;
    bool loop = false;
};

// Copies the characters into the allocator, because the Look they come from is gone after one pass
// of the loop in expand.
rapidjson::Value text(const std::string& value, Allocator& a) {
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), a);
}

// A missing field is no error and leaves out as it was, which is how the defaults in Look survive.
// Both bounds are allowed.
bool number(const rapidjson::Value& look, const char* field, double min, double max, double& out, std::string& error) {
    if (!look.HasMember(field)) return true;
    const rapidjson::Value& value = look[field];
    if (!value.IsNumber() || value.GetDouble() < min || value.GetDouble() > max) {
        error = std::string("\"") + field + "\" must be a number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
    }
    out = value.GetDouble();
    return true;
}

bool read(const rapidjson::Value& value, Look& look, std::string& error) {
    if (!value.IsObject() || !value.HasMember("name") || !value["name"].IsString() ||
        value["name"].GetStringLength() == 0) {
        error = "a look needs a \"name\"";
        return false;
    }
    look.name = value["name"].GetString();
    // Refusing unknown fields turns a misspelling such as "colour" into an error; otherwise the
    // look would silently get the default.
    for (const auto& member : value.GetObject()) {
        const std::string field = member.name.GetString();
        if (field != "name" && field != "color" && field != "texture" && field != "time" && field != "count" &&
            field != "size" && field != "speed" && field != "loop") {
            error = "unknown field \"" + field + "\"";
            return false;
        }
    }
    if (value.HasMember("color")) {
        const rapidjson::Value& rgb = value["color"];
        if (!rgb.IsArray() || rgb.Size() != 3) {
            error = "\"color\" must be [red, green, blue], each 0 to 255";
            return false;
        }
        for (rapidjson::SizeType i = 0; i < 3; ++i) {
            if (!rgb[i].IsInt() || rgb[i].GetInt() < 0 || rgb[i].GetInt() > 255) {
                error = "\"color\" must be [red, green, blue], each 0 to 255";
                return false;
            }
            look.rgb[i] = rgb[i].GetInt();
        }
    }
    if (value.HasMember("texture")) {
        if (!value["texture"].IsString()) {
            error = "\"texture\" must be an image file";
            return false;
        }
        look.texture = value["texture"].GetString();
    }
    if (value.HasMember("loop")) {
        if (!value["loop"].IsBool()) {
            error = "\"loop\" must be true or false";
            return false;
        }
        look.loop = value["loop"].GetBool();
    }
    // number() works on doubles, so the count passes through one and loses any fraction below: 6.9
    // becomes 6. The minimum of 1 keeps the result from reaching 0.
    double count = look.count;
    if (!number(value, "time", 0.05, 10, look.time, error) || !number(value, "count", 1, 200, count, error) ||
        !number(value, "size", 1, 200, look.size, error) || !number(value, "speed", 0, 1000, look.speed, error))
        return false;
    look.count = static_cast<int>(count);
    return true;
}

// StringRef stores the pointer without copying, so name must outlive the document; the callers
// here pass literals.
rapidjson::Value node(const char* name, Allocator& a) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("name", rapidjson::StringRef(name), a);
    return value;
}

// Builds from the inside out, because AddMember and PushBack move their argument and leave it
// null. A value must be complete before it is added and cannot be used afterwards.
rapidjson::Value group(const Look& look, Allocator& a) {
    rapidjson::Value emitters(rapidjson::kArrayType);
    emitters.PushBack(node("look", a), a);
    rapidjson::Value layer = node("main", a);
    layer.AddMember("emitters", emitters, a);
    rapidjson::Value layers(rapidjson::kArrayType);
    layers.PushBack(layer, a);
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("name", text(look.name, a), a);
    value.AddMember("layers", layers, a);
    return value;
}

// Makes a timeline with the single key [0, value], so type 1 with 0.3 gives keys [[0, 0.3]].
rapidjson::Value timeline(int type, double value, Allocator& a) {
    rapidjson::Value key(rapidjson::kArrayType);
    key.PushBack(0, a).PushBack(value, a);
    rapidjson::Value keys(rapidjson::kArrayType);
    keys.PushBack(key, a);
    rapidjson::Value line(rapidjson::kObjectType);
    line.AddMember("type", type, a);
    line.AddMember("keys", keys, a);
    return line;
}

rapidjson::Value emitter(const Look& look, Allocator& a) {
    rapidjson::Value value(rapidjson::kObjectType);
    value.AddMember("name", "look", a);
    // Must match the names that group() gives the layer and the emitter: the look "spark" is found
    // under spark\main\look. Renaming one side means renaming the other.
    value.AddMember("namePath", text(look.name + "\\main\\look", a), a);
    value.AddMember("textureFile", text(look.texture, a), a);
    value.AddMember("loop", look.loop, a);
    // A burst leaves once its dots have faded; a stream stays until its owner takes it away.
    value.AddMember("autoRemoveOnFinish", !look.loop, a);
    value.AddMember("continuousEmission", look.loop, a);
    value.AddMember("totalParticles", look.count, a);
    value.AddMember("duration", look.time, a);
    value.AddMember("blendSrc", 770, a);
    value.AddMember("blendDst", 1, a);
    rapidjson::Value lines(rapidjson::kArrayType);
    // The end size is a third of the start size, cut to a whole number: 14 gives 4, and sizes
    // below 3 give 0.
    const std::vector<std::pair<int, double>> fixed = {
        {COUNT, look.count},        {LIFE, look.time},     {ANGLE_VAR, 180},        {SPEED, look.speed},
        {SPEED_PERCENT, 100},       {START_SIZE, look.size}, {END_SIZE, static_cast<double>(static_cast<int>(look.size / 3))}, {SIZE_PERCENT, 100}};
    for (const auto& line : fixed) lines.PushBack(timeline(line.first, line.second, a), a);
    // Red, green and blue have consecutive numbers, 43 to 45 for the start and 51 to 53 for the
    // end. Both get the same value, so the colour stays constant.
    for (int c = 0; c < 3; ++c) {
        lines.PushBack(timeline(START_RED + c, look.rgb[c], a), a);
        lines.PushBack(timeline(END_RED + c, look.rgb[c], a), a);
    }
    // The fourth number of each run, 46 and 54, goes from 255 to 0 and makes the dots fade.
    lines.PushBack(timeline(START_RED + 3, 255, a), a);
    lines.PushBack(timeline(END_RED + 3, 0, a), a);
    value.AddMember("timelines", lines, a);
    return value;
}

}  // namespace

// The source must be an object with a "looks" member, since GetObject and operator[] assert this
// instead of reporting through error. When a look is refused, out already holds the copied members
// but neither groups nor emitters gathered so far.
bool ParticleLooks::expand(const rapidjson::Value& source, rapidjson::Document& out, std::string& error) {
    out.SetObject();
    Allocator& a = out.GetAllocator();
    rapidjson::Value groups(rapidjson::kArrayType), emitters(rapidjson::kArrayType);
    for (const auto& member : source.GetObject()) {
        const std::string field = member.name.GetString();
        if (field == "looks") continue;
        // A deep copy with out's allocator, so the result does not depend on the source document.
        rapidjson::Value copy(member.value, a);
        // Existing arrays are held back so that the looks can be appended after their entries;
        // both are added to out at the end. Assignment moves the value and leaves copy null.
        if (field == "groups" && copy.IsArray()) groups = copy.Move();
        else if (field == "emitters" && copy.IsArray()) emitters = copy.Move();
        else out.AddMember(rapidjson::Value(member.name, a), copy, a);
    }
    const rapidjson::Value& looks = source["looks"];
    if (!looks.IsArray()) {
        error = "\"looks\" must be a list";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < looks.Size(); ++i) {
        Look look;
        if (!read(looks[i], look, error)) {
            // read() knows only the field at fault, so the index is put in front here, as in
            // library.looks[2]: a look needs a "name".
            error = "library.looks[" + std::to_string(i) + "]: " + error;
            return false;
        }
        groups.PushBack(group(look, a), a);
        emitters.PushBack(emitter(look, a), a);
    }
    out.AddMember("groups", groups, a);
    out.AddMember("emitters", emitters, a);
    return true;
}

}  // namespace qzpack
