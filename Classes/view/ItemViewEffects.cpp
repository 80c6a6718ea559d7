// The small effects other parts of the game call on a cell: bounce, destroy, grow-in, hint, touch,
// floating score.
#include <string>

#include "board/TileConst.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/Sprite.h"
#include "screens/ScoreLabel.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

// The hint's move action on a piece, the hint's arrow on the board, the touch's scale action.
constexpr int ADVISE_MOVE_TAG = 10001;
// showAdviseEffect puts this tag on the arrow and arrowOf finds it again by it, so no pointer to
// the arrow has to be kept.
constexpr int ADVISE_ARROW_TAG = 10002;
constexpr int TOUCH_SCALE_TAG = 10;
constexpr float TOUCH_SCALE_TIME = 0.15f;
constexpr int ADVISE_REPEATS = 5;
constexpr float ADVISE_FADE = 0.3f;
constexpr TileZOrder ARROW_Z = 41;
constexpr TileZOrder SCORE_Z = 38;

// The direction is a unit vector, and the rotation turns a sign that points right at 0, down at 90
// and up at 270.
struct AdviseWay {
    eng::Vec2 v;
    float rotation;
};

// Rows grow downward on the board, y upward on the screen.
AdviseWay adviseWay(const IntCoord& d) {
    // Rows are tested before columns, so a diagonal step counts as vertical: row 1, column 1
    // points down. A zero step gives a zero vector, and the hint then stays on the spot.
    if (d.row < 0) return {eng::Vec2(0.0f, 1.0f), 270.0f};
    if (d.row > 0) return {eng::Vec2(0.0f, -1.0f), 90.0f};
    if (d.column > 0) return {eng::Vec2(1.0f, 0.0f), 0.0f};
    if (d.column < 0) return {eng::Vec2(-1.0f, 0.0f), 180.0f};
    return {eng::Vec2(), 0.0f};
}

eng::Node* arrowOf(GameBoardView* board) {
    eng::Node* content = board ? board->getContainer() : nullptr;
    return content ? content->getChildByTag(ADVISE_ARROW_TAG) : nullptr;
}

}  // namespace

float ItemView::startScaleTime = 0.2f;

// The moves of -4, +6 and -2 add up to 0, so the node ends where it began after 0.175 seconds.
// With a node given, the returned action is already running; with null it is returned unstarted.
eng::Action* ItemView::createElasticEffect(eng::Node* node) {
    eng::Action* bounce = eng::Sequence::create(
        {eng::DelayTime::create(0.02f), eng::EaseSineOut::create(eng::MoveBy::create(0.05f, eng::Vec2(0.0f, -4.0f))),
         eng::EaseSineInOut::create(eng::MoveBy::create(0.08f, eng::Vec2(0.0f, 6.0f))),
         eng::EaseSineIn::create(eng::MoveBy::create(0.025f, eng::Vec2(0.0f, -2.0f)))});
    if (node) node->runAction(bounce);
    return bounce;
}

void ItemView::playElasticEffect() {
    if (eng::Node* piece = _layers[TileLayer::Main]) createElasticEffect(piece);
}

void ItemView::playAnimalDestroyEffect(GameBoardView* /*board*/, int /*unused*/, bool immediately) {
    // A piece still inside the fall-in clip is first brought into the Main slot, otherwise there
    // would be nothing here to destroy.
    if (!_layers[TileLayer::Main]) takeClippingNodeToSprite();
    auto* sprite = _tiles[TileLayer::Main];
    if (!sprite) return;
    TileConst kind = sprite->getKind();
    if (kind == Tile::Animal || kind == Tile::Crystal) {
        if (immediately)
            sprite->removeFromParent();
        else
            sprite->destroy(TileSprite::Animation().setCleanup(true));
    } else if (kind == Tile::Bird) {
        // The immediate flag has no effect on a bird: it plays its breaking animation either way.
        sprite->broken(TileSprite::Animation().setCleanup(true));
    } else {
        return;
    }
    // The slot lets go at once, even while the sprite's animation is still playing, so the cell
    // can take its next piece. Kinds that reach the return above keep their slot.
    setSlot(TileLayer::Main, nullptr);
}

void ItemView::playAnimalScaleEffect() {
    eng::Node* piece = _layers[TileLayer::Main];
    if (!piece) return;
    // The scale is read before it is zeroed, so a piece shown at 0.8 grows back to 0.8 and not to
    // 1.
    float s = piece->getScale();
    piece->setScale(0.0f);
    piece->runAction(eng::ScaleTo::create(startScaleTime, s));
}

