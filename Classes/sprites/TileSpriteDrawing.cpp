// The drawing children of a board sprite: skeleton or plain image, the corner
// quarters and strokes that join neighbouring cells, the arc move and the
// polygon outlines of the piece images.
#include <algorithm>
#include <cmath>

#include "board/GameBoardLogic.h"
#include "engine/actions/BezierTo.h"
#include "engine/images/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

bool bit(int flags, int i) {
    return (flags >> i) & 1;
}

// Each quarter hangs off the cell's centre by the corner that touches it: anchor (1, 0) puts the
// piece's lower right corner there, so quarter 0 fills the upper left. Quarters 1, 2 and 3 are the
// upper right, lower left and lower right.
const eng::Vec2 SEAMLESS_ANCHORPOINTS[4] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
// Anchors outside 0 to 1 push a piece away from the centre in steps of its own size. As placePiece
// makes a piece half of SIZE wide, the twelve form a ring just outside the cell: 0 to 3 along the
// top from left to right, 4 and 6 down the left, 5 and 7 down the right, 8 to 11 along the bottom.
const eng::Vec2 STROKE_ANCHORPOINTS[12] = {{2, -1}, {1, -1}, {0, -1}, {-1, -1}, {2, 0},  {-1, 0},
                                           {2, 1},  {-1, 1}, {2, 2},  {1, 2},   {0, 2}, {-1, 2}};
constexpr bool STROKE_MIRRORED[12] = {false, true, false, true, false, true, false, true, false, false, false, true};

// One quarter of the border: the bits of the two sides next to it, the bit of the diagonal between
// them, and an image number for each combination. The tables take bits 0 to 2 as the row above, 3
// as left, 4 as right and 5 to 7 as the row below, each row from left to right.
struct SeamCorner {
    int sideA, sideB, diagonal;
    int full, noDiagonal, onlyA, onlyB, none;
};
const SeamCorner SEAM_CORNERS[4] = {
    {1, 3, 0, 3, 7, 11, 12, 19},
    {1, 4, 2, 4, 8, 14, 15, 20},
    {3, 6, 5, 5, 9, 13, 17, 21},
    {4, 6, 7, 6, 10, 18, 16, 22},
};

// What one diagonal does to the ring. With that neighbour present, the two cleared pieces go and
// lonePiece is drawn only if neither side is a neighbour. Without it, jointPiece takes jointImage
// when both sides are neighbours and goes when just one is.
struct StrokeCorner {
    int diagonal, sideA, sideB;
    int cleared1, cleared2, lonePiece, loneImage, jointPiece, jointImage;
};
const StrokeCorner STROKE_CORNERS[4] = {
    {0, 1, 3, 0, 4, 1, 7, 0, 7},
    {2, 1, 4, 3, 2, 5, 6, 3, 7},
    {5, 6, 3, 8, 9, 6, 7, 8, 6},
    {7, 6, 4, 11, 7, 10, 6, 11, 6},
};

// The pieces of the edge a neighbour on that side covers.
struct StrokeSide {
    int bitIndex, first, second;
};
const StrokeSide STROKE_SIDES[4] = {{1, 1, 2}, {3, 4, 6}, {4, 5, 7}, {6, 9, 10}};

eng::SpriteFrame* cachedFrame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

std::string numbered(const std::string& folder, int n) {
    return folder + "/" + std::to_string(n) + ".png";
}

}  // namespace

// ---- skeleton and image ----

qz::Spine* TileSprite::createSpine() {
    if (spineNames.empty()) return nullptr;
    qz::Spine* made = nullptr;
    if (property.flag) {
        made = createSpine(Animation::State::bonus);
        if (!made) property.flag = false;
    }
    if (!made) {
        // A kind whose standing skeleton failed once is remembered here and is not tried again.
        // The bonus attempt above comes before this check and so is not held back by it.
        auto known = usingSpine.find(property.kind);
        if (known != usingSpine.end() && !known->second) return nullptr;
        made = createSpine(Animation::State::stand);
        if (!made) {
            usingSpine[property.kind] = false;
            return nullptr;
        }
    }
    if (!skinName.empty()) made->setSkin(skinName);
    return made;
}

