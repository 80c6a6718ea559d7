#pragma once

#include <string>

#include "rapidjson/document.h"

// "fonts/gamefront.fnt" and its page: the engine's built-in glyphs at the source's size, as a
// bitmap font in the common text form.
class GameFont {
public:
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
