/*
 * Builds small pictures and property-list sheets on disk, loads them through the sprite frame
 * cache or the sprite factories, and compares what is drawn pixel by pixel. The fixture's helpers
 * chain together: the page bytes become a PNG, a sheet names that PNG, and pixelsOf draws a sprite
 * and reads it back top row first. Expected pictures are therefore written as they look on screen.
 * The frame cache and the director are shared by all tests in the process, so teardown resets
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GLProgramState.h"
#include "engine/sprites/AutoPolygon.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace eng;
using m3test::picture;

namespace {

const Color4B R(255, 0, 0, 255), G(0, 255, 0, 255), B(0, 0, 255, 255), W(255, 255, 255, 255), O(0, 0, 0, 0);

// A 2 x 2 picture: red, green on top; blue, white below.
std::vector<Color4B> upright() { return {R, G, B, W}; }

// An 8 x 4 page, top row first: the upright picture at (0, 0), the same picture stored turned a
// quarter clockwise at (4, 0), and transparent elsewhere.
std::vector<uint8_t> pageBytes() {
    // Cells are indexed as row * 8 + column, so page[8] is column 0 of the second row and page[12]
    // is column 4 of it.
    std::vector<Color4B> page(8 * 4, O);
    const std::vector<Color4B> p = upright();
    page[0] = p[0];
    page[1] = p[1];
    page[8] = p[2];
    page[9] = p[3];
    // Turned clockwise: the left column (R over B) becomes the top row read right to left.
    page[4] = p[2];
    // With its neighbours this gives B R over W G. Turning that a quarter counter-clockwise brings
    // back R G over B W, which the loader must do for a frame marked rotated.
    page[5] = p[0];
    page[12] = p[3];
    page[13] = p[1];
    std::vector<uint8_t> bytes;
    for (const Color4B& c : page) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return bytes;
}

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { folder = FileUtils::getInstance()->getWritablePath() + "sheet/"; }
    void TearDown() override {
        // Frame names repeat between tests, so frames left in the cache would let a later lookup
        // succeed without its own sheet having loaded.
        SpriteFrameCache::destroyInstance();
        Director::getInstance()->reset();
        Log::clear();
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails; the
    // calling test goes on.
    void writePage(const std::string& name) {
        std::vector<uint8_t> bytes = pageBytes();
        Image image;
        ASSERT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), 8, 4, true));
        FileUtils::getInstance()->createDirectory(folder);
        ASSERT_TRUE(image.saveToFile(folder + name));
    }

    static ValueMap frame(int x, int y, int w, int h, bool rotated = false, float ox = 0, float oy = 0, int ow = 0,
                          int oh = 0) {
        ValueMap f{{"x", Value(x)}, {"y", Value(y)}, {"width", Value(w)}, {"height", Value(h)}, {"rotated", Value(rotated)}};
        // The trim keys are written only when an original width is given. With ow at 0 the offsets
        // are dropped too, and the frame stands for an untrimmed picture.
        if (ow > 0) {
            f["offsetX"] = Value(ox);
            f["offsetY"] = Value(oy);
            f["originalWidth"] = Value(ow);
            f["originalHeight"] = Value(oh);
        }
        return f;
    }

    // Returns the path even if the write fails, because a function with a result can only use
    // EXPECT. An empty page name leaves out the metadata, so the sheet names no texture.
    std::string writeSheet(const std::string& name, const ValueMap& frames, const std::string& page) {
        ValueMap sheet{{"frames", Value(frames)}};
        if (!page.empty()) sheet["metadata"] = Value(ValueMap{{"textureFileName", Value(page)}});
        const std::string path = folder + name;
        FileUtils::getInstance()->createDirectory(folder);
        EXPECT_TRUE(FileUtils::getInstance()->writeStringToFile(PropertyList::write(sheet), path));
        return path;
    }

    // Writes the page next to the sheet, since the sheet refers to it by bare file name. All three
    // frames show the same 2 x 2 picture, so one expected result serves the plain and the turned
    // one.
    std::string standardSheet() {
        writePage("page.png");
        ValueMap frames{{"plain.png", Value(frame(0, 0, 2, 2))},
                        {"turned.png", Value(frame(4, 0, 2, 2, true))},
                        {"trimmed.png", Value(frame(0, 0, 2, 2, false, 1.0f, -1.0f, 4, 4))}};
        return writeSheet("bubbles.plist", frames, "page.png");
    }

    // The sprite's pixels, top row first, drawn with its bottom-left corner at (0, 0).
    static std::vector<Color4B> pixelsOf(Sprite* sprite) {
        // A zero anchor puts the sprite's bottom-left corner on its position, so the w x h frame
        // holds exactly the content box. This changes the sprite for the rest of the test.
        sprite->setAnchorPoint(Vec2::ZERO);
        const int w = static_cast<int>(sprite->getContentSize().width);
        const int h = static_cast<int>(sprite->getContentSize().height);
        auto frame = picture(sprite, w, h);
        std::vector<Color4B> out;
        // Frame row 0 is the bottom one, so the loop runs down from h - 1 to give the top row
        // first, the order in which upright() is written.
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) out.push_back(frame->getPixel(x, y));
        return out;
    }

    std::string folder;
};

TEST_F(SpriteTest, FramesOfASheetDrawUprightInTheirBox) {
    const std::string plist = standardSheet();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(plist));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(plist));
    EXPECT_TRUE(cache->hasSpriteFrame("turned.png"));

    EXPECT_EQ(pixelsOf(Sprite::createWithSpriteFrameName("plain.png")), upright());
    EXPECT_EQ(pixelsOf(Sprite::createWithSpriteFrameName("turned.png")), upright());
    // Trimmed: a 2 x 2 picture whose centre sits one right and one down of its 4 x 4 box's centre.
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(trimmed->getContentSize(), Size(4, 4));
    // With y up the box centre is (2, 2), and the offset (1, -1) moves the picture's centre to (3,
    // 1). It covers columns 2 and 3 of the two lowest rows, so ten transparent pixels come before
    // R.
    EXPECT_EQ(pixelsOf(trimmed), (std::vector<Color4B>{O, O, O, O, O, O, O, O, O, O, R, G, O, O, B, W}));
}

TEST_F(SpriteTest, FlipsMirrorPlainAndTurnedFrames) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(standardSheet()));
    // Running both frames shows that a flip acts on the upright picture, not on the page's axes.
    // For the turned frame, flipping the stored texels' x axis would mirror it top to bottom
    // instead.
    for (const char* name : {"plain.png", "turned.png"}) {
        SCOPED_TRACE(name);
        Sprite* sprite = Sprite::createWithSpriteFrameName(name);
        sprite->setFlippedX(true);
        EXPECT_EQ(pixelsOf(sprite), (std::vector<Color4B>{G, R, W, B}));
        // The first flip is undone so that the next result shows the vertical one alone; both
        // together would give W B over G R.
        sprite->setFlippedX(false);
        sprite->setFlippedY(true);
        EXPECT_EQ(pixelsOf(sprite), (std::vector<Color4B>{B, W, R, G}));
    }
}

TEST_F(SpriteTest, SheetsThatDoNotLoadAddNothing) {
    writePage("page.png");
    const std::string noPage = writeSheet("nopage.plist", ValueMap{{"a.png", Value(frame(0, 0, 2, 2))}}, "none.png");
    // The second frame starts at column 7 and is 2 wide, so it ends at column 9 of an 8-wide page.
    // The first frame fits, yet the whole sheet has to be refused.
    const std::string offPage = writeSheet("off.plist", ValueMap{{"a.png", Value(frame(0, 0, 2, 2))},
                                                                 {"b.png", Value(frame(7, 0, 2, 2))}},
                                           "page.png");
    // The frame has an x but no width or height, so it gives no rectangle to cut out.
    const std::string noSize = writeSheet("nosize.plist", ValueMap{{"a.png", Value(ValueMap{{"x", Value(0)}})}}, "page.png");
    const std::string malformed = folder + "malformed.plist";
    // The directory already exists because writePage created it above; this write goes straight to
    // the file.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("<plist><dict><key>frames</key>", malformed));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const std::string& plist : {noPage, offPage, noSize, malformed, folder + "missing.plist"}) {
        SCOPED_TRACE(plist);
        EXPECT_FALSE(cache->addSpriteFramesWithFile(plist));
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(plist));
    }
    // Three of the refused sheets list this name, one of them with a valid rectangle on a page
    // that exists. Finding it here would mean that a refused sheet had been added in part.
    EXPECT_FALSE(cache->hasSpriteFrame("a.png"));
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("a.png"), nullptr);
}

TEST_F(SpriteTest, SpritesFromFilesTexturesAndRectangles) {
    writePage("page.png");
    EXPECT_EQ(Sprite::create(folder + "none.png"), nullptr);
    Sprite* whole = Sprite::create(folder + "page.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(8, 4));
    // Texture rectangles count from the top-left corner, so (0, 0, 2, 2) is the upright picture in
    // the page's first two rows.
    Sprite* part = Sprite::createWithTexture(whole->getTexture(), Rect(0, 0, 2, 2));
    EXPECT_EQ(pixelsOf(part), upright());
    EXPECT_EQ(part->getTexture(), whole->getTexture());

    Sprite* later = Sprite::create();
    // A sprite created without a texture takes the full texture as its rectangle once one is set,
    // here 8 x 4.
    later->setTexture(whole->getTexture());
    EXPECT_EQ(later->getTextureRect(), Rect(0, 0, 8, 4));
    // The true marks the rectangle as stored turned, so the same texels as in turned.png come out
    // upright without a sheet.
    later->setTextureRect(Rect(4, 0, 2, 2), true, Size(2, 2));
    EXPECT_EQ(pixelsOf(later), upright());
    EXPECT_TRUE(later->isFrameDisplayed(later->getSpriteFrame()));
}

TEST_F(SpriteTest, ColourAndOpacityComeFromTheDisplayedValues) {
    Sprite* sprite = Sprite::createWithTexture(m3test::solidTexture(1, 1, W));
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(51);
    // Opacity 51 is 51 / 255 = 0.2, and the drawn colour is multiplied by it: 255 gives 51, 128
    // gives 25.6, rounded to 26, and 0 stays 0.
    EXPECT_EQ(pixelsOf(sprite)[0], Color4B(51, 26, 0, 51));
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ADDITIVE);
    TextureProtocol* face = sprite;
    EXPECT_EQ(face->getTexture(), sprite->getTexture());
}

TEST_F(SpriteTest, NineSliceCornersKeepTheirPixelsAsItGrows) {
    Texture2D* ramp = m3test::rampTexture(6, 6);
    // The inner rectangle starts at (2, 2) and is 2 x 2, which leaves a border two texels wide on
    // each side of the 6 x 6 frame.
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(ramp, Rect(0, 0, 6, 6)),
                                                            Rect(2, 2, 2, 2));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getOriginalSize(), Size(6, 6));
    ASSERT_NE(box->getGLProgramState(), nullptr);
    // The borders keep their two pixels, so the middle part grows from 2 x 2 to 8 x 6.
    box->setContentSize(Size(12, 10));
    box->setAnchorPoint(Vec2::ZERO);
    auto frame = picture(box, 12, 10);
    // Frame rows count up from the bottom; texture rows down from the top.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // The top corners pair frame row 9 - y with texture row y. The bottom ones pair row 1
            // - y with row 4 + y, so frame row 0 shows texture row 5.
            EXPECT_EQ(frame->getPixel(x, 9 - y), ramp->getTexel(x, y));
            EXPECT_EQ(frame->getPixel(10 + x, 9 - y), ramp->getTexel(4 + x, y));
            EXPECT_EQ(frame->getPixel(x, 1 - y), ramp->getTexel(x, 4 + y));
            EXPECT_EQ(frame->getPixel(10 + x, 1 - y), ramp->getTexel(4 + x, 4 + y));
        }
    }
    // The edges stretch along one axis: the top edge repeats the texture's middle columns.
    EXPECT_EQ(frame->getPixel(2, 9), ramp->getTexel(2, 0));
    // Frame columns 2 to 9 are eight pixels taken from two texels, four for each. Column 9 is the
    // last of them and so shows texel column 3.
    EXPECT_EQ(frame->getPixel(9, 9), ramp->getTexel(3, 0));
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("none.png"), nullptr);
}

TEST_F(SpriteTest, AnAutoPolygonIsTheBoundingRectangleOfVisiblePixels) {
    std::vector<uint8_t> bytes(6 * 6 * 4, 0);
    auto put = [&](int x, int y, uint8_t a) {
        // Pixels are stored row by row from the top, four bytes each; (2, 3) starts at byte (3 * 6
        // + 2) * 4 = 80.
        uint8_t* p = &bytes[(y * 6 + x) * 4];
        // Colour and alpha get the same value, which is white already multiplied by its alpha.
        p[0] = p[1] = p[2] = p[3] = a;
    };
    put(1, 1, 255);
    put(2, 3, 255);
    put(4, 4, 10);  // below the threshold of 0.05
    Image image;
    ASSERT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), 6, 6, true));
    FileUtils::getInstance()->createDirectory(folder);
    ASSERT_TRUE(image.saveToFile(folder + "bubbles.png"));
    PolygonInfo info = AutoPolygon::generatePolygon(folder + "bubbles.png", Rect(0, 0, 6, 6), 2.0f, 0.05f);
    // The visible pixels lie at (1, 1) and (2, 3), so the bounds span columns 1 to 2 and rows 1 to
    // 3. The pixel at (4, 4) has alpha 10 / 255, about 0.039, and does not widen them.
    EXPECT_EQ(info.bounds, Rect(1, 1, 2, 3));
    Sprite* sprite = Sprite::create(info);
    ASSERT_NE(sprite, nullptr);
    // The content size stays that of the full rectangle, so cutting away empty borders does not
    // move the picture.
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
    sprite->setAnchorPoint(Vec2::ZERO);
    // The faint pixel is missing from this picture because it lies outside the polygon, although
    // the image file still holds it.
    EXPECT_EQ(m3test::coverage(*picture(sprite, 6, 6)), "......\n.#....\n......\n..#...\n......\n......\n");
    EXPECT_TRUE(AutoPolygon::generatePolygon(folder + "none.png").isEmpty());
}

}  // namespace
