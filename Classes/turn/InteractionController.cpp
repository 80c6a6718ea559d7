/*
 * Owns one interaction for each booster id, with the plain swap under id 0, and sends touches to
 * the current one. onUsePropsBegan either makes a booster's interaction current or applies the
 * booster at once; onUsePropsEnded and onUsePropsCancelled return to id 0. Hints run beside this:
 * showSuggest groups the goals, asks the interactions in order and remembers the one showing in
 * _suggesting until a touch, a change of interaction or hideSuggest ends it. Streak events name
 * the goals that two of the hint types work with.
 */
#include "turn/InteractionController.h"

#include "board/GameBoardEvent.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/InteractionSuggestType.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "screens/UIFormGame.h"
#include "turn/ColorInteraction.h"
#include "turn/CrossInteraction.h"
#include "turn/ForceSwapInteraction.h"
#include "turn/HammerInteraction.h"
#include "turn/LazySwaps.h"
#include "turn/NormalSwapInteraction.h"
#include "turn/PowerfulInteraction.h"
#include "turn/RefreshInteraction.h"
#include "turn/RetreatInteraction.h"
#include "turn/WrapInteraction.h"
#include "view/GameBoardView.h"

namespace {

// Gives every interaction class a factory of the same function type, so that a table can hold
// them; the caller owns the new object.
template <class T>
BaseInteraction* make() {
    return new T();
}

// The booster interactions by id, in the order they are made.
const std::pair<GamePropsType, InteractionController::Factory> BOOSTERS[] = {
    {10004, &make<HammerInteraction>},    {10005, &make<CrossInteraction>},
    {10007, &make<WrapInteraction>},      {10006, &make<ColorInteraction>},
    {10002, &make<ForceSwapInteraction>}, {10100, &make<HammerInteraction>},
    {10009, &make<PowerfulInteraction>},  {10001, &make<RefreshInteraction>},
    {10010, &make<RetreatInteraction>},
};
// Both ends are included, so 10090 to 10098 makes nine ids, each with its own HammerInteraction.
constexpr GamePropsType FIRST_CROSS_HAMMER = 10090;
constexpr GamePropsType LAST_CROSS_HAMMER = 10098;
// The order is the priority among hints: the first id with a suggestion wins, and the plain swap,
// id 0, is asked last.
const std::vector<GamePropsType> DEFAULT_SUGGEST_ORDER = {10006, 10007, 10005, 10004, 10009, 10002, 0};
// A streak tip names its goal in the first of exactly this many items.
constexpr size_t STREAK_TIP_ITEMS = 3;

TargetLogic::Key streakGoal(const GameBoardEvent* event) {
    // front needs a list that is not empty; both callers have checked for exactly three items
    // before this.
    const GameBoardEvent::Item& first = event->items.front();
    return {first.first, first.second.color};
}

}  // namespace

std::shared_ptr<InteractionController> InteractionController::create(GameBoardView* view) {
    auto controller = std::make_shared<InteractionController>(view);
    controller->init(view);
    return controller;
}

InteractionController::~InteractionController() {
    _life.reset();
    // The handlers from registerEvents hold a plain this, so they are cancelled while the
    // controller is still whole.
    GameBoardEvent::cancel(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN);
    GameBoardEvent::cancel(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED);
    // These two point into the map, so they are cleared before it destroys the interactions.
    _current = nullptr;
    _suggesting = nullptr;
    interactions.clear();
}

void InteractionController::init(GameBoardView* view) {
    _view = view;
    interactions[0].reset(new NormalSwapInteraction());
    for (const auto& booster : BOOSTERS) interactions[booster.first].reset(booster.second());
    addInteraction(FIRST_CROSS_HAMMER, LAST_CROSS_HAMMER, &make<HammerInteraction>);
    // Each interaction has to receive its id and this controller before setInteraction(0), which
    // calls onEnter straight away.
    for (auto& entry : interactions) entry.second->init(this, entry.first);
    setInteraction(0);
    BaseInteraction* swap = interactions[0].get();
    // The swap was already entered above, so its first onEnter ran before these flags were set.
    swap->suggestEnabled = true;
    swap->selectSuggestOnEnter = true;
    swap->finishOnComplete = true;
    registerEvents();
}

void InteractionController::registerEvents() {
    GameBoardEvent::regist(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED,
                           [this](GameBoardEvent* event) { onStreakEnded(event); });
    GameBoardEvent::regist(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN,
                           [this](GameBoardEvent* event) { onStreakBegan(event); });
}

void InteractionController::onStreakEnded(GameBoardEvent* event) {
    if (!event || event->items.size() != STREAK_TIP_ITEMS) return;
    // The new goal replaces the whole list, so only the latest streak counts.
    suggestGrouper.kinds[SuggestType::UntouchedGoals] = {streakGoal(event)};
}

