/*
 * Aims a booster at one cell and, while the player is idle, looks for a cell worth hinting at.
 * hasSuggest fills the suggestions by trying blows: a Coverer starts at an item,
 * TargetLogic::cover works out what it reaches, and the goal grouper judges the result.
 * showSuggest then puts a marker on the first suggestion and hideSuggest takes it down. The goal
 * groupers belong to the controller, which has to build them before hasSuggest reads them.
 */
#include "turn/HammerInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/InteractionSuggestType.h"
#include "board/TileConst.h"
#include "screens/UIFormGame.h"
#include "sprites/TileSprite.h"
#include "turn/BoosterAim.h"
#include "turn/InteractionController.h"
#include "turn/LazySwaps.h"
#include "view/GameBoardView.h"

HammerInteraction::~HammerInteraction() {
    // The marker is retained by this object, so it has to be released here if a hint is still on
    // show.
    removeHintSprite();
}

void HammerInteraction::initialize() {
    selection.subType = Tile::PropsTipHammer;
}

bool HammerInteraction::isUseEnabled(const std::vector<IntCoord>& cells) {
    refreshLogic();
    return cells.empty() || BoosterAim::hammerable(logic, cells.front());
}

void HammerInteraction::onEnter() {
    refreshLogic();
    selection.coords.clear();
    if (selectSuggestOnEnter && logic) {
        // A suggestion found earlier is preferred; without one, every cell the booster can strike
        // is gathered before randomEffect(1).
        if (!suggestions.empty() && !suggestions.front().coords.empty()) {
            selection.coords = suggestions.front().coords;
        } else {
            for (GameItemData* cell : logic->book.view.items) {
                if (cell && isUseEnabled({cell->coord})) selection.coords.push_back(cell->coord);
            }
            randomEffect(1);
        }
    }
    updateEffect();
}

bool HammerInteraction::onTouchBegan(const eng::Vec2& world) {
    return aimAt(world);
}

// A blow on a single cell has no surroundings to show; an aim with a wider reach overrides this.
std::vector<IntCoord> HammerInteraction::highlightAround(const IntCoord& /*s*/) const {
    return {};
}

void HammerInteraction::updateEffect() {
    refreshLogic();
    if (selection.coords.empty() || !logic) {
        selection.extraCoords.clear();
        return;
    }
    showAimWith(highlightAround(selection.coords.front()));
}

// For these types the controller builds a goal grouper first and skips this interaction when
// nothing could be grouped.
bool HammerInteraction::needSuggestGrouper(InteractionSuggestType type) {
    return type == SuggestType::Special || type == SuggestType::UntouchedGoals ||
           type == SuggestType::Finishing;
}

bool HammerInteraction::hasSuggest(InteractionSuggestType type) {
    refreshLogic();
    // Suggestions still in the list are answered without a new search, so a caller that wants a
    // fresh one has to call clearSuggest first, as the controller does.
    if (!suggestions.empty()) return true;
    if (!controller || !logic || controller->suggestGrouper.targets.empty()) return false;
    if (type == SuggestType::Special) addSpecialSuggest();
    if (type == SuggestType::UntouchedGoals) addSuggestFromSuggestGrouper(SuggestType::UntouchedGoals);
    if (type == SuggestType::Finishing) {
        TargetLogic::Grouper& goals = controller->getSuggestGrouper(SuggestType::Finishing);
        if (finishingHintDue(goals)) addFinishingSuggest(goals);
    }
    return !suggestions.empty();
}

bool HammerInteraction::finishingHintDue(const TargetLogic::Grouper& goals) const {
    // With 4 moves left the hint can be due, with 5 it cannot; it also needs the hint of this
    // level to be unspent.
    return logic->movesLeft <= FINISHING_MOVES && targetHintOnce && goals.enough();
}

TargetLogic::Coverer HammerInteraction::blowFrom(GameItemData* item) const {
    TargetLogic::Coverer blow;
    blow.origins.push_back(item);
    return blow;
}

