#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace eng {

// A bitmap font read from a ".fnt" file in the common text form: "info", "common", "page" and
// "char" lines of key=value fields. One page is used.
class BMFontConfiguration {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;
        int xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Null, with a log line, when the file is missing or names no page or no characters. Fonts
    // are read once and kept.
    static const BMFontConfiguration* load(const std::string& fntFile);
    static void purgeCache();

    // False when the text is not such a font.
    bool parse(const std::string& text, std::string& error);

    const std::string& getFace() const { return _face; }
    int getFontSize() const { return _fontSize; }
    int getLineHeight() const { return _lineHeight; }
    int getBase() const { return _base; }
    // The page's path, relative to the font file's folder as written.
    const std::string& getPageFile() const { return _pageFile; }
    const Glyph* glyph(uint32_t id) const;

private:
    std::string _face;
    int _fontSize = 0;
    int _lineHeight = 0;
    int _base = 0;
    std::string _pageFile;
    std::map<uint32_t, Glyph> _glyphs;
};

}  // namespace eng
