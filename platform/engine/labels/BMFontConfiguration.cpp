/*
 * Parses text bitmap fonts into glyph tables and keeps the successful ones in a cache keyed by the
 * file name as given. load looks in the cache, then reads the file, and parse splits each line
 * with fieldsOf into a tag and its fields. Failed loads are not cached, so the next call reads and
 * logs again. The cache owns the fonts, and purgeCache ends the life of the pointers that load
 * gave out.
 */
#include "engine/labels/BMFontConfiguration.h"

#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

namespace {

// The fields of one line: key=value pairs, values optionally in double quotes.
std::map<std::string, std::string> fieldsOf(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> fields;
    size_t at = line.find_first_not_of(' ');
    size_t end = line.find(' ', at);
    // For "char id=65 x=3" the tag is "char" and the fields are id and x. A blank line gives an
    // empty tag: substr at line.size() is allowed and yields nothing, where npos would throw.
    tag = line.substr(at == std::string::npos ? line.size() : at, end == std::string::npos ? std::string::npos : end - at);
    at = end;
    while (at != std::string::npos && at < line.size()) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos) break;
        const size_t eq = line.find('=', at);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(at, eq - at);
        size_t valueEnd;
        std::string value;
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            valueEnd = line.find('"', eq + 2);
            // Quotes let a value keep its spaces, as in file="my font.png". Without a closing
            // quote the rest of the line is taken, and the npos left in valueEnd ends the loop.
            value = line.substr(eq + 2, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 2);
            if (valueEnd != std::string::npos) ++valueEnd;
        } else {
            valueEnd = line.find(' ', eq + 1);
            value = line.substr(eq + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 1);
        }
        fields[key] = value;
        at = valueEnd;
    }
    return fields;
}

int number(const std::map<std::string, std::string>& fields, const char* key) {
    auto it = fields.find(key);
    // A missing field and one with no digits both read as 0, so a page line without an id counts
    // as page 0.
    return it == fields.end() ? 0 : static_cast<int>(std::strtol(it->second.c_str(), nullptr, 10));
}

std::map<std::string, std::unique_ptr<BMFontConfiguration>>& cache() {
    static std::map<std::string, std::unique_ptr<BMFontConfiguration>> fonts;
    return fonts;
}

}  // namespace

bool BMFontConfiguration::parse(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string tag;
        const auto fields = fieldsOf(line, tag);
        if (tag == "info") {
            auto face = fields.find("face");
            if (face != fields.end()) _face = face->second;
            _fontSize = number(fields, "size");
        } else if (tag == "common") {
            _lineHeight = number(fields, "lineHeight");
            _base = number(fields, "base");
        } else if (tag == "page" && number(fields, "id") == 0) {
            auto file = fields.find("file");
            if (file != fields.end()) _pageFile = file->second;
        } else if (tag == "char") {
            Glyph g{number(fields, "x"),       number(fields, "y"),       number(fields, "width"),
                    number(fields, "height"),  number(fields, "xoffset"), number(fields, "yoffset"),
                    number(fields, "xadvance")};
            // Offsets may be negative, and width or height may be 0 for a character that draws
            // nothing, such as a space.
            if (g.width < 0 || g.height < 0 || g.x < 0 || g.y < 0) {
                error = "a character of negative size or place";
                return false;
            }
            _glyphs[static_cast<uint32_t>(number(fields, "id"))] = g;
        }
    }
    // Checked after the last line because the lines may come in any order. error must come in
    // empty, since the result is read from it; on false the object may be partly filled, and load
    // discards it.
    if (_pageFile.empty()) error = "no page";
    else if (_glyphs.empty()) error = "no characters";
    else if (_lineHeight <= 0) error = "no line height";
    return error.empty();
}

const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(uint32_t id) const {
    auto it = _glyphs.find(id);
    return it == _glyphs.end() ? nullptr : &it->second;
}

const BMFontConfiguration* BMFontConfiguration::load(const std::string& fntFile) {
    auto it = cache().find(fntFile);
    if (it != cache().end()) return it->second.get();
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (text.empty()) {
        logError("cannot read the bitmap font %s", fntFile.c_str());
        return nullptr;
    }
    auto font = std::make_unique<BMFontConfiguration>();
    std::string error;
    if (!font->parse(text, error)) {
        logError("cannot read the bitmap font %s: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    return cache().emplace(fntFile, std::move(font)).first->second.get();
}

void BMFontConfiguration::purgeCache() {
    cache().clear();
}

}  // namespace eng