qz::Spine* TileSprite::createSpine(int state) {
    auto it = spineNames.find(state);
    if (it == spineNames.end()) return nullptr;
    return qz::Spine::create(it->second);
}

// Colour goes before level, and colour 0 or level -1 means none, so level 0 still counts. Kind 1
// with colour 3 asks for "bubbles/1/3.png" and falls back to "bubbles/1.png" when that frame is
// not cached.
eng::Sprite* TileSprite::createSprite() {
    eng::Sprite* made = nullptr;
    std::string base = "bubbles/" + std::to_string(property.kind);
    if (property.color != 0)
        made = createSprite(numbered(base, property.color), image);
    else if (property.level != -1)
        made = createSprite(numbered(base, property.level), image);
    if (!made) made = createSprite(base + ".png", image);
    return made;
}

// Reuses the existing sprite by swapping its frame, so its place among the children stays. Without
// a frame it returns null and leaves the existing sprite as it was.
eng::Sprite* TileSprite::createSprite(const std::string& frameName, eng::Sprite* existing) {
    eng::SpriteFrame* frame = cachedFrame(frameName);
    if (!frame) return nullptr;
    if (existing) {
        existing->setSpriteFrame(frame);
        return existing;
    }
    return eng::Sprite::createWithSpriteFrame(frame);
}

// Returns true only when a plain image is shown. A sheet that fails to load clears frameFolder,
// which turns the border drawing off and lets the plain image take over.
bool TileSprite::initSprite() {
    // A skeleton shows the sprite's state itself; an image made beside it would belong to nobody.
    if (spine) return false;
    if (!frameFolder.empty()) {
        std::string sheet = "plist/" + frameFolder + ".plist";
        eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
        // Such sprites draw with their borders only.
        if (cache->isSpriteFramesWithFileLoaded(sheet) || cache->addSpriteFramesWithFile(sheet)) return false;
        eng::MessageBox::show(sheet, "File Not Find!");
        frameFolder.clear();
    }
    // Read before the assignment below, because createSprite hands back the old image when there
    // is one and only a new one needs placing.
    const bool made = !image;
    image = createSprite();
    // An image made after the sprite was set up (a new grade's) is held and placed as the first one.
    if (made && image) placeImage();
    return image != nullptr;
}

// Ends the bonus look and rebuilds the ordinary one. If both states name the same skeleton, or
// neither has a name, the current look stays.
void TileSprite::popBonusAnimation() {
    property.flag = false;
    auto nameOf = [this](int state) {
        auto it = spineNames.find(state);
        return it == spineNames.end() ? std::string() : it->second;
    };
    if (nameOf(Animation::State::bonus) == nameOf(Animation::State::stand)) return;
    if (spine) {
        spine->removeFromParent();
        // Cleared before initAnimation, since initSprite makes no image while a skeleton is set.
        spine = nullptr;
    }
    initAnimation();
}

// ---- borders ----

int TileSprite::brotherStatusAtAround(const IntCoord& c, GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    if (!logic) return 0;
    std::array<GameItemData*, 8> around = logic->book.view.arround(c);
    std::vector<IntCoord> coords = c.arround();
    int flags = 0;
    for (size_t i = 0; i < around.size() && i < coords.size(); ++i) {
        if (!around[i]) continue;
        bool listed = std::find(cells.begin(), cells.end(), coords[i]) != cells.end();
        if (listed || hasBrotherAt(coords[i], logic)) flags |= 1 << i;
    }
    return flags;
}

