/*
 * Breaks text into lines and draws them as coloured quads, from either the engine's bit glyphs or
 * a bitmap font's page. The create functions lead to initWith, which ends in layout; setters that
 * change the text or its arrangement run layout again. layout has wrap fill _lines and then sets
 * the text and content sizes, which draw relies on to place glyphs. Positions are in the label's
 * own space with y upwards, so lines go down by subtracting from top.
 */
#include "engine/labels/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/base/Utf8.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/labels/BMFontConfiguration.h"
#include "engine/labels/GlyphSet.h"
#include "engine/nodes/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Positions have y upwards while v runs down, so the top corners get v = 0. addBitmapQuads
// replaces these texture coordinates with the glyph's part of the page.
V3F_C4B_T2F_Quad box(float x1, float y1, float x2, float y2, const Color4B& c) {
    V3F_C4B_T2F_Quad q;
    q.tl = {Vec3(x1, y2, 0), c, {0, 0}};
    q.bl = {Vec3(x1, y1, 0), c, {0, 1}};
    q.tr = {Vec3(x2, y2, 0), c, {1, 0}};
    q.br = {Vec3(x2, y1, 0), c, {1, 1}};
    return q;
}

std::string folderOf(const std::string& path) {
    // The slash stays, so a page name can be appended: "fonts/a.fnt" gives "fonts/", and a bare
    // name gives an empty folder.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

Label* Label::create() {
    return createWithSystemFont("", "", 12.0f);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* label = new Label();
    return finishCreate(label, label->initWith(Kind::SYSTEM, text, font, fontSize, dimensions, h, v));
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* label = new Label();
    return finishCreate(label, label->initWith(Kind::TTF, text, fontFile, fontSize, dimensions, h, v));
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                               int maxLineWidth, const Vec2&) {
    const BMFontConfiguration* font = BMFontConfiguration::load(fntFile);
    if (font == nullptr) return nullptr;
    Texture2D* page = Director::getInstance()->getTextureCache()->addImage(folderOf(fntFile) + font->getPageFile());
    if (page == nullptr) return nullptr;
    auto* label = new Label();
    // The font, page and width limit go in before initWith, because its layout already measures
    // glyphs through _bmFont.
    label->_bmFont = font;
    // The label holds the page itself, since the texture cache may drop it earlier; the destructor
    // gives this reference back.
    page->retain();
    label->_page = page;
    label->_maxLineWidth = static_cast<float>(std::max(maxLineWidth, 0));
    return finishCreate(label, label->initWith(Kind::BMFONT, text, fntFile, static_cast<float>(font->getFontSize()),
                                               Size::ZERO, h, TextVAlignment::TOP));
}

Label::~Label() {
    if (_page) _page->release();
}

bool Label::initWith(Kind kind, const std::string& text, const std::string& font, float fontSize,
                     const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!Node::init()) return false;
    _kind = kind;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _cascadeColor = true;
    _cascadeOpacity = true;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(
        kind == Kind::BMFONT ? GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP : GLProgram::SHADER_NAME_LABEL_NORMAL));
    _text = text;
    _fontName = font;
    _fontSize = std::max(fontSize, 0.0f);
    _dimensions = dimensions;
    _hAlignment = h;
    _vAlignment = v;
    // Comes last, since it reads the kind, text and sizes set above.
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setSystemFontSize(float size) {
    if (_kind == Kind::BMFONT) return;
    _fontSize = std::max(size, 0.0f);
    layout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    layout();
}

void Label::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(width, 0.0f);
    layout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    layout();
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    _outline = true;
    _outlineColor = color;
    // A size of 0 or less keeps the earlier width, or 1 if there is none: 3 and then 0 leaves 3.
    // No layout follows, as the outline does not count towards the text size.
    if (outlineSize > 0) _outlineSize = outlineSize;
    else if (_outlineSize <= 0) _outlineSize = 1;
}

void Label::disableEffect() {
    _outline = false;
}

