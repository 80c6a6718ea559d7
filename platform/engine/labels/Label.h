#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class BMFontConfiguration;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text label. System-font and TTF labels draw the engine's built-in glyphs scaled to the font
// size (the font's name or file is recorded, not read); bitmap-font labels draw from a ".fnt" and
// its page. The measuring rule is in docs/rendering.md: the size depends on the text, the font
// size, the dimensions and the alignment alone.
class Label : public Node {
public:
    enum class Kind { SYSTEM, TTF, BMFONT };

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // Null when the font or its page does not load.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    ~Label() override;

    Kind getKind() const { return _kind; }
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setSystemFontName(const std::string& name) { _fontName = name; }
    const std::string& getSystemFontName() const { return _fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    const std::string& getTTFFontFile() const { return _fontName; }
    float getTTFFontSize() const { return _fontSize; }
    const std::string& getBMFontFilePath() const { return _fontName; }

    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setMaxLineWidth(float width);
    void setAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    // An outline of the colour; a size of 0 or less keeps the width it has (1 when it had none).
    void enableOutline(const Color4B& color, int outlineSize = -1);
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    void disableEffect();

    // The laid-out text alone, before the dimensions are applied.
    const Size& getTextSize() const { return _textSize; }
    int getStringNumLines() const { return static_cast<int>(_lines.size()); }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    bool initWith(Kind kind, const std::string& text, const std::string& font, float fontSize,
                  const Size& dimensions, TextHAlignment h, TextVAlignment v);

private:
    struct Line {
        std::vector<uint32_t> chars;
        float width = 0.0f;
    };

    float advanceOf(uint32_t codePoint) const;
    float lineHeight() const;
    void layout();
    void wrap(const std::vector<uint32_t>& paragraph, float limit);
    void addGlyphQuads(std::vector<V3F_C4B_T2F_Quad>& quads, const Color4B& color, float grow) const;
    void addBitmapQuads(std::vector<V3F_C4B_T2F_Quad>& quads, const Color4B& color) const;

    Kind _kind = Kind::SYSTEM;
    std::string _text;
    std::string _fontName;
    float _fontSize = 12.0f;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor{255, 255, 255, 255};
    int _outlineSize = 0;
    bool _outline = false;
    Color4B _outlineColor{0, 0, 0, 255};
    const BMFontConfiguration* _bmFont = nullptr;
    Texture2D* _page = nullptr;

    std::vector<Line> _lines;
    Size _textSize;
};

}  // namespace eng
