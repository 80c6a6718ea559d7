#pragma once

#include <string>

#include "rapidjson/document.h"

// Writes one skeleton of a fixture source: its JSON (the source's "skeleton" member as it
// stands), an atlas of its regions laid out in one row, and the atlas page, each region a flat
// colour of its given size. The three land in OUTFOLDER/EFFECT/<name>.json, .atlas and .png, and
// are read back as the game reads them before the call succeeds. A source with a "look" in place
// of "regions" and "skeleton" is the short form of placeholder content (docs/content-names.md):
// one body of a flat colour per skin, empty slots, and animations given by duration and events.
class SkeletonSheet {
public:
    static constexpr int PADDING = 2;

    // False, with the reason in error, when the source is incomplete, a file cannot be written or
    // the result does not read.
    static bool build(const std::string& name, const rapidjson::Value& source, const std::string& outFolder,
                      std::string& error);

private:
    static bool buildFull(const std::string& name, const rapidjson::Value& source, const std::string& outFolder,
                          std::string& error);
};
