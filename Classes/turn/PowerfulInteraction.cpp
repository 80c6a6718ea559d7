/*
 * Aims a booster that repaints one piece, finds the best repaint to hint and animates that hint on
 * the board. hasSuggest fills suggestions, showSuggest hands them to the view, and the view's
 * callback runs preview, which clones the matched neighbours and lets runLegs slide them in and
 * back. These steps share hiddenCells and hintShown, which hideSuggest uses to bring the pieces
 * back and to stop a preview that has not started.
 */
#include "turn/PowerfulInteraction.h"

#include <algorithm>
#include <memory>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "resolve/MatchItemLogic.h"
#include "sprites/TileSprite.h"
#include "turn/BoosterAim.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

// The match measures hinted, strongest first, and the special piece each makes.
const std::pair<int, TileConst> HINTED_MEASURES[] = {
    {6, Tile::Bird}, {5, Tile::Wrap}, {4, Tile::Column}, {3, Tile::Line}};
// The measures tried in turn for an aim taken on entry.
const int ENTRY_MEASURES[] = {6, 5, 4, 3, 2, 1, 0};

}  // namespace

// The empty test comes first because front() may not be called on an empty vector.
bool PowerfulInteraction::isUseEnabled(const std::vector<IntCoord>& cells) {
    refreshLogic();
    return cells.empty() || BoosterAim::repaintable(logic, cells.front());
}

void PowerfulInteraction::onEnter() {
    refreshLogic();
    selection.coords.clear();
    // randomEffect(1) is asked first; a group is looked up only when it answers false, and it is
    // then asked again with the selection filled.
    if (selectSuggestOnEnter && logic && !randomEffect(1)) {
        MatchItemLogic::ColorNeedGroups groups = MatchItemLogic::groupMostNeedOfColor(logic, true);
        // Walks the measures downwards and takes every piece of the first group that is not empty.
        // With groups of measure 4 and 2, the pieces of the 4 are selected and the 2 is never
        // reached.
        for (int measure : ENTRY_MEASURES) {
            for (const auto& group : groups) {
                if (group.first.first != measure || group.second.empty()) continue;
                for (const GameItemData* cell : group.second) selection.coords.push_back(cell->coord);
                break;
            }
            if (!selection.coords.empty()) break;
        }
        randomEffect(1);
    }
    updateEffect();
}

void PowerfulInteraction::onUse(const std::vector<IntCoord>& cells) {
    refreshLogic();
    if (logic) logic->lastActionCells = cells;
}

bool PowerfulInteraction::hasSuggest(InteractionSuggestType /*type*/) {
    refreshLogic();
    // Hints already found are kept, so asking again does not group the board a second time.
    if (!suggestions.empty()) return true;
    if (!logic) return false;
    MatchItemLogic::ColorNeedGroups groups = MatchItemLogic::groupMostNeedOfColor(logic, false);
    for (const auto& measure : HINTED_MEASURES) {
        for (const auto& group : groups) {
            if (group.first.first != measure.first) continue;
            for (const GameItemData* piece : group.second) {
                bool touching = std::any_of(
                    suggestions.begin(), suggestions.end(),
                    [piece](const Property& hint) { return hint.coords.front().isarround(piece->coord); });
                if (touching) continue;
                Property& hint = addSuggest(piece->coord);
                // A group keyed {5, colour} gives a hint with Wrap as subType and that colour as
                // value; slideOnto builds the preview sprite from the pair.
                hint.subType = measure.second;
                hint.value = group.first.second;
            }
        }
    }
    // The strongest, first by group and piece.
    if (suggestions.size() > 1) suggestions.resize(1);
    return !suggestions.empty();
}

void PowerfulInteraction::showSuggest() {
    refreshLogic();
    if (suggestions.empty() || !boardView || !controller) return;
    // hintShown must be true before this call, since preview does nothing without it. The callback
    // holds a weak token, so it does not touch this object once the controller's token has
    // expired.
    hintShown = true;
    std::weak_ptr<int> alive = controller->lifeToken();
    boardView->showPropsSuggest(selection.propsType, suggestions, [this, alive]() {
        if (!alive.expired()) preview();
    });
}

