// Particle effects: loading a library of 200 groups (one layer of five emitters each) and 1,000
// emitter records with 10 timelines of 4 keys each, version 106, from a file written once;
// particles stepped by one emitter of 16,384 slots kept full (gravity mode, quads built, no
// picture); and one frame of 1, 10 and 100 live copies of the bundled looping sample.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/ProcessRegistry.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

constexpr int GROUPS = 200;
constexpr int EMITTERS_PER_GROUP = 5;
constexpr int TIMELINES = 10;
constexpr int KEYS = 4;

// Big-endian bytes in the particle file's layout.
struct Bytes {
    // Grows by appending only and nothing is patched later, so a count has to be known and written
    // before the items it counts.
    std::vector<char> data;
    void u8(uint32_t value) { data.push_back(static_cast<char>(value)); }
    // Shifts send the high byte first, and u8 keeps the low eight bits: 770 (0x0302) becomes 03
    // 02. The comma operator fixes the order of the two calls.
    void u16(uint32_t value) { u8(value >> 8), u8(value); }
    void u32(uint32_t value) { u16(value >> 16), u16(value & 0xFFFF); }
    // A number is its exponent byte, then a signed 32-bit mantissa; with the default exponent of
    // 2, 150 means 1.50. Negative mantissas go out in two's complement, so -10000 (-100.00) ends
    // in D8 F0.
    void decimal(int32_t mantissa, uint8_t exponent = 2) { u8(exponent), u32(static_cast<uint32_t>(mantissa)); }
    void text(const std::string& value) {
        // The length prefix is 16 bits and no terminator follows, so text must stay within 65,535
        // bytes. An empty string still takes two zero bytes.
        u16(static_cast<uint32_t>(value.size()));
        data.insert(data.end(), value.begin(), value.end());
    }
};

// Up to the timelines: a looping record of `slots` particles, continuous or in bursts.
void emitterHead(Bytes& out, const std::string& name, const std::string& namePath, uint32_t slots, bool continuous) {
    // Fields have no tags, so position alone tells them apart: adding, dropping or widening one
    // write shifts everything after it. Both kinds of record share this head, and the caller must
    // go on with the timeline count.
    out.text(name), out.text(namePath), out.text(""), out.text("particle/dot.png"), out.text("");
    out.text(""), out.text("");
    out.u8(0), out.u8(1), out.u8(0), out.u8(0), out.u32(slots), out.decimal(150), out.u32(1);
    out.u8(0), out.u8(0), out.u8(0), out.u8(0), out.u16(770), out.u16(771), out.u8(continuous ? 1 : 0), out.u8(0);
    for (int flag = 0; flag < 7; ++flag) out.u8(0);
    out.text(""), out.u32(0), out.u32(0);
}

void emitterRecord(Bytes& out, const std::string& name, const std::string& namePath) {
    emitterHead(out, name, namePath, 50, true);
    out.u16(TIMELINES);
    for (int type = 0; type < TIMELINES; ++type) {
        // A timeline is its type, two decimals and a key count, then a pair of decimals for each
        // key. For type 3, key 2 is written as 66 and 153, that is 0.66 and 1.53.
        out.u16(static_cast<uint32_t>(type)), out.decimal(0), out.decimal(0), out.u32(KEYS);
        for (int key = 0; key < KEYS; ++key) out.decimal(key * 33), out.decimal(100 + key * 25 + type);
    }
}

// One emitter "full\layer\e" of the most slots, refilled by a burst every frame: lives of 0.5 s
// to 1.5 s, a spread of speeds, gravity, sizes and a colour change.
std::vector<char> fullEmitterLibrary() {
    Bytes out;
    out.u16(106), out.text("bench"), out.u32(0);
    // No groups, then one record. The emitter is asked for by its name path, so it needs no entry
    // in a group tree.
    out.u32(0);
    out.u32(1);
    emitterHead(out, "e", "full\\layer\\e", qz::ParticleSystemExtend::MAX_SLOTS, false);
    // Pairs of timeline type and value in hundredths: types 1 and 2 hold 1.00 and 0.50, which give
    // the lives of 0.5 s to 1.5 s. Type 0 holds 16384.00 as a literal equal to the slot count, so
    // the two have to change together.
    const std::vector<std::pair<int, int32_t>> fixed = {
        {0, 1638400}, {1, 100}, {2, 50}, {4, 18000}, {6, -10000}, {7, 8000}, {8, 4000}, {9, 10000},
        {24, 800}, {25, 200}, {26, 200}, {28, 10000}, {43, 25500}, {44, 20000}, {45, 0}, {46, 25500}, {54, 0}};
    out.u16(static_cast<uint32_t>(fixed.size()));
    for (const auto& [type, value] : fixed) {
        out.u16(static_cast<uint32_t>(type)), out.decimal(0), out.decimal(0), out.u32(2);
        // Both keys carry the same value, which keeps the timeline flat.
        out.decimal(0), out.decimal(value), out.decimal(10000), out.decimal(value);
    }
    out.u16(0), out.u16(0), out.u16(0), out.u16(0);
    return out.data;
}