void InteractionController::onStreakBegan(GameBoardEvent* event) {
    if (!event || event->items.size() != STREAK_TIP_ITEMS) return;
    // With this list empty, goalKinds answers null and no untouched goals are grouped until an
    // ended event names one again.
    suggestGrouper.kinds[SuggestType::UntouchedGoals].clear();
    suggestGrouper.kinds[SuggestType::MatchableGoals] = {streakGoal(event)};
}

void InteractionController::addInteraction(GamePropsType first, GamePropsType last, const Factory& factory) {
    for (GamePropsType id = first; id <= last; ++id) {
        std::unique_ptr<BaseInteraction> made(factory());
        // An id already in the map keeps its interaction; the spare object is deleted when made
        // goes out of scope.
        if (made && !interactions.count(id)) interactions[id] = std::move(made);
    }
}

BaseInteraction* InteractionController::getInteraction(GamePropsType type) const {
    auto it = interactions.find(type);
    return it == interactions.end() ? nullptr : it->second.get();
}

GameBoardLogic* InteractionController::getBoardLogic() const {
    return _view ? _view->getLogic() : nullptr;
}

zub::UIFormGame* InteractionController::form() const {
    GameBoardLogic* logic = getBoardLogic();
    return logic ? logic->form : nullptr;
}

void InteractionController::hideShownSuggest() {
    // The field is cleared before hideSuggest runs, so a call back into the controller finds
    // nothing left to hide.
    BaseInteraction* shown = _suggesting;
    _suggesting = nullptr;
    if (shown) shown->hideSuggest();
}

void InteractionController::setInteraction(GamePropsType type) {
    // Choosing the current interaction again runs neither onExit nor onEnter, so its selection is
    // left alone.
    if (_current && _current->selection.propsType == type) return;
    if (_current) _current->onExit();
    _current = getInteraction(type);
    // An id without an interaction leaves none current, and touches then reach nobody until the
    // next setInteraction.
    if (!_current) return;
    hideShownSuggest();
    _current->onEnter();
}

// True means the booster now waits for a touch. False covers both a refusal and a booster that was
// applied at once, so the caller cannot tell these apart by the answer.
bool InteractionController::onUsePropsBegan(GamePropsType type) {
    BaseInteraction* interaction = getInteraction(type);
    if (interaction && type != 0) {
        if (!interaction->isUseEnabled({})) return false;
        if (interaction->needsTouch) {
            setInteraction(type);
            return true;
        }
    }
    // Id 0, an unknown id and a booster that needs no touch come here, with no cells to pass on.
    if (!useProps(type, {})) return false;
    if (usedCallback) usedCallback(type);
    if (zub::UIFormGame* form = this->form()) form->usePropCallBack(type);
    return false;
}

void InteractionController::onUsePropsEnded(GamePropsType type, const std::vector<IntCoord>& cells) {
    if (BaseInteraction* interaction = getInteraction(type)) {
        // onUse runs for the plain swap as well; the form and the callbacks below are for boosters
        // only.
        interaction->onUse(cells);
        if (type != 0) {
            zub::UIFormGame* form = this->form();
            // When useProps answers false neither callback runs, yet the form is still cleared and
            // the plain swap still comes back.
            if (useProps(type, cells)) {
                if (form) form->usePropCallBack(type);
                if (usedCallback) usedCallback(type);
            }
            if (form) form->clearBlackBottom();
        }
    }
    setInteraction(0);
}

void InteractionController::onCompleted() {
    if (_current) _current->onCompleted(false);
}

void InteractionController::onCancelled() {
    if (_current) _current->onCancelled(false);
}

void InteractionController::onUsePropsCancelled(GamePropsType type, bool byTouch) {
    // The callback hears only of cancels made by touch; any other cancel still clears the form and
    // returns to the swap.
    if (byTouch && cancelledCallback) cancelledCallback(type);
    if (zub::UIFormGame* form = this->form()) form->clearBlackBottom();
    setInteraction(0);
}

bool InteractionController::onSwaped(SwapItemResultType result, const std::vector<IntCoord>& cells,
                                     const std::function<void(bool)>& proceed) {
    // The swap is offered to interactions with suggestEnabled until one answers true; the rest are
    // not asked, and false means that none took it.
    for (auto& entry : interactions) {
        BaseInteraction* interaction = entry.second.get();
        if (interaction->suggestEnabled && interaction->onSwaped(result, cells, proceed)) return true;
    }
    return false;
}

void InteractionController::update(float dt) {
    // All interactions are updated, not just the current one.
    for (auto& entry : interactions) entry.second->update(dt);
}

bool InteractionController::onTouchBegan(const eng::Vec2& world) {
    // The hint goes before the touch is handled, even when there is no current interaction.
    hideShownSuggest();
    return _current && _current->onTouchBegan(world);
}

void InteractionController::onTouchMoved(const eng::Vec2& world) {
    if (_current) _current->onTouchMoved(world);
}

void InteractionController::onTouchEnded(const eng::Vec2& world) {
    if (_current) _current->onTouchEnded(world);
}