void PowerfulInteraction::preview() {
    refreshLogic();
    // hideSuggest may have run while the hint was flying in; hintShown is then false and no piece
    // gets hidden.
    if (suggestions.empty() || !hintShown || !boardView || !logic) return;
    boardView->hidePropsSelect();
    std::vector<IntCoord> unshaded;
    for (const Property& hint : suggestions) {
        if (hint.coords.empty()) continue;
        std::vector<IntCoord> matched = MatchItemLogic::matchCoords(logic, hint.coords.front(), hint.value);
        slideOnto(hint, matched);
        unshaded.insert(unshaded.end(), hint.coords.begin(), hint.coords.end());
        unshaded.insert(unshaded.end(), matched.begin(), matched.end());
    }
    unshaded.erase(std::unique(unshaded.begin(), unshaded.end()), unshaded.end());
    boardView->showDarkLayer(unshaded);
}

void PowerfulInteraction::slideOnto(const Property& hint, const std::vector<IntCoord>& matched) {
    const IntCoord& c = hint.coords.front();
    if (TileSprite* made = TileSprite::create(hint.subType, hint.value)) {
        // The special piece waits invisibly over the target until the acting clone arrives.
        made->setVisible(false);
        boardView->setTileSprite(c, TileLayer::AboveSelection, made, eng::Vec2());
    }
    // The target's own piece is hidden only on arrival, but its cell is listed now, so hideSuggest
    // restores it at whatever moment the hint ends.
    hiddenCells.push_back(c);
    bool first = true;
    for (const IntCoord& u : matched) {
        TileSprite* piece = boardView->getTileSprite(u, TileLayer::Main);
        if (!piece) continue;
        // Cloned while still shown: the clone is what the player sees slide.
        TileSprite* clone = piece->clone();
        piece->setVisible(false);
        hiddenCells.push_back(u);
        if (!clone) continue;
        boardView->setTileSprite(u, TileLayer::Selection, clone, eng::Vec2());
        runLegs(clone, c, first);
        // Cleared only after a clone has started, so a neighbour without a sprite or clone passes
        // the acting role to the next one. One clone acts, otherwise the swap and the final
        // hideSuggest would run once per neighbour.
        first = false;
    }
}

// In, pause, back; the acting clone swaps the piece for the preview on arrival,
// back before it leaves, and ends the hint once home.
void PowerfulInteraction::runLegs(TileSprite* clone, const IntCoord& to, bool acts) {
    std::weak_ptr<int> alive = controller->lifeToken();
    auto act = [this, alive, acts, to](bool arrived) {
        return eng::CallFunc::create([this, alive, acts, to, arrived]() {
            // The sprites are fetched again at each call instead of being captured, since the cell
            // may hold another sprite, or none, by then.
            if (!acts || alive.expired() || !boardView) return;
            if (TileSprite* piece = boardView->getTileSprite(to, TileLayer::Main))
                piece->setVisible(!arrived);
            if (TileSprite* made = boardView->getTileSprite(to, TileLayer::AboveSelection))
                made->setVisible(arrived);
        });
    };
    auto finish = eng::CallFunc::create([this, alive, acts]() {
        if (acts && !alive.expired()) controller->hideSuggest();
    });
    // With steps of 0.3 the clone arrives at 0.3 s, leaves at 0.6 s and is home at 0.9 s.
    // getPosition is read while the sequence is built, before the clone moves, so it gives the
    // home position.
    clone->runAction(eng::Sequence::create(
        {eng::MoveTo::create(PREVIEW_STEP, boardView->getGameItemPosInView(to)), act(true),
         eng::DelayTime::create(PREVIEW_STEP), act(false),
         eng::MoveTo::create(PREVIEW_STEP, clone->getPosition()), eng::Hide::create(), finish}));
}

void PowerfulInteraction::hideSuggest() {
    refreshLogic();
    if (boardView) {
        // Works at any stage of the preview: showing a piece that is already visible changes
        // nothing, and a cell without a sprite is skipped.
        for (const IntCoord& c : hiddenCells) {
            if (TileSprite* piece = boardView->getTileSprite(c, TileLayer::Main)) piece->setVisible(true);
        }
    }
    hiddenCells.clear();
    // From here on a fly-in that lands late finds the flag down and preview returns early.
    hintShown = false;
    if (!boardView) return;
    boardView->hideDarkLayer();
    boardView->hidePropsSelect();
}
