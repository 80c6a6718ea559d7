#include "screens/UIFormGame.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "player/GameData.h"
#include "screens/LevelTargetPanel.h"
#include "view/GameBoardView.h"

namespace zub {

void UIFormGame::setGameBoardViewVisibleTrue() {
    if (_boardView)
        _boardView->runAction(eng::Sequence::create({eng::DelayTime::create(0.0f), eng::FadeIn::create(0.8f)}));
}

void UIFormGame::showOpening(const Next& next) {
    initChangeSkinUI();
    if (_boardView)
        _boardView->showOpening(next);
    else if (next)
        next();
}

// The level guide form comes with the tutorial: no guide is shown yet.
void UIFormGame::doGuide(const Next& next) {
    if (next) next();
}

// The skin-skill tutorial comes with the tutorial: it is not run yet.
void UIFormGame::skinSkillTeach(const Next& next) {
    if (next) next();
}

void UIFormGame::usePrevProp(const Next& next) {
    const std::map<int, int>& chosen = GameData::getInstance()->prevProps;
    const bool any = std::any_of(chosen.begin(), chosen.end(), [](const auto& entry) { return entry.second > 0; });
    if (next) next();
    if (any && _logic) _logic->usePrevProps(nullptr);
}

void UIFormGame::runOpeningChain() {
    GameBoardLogic* logic = _logic;
    // A replay replaces the logic; a chain of the old one stops where it is.
    auto current = [this, logic] { return _logic == logic; };
    // The goal intro's pictures show the icons as they land; without it they show now.
    if (_targetPanel) _targetPanel->showTargets();
    setGameBoardViewVisibleTrue();
    showOpening([this, current] {
        if (!current()) return;
        doGuide([this, current] {
            if (!current()) return;
            skinSkillTeach([this, current] {
                if (!current()) return;
                usePrevProp([this, current] {
                    if (current()) setAllTouchEnable(true);
                });
            });
        });
    });
}

}  // namespace zub