std::string writeBenchFile(const std::string& name, const std::vector<char>& bytes) {
    // The process id keeps benchmark processes running side by side from overwriting each other's
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("m3bench-" + name + "-" + std::to_string(::getpid()) + ".bin"))
            .string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller can open the path.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<char> library() {
    // Writes the tree of groups, layers and emitters first, then a flat list of records. A record
    // is tied to its place in the tree by its path, such as group7\layer\e3, so names in both
    // passes must match.
    Bytes out;
    out.u16(106), out.text("bench"), out.u32(0);
    out.u32(GROUPS);
    for (int g = 0; g < GROUPS; ++g) {
        out.text("group" + std::to_string(g)), out.text(""), out.decimal(0), out.decimal(0), out.u32(0), out.text("");
        out.u32(1);
        out.text("layer"), out.text(""), out.decimal(0), out.decimal(0), out.u32(0), out.text("");
        out.u32(EMITTERS_PER_GROUP);
        for (int e = 0; e < EMITTERS_PER_GROUP; ++e) {
            // An emitter entry is shorter than a group or layer entry: it has no second text after
            // its name.
            out.text("e" + std::to_string(e)), out.decimal(0), out.decimal(0), out.u32(0), out.text(""), out.u32(0);
        }
    }
    // 200 x 5 = 1,000, which must equal the number of records the loops below write.
    out.u32(GROUPS * EMITTERS_PER_GROUP);
    for (int g = 0; g < GROUPS; ++g) {
        for (int e = 0; e < EMITTERS_PER_GROUP; ++e)
            emitterRecord(out, "e" + std::to_string(e), "group" + std::to_string(g) + "\\layer\\e" + std::to_string(e));
    }
    out.u16(0), out.u16(0), out.u16(0), out.u16(0);
    return out.data;
}

void BM_ParticleLibraryLoad(benchmark::State& state) {
    const std::vector<char> bytes = library();
    const std::string path = writeBenchFile("particles", bytes);
    for (auto _ : state) {
        // Dropping the manager makes each pass load into a new one; the time measured therefore
        // includes tearing down the previous library.
        qz::ExtendParticleDataManager::destroyInstance();
        if (!qz::ExtendParticleDataManager::getInstance()->initWithFile(path)) {
            // Breaking out rather than returning lets the file still be removed below.
            state.SkipWithError("the generated library was refused");
            break;
        }
    }
    std::filesystem::remove(path);
    // The counter is given the records of one pass, and this flag multiplies by the iterations: 10
    // passes in 2 s show 5,000 records/s.
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(GROUPS * EMITTERS_PER_GROUP), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_ParticlesStepped(benchmark::State& state) {
    sys::ProcessRegistry::resetAll();
    const std::string path = writeBenchFile("full-emitter", fullEmitterLibrary());
    qz::ExtendParticleDataManager* library = qz::ExtendParticleDataManager::getInstance();
    if (!library->initWithFile(path)) {
        state.SkipWithError("the generated library was refused");
        return;
    }
    // The library is loaded once here, so the file can go before the timing starts.
    std::filesystem::remove(path);
    qz::ParticleSystemExtend* emitter =
        qz::ParticleSystemExtend::createWithExtendParticalDataNamePath("full\\layer\\e");
    // Holds the emitter through the timed loop, as no scene owns it; the release below pairs with
    // this and comes before the registry reset.
    emitter->retain();
    // 120 steps of 1/60 s make 2 s, longer than the longest life of 1.5 s, so the first particles
    // have died and been replaced before timing begins.
    for (int frame = 0; frame < 120; ++frame) emitter->update(1.0f / 60.0f);
    int64_t stepped = 0;
    for (auto _ : state) {
        emitter->update(1.0f / 60.0f);
        // Adds up live particles rather than frames, so the rate is the cost per particle even if
        // the emitter is not quite full.
        stepped += emitter->getParticleCount();
    }
    state.counters["live"] = emitter->getParticleCount();
    state.counters["particles/s"] = benchmark::Counter(static_cast<double>(stepped), benchmark::Counter::kIsRate);
    emitter->release();
    sys::ProcessRegistry::resetAll();
}

void BM_SampleGlowFrame(benchmark::State& state) {
    sys::ProcessRegistry::resetAll();
    // The library below is named by a relative path, which is found through this search path.
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    qz::ExtendParticleDataManager* library = qz::ExtendParticleDataManager::getInstance();
    if (!library->initWithFile("ParticleEx/particle.bin")) {
        state.SkipWithError("the bundled sample library was refused");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    // The benchmark argument is the number of copies, all children of the one running scene.
    for (int64_t i = 0; i < state.range(0); ++i) scene->addChild(library->createParticleGroupByName("sample_glow"));
    // Untimed frames first, so that the timed ones do not measure the effects starting up.
    director->runFrames(120);
    for (auto _ : state) director->mainLoop();
    sys::ProcessRegistry::resetAll();
}

}  // namespace

BENCHMARK(BM_ParticleLibraryLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlesStepped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SampleGlowFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
