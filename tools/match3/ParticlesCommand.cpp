/*
 * Loads a particle library through the ExtendParticleDataManager singleton and prints its totals,
 * then one line per group with the emitters of its layers, nested children included. The library
 * is read only after initWithFile has accepted the file, and the same manager then resolves the
 * name paths while the trees are counted.
 */
#include "ParticlesCommand.h"

#include <cstdio>
#include <string>

#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace {

struct TreeCount {
    int nodes = 0;
    int unbound = 0;
};

void countTree(const qz::ParticleEmitterEditorData::Children& nodes, const qz::ExtendParticleDataManager& library,
               TreeCount& count) {
    for (const auto& entry : nodes) {
        ++count.nodes;
        // An emitter is unbound when the library has no data under its name path. It still counts
        // as a node, and its children are still visited.
        if (library.getParticleDataByNamePath(entry.second->namePath) == nullptr) ++count.unbound;
        countTree(entry.second->children, library, count);
    }
}

}  // namespace

int ParticlesCommand::run(Arguments& arguments) {
    std::string file = arguments.takeOption("--file");
    if (arguments.hasMissingValue() || !arguments.positional().empty()) {
        std::fprintf(stderr, "usage: match3 particles [--file F]\n");
        return USAGE;
    }
    if (file.empty()) file = DEFAULT_FILE;
    qz::ExtendParticleDataManager* library = qz::ExtendParticleDataManager::getInstance();
    if (!library->initWithFile(file)) {
        std::fprintf(stderr, "match3 particles: refused %s: %s\n", file.c_str(), library->getRefusal().c_str());
        return REFUSED;
    }
    const qz::ParticleLibrary& read = library->getLibrary();
    std::printf("library %s version %d groups %zu emitters %zu paths %zu\n", file.c_str(), read.version,
                read.groups.size(), read.emitters.size(), read.paths.size());
    for (const auto& group : read.groups) {
        // A fresh count per group, summed over its layers: layers with 2 and 3 nodes print
        // emitters 5.
        TreeCount count;
        for (const auto& layer : group.second->layers) countTree(layer.second->emitters, *library, count);
        std::printf("group %s layers %zu emitters %d unbound %d\n", group.first.c_str(), group.second->layers.size(),
                    count.nodes, count.unbound);
    }
    return 0;
}
