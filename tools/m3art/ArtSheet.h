#pragma once

#include <string>

#include "rapidjson/document.h"

// Draws every placeholder image of the art source with the engine onto one page: animals by
// colour under animal/, special marks under special/, board kinds under kind/. The page and its
// frame list go to plist/placeholder.plist beside the other generated assets.
class ArtSheet {
public:
    static constexpr int COLUMNS = 16;

    // False, with the reason in error, when the source lacks a part or a file cannot be written.
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
    // The board sprites' sheets from the source's board part: plist/bubbles.plist (a flat
    // square with a short code per kind, per colour and per level), plist/golds.plist and
    // plist/infection.plist (the corner sets).
    static bool buildBoard(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
    // The level screen's frames from the source's hud part, one flat tile with a caption each:
    // plist/battleui.plist.
    static bool buildHud(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
    // The further sheets of the source's "sheets" part, each built as the hud is: plist/SHEET.plist.
    static bool buildSheets(const rapidjson::Document& source, const std::string& outFolder, std::string& error);

private:
    static bool buildTiles(const rapidjson::Value& part, const std::string& sheet, const std::string& outFolder,
                           std::string& error);
};
