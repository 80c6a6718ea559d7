/*
 * Passes the form's flying and full-screen effects on to its effects helper, so callers need to
 * know only the form. Each call hands its arguments and its done callback straight through, and
 * nothing is stored here. The powerful-prop suggestion is the exception: it first looks up where
 * that prop's button stands.
 */
#include "screens/UIFormGame.h"

#include "screens/PropItemPanel.h"

namespace zub {

namespace {
constexpr int POWERFUL = 10009;
}

void UIFormGame::propFlyTo(const eng::Vec2& start, eng::Node* node, const eng::Vec2& target, const Next& done,
                           bool raised) {
    _effects.propFlyTo(start, node, target, done, raised);
}

void UIFormGame::propFlyTo(int index, int count, eng::Node* node, const eng::Vec2& target, const Next& done) {
    _effects.propFlyTo(index, count, node, target, done);
}

void UIFormGame::propFly(eng::Node* node, const eng::Vec2& target, const Next& done) {
    // This one is called on the class itself and uses nothing of _effects.
    LevelFlyEffects::propFly(node, target, done);
}

void UIFormGame::fly(eng::Node* node, const eng::Vec2& target, const Next& done) {
    _effects.fly(node, target, done);
}

void UIFormGame::playAddMoveFlyEffect(const eng::Vec2& from, int moves, const Next& done) {
    _effects.playAddMoveFlyEffect(from, moves, done);
}

void UIFormGame::playAddMoveFlyEffect(int index, int count, int moves, const Next& done) {
    _effects.playAddMoveFlyEffect(index, count, moves, done);
}

void UIFormGame::playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& to,
                                         const Next& done) {
    _effects.playItemChangeFlyEffect(index, count, node, to, done);
}

void UIFormGame::playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target, const Next& done) {
    // Without a panel or without that button, the helper gets a null pointer instead of a
    // position, so a missing button is not mistaken for one standing at the default point.
    eng::Node* button = _propPanel ? _propPanel->getButton(POWERFUL) : nullptr;
    const eng::Vec2 at = button ? button->convertToWorldSpace(eng::Vec2()) : eng::Vec2();
    // The pointer refers to a local variable, so it is valid during this call only; an effect that
    // needs the position later has to copy it.
    _effects.playPowerfulSuggestFlyEffect(node, target, done, button ? &at : nullptr);
}

void UIFormGame::playAddMoveEffect() {
    _effects.playAddMoveEffect();
}

void UIFormGame::playRefreshEffect(const Next& done) {
    _effects.playRefreshEffect(done);
}

void UIFormGame::playComboEffect(const std::string& name, const Next& done) {
    _effects.playComboEffect(name, done);
}

void UIFormGame::playRemainFiveMoveEffect() {
    _effects.playRemainFiveMoveEffect();
}

}  // namespace zub
