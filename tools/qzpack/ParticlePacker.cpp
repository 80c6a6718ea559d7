/*
 * Turns a JSON particle library into its binary form by walking the source in the fixed order of
 * the output layout, whatever order the JSON members stand in. pack checks the version, then
 * eachOf writes a list's count and hands its entries, wrapped in ParticleSource objects, to the
 * record methods, which may nest further lists. The ParticleSource readers check a field and write
 * it in one step, so the order of the calls is the file format. Fields tied to a version pass gate
 * first and are written only when since agrees. The records share one output and one error string:
 * the first fault stops further writing, but bytes already written stay in the output.
 */
#include "ParticlePacker.h"

#include "JsonSource.h"
#include "ParticleLooks.h"
#include "ParticleSource.h"

namespace qzpack {

namespace {

// Both limits are inclusive. The error text in pack spells them out as "100 to 106", so a new
// version has to change the constant and the message together.
constexpr int MIN_VERSION = 100;
constexpr int MAX_VERSION = 106;

// Two integers packed into 32 bits: the first (signed 16 bits) in the upper half, the second
// (unsigned 16 bits) in the lower.
bool pairBits(const rapidjson::Value& first, const rapidjson::Value& second, ParticleSource& owner,
              const std::string& what, uint32_t& bits) {
    // A number written with a fraction is refused even when it is whole: RapidJSON keeps 3.0 as a
    // double, and IsInt64 is then false.
    if (!first.IsInt64() || !second.IsInt64()) {
        owner.fail(what + " must be integers");
        return false;
    }
    const int64_t high = first.GetInt64(), low = second.GetInt64();
    if (high < -32768 || high > 32767 || low < 0 || low > 0xFFFF) {
        owner.fail(what + " (" + std::to_string(high) + ", " + std::to_string(low) +
                   ") is outside 16 signed and 16 unsigned bits");
        return false;
    }
    // Converting a negative value to unsigned keeps its two's complement bits, and the shift drops
    // the upper copies of the sign. For (-1, 5) this gives 0xFFFF0000 | 0x00000005 = 0xFFFF0005.
    bits = (static_cast<uint32_t>(high) << 16) | static_cast<uint32_t>(low);
    return true;
}

}  // namespace

// The error string must be empty on entry, because ParticleSource takes any text in it as an
// earlier fault and then reads and writes nothing. On false the output may hold a partial file,
// which the caller has to discard.
bool ParticlePacker::pack(const rapidjson::Value& root, ByteWriter& out, std::string& error) {
    // A source with "looks" is first rewritten into a separate document, and pack then runs on
    // that. The document lives until the inner call returns, as the ParticleSource objects only
    // refer to its values.
    if (root.IsObject() && root.HasMember("looks")) {
        rapidjson::Document expanded;
        return ParticleLooks::expand(root, expanded, error) && pack(expanded, out, error);
    }
    // The record methods reach the output and the error through these members. They point at the
    // caller's objects, so they hold good only during this call.
    _out = &out;
    _error = &error;
    const rapidjson::Value* version = JsonSource::member(root, "version");
    if (!version || !version->IsInt() || version->GetInt() < MIN_VERSION || version->GetInt() > MAX_VERSION) {
        error = "the source needs a \"version\" from 100 to 106";
        return false;
    }
    _version = version->GetInt();
    ParticleSource source(root, "library", out, error);
    // The version was only looked at above. Reading it again here writes it as the first two bytes
    // and marks it as asked for, without which finish would refuse it as an unknown field.
    source.int16("version");
    // Below version 105 the gate names the version the field needs. Without it, finish would still
    // refuse the field, but only as unknown.
    gate(source, "libraryName", 105);
    if (since(105)) source.text("libraryName");
    gate(source, "packedTextures", 106);
    if (since(106)) eachOf(source, "packedTextures", false, [this](ParticleSource& s) { packedTexture(s); });
    eachOf(source, "groups", false, [this](ParticleSource& s) { group(s); });
    eachOf(source, "emitters", false, [this](ParticleSource& s) { emitterRecord(s); });
    gate(source, "zones", 101);
    // The true argument selects a 16-bit entry count; the groups and emitters above have 32-bit
    // counts.
    if (since(101)) eachOf(source, "zones", true, [this](ParticleSource& s) { zone(s); });
    gate(source, "clipTextures", 102);
    gate(source, "dynamicTextures", 102);
    if (since(102)) {
        eachOf(source, "clipTextures", true, [this](ParticleSource& s) { clipTexture(s); });
        eachOf(source, "dynamicTextures", true, [this](ParticleSource& s) { dynamicTexture(s); });
    }
    gate(source, "paths", 103);
    if (since(103)) eachOf(source, "paths", true, [this](ParticleSource& s) { path(s); });
    // Has to follow all reads of the root, since a field counts as unknown until some reader or
    // gate has asked for it.
    source.finish();
    return source.ok();
}

// An omitted list still writes a count of 0, so the fields after it keep their place in the
// layout. Entries follow their count with no separator or length of their own, and the callback
// must write the whole entry.
template <class Each>
void ParticlePacker::eachOf(ParticleSource& owner, const char* field, bool shortCount, Each each) {
    const rapidjson::Value* list = owner.list(field);
    // A null list stands for an omitted field as well as for a failure, so ok() has to tell them
    // apart before a count is written.
    if (!owner.ok()) return;
    const rapidjson::SizeType size = list ? list->Size() : 0;
    // The limits are those of signed counts: 32767 entries pass with a short count and 32768 fail.
    if (size > (shortCount ? 0x7FFFu : 0x7FFFFFFFu))
        return owner.fail(std::string("\"") + field + "\" has more entries than its count can say");
    if (shortCount) {
        _out->u16(static_cast<uint16_t>(size));
    } else {
        _out->u32(size);
    }
    // An entry records its fault in the error string it shares with the owner, so owner.ok() also
    // ends the loop when something deep inside an entry failed.
    for (rapidjson::SizeType i = 0; i < size && owner.ok(); ++i) {
        // The place grows with the nesting, for example "library.groups[0].layers[2]", and stands
        // at the front of the error message.
        ParticleSource entry((*list)[i], owner.place() + "." + field + "[" + std::to_string(i) + "]", *_out, *_error);
        each(entry);
        entry.finish();
    }
}

// Only refuses, and writes nothing. The since test that guards the matching read must use the same
// version number, or a field could be accepted and then not written.
void ParticlePacker::gate(ParticleSource& owner, const char* field, int version) {
    owner.notBefore(field, version, _version);
}

void ParticlePacker::packedTexture(ParticleSource& source) {
    source.name("name");
    source.text("imageFile");
    eachOf(source, "frameLists", false, [this](ParticleSource& s) { frameList(s); });
}

// Rectangles are bare arrays rather than objects, so they are read here directly instead of
// through eachOf, and the count is written by hand.
void ParticlePacker::frameList(ParticleSource& source) {
    source.name("name");
    const rapidjson::Value* rects = source.list("rects");
    if (!source.ok()) return;
    const rapidjson::SizeType size = rects ? rects->Size() : 0;
    _out->u32(size);
    for (rapidjson::SizeType i = 0; i < size && source.ok(); ++i) {
        const rapidjson::Value& rect = (*rects)[i];
        const std::string what = "rect " + std::to_string(i);
        if (!rect.IsArray() || rect.Size() != 4) return source.fail(what + " must be [x, y, width, height]");
        // Within the loop body "size" is the packed width and height, while the loop condition
        // still tests the entry count declared outside. A rect [10, 20, 30, 40] gives position
        // 0x000A0014 and size 0x001E0028.
        uint32_t position = 0, size = 0;
        if (!pairBits(rect[0], rect[1], source, what + " x, y", position) ||
            !pairBits(rect[2], rect[3], source, what + " width, height", size))
            return;
        _out->u32(position);
        _out->u32(size);
    }
}

// Writes a three-level tree: the group's own fields, then its layers with the same set of fields,
// then the emitter nodes of each layer. The text written straight after a name is a constant and
// takes nothing from the source.
void ParticlePacker::group(ParticleSource& source) {
    source.name("name");
    _out->text("");
    source.number("x");
    source.number("y");
    source.int32("zOrder");
    gate(source, "pathName", 103);
    if (since(103)) source.text("pathName");
    eachOf(source, "layers", false, [this](ParticleSource& layer) {
        layer.name("name");
        _out->text("");
        layer.number("x");
        layer.number("y");
        layer.int32("zOrder");
        gate(layer, "pathName", 103);
        if (since(103)) layer.text("pathName");
        eachOf(layer, "emitters", false, [this](ParticleSource& s) { treeNode(s); });
    });
}

// Calls itself for "children", so a node's fields and child count come before its children, depth
// first. The recursion goes as deep as the source nests, and a node without children ends with a
// count of 0.
void ParticlePacker::treeNode(ParticleSource& source) {
    source.name("name");
    source.number("x");
    source.number("y");
    source.int32("zOrder");
    gate(source, "pathName", 103);
    if (since(103)) source.text("pathName");
    eachOf(source, "children", false, [this](ParticleSource& s) { treeNode(s); });
}

// The defaults given here are written into the file when a field is omitted: an emitter without
// "totalParticles" gets 20, and one without "loop" gets the byte 1. Changing a default therefore
// changes the packed output of sources that leave the field out.
void ParticlePacker::emitterRecord(ParticleSource& source) {
    source.name("name");
    source.text("namePath");
    source.text("pathName");
    source.text("textureFile");
    gate(source, "packedTextureName", 106);
    if (since(106)) source.text("packedTextureName");
    source.text("deathGroupName");
    gate(source, "createZoneName", 101);
    if (since(101)) source.text("createZoneName");
    source.flag("rotationIsDir");
    source.flag("loop", true);
    source.int8("emitterMode");
    source.int8("positionType");
    source.int32("totalParticles", 20);
    source.number("duration", 1.0);
    source.int32("repeatCount", 1);
    source.int8("createZoneShape");
    source.flag("createZoneEdgeOnly");
    source.flag("autoRemoveOnFinish");
    source.flag("separateSizeXY");
    source.int16("blendSrc");
    source.int16("blendDst");
    source.flag("continuousEmission", true);
    gate(source, "colorMode", 101);
    if (since(101)) source.int8("colorMode");
    // The seven flags are written one byte each in the order of this list, so reordering the names
    // would change the layout.
    for (const char* option : {"batchSameColor", "batchSameSize", "keepStartSize", "fanSpread", "inheritAngle",
                               "inheritSpeed", "inheritColor"}) {
        gate(source, option, 105);
        if (since(105)) source.flag(option);
    }
    // All three are gated before any is read, since the block below is skipped as a whole for
    // versions under 102.
    for (const char* field : {"dynamicTextureName", "emitterEvents", "particleEvents"}) gate(source, field, 102);
    if (since(102)) {
        source.text("dynamicTextureName");
        eachOf(source, "emitterEvents", false, [this](ParticleSource& s) { event(s); });
        eachOf(source, "particleEvents", false, [this](ParticleSource& s) { event(s); });
    }
    eachOf(source, "timelines", true, [this](ParticleSource& s) { timeline(s); });
}

void ParticlePacker::event(ParticleSource& source) {
    source.int32("handlerType");
    source.number("percent");
    source.text("groupName");
    source.int32("intValue");
    source.number("floatValue");
    source.text("soundName");
}

// Keys follow a 32-bit count, each as two decimals of five bytes. The key [0.5, 2] becomes
// exponent 1 with mantissa 5, then exponent 0 with mantissa 2.
void ParticlePacker::timeline(ParticleSource& source) {
    source.int16("type");
    source.number("stored1");
    source.number("stored2");
    const rapidjson::Value* keys = source.list("keys");
    if (!source.ok()) return;
    const rapidjson::SizeType size = keys ? keys->Size() : 0;
    _out->u32(size);
    for (rapidjson::SizeType i = 0; i < size && source.ok(); ++i) {
        const rapidjson::Value& key = (*keys)[i];
        if (!key.IsArray() || key.Size() != 2) return source.fail("key " + std::to_string(i) + " must be [percent, value]");
        // The percent is already in the output when the value is checked, so a bad second half
        // leaves half a key behind along with the error.
        for (rapidjson::SizeType half = 0; half < 2 && source.ok(); ++half) {
            std::string problem;
            if (!ParticleSource::writeNumber(key[half], *_out, problem))
                source.fail("key " + std::to_string(i) + " " + problem);
        }
    }
}

void ParticlePacker::zone(ParticleSource& source) {
    source.name("name");
    source.int16("anchorX");
    source.int16("anchorY");
    const rapidjson::Value* points = source.list("points");
    if (!source.ok()) return;
    const rapidjson::SizeType size = points ? points->Size() : 0;
    _out->u32(size);
    // The points are the file's one little-endian block.
    for (rapidjson::SizeType i = 0; i < size && source.ok(); ++i) {
        const rapidjson::Value& point = (*points)[i];
        const std::string what = "point " + std::to_string(i);
        if (!point.IsArray() || point.Size() != 2) return source.fail(what + " must be [x, y]");
        uint32_t bits = 0;
        if (!pairBits(point[0], point[1], source, what, bits)) return;
        // The lowest byte goes first, which puts y ahead of x: [-2, 3] packs to 0xFFFE0003 and is
        // written as 03 00 FE FF.
        for (int b = 0; b < 4; ++b) _out->u8(static_cast<uint8_t>(bits >> (8 * b)));
    }
}

void ParticlePacker::clipTexture(ParticleSource& source) {
    source.name("name");
    source.text("imageFile");
    source.int32("columns");
    source.int32("rows");
}

void ParticlePacker::dynamicTexture(ParticleSource& source) {
    source.name("name");
    source.text("clipName");
    source.int8("playMode");
    source.flag("randomStartFrame");
    const rapidjson::Value* frames = source.list("frames");
    if (!source.ok()) return;
    const rapidjson::SizeType size = frames ? frames->Size() : 0;
    _out->u32(size);
    for (rapidjson::SizeType i = 0; i < size && source.ok(); ++i) {
        const rapidjson::Value& frame = (*frames)[i];
        // The type tests have to come first, as the range check below calls GetInt, which
        // RapidJSON allows only on a value that IsInt accepts. Unlike in pairBits, both halves are
        // signed, so 40000 ticks are refused.
        const bool pair = frame.IsArray() && frame.Size() == 2 && frame[0].IsInt() && frame[1].IsInt();
        if (!pair || frame[0].GetInt() < -32768 || frame[0].GetInt() > 32767 || frame[1].GetInt() < -32768 ||
            frame[1].GetInt() > 32767)
            return source.fail("frame " + std::to_string(i) + " must be [cell, ticks] of 16 bits each");
        _out->i16(static_cast<int16_t>(frame[0].GetInt()));
        _out->i16(static_cast<int16_t>(frame[1].GetInt()));
    }
}

void ParticlePacker::path(ParticleSource& source) {
    source.name("name");
    source.numbers("startOffset", 3);
    source.numbers("startOffsetVar", 3);
    source.flag("loopForever");
    source.int32("repeatCount");
    source.int8("easeType");
    // Paths are read from version 103 on, so this gate can only refuse the field in a 103 source.
    gate(source, "rerandomize", 104);
    if (since(104)) source.flag("rerandomize");
    eachOf(source, "points", false, [this](ParticleSource& s) { pathPoint(s); });
}

// All offsets and transform blocks are written whatever the segment type is, zeros standing in for
// omitted ones. The part before the event count thus has a fixed size: 12 bytes, six triples of
// 15, blocks of 33, 33 and 23, 191 bytes in all.
void ParticlePacker::pathPoint(ParticleSource& source) {
    source.int8("segmentType");
    source.number("duration");
    source.number("durationVar");
    source.int8("easeType");
    for (const char* field : {"endPoint", "endPointVar", "control1", "control1Var", "control2", "control2Var"})
        source.numbers(field, 3);
    transformBlock(source, "rotateBy", "rotateOn", "rotateEase", "rotation", "rotationVar", 3);
    transformBlock(source, "scaleBy", "scaleOn", "scaleEase", "scale", "scaleVar", 3);
    transformBlock(source, "skewBy", "skewOn", "skewEase", "skew", "skewVar", 2);
    eachOf(source, "pointEvents", true, [this](ParticleSource& s) { pointEvent(s); });
}

// Writes two flags, an ease byte and two lists of decimals with five bytes per number: 3 + 15 + 15
// = 33 bytes for three axes, 23 for two.
void ParticlePacker::transformBlock(ParticleSource& source, const char* by, const char* on, const char* ease,
                                    const char* value, const char* variance, size_t axes) {
    source.flag(by);
    source.flag(on);
    source.int8(ease);
    source.numbers(value, axes);
    source.numbers(variance, axes);
}

void ParticlePacker::pointEvent(ParticleSource& source) {
    source.int32("handlerType");
    source.text("groupName");
    // Goes through integer directly for its last argument, which puts the low byte first: 1 is
    // written as 01 00 00 00, where int32 would write 00 00 00 01.
    source.integer("intValue", INT32_MIN, INT32_MAX, 0, 4, true);
    source.number("floatValue");
    source.text("soundName");
}

}  // namespace qzpack
