#pragma once

#include <string>

#include "rapidjson/document.h"

// The placeholder sheet: one image per animal colour ("animal/<colour>.png"), per special mark
// ("special/<L|C|W|B>.png") and per kind the board notation names ("kind/<name>.png"), drawn with
// the engine from the art source and written as "plist/placeholder.plist" and its page.
class ArtSheet {
public:
    static constexpr int COLUMNS = 16;

    // False, with the reason in error, when the source lacks a part or a file cannot be written.
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