bool HammerInteraction::finishes(const TargetLogic::Grouper& goals, TargetLogic::Coverer& blow) const {
    // cover fills the blow in place, so each test needs its own Coverer with the origin already
    // set, as blowFrom gives it.
    TargetLogic::cover(logic, blow);
    return goals.covered(blow);
}

// One goal: a blow on one of its items; otherwise, or when none does, a blow on a special piece.
void HammerInteraction::addFinishingSuggest(TargetLogic::Grouper& goals) {
    if (goals.entries.size() == 1) {
        for (const TargetLogic::Group& group : goals.entries.begin()->second.groups) {
            for (GameItemData* item : group) {
                // Items the booster cannot strike are dropped before any blow is worked out for
                // them.
                if (!item || !isUseEnabled({item->coord})) continue;
                TargetLogic::Coverer blow = blowFrom(item);
                if (finishes(goals, blow)) addSuggest(*item);
            }
        }
    }
    if (suggestions.empty()) {
        std::vector<GameItemData*> specials;
        TargetLogic::specials(logic, specials, nullptr);
        for (GameItemData* item : specials) {
            TargetLogic::Coverer blow = blowFrom(item);
            if (finishes(goals, blow)) addSuggest(*item);
        }
    }
    keepOneFinishingHint();
}

void HammerInteraction::keepOneFinishingHint() {
    // The hint of the level is spent only when randomSuggest answers true; a search that found
    // nothing leaves it for a later one.
    if (randomSuggest(1)) targetHintOnce = false;
}

void HammerInteraction::addSpecialSuggest() {
    const TargetLogic::Grouper& goals = controller->getSuggestGrouper(SuggestType::Special);
    LazySwaps swaps(logic);
    TargetLogic::ItemFilter unreached = [&swaps](GameItemData* item) {
        // The chest test comes first, so the swaps are not asked about a piece that is ruled out
        // anyway.
        return !item->hasChest() && !swaps.get().matcheEffected(item) && item->suggestable;
    };
    std::vector<GameItemData*> candidates;
    TargetLogic::specials(logic, candidates, unreached);
    for (GameItemData* item : candidates) {
        TargetLogic::Coverer blow = blowFrom(item);
        TargetLogic::cover(logic, blow);
        // The blow only has to help a goal here, so this asks effected and not the covered that
        // the finishing hint needs.
        if (goals.effected(blow)) addSuggest(*item);
    }
    if (!randomSuggest(1)) return;
    // The hinted piece loses its mark, and the filter above then drops it from later searches.
    if (GameItemData* hinted = itemAt(suggestions.front().coords.front())) hinted->suggestable = false;
}

void HammerInteraction::showSuggest() {
    refreshLogic();
    if (suggestions.empty() || suggestions.front().coords.empty() || !boardView) return;
    const Property& hint = suggestions.front();
    TileSprite* sprite = TileSprite::create(hint.subType, 0);
    if (!sprite) return;
    // The old marker goes only after the new one exists, so a failed create leaves the field and
    // the board as they were.
    removeHintSprite();
    // This reference belongs to hintSprite and keeps the pointer valid even if the view drops its
    // child; removeHintSprite gives it back.
    sprite->retain();
    hintSprite = sprite;
    sprite->setPosition(boardView->getGameItemPosInView(hint.coords.front()));
    boardView->addChild(sprite, TileLayer::Selection);
    if (logic && logic->form) logic->form->showPropTip(selection.propsType);
    // The marker's show animation comes with the sprite family.
}

void HammerInteraction::hideSuggest() {
    // With no marker on show the form is not told to stop a tip either, so a second call does
    // nothing.
    if (!hintSprite) return;
    removeHintSprite();
    refreshLogic();
    if (logic && logic->form) logic->form->stopPropTip(selection.propsType);
}

void HammerInteraction::removeHintSprite() {
    TileSprite* sprite = hintSprite;
    if (!sprite) return;
    // The field is cleared first so that it never points at a freed sprite, and release comes last
    // because it may drop the final reference.
    hintSprite = nullptr;
    sprite->removeFromParent();
    sprite->release();
}
