#include "BoardPicture.h"

#include <string>

#include "board/BoardNotation.h"
#include "board/TileZOrder.h"
#include "engine/images/Image.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

const eng::Color4B BACKGROUND(40, 44, 52, 255);
const eng::Color4B CELL_COLOUR(214, 206, 190, 255);

// The view's layer of each kind that is not drawn with the main item; producers sit under the
// piece they make.
struct KindLayer {
    TileConst first, last;
    TileZOrder layer;
};
const KindLayer KIND_LAYERS[] = {
    {103, 103, TileLayer::GoldFloor}, {60, 64, TileLayer::Tarot},       {130, 141, TileLayer::Conveyor},
    {111, 116, TileLayer::DyeFloor},  {121, 126, TileLayer::DyeFloor},  {150, 151, TileLayer::FlipFloor},
    {86, 87, TileLayer::Wormhole},    {301, 301, TileLayer::Moss},      {90, 94, TileLayer::Ice},
    {9, 9, TileLayer::RabbitHat},     {11, 12, TileLayer::Transfer},    {52, 53, TileLayer::Transfer},
    {58, 59, TileLayer::Transfer},    {7, 7, TileLayer::Locker},        {281, 284, TileLayer::Chest},
    {331, 334, TileLayer::Chest},     {107, 108, TileLayer::Dandelion}, {335, 336, TileLayer::CrystalBottle},
    {31, 32, TileLayer::Furball},     {4, 4, TileLayer::Conveyor},      {38, 40, TileLayer::Conveyor},
    {104, 106, TileLayer::Conveyor},
};

TileZOrder layerOf(TileConst key) {
    for (const KindLayer& k : KIND_LAYERS)
        if (key >= k.first && key <= k.last) return k.layer;
    return TileLayer::Main;
}

const char SPECIAL_MARKS[] = {'L', 'C', 'W', 'B'};  // special types 7 to 10

eng::Label* smallText(const std::string& text) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", 12);
    label->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    return label;
}

// One item: its image, its grade when the kind has several, its counter when it has one.
void addItem(eng::Node* cellNode, TileConst key, const GameItemProperty& p, TileZOrder layer) {
    const float c = BoardPicture::CELL / 2.0f;
    const BoardNotation::KindName* name = BoardNotation::kindName(key);
    std::string frame = name ? std::string("kind/") + name->name + ".png" : "kind/noitem.png";
    if (key == 1 && p.color >= 0 && p.color <= 6) frame = "animal/" + std::to_string(p.color) + ".png";
    if (eng::Sprite* image = eng::Sprite::createWithSpriteFrameName(frame)) {
        image->setPosition(c, c);
        cellNode->addChild(image, layer);
    }
    std::string grade;
    if (name == nullptr) grade = "k" + std::to_string(key);
    else if (name->grades > 1) grade = std::to_string(p.tile - key + 1);
    if (!grade.empty()) {
        eng::Label* text = smallText(grade);
        text->setAnchorPoint(eng::Vec2(1, 0));
        text->setPosition(BoardPicture::CELL - 4.0f, 4.0f);
        cellNode->addChild(text, TileLayer::AboveSelection);
    }
    if (p.counter >= 0) {
        eng::Label* text = smallText(std::to_string(p.counter));
        text->setAnchorPoint(eng::Vec2(0, 1));
        text->setPosition(4.0f, BoardPicture::CELL - 4.0f);
        cellNode->addChild(text, TileLayer::AboveSelection);
    }
}

// Walls as dark bars, fences as brown bars as thick as their strength, on the cell's edges.
void addSides(eng::Node* cellNode, const GameItemData& cell) {
    const float n = static_cast<float>(BoardPicture::CELL);
    for (int side = 0; side < TileSideCount; ++side) {
        const TileConst kind = cell.fence.side[side];
        if (kind == 0) continue;
        const int strength = Fence::strengthOfKind(kind);
        const float t = strength > 0 ? 2.0f * strength : 5.0f;
        const eng::Color4F colour = strength > 0 ? eng::Color4F(0.55f, 0.33f, 0.12f, 1) : eng::Color4F(0.1f, 0.1f, 0.12f, 1);
        eng::DrawNode* bar = eng::DrawNode::create();
        // Sides 0 to 3: top, bottom, left, right.
        const eng::Vec2 from[4] = {eng::Vec2(0, n - t), eng::Vec2(0, 0), eng::Vec2(0, 0), eng::Vec2(n - t, 0)};
        const eng::Vec2 to[4] = {eng::Vec2(n, n), eng::Vec2(n, t), eng::Vec2(t, n), eng::Vec2(n, n)};
        bar->drawSolidRect(from[side], to[side], colour);
        cellNode->addChild(bar, TileLayer::Fence + side);
    }
}

}  // namespace

void BoardPicture::addCell(eng::Node* root, const GameItemData& cell, float x, float y) {
    eng::Node* cellNode = eng::Node::create();
    cellNode->setPosition(x, y);
    cellNode->addChild(eng::LayerColor::create(CELL_COLOUR, CELL, CELL), TileLayer::Floor);
    if (cell.kind != 0) {
        addItem(cellNode, cell.kind, cell.property, TileLayer::Main);
        if (cell.specialType >= 7 && cell.specialType <= 10) {
            const std::string mark = std::string("special/") + SPECIAL_MARKS[cell.specialType - 7] + ".png";
            if (eng::Sprite* overlay = eng::Sprite::createWithSpriteFrameName(mark)) {
                overlay->setPosition(CELL / 2.0f, CELL / 2.0f);
                cellNode->addChild(overlay, TileLayer::Main);
            }
        }
    }
    for (const auto& [key, property] : cell.layers) addItem(cellNode, key, property, layerOf(key));
    addSides(cellNode, cell);
    root->addChild(cellNode);
}

eng::Node* BoardPicture::build(const Page<GameItemData*>& board) {
    const int width = widthOf(board), height = heightOf(board);
    eng::Node* root = eng::LayerColor::create(BACKGROUND, static_cast<float>(width), static_cast<float>(height));
    for (int row = 0; row < board.size.height; ++row) {
        for (int col = 0; col < board.size.width; ++col) {
            const size_t i = static_cast<size_t>(row) * board.size.width + col;
            if (i >= board.items.size() || board.items[i] == nullptr || !board.items[i]->exists) continue;
            addCell(root, *board.items[i], static_cast<float>(BORDER + CELL * col),
                    static_cast<float>(height - BORDER - CELL * (row + 1)));
        }
    }
    return root;
}

std::unique_ptr<eng::FrameBuffer> BoardPicture::draw(const Page<GameItemData*>& board, std::string& error) {
    if (!eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SHEET)) {
        error = std::string("the placeholder art ") + SHEET + " does not load";
        return nullptr;
    }
    return eng::Director::getInstance()->getRenderer()->drawPicture(build(board), widthOf(board), heightOf(board));
}

bool BoardPicture::write(const Page<GameItemData*>& board, const std::string& path, std::string& error) {
    std::unique_ptr<eng::FrameBuffer> frame = draw(board, error);
    if (!frame) return false;
    const std::vector<uint8_t> rows = frame->bytesTopDown();
    eng::Image image;
    if (!image.initWithRawData(rows.data(), rows.size(), frame->getWidth(), frame->getHeight(), true) ||
        !image.saveToFile(path)) {
        error = "cannot write the picture " + path;
        return false;
    }
    return true;
}
