// m3skel: writes fixture skeletons (JSON, atlas, page image) from one readable source.
#include <cstdio>
#include <string>

#include "SkeletonSheet.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "rapidjson/document.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: m3skel SOURCE.json OUTFOLDER\n");
        return 2;
    }
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(argv[1]);
    rapidjson::Document source;
    // The iterative parser keeps its nesting on its own heap stack instead of recursing, so a
    // deeply nested source cannot exhaust the call stack during the parse. The checks must keep
    // their order, as HasMember may only be asked of an object.
    if (text.empty() || source.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() ||
        !source.IsObject() || !source.HasMember("skeletons") || !source["skeletons"].IsObject()) {
        std::fprintf(stderr, "m3skel: %s is not an object with \"skeletons\"\n", argv[1]);
        return 1;
    }
    eng::AtomicFile::setSyncToDisk(false);
    std::string error;
    bool built = true;
    for (const auto& skeleton : source["skeletons"].GetObject()) {
        // The loop stops at the first failure, so error belongs to that skeleton, and those built
        // earlier stay written. An empty "skeletons" object builds nothing and still ends with 0.
        built = SkeletonSheet::build(skeleton.name.GetString(), skeleton.value, argv[2], error);
        if (!built) break;
    }
    eng::AutoreleasePool::current().clear();
    if (!built) {
        std::fprintf(stderr, "m3skel: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