// Picks each quarter from its own three neighbours. With bits 0, 1 and 3 set, quarter 0 has both
// sides and the diagonal and takes 3, quarter 1 has only the side above and takes 14, quarter 2
// has only the left and takes 13, and quarter 3 has none and takes 22.
std::array<int, 4> TileSprite::seamlessImages(int flags) {
    std::array<int, 4> images{19, 20, 21, 22};
    if (flags == 0) return images;
    for (size_t i = 0; i < 4; ++i) {
        const SeamCorner& k = SEAM_CORNERS[i];
        bool a = bit(flags, k.sideA), b = bit(flags, k.sideB);
        if (a && b)
            images[i] = bit(flags, k.diagonal) ? k.full : k.noDiagonal;
        else if (a)
            images[i] = k.onlyA;
        else if (b)
            images[i] = k.onlyB;
        else
            images[i] = k.none;
    }
    return images;
}

// Starts from the closed ring of a lone cell and removes or changes pieces; 0 means no piece. With
// only bit 1 set, the corners drop pieces 0 and 3 and the side drops 1 and 2, leaving {0, 0, 0, 0,
// 2, 2, 2, 2, 5, 3, 3, 5}: an outline open at the top.
std::array<int, 12> TileSprite::strokeImages(int flags) {
    std::array<int, 12> images{4, 1, 1, 4, 2, 2, 2, 2, 5, 3, 3, 5};
    if (flags == 0) return images;
    if (flags == 0xff) images.fill(0);
    for (const StrokeCorner& k : STROKE_CORNERS) {
        bool a = bit(flags, k.sideA), b = bit(flags, k.sideB);
        if (bit(flags, k.diagonal)) {
            images[k.cleared1] = 0;
            images[k.cleared2] = 0;
            // With a side neighbour present this piece is left out: either that neighbour covers
            // the spot, or the spot is the one where its own ring has the joint piece.
            images[k.lonePiece] = (!a && !b) ? k.loneImage : 0;
        } else if (a || b) {
            images[k.jointPiece] = (a && b) ? k.jointImage : 0;
        }
    }
    for (const StrokeSide& side : STROKE_SIDES) {
        if (!bit(flags, side.bitIndex)) continue;
        images[side.first] = 0;
        images[side.second] = 0;
    }
    return images;
}

// Anchor and mirroring are applied only when the piece is made, so a slot must keep the same
// values on later calls. Returns false without a frame, and an existing piece then keeps its old
// image.
bool TileSprite::placePiece(eng::Sprite*& piece, const std::string& frameName, const eng::Vec2& anchor,
                            bool mirrored) {
    eng::SpriteFrame* frame = cachedFrame(frameName);
    if (!frame) return false;
    if (piece) {
        piece->setSpriteFrame(frame);
    } else {
        piece = eng::Sprite::createWithSpriteFrame(frame);
        float width = piece->getContentSize().width;
        // Brings frames of different sizes to half of SIZE: a frame as wide as SIZE gets 0.5, one
        // twice as wide 0.25. The width test keeps an empty frame from dividing by zero.
        piece->setScale(0.5f * (width > 1.0f ? SIZE / width : 1.0f));
        piece->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        piece->setAnchorPoint(anchor);
        piece->setFlippedX(mirrored);
        addChild(piece);
    }
    if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
    return true;
}

void TileSprite::seamlessWithLogic(const IntCoord& c, GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    if (spine || frameFolder.empty()) return;
    std::array<int, 4> images = seamlessImages(brotherStatusAtAround(c, logic, cells));
    for (size_t i = 0; i < 4; ++i)
        placePiece(seamlessSprites[i], numbered(frameFolder, images[i]), SEAMLESS_ANCHORPOINTS[i], false);
}

// Redraws the neighbours after a change at c. Each one works out its flags from its own
// coordinate, and the redraw goes no further, as seamlessWithLogic touches a single sprite.
void TileSprite::seamlessAroundWithLogic(const IntCoord& c, GameBoardLogic* logic, TileZOrder layer,
                                         const std::vector<IntCoord>& cells) {
    if (spine || frameFolder.empty() || !logic || !logic->view) return;
    for (const IntCoord& n : c.arround()) {
        if (!logic->book.view.contains(n)) continue;
        if (TileSprite* other = logic->view->getTileSprite(n, layer)) other->seamlessWithLogic(n, logic, cells);
    }
}

