/*
 * Raises a charge level on active requests, and on a recover request drops it to 1 and sends
 * copies of a piece flying to the record's targets. The level lives in property.params[0], which
 * getLevel reads and setCharge writes, and the animation names are built from it. Each request has
 * to lead back to playAnimation or to completeUnplayed, or the queue stops.
 */
#include "sprites/TileDandelion.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "engine/actions/Actions.h"
#include "engine/actions/BezierTo.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr int FLIGHT_Z = 38;

}  // namespace

void TileDandelion::initialize() {
    spineNames.emplace(Animation::State::stand, "charge");
    // setCharge writes params[0] without a check, so the entry must exist from the start.
    if (property.params.empty()) property.params.push_back(1);
}

int TileDandelion::getMaxLevel() const {
    return GamePlayConfig::getTileMaxGrade(property.kind);
}

std::string TileDandelion::changeName(int from, int to) const {
    char name[64];
    // Going from level 1 to 2 gives "change_01to02".
    std::snprintf(name, sizeof name, "change_0%dto0%d", from, to);
    return name;
}

void TileDandelion::standAnimation() {
    // At the full level no loop is started here.
    if (spine && getLevel() < getMaxLevel()) spine->setAnimation(0, numberedName("stand_0%d", getLevel()), true);
}

bool TileDandelion::mergeAnimation(const Animation& request) {
    // A lone request is also the front one, which may already be playing, so nothing is merged
    // into it.
    if (animations.size() < 2) return false;
    Animation& last = animations.back();
    if (last.state != Animation::State::active || request.state != Animation::State::active || last.times == 0)
        return false;
    last.merge(request);
    return true;
}

void TileDandelion::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::active:
        playCharge(*front);
        break;
    case Animation::State::recover:
        playRelease(*front);
        break;
    case Animation::State::bomb: {
        const std::string full = numberedName("stand_0%d", getMaxLevel());
        // The full level's stand is played once; if the skeleton or the animation is missing, the
        // queue moves on at once.
        if (!spine || !spine->findAnimation(full) || !playOnce(0, full, [this] { playAnimation(); })) playAnimation();
        break;
    }
    default:
        playAnimation();
        break;
    }
}

void TileDandelion::playCharge(Animation& front) {
    // The first charge is counted by steps = 1, and times holds the further ones. From level 1
    // with times 2 and a full level of 4, the track gets 1 to 2, 2 to 3 and 3 to 4, and the level
    // becomes 4.
    const int level = getLevel();
    skel::TrackEntry* last = spine ? spine->setAnimation(0, changeName(level, level + 1), false) : nullptr;
    int steps = 1;
    // Further charges of the request play in the same go, up to the full level.
    for (; front.times != 0 && level + steps < getMaxLevel(); ++steps) {
        --front.times;
        if (last) {
            skel::TrackEntry* next = spine->addAnimation(0, changeName(level + steps, level + steps + 1), false, 0.0f);
            if (next) last = next;
        }
    }
    // Charges left over beyond the full level are dropped.
    front.times = 0;
    setCharge(level + steps);
    if (!last) {
        // Without its look the charge still counts and the queue goes on.
        completeUnplayed(front);
        return;
    }
    // Three steps play at triple speed, so a longer charge does not hold the queue up in
    // proportion. The listener sits on the last entry and restores normal speed before the next
    // request plays.
    spine->setTimeScale(static_cast<float>(steps));
    spine->setTrackCompleteListener(last, [this](skel::TrackEntry*) {
        spine->setTimeScale(1.0f);
        playAnimation();
    });
}

void TileDandelion::playRelease(const Animation& front) {
    if (spine) {
        skel::TrackEntry* look = spine->setAnimation(0, changeName(getMaxLevel(), 1), false);
        if (look) spine->setTrackCompleteListener(look, [this](skel::TrackEntry*) { standAnimation(); });
    }
    // The level is reset at once, so when the release look ends standAnimation already loops level
    // 1.
    setCharge(1);
    // Nothing to scatter: the queue goes on now.
    if (!spread(front.logic, front.action)) playAnimation();
}

eng::BezierTo* TileDandelion::getFlyAction(const eng::Vec2& target) const {
    const eng::Vec2 p = getPosition();
    eng::Vec2 q;
    // The curve's bend depends on the height difference. From (0, 0) to (100, 200) the second
    // control point is (80, 550), high above the target; from (100, 300) to (0, 0) it is (80,
    // 540), above the start. A target straight below gets no bend, and one at equal height gets an
    // arc over the middle.
    if (p.y < target.y)
        q = eng::Vec2(target.x - (target.x - p.x) / 5.0f, target.y + 350.0f);
    else if (p.y > target.y)
        q = p.x == target.x ? p : eng::Vec2(p.x - (p.x - target.x) / 5.0f, p.y + 240.0f);
    else
        q = eng::Vec2((p.x + target.x) / 2.0f, p.y + 360.0f);
    eng::BezierConfig config;
    config.controlPoint1 = p;
    config.controlPoint2 = q;
    config.endPosition = target;
    return eng::BezierTo::create(FLIGHT, config);
}

bool TileDandelion::spread(GameBoardLogic* logic, GameBoardActionDataSet* action) {
    GameBoardView* view = logic ? logic->view : nullptr;
    // These checks come before any copy is made; the false result tells playRelease to move the
    // queue on itself.
    if (!view || !action || action->targets.empty() || !view->getItemView(action->from)) return false;
    TileSprite* copy = create(logic->book.get(action->from), TileLayer::Main, false);
    if (!copy) return false;
    const std::vector<IntCoord>& cells = action->targets;
    for (size_t i = 0; i < cells.size(); ++i) {
        const IntCoord c = cells[i];
        const bool last = i + 1 == cells.size();
        copy->setPosition(getPosition());
        // The landing step captures copy by value, so each flight keeps its own sprite although
        // the variable moves on to the next clone.
        std::vector<eng::FiniteTimeAction*> steps{getFlyAction(view->getGameItemPosInView(c)),
                                                  eng::CallFunc::create([copy, view, c] {
                                                      copy->setLocalZOrder(copy->getLocalZOrderOffset() + 18);
                                                      if (ItemView* item = view->getItemView(c))
                                                          item->replaceItemSprite(TileLayer::Main, copy, true);
                                                  })};
        // All flights last equally long, and only the last carries this step, so the queue moves
        // on once.
        if (last) steps.push_back(eng::CallFunc::create(keptAlive([this] { playAnimation(); })));
        copy->runAction(eng::Sequence::create(steps));
        view->addChild(copy, FLIGHT_Z);
        if (!last) copy = copy->clone();
    }
    return true;
}
