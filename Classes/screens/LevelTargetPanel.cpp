/*
 * Builds the row of goal icons and keeps it in step with the pieces collected. setTargets copies
 * the goals, creates scaled icons, then fills and places them. setTargetNumber passes a new
 * remainder to the matching icons and drops finished ones from the active list. Placing, the
 * fly-over check and the sum work on that list, so they cover unfinished goals only. clearTargets
 * must run before another set of goals is taken.
 */
#include "screens/LevelTargetPanel.h"

#include <algorithm>

#include "board/GameTargetBook.h"
#include "engine/base/FinishCreate.h"
#include "screens/HudBody.h"
#include "screens/OrderTarget.h"
#include "view/GameBoardView.h"

using zub::HudBody;

namespace {

constexpr const char* FORM = HudBody::BATTLE_UI;
constexpr float CELL = 70.0f;
// The row's vertical offsets; icons past the table stand on the row.
constexpr float ROW_OFFSETS[4] = {0, 0, 0, 0};

}  // namespace

LevelTargetPanel* LevelTargetPanel::create() {
    return eng::createWithInit<LevelTargetPanel>();
}

bool LevelTargetPanel::init() {
    if (!eng::Node::init()) return false;
    _body = HudBody::buildInto(this, FORM, "or3");
    _container = HudBody::find<qz::UIBase>(_body, FORM, "or3");
    return true;
}

float LevelTargetPanel::scaleFor(int count) {
    // One goal gives 1.0, two give 0.9 and four give 0.7; five would give 0.6 and are raised to
    // 0.7.
    return std::max(SMALLEST_SCALE, 1.0f - static_cast<float>(count - 1) / 10.0f);
}

float LevelTargetPanel::getItemYVec(int /*count*/, int i) {
    return i >= 0 && i < 4 ? ROW_OFFSETS[i] : 0.0f;
}

void LevelTargetPanel::setTargets(const GameTargetBook& book) {
    // A second call changes nothing until clearTargets has reset the flag.
    if (_built) return;
    _built = true;
    _goals = book.targets;
    // The copy's count turns from collected into still needed: a total of 20 with 5 collected
    // becomes 15. The book itself is not changed.
    for (GameTarget& goal : _goals) goal.count = goal.total - goal.count;
    buildLevelTargets();
    updateTargetsPos();
}

void LevelTargetPanel::buildLevelTargets() {
    // Without the container the icons hang on the panel itself, and rowPositions then centres the
    // row on the panel's origin.
    eng::Node* container = _container ? static_cast<eng::Node*>(_container) : this;
    const float scale = scaleFor(static_cast<int>(_goals.size()));
    for (size_t i = 0; i < _goals.size(); ++i) {
        OrderTarget* icon = OrderTarget::create();
        if (!icon) continue;
        icon->initTargetPanel();
        _active.push_back(icon);
        container->addChild(icon);
        icon->setScale(scale);
    }
}

std::vector<eng::Vec2> LevelTargetPanel::rowPositions() const {
    std::vector<eng::Vec2> points;
    if (_active.empty()) return points;
    // The width includes the icon's scale, so the scale has to be set before the row is laid out.
    const float w = _active.front()->getTargetSize().width * _active.front()->getScaleX();
    const int n = static_cast<int>(_active.size());
    // The container's node space starts at its bottom-left corner; the row is centred on it.
    eng::Vec2 origin;
    if (_container) origin = eng::Vec2(_container->getContentSize().width / 2, _container->getContentSize().height / 2);
    // Three icons of width 100 stand at -100, 0 and 100 from the origin.
    for (int i = 0; i < n; ++i)
        points.push_back(origin + eng::Vec2(-w * static_cast<float>(n - 1) / 2 + w * static_cast<float>(i), getItemYVec(n, i)));
    return points;
}

void LevelTargetPanel::updateTargetsPos() {
    for (size_t i = 0; i < _active.size() && i < _goals.size(); ++i) _active[i]->init(_goals[i]);
    const std::vector<eng::Vec2> points = rowPositions();
    for (size_t i = 0; i < points.size(); ++i) _active[i]->setPosition(points[i]);
}

void LevelTargetPanel::showTargets() {
    for (TargetBase* icon : _active) icon->showIcon();
}

eng::Vec2 LevelTargetPanel::getSeaAnimalOffsetPos(int variant) {
    const float sx = GameBoardView::GameBoardView_ScaleX, sy = GameBoardView::GameBoardView_ScaleY;
    switch (variant) {
        // The offsets follow the board's scale. At scale 1, variant 3 gives 35 to the right and
        // about 70 down; a variant outside 1 to 5 gives no offset.
        case 1: return eng::Vec2(0, -2 * CELL * sy * 0.25f);
        case 2: return eng::Vec2(2 * CELL * sx * 0.25f, 0);
        case 3: return eng::Vec2(2 * CELL * sx * 0.25f, -3 * CELL * sy * 0.3333333f);
        case 4: return eng::Vec2(3 * CELL * sx * 0.3333333f, -2 * CELL * sy * 0.25f);
        case 5: return eng::Vec2(3 * CELL * sx * 0.3333333f, -3 * CELL * sy * 0.3333333f);
        default: return eng::Vec2();
    }
}

void LevelTargetPanel::setTargetNumber(const KindColor& goal, int remaining, const eng::Vec2& worldPosition,
                                       eng::Node* parent, int variant, const std::function<void(bool)>& onFinished) {
    // Finished icons are gathered here and erased after the loop, because erasing inside it would
    // invalidate the iteration. Erasing only takes them off the list; the nodes stay children of
    // their parent.
    std::vector<TargetBase*> done;
    for (TargetBase* icon : _active) {
        if (icon->getGoal().kind != goal.first || icon->getGoal().color != goal.second) continue;
        eng::Vec2 start = worldPosition;
        if (goal.first == Tile::Tarot) start += getSeaAnimalOffsetPos(variant);
        // The caller's function gets true whatever the icon reports, and an empty one is skipped.
        icon->setTargetNumber(remaining, start, variant, parent, [onFinished](bool) {
            if (onFinished) onFinished(true);
        });
        if (icon->isFinished()) done.push_back(icon);
    }
    for (TargetBase* icon : done) _active.erase(std::find(_active.begin(), _active.end(), icon));
}

void LevelTargetPanel::registerTargetFlyOverCallBack(const std::function<void()>& callback) {
    // Dropping the old entry first makes a new registration replace one still waiting. The check
    // runs from the scheduler, and with no active icons the callback runs at its first tick.
    unschedule(FLY_OVER_KEY);
    schedule(
        [this, callback](float) {
            const bool flying = std::any_of(_active.begin(), _active.end(),
                                            [](const TargetBase* icon) { return icon->getInFlight() != 0; });
            if (flying) return;
            // Unscheduling frees this function; the callback is kept aside first.
            std::function<void()> run = callback;
            unschedule(FLY_OVER_KEY);
            if (run) run();
        },
        FLY_OVER_KEY);
}

int LevelTargetPanel::getAllSurPlusNum() const {
    int sum = 0;
    // A goal collected beyond its need counts as 0, so remainders of 3 and -2 sum to 3, not 1.
    for (const TargetBase* icon : _active) sum += std::max(0, icon->getGoal().count);
    return sum;
}

void LevelTargetPanel::runTargetsMove() {
    const std::vector<eng::Vec2> points = rowPositions();
    for (size_t i = 0; i < points.size(); ++i) _active[i]->resetLocation(points[i]);
}

void LevelTargetPanel::clearTargets() {
    _goals.clear();
    if (_container) _container->removeAllChildren();
    _active.clear();
    _built = false;
}
