/*
 * Runs the packer on JSON sources and checks its three outcomes: result 1 with a message and no
 * output file for a bad source, 2 for a wrong command line, and a packed file otherwise. For
 * accepted sources the tests look at the raw bytes or load the result into the library. Small
 * builders at the top wrap one field in a source that is otherwise complete, so a refusal can be
 * traced to that field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"

namespace {

// One group around the field under test, so each row shows one refusal.
std::string groupWith(const std::string& field, int version = 106) {
    // x, y and zOrder are written already and the field comes last, so passing "x" again yields
    // the doubled field one row below needs.
    return R"({"version": )" + std::to_string(version) + R"(, "groups": [{"name": "g", "x": 0, "y": 0, "zOrder": 0, )" +
           field + "}]}";
}

std::string emitterWith(const std::string& field, int version = 106) {
    return R"({"version": )" + std::to_string(version) + R"(, "emitters": [{"namePath": "g\\l\\e", )" + field + "}]}";
}

std::string rectSource(const std::string& rect) {
    return R"({"version": 106, "packedTextures": [{"name": "p", "frameLists": [{"name": "f", "rects": [)" + rect +
           "]}]}]}";
}

TEST(ParticlePacker, RefusesBadSourcesWithThePlaceAndWritesNothing) {
    struct Case {
        const char* what;
        std::string source;
        std::string said;
    };
    // A field's version check is tried one below the version that brings it in, as colorMode at
    // 100 for 101. Several numbers sit just past their limits: 32768 is one more than a signed
    // 16-bit x can hold, y may not be negative, and 21474836.48 has the digits 2147483648, one
    // more than the largest signed 32-bit value.
    const Case cases[] = {
        {"no version", R"({"groups": []})", "\"version\" from 100 to 106"},
        {"version 99", R"({"version": 99})", "\"version\" from 100 to 106"},
        {"version 107", R"({"version": 107})", "\"version\" from 100 to 106"},
        {"unknown field", groupWith(R"("colour": 1)"), "library.groups[0]: unknown field \"colour\""},
        {"field written twice", groupWith(R"("x": 1)"), "library.groups[0]: field \"x\" written twice"},
        {"unknown top field", R"({"version": 100, "group": []})", "library: unknown field \"group\""},
        {"library name before 105", R"({"version": 104, "libraryName": "x"})", "\"libraryName\" needs version 105"},
        {"packed textures before 106", R"({"version": 105, "packedTextures": []})", "needs version 106"},
        {"colour mode before 101", emitterWith(R"("colorMode": 1)", 100), "library.emitters[0]: \"colorMode\" needs version 101"},
        {"events before 102", emitterWith(R"("emitterEvents": [])", 101), "\"emitterEvents\" needs version 102"},
        {"group path before 103", groupWith(R"("pathName": "p")", 102), "\"pathName\" needs version 103"},
        {"rerandomize before 104", R"({"version": 103, "paths": [{"name": "p", "rerandomize": true}]})",
         "\"rerandomize\" needs version 104"},
        {"backslash in a name", R"({"version": 100, "groups": [{"name": "a\\b"}]})", "\"name\" holds a backslash"},
        {"control character in a name", R"({"version": 100, "groups": [{"name": "a\u0001"}]})",
         "\"name\" holds a control character"},
        {"rectangle x beyond 16 signed bits", rectSource("[32768, 0, 1, 1]"), "rect 0 x, y (32768, 0) is outside"},
        {"rectangle y beyond 16 unsigned bits", rectSource("[0, -1, 1, 1]"), "rect 0 x, y (0, -1) is outside"},
        {"rectangle of three values", rectSource("[0, 0, 1]"), "rect 0 must be [x, y, width, height]"},
        {"mantissa beyond 32 bits", emitterWith(R"("duration": 21474836.48)"), "\"duration\" 21474836.48 needs a mantissa beyond 32 bits"},
        {"huge exponent", emitterWith(R"("duration": 1e21)"), "needs a mantissa beyond 32 bits"},
        {"byte field out of range", emitterWith(R"("emitterMode": 128)"), "\"emitterMode\" = 128 is outside -128..127"},
        {"text where a number stands", emitterWith(R"("totalParticles": "many")"), "\"totalParticles\" must be an integer"},
        {"zone point beyond 16 bits", R"({"version": 101, "zones": [{"name": "z", "points": [[0, 70000]]}]})",
         "point 0 (0, 70000) is outside"},
        {"percent on a path event", R"({"version": 103, "paths": [{"name": "p", "points": [{"pointEvents": [{"percent": 1}]}]}]})",
         "pointEvents[0]: unknown field \"percent\""},
    };
    fwtest::ParticleFiles files;
    for (const Case& c : cases) {
        const std::string output = files.dir() + "refused.bin";
        std::string said;
        EXPECT_EQ(files.pack(c.source, output, &said), 1) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        // The rows share one output name, so a file left behind by one row fails the later ones
        // too.
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
    }
}

TEST(ParticlePacker, AWrongCommandLineExitsWithTwo) {
    const std::string command = std::string("'") + M3_QZPACK_EXECUTABLE + "' particles only-one-file 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status and not the exit code. WEXITSTATUS has a meaning for a
    // normal exit, which is why WIFEXITED is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(ParticlePacker, DecimalsKeepTheirDigits) {
    struct Case {
        const char* number;
        unsigned exponent;
        uint32_t mantissa;
    };
    // A number is stored as its digits and how many of them stand after the point: 123.45 is 12345
    // with exponent 2. Zeros at the end of the fraction are dropped, so 2.50 is 25 with exponent
    // 1; 1e3 is written out as 1000, and -0.5 keeps its sign in two's complement. The last row is
    // the largest signed 32-bit mantissa.
    const Case cases[] = {
        {"123.45", 2, 12345}, {"7", 0, 7}, {"-0.5", 1, static_cast<uint32_t>(-5)}, {"2.50", 1, 25},
        {"1e3", 0, 1000},     {"0.001", 3, 1}, {"2147483647", 0, 2147483647u},
    };
    fwtest::ParticleFiles files;
    for (const Case& c : cases) {
        const fwtest::Bytes bytes = files.packed(std::string(R"({"version": 100, "groups": [{"name": "", "x": )") +
                                                 c.number + R"(, "y": 0, "zOrder": 0}]})");
        // Version, count, empty name, empty dropped text, then x.
        const fwtest::Bytes x = fwtest::ByteBuilder().u8(c.exponent).u32(c.mantissa).bytes;
        ASSERT_GE(bytes.size(), 15u);
        // The four fields before x take 10 bytes, which holds as long as the name is empty. x is
        // one byte of exponent and four of mantissa, bytes 10 to 14, so at least 15 are needed.
        EXPECT_EQ(fwtest::Bytes(bytes.begin() + 10, bytes.begin() + 15), x) << c.number;
    }
}

// The short form of placeholder groups: each look becomes a group of one layer and one emitter of
// its colour, a burst that ends (or a stream when it loops), beside the groups written in full.
TEST(ParticlePacker, ALookBecomesAGroupOfOneEmitterOfItsColour) {
    fwtest::ParticleFiles files;
    const std::string source = R"({"version": 106, "groups": [{"name": "full", "layers": []}],
        "looks": [{"name": "burst", "color": [10, 20, 30], "time": 0.25, "count": 8},
                  {"name": "stream", "color": [255, 0, 0], "loop": true}]})";
    ASSERT_TRUE(files.load(files.packed(source)));
    qz::ExtendParticleDataManager* library = qz::ExtendParticleDataManager::getInstance();
    for (const char* group : {"full", "burst", "stream"}) EXPECT_TRUE(library->isParticleGroup(group)) << group;
    // The layer and the emitter made from a look get the fixed names main and look, so the record
    // is found under the look's own name followed by those two.
    const qz::ExtendParticleData* burst = library->getParticleDataByNamePath("burst\\main\\look");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->loop);
    // A burst ends and takes itself away; the looping stream below is the reverse on both flags.
    EXPECT_TRUE(burst->autoRemoveOnFinish);
    EXPECT_FLOAT_EQ(burst->duration, 0.25f);
    EXPECT_EQ(burst->totalParticles, 8);
    using Kind = qz::ParticleSystemExtend;
    // The colour goes into the first keys of red, green and blue; alpha starts at 255 and ends at
    // 0, a fade the source does not ask for. A particle's life equals the burst's time, 0.25.
    const std::pair<int, float> keyed[] = {{Kind::START_RED, 10}, {Kind::START_RED + 1, 20}, {Kind::START_RED + 2, 30},
                                           {Kind::START_RED + 3, 255}, {Kind::END_RED + 3, 0}, {Kind::LIFE, 0.25f}};
    for (const auto& k : keyed) {
        const qz::ExtendParticleData::TimeLine* line = burst->getTimeLineByType(k.first);
        ASSERT_NE(line, nullptr) << k.first;
        EXPECT_FLOAT_EQ(line->keys.front().second, k.second) << k.first;
    }
    const qz::ExtendParticleData* stream = library->getParticleDataByNamePath("stream\\main\\look");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(stream->loop);
    EXPECT_FALSE(stream->autoRemoveOnFinish);
}

TEST(ParticlePacker, ALookThatCannotBeMadeIsRefusedWithItsPlace) {
    struct Case {
        const char* what;
        const char* looks;
        const char* said;
    };
    // In the last row the first look is good, which shows that the index in the message counts
    // looks and that one bad look refuses the whole source. A 1 does not pass for true there.
    const Case cases[] = {
        {"not a list", R"({})", "\"looks\" must be a list"},
        {"no name", R"([{"color": [1, 2, 3]}])", "library.looks[0]: a look needs a \"name\""},
        {"a colour of two", R"([{"name": "a", "color": [1, 2]}])", "library.looks[0]: \"color\" must be"},
        {"a colour beyond a byte", R"([{"name": "a", "color": [1, 2, 256]}])", "\"color\" must be"},
        {"an endless burst", R"([{"name": "a", "time": 0}])", "\"time\" must be a number from"},
        {"too many dots", R"([{"name": "a", "count": 5000}])", "\"count\" must be a number from"},
        {"an unknown field", R"([{"name": "a", "colour": [1, 2, 3]}])", "unknown field \"colour\""},
        {"the second one", R"([{"name": "a"}, {"name": "b", "loop": 1}])", "library.looks[1]: \"loop\" must be"},
    };
    fwtest::ParticleFiles files;
    for (const Case& c : cases) {
        const std::string output = files.dir() + "refused.bin";
        std::string said;
        // The version is the highest one accepted, so no row is refused for its version.
        EXPECT_EQ(files.pack(std::string(R"({"version": 106, "looks": )") + c.looks + "}", output, &said), 1) << c.what;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_FALSE(std::filesystem::exists(output)) << c.what;
    }
}

}  // namespace