float Label::advanceOf(uint32_t codePoint) const {
    // At size 16 a unit is 16 / 8 = 2 and the advance 2 * 6 = 12, the same for each character.
    if (_kind != Kind::BMFONT) return _fontSize * GlyphSet::ADVANCE_UNITS / GlyphSet::LINE_UNITS;
    const BMFontConfiguration::Glyph* g = _bmFont->glyph(codePoint);
    // A character the font lacks takes no room, in step with addBitmapQuads, which skips it.
    return g ? static_cast<float>(g->xAdvance) : 0.0f;
}

float Label::lineHeight() const {
    return _kind == Kind::BMFONT ? static_cast<float>(_bmFont->getLineHeight()) : _fontSize;
}

// Fills lines greedily. With characters 10 wide and a limit of 50, "ab cdef" stops at e, goes back
// to the space and gives "ab" and "cdef"; "abcdefg" has no space and is cut into "abcde" and "fg".
// A limit of 0 means no wrapping, and an empty paragraph still adds one empty line, which keeps
// blank lines in the height.
void Label::wrap(const std::vector<uint32_t>& paragraph, float limit) {
    size_t start = 0;
    while (true) {
        Line line;
        size_t lastSpace = std::string::npos;
        size_t i = start;
        for (; i < paragraph.size(); ++i) {
            const float w = advanceOf(paragraph[i]);
            // The test i > start lets a line take at least one character even when that is wider
            // than the limit; otherwise next would equal start and the loop would not end.
            if (limit > 0.0f && line.width + w > limit && i > start) break;
            if (paragraph[i] == ' ') lastSpace = i;
            line.chars.push_back(paragraph[i]);
            line.width += w;
        }
        size_t next = i;
        // A space at the very start is no break point, as it would leave the line empty.
        if (i < paragraph.size() && lastSpace != std::string::npos && lastSpace > start) {
            // Break after the last space that fits; the space itself is not drawn.
            line.chars.resize(lastSpace - start);
            next = lastSpace + 1;
        }
        while (!line.chars.empty() && line.chars.back() == ' ' && next < paragraph.size()) line.chars.pop_back();
        line.width = 0.0f;
        for (uint32_t c : line.chars) line.width += advanceOf(c);
        _lines.push_back(std::move(line));
        if (next >= paragraph.size()) return;
        start = next;
    }
}

void Label::layout() {
    _lines.clear();
    if (!_text.empty()) {
        const std::vector<uint32_t> chars = Utf8::toCodePointsLenient(_text);
        const float limit = _dimensions.width > 0.0f ? _dimensions.width : _maxLineWidth;
        std::vector<uint32_t> paragraph;
        // Running one step past the end closes the last paragraph the way a newline does, so "a\n"
        // gives two lines, the second empty.
        for (size_t i = 0; i <= chars.size(); ++i) {
            if (i < chars.size() && chars[i] != '\n') {
                paragraph.push_back(chars[i]);
                continue;
            }
            wrap(paragraph, limit);
            paragraph.clear();
        }
    }
    float widest = 0.0f;
    for (const Line& line : _lines) widest = std::max(widest, line.width);
    _textSize = Size(widest, lineHeight() * static_cast<float>(_lines.size()));
    // Each axis uses its fixed dimension when positive and the measured text otherwise.
    Node::setContentSize(Size(_dimensions.width > 0.0f ? _dimensions.width : _textSize.width,
                              _dimensions.height > 0.0f ? _dimensions.height : _textSize.height));
}