void InteractionController::hideSuggest() {
    hideShownSuggest();
}

GamePropsType InteractionController::showSuggest(const std::vector<InteractionSuggestType>& types,
                                                 const std::vector<GamePropsType>& props) {
    // A hint on show stays, and its id is answered without a new search.
    if (_suggesting) return _suggesting->selection.propsType;
    const std::vector<GamePropsType>& order = props.empty() ? DEFAULT_SUGGEST_ORDER : props;
    // Types weigh more than ids: with types A and B and the ids 10006 and 10004, both ids are
    // asked about A before either is asked about B.
    for (InteractionSuggestType type : types) {
        // Goals move between searches; a grouper is only good for one search.
        auto stale = suggestGrouper.targets.find(type);
        // Cleared once for the type and not for each id, so a grouper filled for one id is reused
        // by the next ids in the order.
        if (stale != suggestGrouper.targets.end()) stale->second.entries.clear();
        for (GamePropsType id : order) {
            BaseInteraction* interaction = getInteraction(id);
            if (!interaction || !interaction->suggestEnabled) continue;
            // Leftovers have to go first, because an interaction such as the hammer answers true
            // while its list still holds an old suggestion.
            interaction->clearSuggest();
            if (interaction->needSuggestGrouper(type) && !makeSuggestGrouper(type)) continue;
            if (!interaction->hasSuggest(type)) continue;
            interaction->showSuggest();
            _suggesting = interaction;
            return id;
        }
    }
    // Zero also comes back when the plain swap shows a hint, as its id is 0; _suggesting is what
    // tells the two apart.
    return 0;
}

TargetLogic::Grouper& InteractionController::getSuggestGrouper(InteractionSuggestType type) {
    // The lookup creates an empty grouper for a type that has none yet, so there is no missing
    // case to handle.
    return suggestGrouper.targets[type];
}

bool InteractionController::makeSuggestGrouper(InteractionSuggestType type) {
    TargetLogic::Grouper& grouper = getSuggestGrouper(type);
    // Groups already built for this type are taken as they are; showSuggest has emptied them at
    // the start of its search.
    if (!grouper.entries.empty()) return true;
    GameBoardLogic* logic = getBoardLogic();
    if (!logic) return false;
    bool grouped = false;
    if (type == SuggestType::MatchableGoals)
        grouped = groupMatchable(logic, grouper);
    else if (type == SuggestType::UntouchedGoals)
        grouped = groupUntouched(logic, grouper);
    else
        grouped = TargetLogic::group(logic, grouper, TargetLogic::KeyFilter(), {}) != 0;
    // A failed attempt can leave some entries behind. They are removed so that the test above does
    // not take them for a finished grouper when the next id asks.
    if (!grouped) grouper.entries.clear();
    return grouped;
}

const std::vector<TargetLogic::Key>* InteractionController::goalKinds(InteractionSuggestType type) const {
    auto found = suggestGrouper.kinds.find(type);
    // A missing type and an empty list both give null, so callers need one test. The pointer leads
    // into suggestGrouper.kinds and is not a copy.
    return found == suggestGrouper.kinds.end() || found->second.empty() ? nullptr : &found->second;
}

// The named goals' items that some swap moves into a match.
bool InteractionController::groupMatchable(GameBoardLogic* logic, TargetLogic::Grouper& grouper) {
    const std::vector<TargetLogic::Key>* kinds = goalKinds(SuggestType::MatchableGoals);
    if (!kinds) return false;
    LazySwaps swaps(logic);
    TargetLogic::ItemFilter filter = [&swaps](GameItemData* item) {
        // This local name hides the goal grouper that is being filled; here it is the result of
        // the swap search.
        const SwapItemLogic::Grouper& grouper = swaps.get();
        return !item->hasChest() && grouper.matchAbled(item);
    };
    return TargetLogic::group(logic, grouper, filter, *kinds) != 0;
}

// The named goals' items, unless some swap already reaches one of them.
bool InteractionController::groupUntouched(GameBoardLogic* logic, TargetLogic::Grouper& grouper) {
    const std::vector<TargetLogic::Key>* kinds = goalKinds(SuggestType::UntouchedGoals);
    if (!kinds) return false;
    LazySwaps swaps(logic);
    bool reached = false;
    TargetLogic::ItemFilter filter = [&swaps, &reached](GameItemData* item) {
        // After the first item that a swap reaches the answer is settled, so the remaining items
        // are refused without looking at the swaps.
        if (reached) return false;
        const SwapItemLogic::Grouper& grouper = swaps.get();
        if (item->hasChest()) return false;
        reached = grouper.matcheEffected(item);
        return !reached;
    };
    unsigned long grouped = TargetLogic::group(logic, grouper, filter, *kinds);
    // The count alone is not enough, since items accepted before the reached one are already
    // grouped: two accepted and a third reached leave a count above zero, yet the answer has to be
    // false.
    return !reached && grouped != 0;
}
