// m3map: writes the world map's pages (TMX) from one readable source into the generated assets.
#include <cstdio>
#include <string>

#include "MapPages.h"
#include "engine/files/FileUtils.h"
#include "rapidjson/document.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: m3map SOURCE.json OUTFOLDER\n");
        // Exit code 2 marks wrong usage, 1 a bad source or a failed write.
        return 2;
    }
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(argv[1]);
    rapidjson::Document source;
    // The object check has to come before MapPages::build, which asks for members with HasMember
    // straight away; rapidjson allows that on an object only.
    if (text.empty() || source.Parse(text.c_str()).HasParseError() || !source.IsObject()) {
        std::fprintf(stderr, "m3map: cannot read the page source %s\n", argv[1]);
        return 1;
    }
    std::string error;
    if (!MapPages::build(source, argv[2], error)) {
        std::fprintf(stderr, "m3map: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