void TileSprite::strokeWithLogic(const IntCoord& c, GameBoardLogic* logic) {
    if (spine || strokeFolder.empty()) return;
    std::array<int, 12> images = strokeImages(brotherStatusAtAround(c, logic, {}));
    for (size_t i = 0; i < images.size(); ++i) {
        // A reference to the slot, so that clearing it here and filling it in placePiece both
        // reach strokeSprites.
        eng::Sprite*& piece = strokeSprites[i];
        if (images[i] == 0) {
            if (piece) piece->removeFromParent();
            piece = nullptr;
            continue;
        }
        placePiece(piece, numbered(strokeFolder, images[i]), STROKE_ANCHORPOINTS[i], STROKE_MIRRORED[i]);
    }
}

void TileSprite::strokeAroundWithLogic(const IntCoord& c, GameBoardLogic* logic, TileZOrder layer) {
    if (spine || strokeFolder.empty() || !logic || !logic->view) return;
    for (const IntCoord& n : c.arround()) {
        if (!logic->book.view.contains(n)) continue;
        if (TileSprite* other = logic->view->getTileSprite(n, layer)) other->strokeWithLogic(n, logic);
    }
}

// ---- arcs and outlines ----

eng::BezierTo* TileSprite::bezierTo(float duration, const eng::Vec2& a, const eng::Vec2& b, float angle, bool side) {
    float s = (looksRandom()() & 1u) ? -1.0f : 1.0f;
    float f = side ? 1.0f : -1.0f;
    eng::Vec2 m((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f);
    auto rotate = [](const eng::Vec2& v, float by) {
        float c = std::cos(by), n = std::sin(by);
        return eng::Vec2(v.x * c - v.y * n, v.x * n + v.y * c);
    };
    auto project = [](const eng::Vec2& from, const eng::Vec2& v, const eng::Vec2& dir) {
        float rr = dir.x * dir.x + dir.y * dir.y;
        // When both ends coincide the direction has no length; the control point then stays on the
        // end.
        float k = rr > 0.0f ? (v.x * dir.x + v.y * dir.y) / rr : 0.0f;
        return eng::Vec2(from.x + dir.x * k, from.y + dir.y * k);
    };
    eng::Vec2 ma(m.x - a.x, m.y - a.y), mb(m.x - b.x, m.y - b.y);
    eng::BezierConfig config;
    config.controlPoint1 = project(a, ma, rotate(ma, s * f * angle));
    config.controlPoint2 = project(b, mb, rotate(mb, s * angle));
    config.endPosition = b;
    return eng::BezierTo::create(duration, config);
}

// Builds an outline once per rounded rectangle and hands back the stored one afterwards. The key
// holds no texture, so the frame must belong to "bubbles.png", the image the outline is traced
// from.
const eng::PolygonInfo& TileSprite::getBubblesPolygonInfo(eng::SpriteFrame* frame) {
    static const eng::PolygonInfo none;
    if (!frame) return none;
    const eng::Rect& r = frame->getRect();
    std::array<int, 4> key{static_cast<int>(std::lround(r.origin.x)), static_cast<int>(std::lround(r.origin.y)),
                           static_cast<int>(std::lround(r.size.width)), static_cast<int>(std::lround(r.size.height))};
    auto it = polygons.find(key);
    if (it != polygons.end()) return it->second;
    eng::Rect rect(static_cast<float>(key[0]), static_cast<float>(key[1]), static_cast<float>(key[2]),
                   static_cast<float>(key[3]));
    return polygons.emplace(key, eng::AutoPolygon::generatePolygon("bubbles.png", rect, 2.0f, 0.05f)).first->second;
}
