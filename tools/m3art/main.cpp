// m3art: draws the placeholder art with the engine into a folder of generated assets.
#include <cstdio>
#include <string>

#include "ArtSheet.h"
#include "ParticleArt.h"
#include "FormArt.h"
#include "GameFont.h"
#include "JpegArt.h"
#include "MapArt.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "rapidjson/document.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: m3art SOURCE.json OUTFOLDER\n");
        return 2;
    }
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(argv[1]);
    rapidjson::Document source;
    if (text.empty() || source.Parse(text.c_str()).HasParseError() || !source.IsObject()) {
        std::fprintf(stderr, "m3art: cannot read the art source %s\n", argv[1]);
        return 1;
    }
    // Generated files are made again by any build; they need no syncing to disk.
    eng::AtomicFile::setSyncToDisk(false);
    std::string error;
    const bool built = ArtSheet::build(source, argv[2], error) && ArtSheet::buildBoard(source, argv[2], error) &&
                       ArtSheet::buildHud(source, argv[2], error) &&
                       GameFont::build(source, argv[2], error) && ParticleArt::build(source, argv[2], error) &&
                       FormArt::build(source, argv[2], error) && ArtSheet::buildSheets(source, argv[2], error) &&
                       JpegArt::build(source, argv[2], error) && MapArt::build(source, argv[2], error);
    // The nodes drawn are let go as a frame's end would.
    eng::AutoreleasePool::current().clear();
    if (!built) {
        std::fprintf(stderr, "m3art: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
