// Loading one world-map-sized page: 40 x 100 tiles in a zlib layer and a CSV layer, and an object
// group of 200 objects with properties, from text to a map node.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "os/ProcessRegistry.h"
#include "tmxwriter/TmxWriter.h"

namespace {

std::string worldMapPage() {
    std::vector<uint32_t> gids(40 * 100);
    for (size_t i = 0; i < gids.size(); ++i) gids[i] = 1 + static_cast<uint32_t>(i % 63);
    std::vector<m3test::TmxWriter::Object> objects;
    for (int i = 0; i < 200; ++i)
        objects.push_back({i + 1, "level" + std::to_string(i + 1), "level", float(i % 10) * 64, float(i / 10) * 160, 64, 64,
                           {{"animation", "", "idle"}, {"level", "int", std::to_string(i + 1)}}});
    return m3test::TmxWriter(40, 100, 18, 32)
        .tileset(1, 18, 32, "img/none.png")
        .layer("ground", gids, m3test::TmxWriter::Encoding::Zlib)
        .layer("decor", gids, m3test::TmxWriter::Encoding::Csv)
        .objectGroup("levels", objects)
        .write();
}

void BM_LoadTiledMapPage(benchmark::State& state) {
    const std::string xml = worldMapPage();
    for (auto _ : state) {
        eng::TMXTiledMap* map = eng::TMXTiledMap::createWithXML(xml, "");
        benchmark::DoNotOptimize(map);
        eng::Director::getInstance()->runFrames(1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml.size()));
    sys::ProcessRegistry::resetAll();
}
BENCHMARK(BM_LoadTiledMapPage)->Unit(benchmark::kMillisecond);

}  // namespace
