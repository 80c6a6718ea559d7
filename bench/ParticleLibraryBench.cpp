// Loading a particle library of 200 groups (one layer of five emitters each) and 1,000 emitter
// records with 10 timelines of 4 keys each, version 106, from a file written once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace {

constexpr int GROUPS = 200;
constexpr int EMITTERS_PER_GROUP = 5;
constexpr int TIMELINES = 10;
constexpr int KEYS = 4;

// Big-endian bytes in the particle file's layout.
struct Bytes {
    std::vector<char> data;
    void u8(uint32_t value) { data.push_back(static_cast<char>(value)); }
    void u16(uint32_t value) { u8(value >> 8), u8(value); }
    void u32(uint32_t value) { u16(value >> 16), u16(value & 0xFFFF); }
    void decimal(int32_t mantissa, uint8_t exponent = 2) { u8(exponent), u32(static_cast<uint32_t>(mantissa)); }
    void text(const std::string& value) {
        u16(static_cast<uint32_t>(value.size()));
        data.insert(data.end(), value.begin(), value.end());
    }
};

void emitterRecord(Bytes& out, const std::string& name, const std::string& namePath) {
    out.text(name), out.text(namePath), out.text(""), out.text("particle/dot.png"), out.text("");
    out.text(""), out.text("");
    out.u8(0), out.u8(1), out.u8(0), out.u8(0), out.u32(50), out.decimal(150), out.u32(1);
    out.u8(0), out.u8(0), out.u8(0), out.u8(0), out.u16(770), out.u16(771), out.u8(1), out.u8(0);
    for (int flag = 0; flag < 7; ++flag) out.u8(0);
    out.text(""), out.u32(0), out.u32(0);
    out.u16(TIMELINES);
    for (int type = 0; type < TIMELINES; ++type) {
        out.u16(static_cast<uint32_t>(type)), out.decimal(0), out.decimal(0), out.u32(KEYS);
        for (int key = 0; key < KEYS; ++key) out.decimal(key * 33), out.decimal(100 + key * 25 + type);
    }
}

std::vector<char> library() {
    Bytes out;
    out.u16(106), out.text("bench"), out.u32(0);
    out.u32(GROUPS);
    for (int g = 0; g < GROUPS; ++g) {
        out.text("group" + std::to_string(g)), out.text(""), out.decimal(0), out.decimal(0), out.u32(0), out.text("");
        out.u32(1);
        out.text("layer"), out.text(""), out.decimal(0), out.decimal(0), out.u32(0), out.text("");
        out.u32(EMITTERS_PER_GROUP);
        for (int e = 0; e < EMITTERS_PER_GROUP; ++e) {
            out.text("e" + std::to_string(e)), out.decimal(0), out.decimal(0), out.u32(0), out.text(""), out.u32(0);
        }
    }
    out.u32(GROUPS * EMITTERS_PER_GROUP);
    for (int g = 0; g < GROUPS; ++g) {
        for (int e = 0; e < EMITTERS_PER_GROUP; ++e)
            emitterRecord(out, "e" + std::to_string(e), "group" + std::to_string(g) + "\\layer\\e" + std::to_string(e));
    }
    out.u16(0), out.u16(0), out.u16(0), out.u16(0);
    return out.data;
}

void BM_ParticleLibraryLoad(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("m3bench-particles-" + std::to_string(::getpid()) + ".bin")).string();
    const std::vector<char> bytes = library();
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (auto _ : state) {
        qz::ExtendParticleDataManager::destroyInstance();
        if (!qz::ExtendParticleDataManager::getInstance()->initWithFile(path)) {
            state.SkipWithError("the generated library was refused");
            break;
        }
    }
    std::filesystem::remove(path);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(GROUPS * EMITTERS_PER_GROUP), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(BM_ParticleLibraryLoad)->Unit(benchmark::kMillisecond);
