// qzpack: packs the editor data sources (JSON) into the binaries the game reads.
//   qzpack gamedata <source.json> <gamedata.bin>
//   qzpack questvar <source.json> <questvar.bin>
//   qzpack music    <source.json> <music.bin>
//   qzpack particles <source.json> <particle.bin>
//   qzpack sp       <source.json> <name.sp>
//   qzpack actor    <source.json> <name.actor>
//   qzpack gameaction <source.json> <gameaction.bin>
//   qzpack teach    <source.json> <teachData.bin>
//   qzpack flyer    <source.json> <flyer.bin>
#include <cstdio>
#include <cstring>
#include <string>

#include "ByteWriter.h"
#include "ActionTablePacker.h"
#include "FlyerPacker.h"
#include "ActorPacker.h"
#include "GameActionPacker.h"
#include "GameDataPacker.h"
#include "JsonSource.h"
#include "MusicPacker.h"
#include "ParticlePacker.h"
#include "QuestVarPacker.h"
#include "TeachPacker.h"

namespace {

bool packKind(const std::string& kind, const rapidjson::Value& root, qzpack::ByteWriter& out,
              std::string& error) {
    if (kind == "gamedata") return qzpack::GameDataPacker().pack(root, out, error);
    if (kind == "questvar") return qzpack::QuestVarPacker().pack(root, out, error);
    if (kind == "music") return qzpack::MusicPacker().pack(root, out, error);
    if (kind == "particles") return qzpack::ParticlePacker().pack(root, out, error);
    if (kind == "sp") return qzpack::ActionTablePacker().pack(root, out, error);
    if (kind == "actor") return qzpack::ActorPacker().pack(root, out, error);
    if (kind == "gameaction") return qzpack::GameActionPacker().pack(root, out, error);
    if (kind == "teach") return qzpack::TeachPacker().pack(root, out, error);
    if (kind == "flyer") return qzpack::FlyerPacker().pack(root, out, error);
    error = "unknown kind \"" + kind + "\" (gamedata, questvar, music, particles, sp, actor, gameaction, teach or flyer)";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s gamedata|questvar|music|particles|sp|actor|gameaction|teach|flyer <source.json> <output.bin>\n", argv[0]);
        return 2;
    }
    std::string error;
    qzpack::JsonSource source;
    qzpack::ByteWriter out;
    if (!source.load(argv[2], error) || !packKind(argv[1], source.root(), out, error) ||
        !out.writeTo(argv[3], error)) {
        std::fprintf(stderr, "qzpack: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
