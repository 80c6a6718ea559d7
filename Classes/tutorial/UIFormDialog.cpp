/*
 * Plays a scripted conversation as a pop-up, one line per tap on the next button, with a speaker
 * on the left or right. _index is the next line to consider and _shown the one on display, -1
 * standing for none; comparing the two decides whether a portrait leaves, enters or stays. Every
 * way out, be it the last line, the skip button or an empty script, ends in finish, which removes
 * the form and calls the opener back. _ending marks that this has begun and makes further taps do
 * nothing.
 */
#include "tutorial/UIFormDialog.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "player/RunDataManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

constexpr const char* LEFT = "left";
constexpr const char* RIGHT = "right";
constexpr const char* BOX[] = {"or11", "or18", "or19"};

bool knownSide(const Dialog& line) { return line.side == LEFT || line.side == RIGHT; }

eng::FiniteTimeAction* gameAction(int id) {
    return qz::QuarvActionDataManager::getInstance()->getGameActionBy(id);
}

}  // namespace

// The element names and action ids in which the two sides differ, so that enter and leave can
// serve both.
struct UIFormDialog::SideLook {
    const char* portrait;
    int enterAction;
    int exitAction;
    const char* group;
    const char* holder;
    const char* nameLabel;
};

// The tables are built once and live as long as the program, so the returned reference stays
// valid.
const UIFormDialog::SideLook& UIFormDialog::look(bool right) {
    static const SideLook left{"or3", LEFT_IN, LEFT_OUT, "or9", "or12", "tb1"};
    static const SideLook rightSide{"or4", RIGHT_IN, RIGHT_OUT, "or10", "or13", "tb2"};
    return right ? rightSide : left;
}

qz::UIBase* UIFormDialog::element(const char* name) const {
    return findChildByName(FORM_NAME, name);
}

// An action the loaded table lacks is passed over.
void UIFormDialog::runOn(const char* name, int actionId) const {
    qz::UIBase* target = element(name);
    if (!target) return;
    if (eng::FiniteTimeAction* action = gameAction(actionId)) target->runAction(action);
}

int UIFormDialog::lineCount() const {
    // A missing script counts as zero lines, so the bounds checks against this count also keep
    // _lines from being used while null.
    return _lines ? static_cast<int>(_lines->size()) : 0;
}

// Returns lineCount() when no line with a known side is left. For the sides left, none, right,
// starting from 1 gives 2, and starting from 3 gives 3.
int UIFormDialog::nextShown(int from) const {
    int i = from;
    while (i < lineCount() && !knownSide((*_lines)[i])) ++i;
    return i;
}

void UIFormDialog::initWithIndex(int index, End onEnd) {
    _onEnd = std::move(onEnd);
    const auto* scripts = RunDataManager::getInstance()->find<RDDialogData>();
    _lines = scripts ? scripts->getDialogListByIndex(index) : nullptr;
    const int first = nextShown(0);
    if (first >= lineCount()) {
        eng::logWarn("dialog %d has no line to show", index);
        // The end callback runs before this call returns here, so an opener must be ready for it
        // that early.
        _ending = true;
        finish();
        return;
    }
    setVisible(false);
    // The form appears when its action runs, not at once.
    runAction(eng::Show::create());
    for (const char* box : BOX) runOn(box, BOX_IN);
    runOn((*_lines)[first].side == LEFT ? "or9" : "or10", BOX_IN);
    runNextEnterAction();
    if (qz::UIBase* next = element("bt2")) next->setTouchEndCallback([this](qz::UIBase*) { onNext(); });
    if (qz::UIBase* skip = element("bt1")) skip->setTouchEndCallback([this](qz::UIBase*) { onSkip(); });
}

// Moves _index past unusable lines with a warning for each, then shows the line found. When none
// is left it closes the dialog, which covers scripts that end in unusable lines.
void UIFormDialog::runNextEnterAction() {
    const int next = nextShown(_index);
    for (int i = _index; i < next; ++i)
        eng::logWarn("dialog: line %d has no side \"%s\" or \"%s\", passed over", i, LEFT, RIGHT);
    _index = next;
    if (_index >= lineCount()) {
        runBlockExitAction();
        return;
    }
    if ((*_lines)[_index].side == RIGHT)
        runRightEnterAction();
    else
        runLeftEnterAction();
}