void ItemView::showAdviseEffect(GameBoardView* board, const IntCoord& direction, bool arrow) {
    // The hint's state is recorded even when the cell has no piece to move.
    adviseShown = true;
    adviseDirection = direction;
    adviseLast = arrow;
    eng::Node* piece = _layers[TileLayer::Main];
    if (!piece) return;
    const AdviseWay way = adviseWay(direction);
    if (arrow && board) {
        if (qz::Spine* sign = qz::Spine::create("switch")) {
            sign->setAnimation(0, "switch", true);
            // The sign stands 35 units from the cell's centre on the side the piece should go; for
            // a step up that is straight above it.
            sign->setPosition(_position + way.v * 35.0f);
            sign->setRotation(way.rotation);
            sign->setCascadeOpacityEnabled(true);
            sign->setOpacity(0);
            sign->runAction(eng::FadeIn::create(ADVISE_FADE));
            board->addChild(sign, ARROW_Z, ADVISE_ARROW_TAG);
        }
    }
    // One wiggle shifts the piece along the way by -2, 0, 4 and back to 0, in 0.49 seconds. As it
    // ends where it started, five repeats, about 2.45 seconds, cause no drift.
    eng::FiniteTimeAction* wiggle = eng::Sequence::create(
        {eng::MoveBy::create(0.15f, way.v * -2.0f), eng::MoveBy::create(0.03f, way.v * 2.0f),
         eng::MoveBy::create(0.01f, way.v * 4.0f), eng::MoveBy::create(0.3f, way.v * -4.0f)});
    // The arrow is looked up when the wiggling ends, not captured now, so an arrow removed in the
    // meantime is simply not found.
    eng::Action* hint = eng::Sequence::create({eng::Repeat::create(wiggle, ADVISE_REPEATS), eng::CallFunc::create([board] {
                                                   if (eng::Node* sign = arrowOf(board))
                                                       sign->runAction(eng::Sequence::create(
                                                           {eng::FadeOut::create(ADVISE_FADE), eng::RemoveSelf::create()}));
                                               })});
    // The tag sits on the whole sequence, so stopping by tag ends the repeats and the arrow's
    // closing fade together.
    hint->setTag(ADVISE_MOVE_TAG);
    piece->runAction(hint);
}

void ItemView::stopAdviseEffect() {
    adviseShown = false;
    adviseDirection = IntCoord::NPOS;
    adviseLast = false;
    eng::Node* piece = _layers[TileLayer::Main];
    if (!piece) return;
    piece->stopActionByTag(ADVISE_MOVE_TAG);
    if (eng::Node* sign = arrowOf(_board)) sign->removeFromParentAndCleanup(true);
    // Stopping in the middle of a wiggle leaves the piece off centre, so it is put back on its
    // cell.
    piece->setPosition(_position);
}

void ItemView::playAnimalTouchEffect(float scale, bool immediately) {
    eng::Node* piece = _layers[TileLayer::Main];
    if (!piece) return;
    // A plain image is fitted to the cell by its width.
    auto* image = dynamic_cast<eng::Sprite*>(piece);
    float width = image ? image->getContentSize().width : 0.0f;
    // An image twice as wide as a cell gets a factor of 0.5, so a touch scale of 1.2 sets 0.6.
    // Other nodes, and widths up to 1, keep the factor 1, which also avoids a division by zero.
    float f = width > 1.0f ? GameBoardView::CELL / width : 1.0f;
    // An earlier touch scale still running would go on changing the size against the new one.
    piece->stopActionByTag(TOUCH_SCALE_TAG);
    if (immediately) {
        piece->setScale(f * scale);
        piece->setLocalZOrder(TileLayer::Main);
        return;
    }
    eng::Action* grow = eng::ScaleTo::create(TOUCH_SCALE_TIME, f * scale);
    grow->setTag(TOUCH_SCALE_TAG);
    piece->runAction(grow);
    // A piece scaled above 1 is lifted to the Flying depth as soon as it starts to grow; at 1 or
    // below it returns to Main.
    piece->setLocalZOrder(scale - 1.0f < 0.00001f ? TileLayer::Main : TileLayer::Flying);
}

void ItemView::playGetScoreAction(GameBoardView* board, int score, float delay, TileConst kind,
                                  AnimalTypeConfig color) {
    if (!board) return;
    ScoreLabel* label = ScoreLabel::create(kind, color);
    if (!label) return;
    const std::string text = "+" + std::to_string(score);
    // The lambda holds its own copy of the text, so it doesn't depend on this method's local
    // string.
    label->show(delay, [label, text] { label->setString(text); });
    label->setPosition(_position);
    board->addChild(label, SCORE_Z);
}