void Label::addGlyphQuads(std::vector<V3F_C4B_T2F_Quad>& quads, const Color4B& color, float grow) const {
    const float unit = _fontSize / GlyphSet::LINE_UNITS;
    const float advance = unit * GlyphSet::ADVANCE_UNITS;
    // Height left over by the text: with content 100 high and centred text 40 high, spare is 60
    // and the first line starts at 100 - 30 = 70. Text taller than the content makes it negative,
    // and centred text then sticks out at both ends.
    const float spare = _contentSize.height - _textSize.height;
    float top = _contentSize.height -
                (_vAlignment == TextVAlignment::TOP ? 0.0f : _vAlignment == TextVAlignment::CENTER ? spare / 2 : spare);
    for (const Line& line : _lines) {
        const float room = _contentSize.width - line.width;
        float x = _hAlignment == TextHAlignment::LEFT ? 0.0f : _hAlignment == TextHAlignment::CENTER ? room / 2 : room;
        for (uint32_t c : line.chars) {
            for (int row = 0; row < GlyphSet::ROWS; ++row) {
                // Runs of set bits become one quad.
                for (int col = 0; col < GlyphSet::COLUMNS;) {
                    if (!GlyphSet::bit(c, col, row)) {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < GlyphSet::COLUMNS && GlyphSet::bit(c, end, row)) ++end;
                    // At unit 2, bits in columns 1 and 2 of row 0 span x + 2 to x + 6 and top - 2
                    // to top. A positive grow pushes all four sides outwards, which makes the
                    // outline.
                    quads.push_back(box(x + col * unit - grow, top - (row + 1) * unit - grow, x + end * unit + grow,
                                        top - row * unit + grow, color));
                    col = end;
                }
            }
            x += advance;
        }
        top -= lineHeight();
    }
}

void Label::addBitmapQuads(std::vector<V3F_C4B_T2F_Quad>& quads, const Color4B& color) const {
    const float tw = static_cast<float>(_page->getPixelsWide()), th = static_cast<float>(_page->getPixelsHigh());
    float top = _contentSize.height;
    for (const Line& line : _lines) {
        const float room = _contentSize.width - line.width;
        float x = _hAlignment == TextHAlignment::LEFT ? 0.0f : _hAlignment == TextHAlignment::CENTER ? room / 2 : room;
        for (uint32_t c : line.chars) {
            const BMFontConfiguration::Glyph* g = _bmFont->glyph(c);
            if (g == nullptr) continue;
            // Characters without a picture, such as a space, still advance x.
            if (g->width > 0 && g->height > 0) {
                // yOffset counts down from the top of the line, so it is subtracted here.
                const float x1 = x + g->xOffset, y2 = top - g->yOffset;
                V3F_C4B_T2F_Quad q = box(x1, y2 - g->height, x1 + g->width, y2, color);
                // Page pixels become fractions of the page: a glyph at x = 32, 16 wide, on a page
                // 256 wide runs from 0.125 to 0.1875.
                const float u1 = g->x / tw, u2 = (g->x + g->width) / tw;
                const float v1 = g->y / th, v2 = (g->y + g->height) / th;
                q.tl.texCoords = {u1, v1};
                q.bl.texCoords = {u1, v2};
                q.tr.texCoords = {u2, v1};
                q.br.texCoords = {u2, v2};
                quads.push_back(q);
            }
            x += g->xAdvance;
        }
        top -= lineHeight();
    }
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || _lines.empty()) return;
    const Color3B tint(pixel::mul(_textColor.r, _displayedColor.r), pixel::mul(_textColor.g, _displayedColor.g),
                       pixel::mul(_textColor.b, _displayedColor.b));
    const Color4B color = pixel::vertexColor(tint, pixel::mul(_textColor.a, _displayedOpacity), true);
    std::vector<V3F_C4B_T2F_Quad> quads;
    if (_kind == Kind::BMFONT) {
        addBitmapQuads(quads, color);
        renderer->addQuads(_globalZOrder, _page, BlendFunc::ALPHA_PREMULTIPLIED, _glProgramState, quads.data(),
                           quads.size(), transform);
        return;
    }
    if (_outline) {
        const Color4B outline = pixel::vertexColor(Color3B(_outlineColor.r, _outlineColor.g, _outlineColor.b),
                                                   pixel::mul(_outlineColor.a, _displayedOpacity), true);
        // Queued ahead of the text's own quads so that the text covers it.
        addGlyphQuads(quads, outline, static_cast<float>(_outlineSize));
    }
    addGlyphQuads(quads, color, 0.0f);
    renderer->addQuads(_globalZOrder, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, _glProgramState, quads.data(),
                       quads.size(), transform);
}

}  // namespace eng