// Sends the current speaker off unless the next usable line has the same name. It must run before
// the next line is entered, since that moves both _shown and _index on.
void UIFormDialog::runNextExitAction() {
    if (_shown < 0) return;
    const int next = nextShown(_index);
    const Dialog& shown = (*_lines)[_shown];
    if (next < lineCount() && (*_lines)[next].name == shown.name) return;
    if (shown.side == RIGHT)
        runRightExitAction();
    else if (shown.side == LEFT)
        runLeftExitAction();
}

void UIFormDialog::runLeftEnterAction() {
    enter(look(false));
}

void UIFormDialog::runRightEnterAction() {
    enter(look(true));
}

void UIFormDialog::enter(const SideLook& side) {
    if (_index < 0 || _index >= lineCount()) return;
    const Dialog& line = (*_lines)[_index];
    // Must be worked out before _shown changes below. Two lines in a row by one speaker keep the
    // portrait where it is and only refresh the texts and the animation.
    const bool sameSpeaker = _shown >= 0 && (*_lines)[_shown].name == line.name;
    if (!sameSpeaker) runOn(side.portrait, side.enterAction);
    if (qz::UIBase* group = element(side.group)) group->setVisible(true);
    if (qz::UIBase* holder = element(side.holder)) {
        // The previous line's animation goes first, so the holder never stacks two players under
        // this tag.
        holder->removeChildByTag(PLAYER_TAG, true);
        if (qz::AniPlayer* player = qz::AniPlayer::create(line.animation)) {
            if (player->getPlayer()) player->getPlayer()->setPlayState(qz::ANI_PLAY, true);
            player->setTag(PLAYER_TAG);
            holder->addChild(player);
        }
    }
    if (auto* name = findChildByName<qz::UILabelBase>(FORM_NAME, side.nameLabel)) name->setString(line.name);
    if (auto* text = findChildByName<qz::UILabelBase>(FORM_NAME, "tb3")) text->setString(line.text);
    // After the first line of a script, _shown is 0 and _index is 1.
    _shown = _index;
    ++_index;
}

void UIFormDialog::runLeftExitAction() {
    leave(look(false));
}

void UIFormDialog::runRightExitAction() {
    leave(look(true));
}

void UIFormDialog::leave(const SideLook& side) {
    runOn(side.portrait, side.exitAction);
    // The group vanishes at once, while the portrait leaves through its action.
    if (qz::UIBase* group = element(side.group)) group->setVisible(false);
}

void UIFormDialog::runBlockExitAction() {
    if (_ending) return;
    _ending = true;
    // No more taps are wanted while the box is on its way out.
    for (const char* name : {"bt1", "bt2"})
        if (qz::UIBase* button = element(name)) button->setEnableUserTouch(false);
    eng::FiniteTimeAction* done = eng::CallFunc::create([this] { finish(); });
    eng::FiniteTimeAction* exit = gameAction(BOX_OUT);
    // The closing callback follows the first box's exit action. If the box is missing it runs on
    // the form, and if the action is missing it runs by itself, so the dialog still closes in both
    // cases.
    qz::UIBase* box = element(BOX[0]);
    (box ? static_cast<eng::Node*>(box) : this)->runAction(exit ? eng::Sequence::create({exit, done}) : done);
    // These run alongside; the end of the dialog does not wait for them.
    for (const char* other : {BOX[1], BOX[2]}) runOn(other, BOX_OUT);
}

// The form leaves the stack before the opener hears of it, so the opener may pop up another.
void UIFormDialog::finish() {
    qz::UIManager::getInstance()->removePopUpFormByName(FORM_NAME);
    // Moved to a local and cleared before the call, so the opener is told no more than once.
    End done = std::move(_onEnd);
    _onEnd = nullptr;
    if (done) done();
}

void UIFormDialog::onNext() {
    if (_ending) return;
    const int noted = _index;
    runNextExitAction();
    // After the last of three lines _index is 3, equal to the count, so the tap closes the dialog
    // instead of showing another line.
    if (noted < lineCount()) runNextEnterAction();
    else runBlockExitAction();
}

void UIFormDialog::onSkip() {
    if (_ending) return;
    // Both sides are sent off whichever is showing, with no comparison of speakers, since no line
    // follows.
    runLeftExitAction();
    runRightExitAction();
    runBlockExitAction();
}

}  // namespace zub
