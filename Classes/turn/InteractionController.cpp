#include "turn/InteractionController.h"

#include "board/GameBoardLogic.h"
#include "screens/UIFormGame.h"
#include "turn/NormalSwapInteraction.h"
#include "turn/RefusedInteraction.h"
#include "view/GameBoardView.h"

namespace {

const std::vector<GamePropsType> BOOSTERS = {10004, 10005, 10007, 10006, 10002, 10100, 10009, 10001, 10010};
const std::vector<GamePropsType> DEFAULT_SUGGEST_ORDER = {10006, 10007, 10005, 10004, 10009, 10002, 0};

}  // namespace

std::shared_ptr<InteractionController> InteractionController::create(GameBoardView* view) {
    auto controller = std::make_shared<InteractionController>(view);
    controller->init(view);
    return controller;
}

InteractionController::~InteractionController() = default;

void InteractionController::init(GameBoardView* view) {
    _view = view;
    _interactions[0].reset(new NormalSwapInteraction());
    for (GamePropsType id : BOOSTERS) _interactions[id].reset(new RefusedInteraction());
    addInteraction(10090, 10098, []() { return new RefusedInteraction(); });
    for (auto& entry : _interactions) entry.second->init(this, entry.first);
    setInteraction(0);
    BaseInteraction* swap = _interactions[0].get();
    swap->suggestEnabled = true;
    swap->selectSuggestOnEnter = true;
    swap->finishOnComplete = true;
}

void InteractionController::addInteraction(GamePropsType first, GamePropsType last, const Factory& factory) {
    for (GamePropsType id = first; id <= last; ++id) {
        std::unique_ptr<BaseInteraction> made(factory());
        if (made && !_interactions.count(id)) _interactions[id] = std::move(made);
    }
}

BaseInteraction* InteractionController::getInteraction(GamePropsType type) const {
    auto it = _interactions.find(type);
    return it == _interactions.end() ? nullptr : it->second.get();
}

GameBoardLogic* InteractionController::getBoardLogic() const {
    return _view ? _view->getLogic() : nullptr;
}

zub::UIFormGame* InteractionController::form() const {
    GameBoardLogic* logic = getBoardLogic();
    return logic ? logic->form : nullptr;
}

void InteractionController::hideShownSuggest() {
    BaseInteraction* shown = _suggesting;
    _suggesting = nullptr;
    if (shown) shown->hideSuggest();
}

void InteractionController::setInteraction(GamePropsType type) {
    if (_current && _current->selection.propsType == type) return;
    if (_current) _current->onExit();
    _current = getInteraction(type);
    if (!_current) return;
    hideShownSuggest();
    _current->onEnter();
}

bool InteractionController::onUsePropsBegan(GamePropsType type) {
    BaseInteraction* interaction = getInteraction(type);
    if (interaction && type != 0) {
        if (!interaction->isUseEnabled({})) return false;
        if (interaction->needsTouch) {
            setInteraction(type);
            return true;
        }
    }
    if (!useProps(type, {})) return false;
    if (usedCallback) usedCallback(type);
    if (zub::UIFormGame* form = this->form()) form->usePropCallBack(type);
    return false;
}

void InteractionController::onUsePropsEnded(GamePropsType type, const std::vector<IntCoord>& cells) {
    if (BaseInteraction* interaction = getInteraction(type)) {
        interaction->onUse(cells);
        if (type != 0) {
            zub::UIFormGame* form = this->form();
            if (useProps(type, cells)) {
                if (form) form->usePropCallBack(type);
                if (usedCallback) usedCallback(type);
            }
            if (form) form->clearBlackBottom();
        }
    }
    setInteraction(0);
}

void InteractionController::onUsePropsCancelled(GamePropsType type, bool byTouch) {
    if (byTouch && cancelledCallback) cancelledCallback(type);
    if (zub::UIFormGame* form = this->form()) form->clearBlackBottom();
    setInteraction(0);
}

bool InteractionController::onSwaped(SwapItemResultType result, const std::vector<IntCoord>& cells,
                                     const std::function<void(bool)>& proceed) {
    for (auto& entry : _interactions) {
        BaseInteraction* interaction = entry.second.get();
        if (interaction->suggestEnabled && interaction->onSwaped(result, cells, proceed)) return true;
    }
    return false;
}

void InteractionController::update(float dt) {
    for (auto& entry : _interactions) entry.second->update(dt);
}

bool InteractionController::onTouchBegan(const eng::Vec2& world) {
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
    if (_suggesting) return _suggesting->selection.propsType;
    const std::vector<GamePropsType>& order = props.empty() ? DEFAULT_SUGGEST_ORDER : props;
    for (InteractionSuggestType type : types) {
        for (GamePropsType id : order) {
            BaseInteraction* interaction = getInteraction(id);
            if (!interaction || !interaction->suggestEnabled) continue;
            interaction->clearSuggest();
            // No target grouper can be built until goal hints exist.
            if (interaction->needSuggestGrouper(type)) continue;
            if (!interaction->hasSuggest(type)) continue;
            interaction->showSuggest();
            _suggesting = interaction;
            return id;
        }
    }
    return 0;
}

bool InteractionController::useProps(GamePropsType type, const std::vector<IntCoord>& /*cells*/) {
    return type == 0;
}
