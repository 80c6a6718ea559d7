#pragma once

#include <string>

#include "rapidjson/document.h"

// The forms' placeholder pictures: each entry of the source's "forms" list is a flat-coloured
// image of its own size, written to its file under the output folder.
class FormArt {
public:
    static bool build(const rapidjson::Document& source, const std::string& outFolder, std::string& error);
};
