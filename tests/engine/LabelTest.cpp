/*
 * Checks how labels measure and draw text, both with scalable fonts and with bitmap fonts read
 * from disk. Sizes are compared with numbers worked out from the font size, and drawing is checked
 * by rendering a label into a small frame and reading its pixels back. The bitmap font test writes
 * its own font and page into the writable folder first. Font configurations, the director and the
 * log are shared between tests, so the fixture empties them after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/labels/BMFontConfiguration.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"

using namespace eng;
using m3test::picture;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void TearDown() override {
        BMFontConfiguration::purgeCache();
        Director::getInstance()->reset();
        Log::clear();
    }
};

// Worked sizes: "Level" at 20 advances 15 a glyph, so 5 * 15 = 75 wide. At 8 the advance is 6, and
// "one two" needs 42, more than the 40 allowed, so each word gets its own line. A word without
// spaces is broken inside: 24 / 6 = 4 glyphs a line puts ten letters on 3 lines. The two
// three-byte UTF-8 characters count as 2 glyphs, and the invalid byte counts as one, so that text
// is 10 * 6 = 60 wide.
TEST_F(LabelTest, SizeFollowsTextFontSizeAndDimensions) {
    struct Case {
        const char* text;
        float size;
        // A zero side is measured from the text, while a side that is set is taken as it stands,
        // as with "Hi" in its 100 x 50 box.
        Size dimensions;
        TextHAlignment h;
        Size expected;
        int lines;
    };
    // An advance of 3/4 of the font size, a line of the font size.
    const Case cases[] = {
        {"", 20, Size::ZERO, TextHAlignment::LEFT, Size(0, 0), 0},
        {"Level", 20, Size::ZERO, TextHAlignment::LEFT, Size(75, 20), 1},
        {"Level", 32, Size::ZERO, TextHAlignment::CENTER, Size(120, 32), 1},
        {"ab\ncdef", 16, Size::ZERO, TextHAlignment::LEFT, Size(48, 32), 2},
        {"one two three", 8, Size(40, 0), TextHAlignment::LEFT, Size(40, 24), 3},
        {"one two three", 8, Size(40, 0), TextHAlignment::RIGHT, Size(40, 24), 3},
        {"abcdefghij", 8, Size(24, 0), TextHAlignment::LEFT, Size(24, 24), 3},
        {"Hi", 20, Size(100, 50), TextHAlignment::CENTER, Size(100, 50), 1},
        {"\xe4\xbd\xa0\xe5\xa5\xbd", 20, Size::ZERO, TextHAlignment::LEFT, Size(30, 20), 1},
        {"bad \xff byte", 8, Size::ZERO, TextHAlignment::LEFT, Size(60, 8), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithSystemFont(c.text, "", c.size, c.dimensions, c.h);
        EXPECT_EQ(label->getContentSize(), c.expected);
        EXPECT_EQ(label->getStringNumLines(), c.lines);
        // A label made from a font file has to measure the same as the system font one.
        Label* ttf = Label::createWithTTF(c.text, "fonts/round.ttf", c.size, c.dimensions, c.h);
        EXPECT_EQ(ttf->getContentSize(), c.expected);
    }
}

TEST_F(LabelTest, GlyphPixelsStayInsideTheBox) {
    Label* label = Label::createWithSystemFont("Wy", "Arial", 16);
    // With the anchor at zero the position is the lower left corner of the box, so two glyphs of
    // 12 x 16 cover x 2 to 25 and y 2 to 17, with a margin of 2 around them in the frame.
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(2, 2);
    label->setTextColor(Color4B(255, 0, 0, 255));
    auto frame = picture(label, 28, 20);
    int inside = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 28; ++x) {
            const Color4B p = frame->getPixel(x, y);
            if (p.a == 0) continue;
            EXPECT_TRUE(x >= 2 && x < 26 && y >= 2 && y < 18) << x << "," << y;
            EXPECT_EQ(p, Color4B(255, 0, 0, 255));
            ++inside;
        }
    }
    // 'W' has 17 bits and 'y' 12, each bit 2 x 2 pixels.
    EXPECT_EQ(inside, (17 + 12) * 4);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
}

TEST_F(LabelTest, OutlineKeepsItsWidthWhenOnlyTheColourChanges) {
    Label* label = Label::createWithTTF("0", "fonts/round.ttf", 8);
    label->enableOutline(Color4B(47, 162, 243, 255), 3);
    EXPECT_EQ(label->getOutlineSize(), 3);
    // Without a width the call keeps the one set before; a label that never had an outline gets 1,
    // as the fresh one below shows.
    label->enableOutline(Color4B(238, 207, 133, 255));
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getOutlineColor(), Color4B(238, 207, 133, 255));
    EXPECT_EQ(label->getTTFFontFile(), "fonts/round.ttf");
    Label* fresh = Label::createWithTTF("0", "fonts/round.ttf", 8);
    fresh->enableOutline(Color4B(0, 0, 0, 255));
    EXPECT_EQ(fresh->getOutlineSize(), 1);
    // The outline draws around the glyph without changing the measured size.
    EXPECT_EQ(label->getContentSize(), fresh->getContentSize());
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(4, 4);
    auto frame = picture(label, 14, 16);
    // The glyph box starts at x = 4, so x = 2 lies outside it but within the outline of 3.
    EXPECT_EQ(frame->getPixel(2, 8), Color4B(238, 207, 133, 255));
}

TEST_F(LabelTest, BitmapFontsDrawFromTheirPage) {
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "fonts/";
    FileUtils::getInstance()->createDirectory(folder);
    std::vector<unsigned char> white(4 * 2 * 4, 255);
    Image page;
    ASSERT_TRUE(page.initWithRawData(white.data(), white.size(), 4, 2, true));
    ASSERT_TRUE(page.saveToFile(folder + "digits.png"));
    const std::string fnt =
        "info face=\"digits\" size=4\ncommon lineHeight=4 base=3 scaleW=4 scaleH=2 pages=1\n"
        "page id=0 file=\"digits.png\"\nchars count=2\n"
        "char id=49 x=0 y=0 width=1 height=2 xoffset=1 yoffset=1 xadvance=3 page=0\n"
        "char id=50 x=1 y=0 width=2 height=2 xoffset=0 yoffset=0 xadvance=3 page=0\n";
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, folder + "digits.fnt"));

    EXPECT_EQ(Label::createWithBMFont(folder + "none.fnt", "12"), nullptr);
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("info size=4\n", folder + "empty.fnt"));
    EXPECT_EQ(Label::createWithBMFont(folder + "empty.fnt", "12"), nullptr);
    // The page is deleted before this font is loaded, so the refusal comes from the missing
    // picture alone. The image in memory still has the pixels and writes the page again for the
    // good font.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, folder + "nopage.fnt"));
    FileUtils::getInstance()->removeFile(folder + "digits.png");
    EXPECT_EQ(Label::createWithBMFont(folder + "nopage.fnt", "12"), nullptr);
    ASSERT_TRUE(page.saveToFile(folder + "digits.png"));

    Label* label = Label::createWithBMFont(folder + "digits.fnt", "12");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(6, 4));
    label->setAnchorPoint(Vec2::ZERO);
    // The '1' starts at its xoffset of 1 and one row down, and the '2' starts at x = 3, the
    // advance of the '1', in the top row. The first line of the text is the top row.
    EXPECT_EQ(m3test::coverage(*picture(label, 6, 4)), "...##.\n.#.##.\n.#....\n......\n");
    label->setString("1\n1");
    // The width is that of the widest line, one advance of 3, and the height is two lines of 4.
    EXPECT_EQ(label->getContentSize(), Size(3, 8));
}

}  // namespace
