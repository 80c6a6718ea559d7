#pragma once

#include <string>

#include "rapidjson/document.h"

// The world map's pages from their readable source (docs/world-map-pages.md): each page becomes
// a TMX file of one ground layer over the shared tile strip and the page's object groups.
class MapPages {
public:
    // Writes every page under the output folder; false, with the page and the cause in error,
    // when the source breaks a rule or a file cannot be written.
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
