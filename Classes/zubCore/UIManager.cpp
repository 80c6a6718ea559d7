/*
 * Builds forms from the loaded layouts and shows them under one root node, main forms on layer
 * node 0 and pop-ups on layer node 1. A form starts as an empty container that a form creator or
 * the layout's element tree fills, with registered creators making the controls, so layouts and
 * creators have to be in place first. The manager holds its own reference to the root, the
 * backdrop and each listed form, apart from those of the node tree. Detaching and deferred refresh
 * events go through the scheduler's queue, so they run after the current call.
 */
#include "zubCore/UIManager.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/ScreenCapture.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/ui/SpriteBlur.h"
#include "zubCore/ui/controls/UIListView.h"

namespace qz {

namespace {

void postToGameThread(std::function<void()> task) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

// Holds a node until a posted closure has run (or been dropped unrun).
std::shared_ptr<eng::Node> holdNode(eng::Node* node) {
    // Paired with the release in the deleter, so all copies of the pointer share this one
    // reference.
    node->retain();
    return std::shared_ptr<eng::Node>(node, [](eng::Node* held) { held->release(); });
}

}  // namespace

UIManager::~UIManager() { clearStage(); }

// ---- layouts ----

bool UIManager::initUIDataWithFile(const std::string& indexPath) { return _layouts.loadIndex(indexPath); }

// The path is not used: the answer only tells whether the layouts are loaded.
bool UIManager::initUIControlDataWithFile(const std::string& /*path*/) { return _layouts.loaded(); }

// A game design width of 960 over a layout width of 480 gives 2. While either width is unset the
// factor is 1, which also avoids dividing by zero.
float UIManager::getLayoutScaleX() const {
    const float game = GlobleConfig::getInstance()->getDesignSize().width;
    const float layout = _layouts.getDesignSize().width;
    return game > 0 && layout > 0 ? game / layout : 1.0f;
}

float UIManager::getLayoutScaleY() const {
    const float game = GlobleConfig::getInstance()->getDesignSize().height;
    const float layout = _layouts.getDesignSize().height;
    return game > 0 && layout > 0 ? game / layout : 1.0f;
}

// Answers 0 for an unknown element as well as for a block it lacks, so a caller cannot tell either
// from a stored 0.
int16_t UIManager::getBlockDataByType(const std::string& formName, const std::string& elementName,
                                      int blockType) const {
    const UIFormElement* element = _layouts.element(formName, elementName);
    if (element == nullptr) return 0;
    auto it = element->blocks.find(blockType);
    return it == element->blocks.end() ? 0 : it->second;
}

int16_t UIManager::getBlockDataByIndex(int form, int element, int blockType) const {
    const UIFormElement* found = _layouts.element(form, element);
    if (found == nullptr) return 0;
    auto it = found->blocks.find(blockType);
    return it == found->blocks.end() ? 0 : it->second;
}

eng::Rect UIManager::getBlockRect(const std::string& formName, const std::string& elementName) const {
    // Blocks 9 to 12 are the four rectangle arguments in order, and a missing one counts as 0.
    return eng::Rect(getBlockDataByType(formName, elementName, 9), getBlockDataByType(formName, elementName, 10),
                     getBlockDataByType(formName, elementName, 11), getBlockDataByType(formName, elementName, 12));
}

const UISourceControlData* UIManager::getUISourceControlData(const std::string& formName,
                                                             const std::string& elementName) const {
    const UIFormElement* element = _layouts.element(formName, elementName);
    // Points into the layout's own element, so the caller gets no copy and must not free it.
    return element ? &element->data : nullptr;
}

// The signed and unsigned readers take the same stored integer and differ only in the cast.
int UIManager::getControlIntDataByFindIndex(uint32_t index) const {
    return static_cast<int>(_layouts.integerAt(index));
}
unsigned UIManager::getControlUIntDataByFindIndex(uint32_t index) const {
    return static_cast<unsigned>(_layouts.integerAt(index));
}
float UIManager::getControlFloatDataByFindIndex(uint32_t index) const { return _layouts.floatAt(index); }
std::string UIManager::getControlStringDataByFindIndex(uint32_t index) const { return _layouts.textAt(index); }

// ---- creators ----

void UIManager::registerUIControlCreateFunc(int type, ControlCreateFunc function) {
    // A later creator for the same type replaces the earlier one.
    _controlCreators[type] = std::move(function);
}

void UIManager::registerUIFormCreateFunc(const std::string& formName, CustomCreateFunc function) {
    _formCreators[formName] = std::move(function);
}

void UIManager::registerCustomControlCreateFunc(const std::string& formName, const std::string& elementName,
                                                CustomCreateFunc function) {
    _customCreators[{formName, elementName}] = std::move(function);
}

void UIManager::registerSkipEnterActionElement(const std::string& formName, const std::string& elementName) {
    // Keyed by form and element together, so elements of the same name in other forms are not
    // affected.
    _skipEnter.insert({formName, elementName});
}
void UIManager::unRegisterSkipEnterActionElement(const std::string& formName, const std::string& elementName) {
    _skipEnter.erase({formName, elementName});
}
bool UIManager::isSkipEnterActionElement(const std::string& formName, const std::string& elementName) const {
    return _skipEnter.count({formName, elementName}) > 0;
}
void UIManager::registerSkipOutActionElement(const std::string& formName, const std::string& elementName) {
    _skipOut.insert({formName, elementName});
}
void UIManager::unRegisterSkipOutActionElement(const std::string& formName, const std::string& elementName) {
    _skipOut.erase({formName, elementName});
}
bool UIManager::isSkipOutActionElement(const std::string& formName, const std::string& elementName) const {
    return _skipOut.count({formName, elementName}) > 0;
}

// ---- building ----

void UIManager::clearStage() {
    // Gives up the manager's references without detaching anything, so a root that is still in a
    // scene lives on with that scene.
    if (_blurBackdrop) _blurBackdrop->release();
    _blurBackdrop = nullptr;
    for (UIBase* form : _popUps) form->release();
    _popUps.clear();
    for (auto& entry : _mainForms) entry.second->release();
    _mainForms.clear();
    _layers.clear();
    if (_root) _root->release();
    _root = nullptr;
}

void UIManager::initUISystem(eng::Scene* scene) {
    // Forms, pop-ups and backdrop of the previous stage are forgotten first, so none of them
    // carries over to the new root.
    clearStage();
    _root = eng::Node::create();
    // The manager's own reference keeps the root alive even when no scene is given.
    _root->retain();
    for (int i = 0; i < LAYER_COUNT; ++i) {
        eng::Node* layer = eng::Node::create();
        // The order rises with the index, which puts pop-ups on layer 1 above main forms on layer
        // 0. The root owns the layers; the list holds bare pointers.
        _root->addChild(layer, LAYER_Z + i);
        _layers.push_back(layer);
    }
    if (scene) scene->addChild(_root);
}

eng::Node* UIManager::getLayerNode(int index) const {
    return index >= 0 && index < static_cast<int>(_layers.size()) ? _layers[index] : nullptr;
}

UIBase* UIManager::buildElement(int form, int number, UIBase* parent, bool withChildren) {
    // Neither number is checked here, so callers must pass a form that has a layout and an element
    // within it.
    const UIFormLayout* layout = _layouts.form(form);
    const UIFormElement& element = layout->elements[number];
    // A creator for this very element wins over the one for its control type.
    auto custom = _customCreators.find({layout->name, element.name});
    if (custom != _customCreators.end()) {
        // A custom builder builds the element's children itself and adds it to the parent.
        CustomControlCreateFuncParameters parameters{layout->name, element.name, &element.data, parent, form, number};
        UIBase* control = custom->second(parameters);
        if (control) {
            control->setElementIndex(form, number);
            // A control the builder has already attached is not added a second time.
            if (parent && control->getParent() == nullptr) parent->addElement(control);
        }
        return control;
    }
    auto creator = _controlCreators.find(static_cast<int>(element.data.type));
    // Without a creator for the type the element is left out, and its children with it.
    if (creator == _controlCreators.end()) return nullptr;
    UIBase* control = creator->second(layout->name, element.name, element.data);
    if (control == nullptr) return nullptr;
    control->setElementIndex(form, number);
    if (parent) parent->addElement(control);
    // The control is numbered and attached before its children are built, so the tree grows from
    // the top down.
    if (withChildren) createChildren(control, form, number);
    return control;
}

void UIManager::createChildren(UIBase* parent, int form, int number) {
    const UIFormLayout* layout = _layouts.form(form);
    if (layout == nullptr || parent == nullptr) return;
    if (number >= static_cast<int>(layout->elements.size())) return;
    // A negative number stands for the form itself, whose children are the layout's roots.
    const std::vector<int>& children = number < 0 ? layout->roots : layout->elements[number].children;
    for (int child : children)
        if (!layout->elements[child].onRequest) buildElement(form, child, parent, true);
    // Each child has finished its own children by now, so this call comes from the innermost
    // controls outward. It also comes when there are no children.
    parent->onChildCreateComplete();
}

UIBase* UIManager::createFormByName(const std::string& name, bool runEnter) {
    const int form = _layouts.formNumber(name);
    if (form < 0) {
        eng::logWarn("form \"%s\" has no layout", name.c_str());
        return nullptr;
    }
    UIBase* container = UIBase::create(name, name, UISourceControlData());
    // The element number -1 marks the form's container, as in createChildren.
    container->setElementIndex(form, -1);
    auto creator = _formCreators.find(name);
    if (creator != _formCreators.end()) {
        CustomControlCreateFuncParameters parameters{name, name, nullptr, container, form, -1};
        // The creator fills the container it is given. Its answer only tells success from failure,
        // as the container is what gets returned.
        if (creator->second(parameters) == nullptr) {
            eng::logError("form \"%s\" did not build", name.c_str());
            return nullptr;
        }
    } else {
        createChildren(container, form, -1);
    }
    // The hooks run in this order, once all children exist. At this point the form has no parent
    // yet: the callers attach it afterwards.
    container->onFormReady();
    container->beforeRunEnterAction();
    if (runEnter) container->runEnterAction();
    return container;
}

UIBase* UIManager::createUIControlByName(const std::string& formName, const std::string& elementName,
                                         bool withChildren) {
    const int form = _layouts.formNumber(formName);
    const UIFormLayout* layout = _layouts.form(form);
    if (layout == nullptr) return nullptr;
    const int number = _layouts.findElement(*layout, elementName);
    if (number < 0) return nullptr;
    // Built without a parent, so the caller has to attach the control, or retain it to keep it.
    return buildElement(form, number, nullptr, withChildren);
}

// ---- main forms ----

UIBase* UIManager::runWithFormByName(const std::string& name, int layer) {
    // Built before the old form is touched, so a failed build leaves that one on show.
    UIBase* form = createFormByName(name, true);
    if (form == nullptr) return nullptr;
    auto old = _mainForms.find(layer);
    if (old != _mainForms.end()) {
        old->second->removeFromParent();
        old->second->release();
    }
    form->retain();
    _mainForms[layer] = form;
    // The layer number is only the key in the map: a form run on layer 3 still becomes a child of
    // layer node 0.
    if (eng::Node* node = getLayerNode(0)) node->addChild(form);
    return form;
}

UIBase* UIManager::getFormByName(const std::string& name, int layer) const {
    // A negative layer searches all of them, and the lowest layer number wins when several forms
    // share the name.
    for (const auto& entry : _mainForms)
        if ((layer < 0 || entry.first == layer) && entry.second->getUIFormName() == name) return entry.second;
    return nullptr;
}

void UIManager::removeExistFormFromMapByName(const std::string& name, int layer) {
    for (auto it = _mainForms.begin(); it != _mainForms.end();) {
        if ((layer < 0 || it->first == layer) && it->second->getUIFormName() == name) {
            // Only the manager's reference goes. The form is not detached, so it stays on show for
            // as long as its parent keeps it.
            it->second->release();
            it = _mainForms.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- pop-ups ----

UIBase* UIManager::popUpFormByName(const std::string& name, bool blur) {
    // Captured before the pop-up is built, so the picture holds the scene without it.
    if (blur && _popUps.empty()) showBlurBackdrop();
    UIBase* form = createFormByName(name, true);
    if (form == nullptr) {
        // With no pop-up open, a backdrop taken for the failed form would have nothing to stand
        // behind.
        if (_popUps.empty()) dropBlurBackdrop();
        return nullptr;
    }
    form->retain();
    _popUps.push_back(form);
    if (eng::Node* node = getLayerNode(1)) node->addChild(form);
    // The new form may push the oldest visible one over the limit.
    updatePopUpVisibility();
    return form;
}

bool UIManager::isPopUpFormExit(const std::string& name) const {
    // A pop-up that was removed but still waits to be detached no longer counts.
    for (UIBase* form : _popUps)
        if (form->getUIFormName() == name) return true;
    return false;
}

void UIManager::removePopUpFormByName(const std::string& name) {
    // Searched from the newest, so of several pop-ups with one name the latest goes first.
    for (auto it = _popUps.rbegin(); it != _popUps.rend(); ++it) {
        if ((*it)->getUIFormName() != name) continue;
        UIBase* form = *it;
        // The base of a reverse iterator lies one element after it, hence the step. For the last
        // of three pop-ups this gives index 2, the form itself.
        _popUps.erase(std::next(it).base());
        // Taken before the release below, which could otherwise destroy the form while its own
        // code is running.
        std::shared_ptr<eng::Node> held = holdNode(form);
        form->release();
        // Detached next frame: the caller may be running inside the form's own callback.
        postToGameThread([held] { held->removeFromParent(); });
        if (_popUps.empty()) dropBlurBackdrop();
        // With one pop-up fewer, an older hidden one may come back within the limit.
        updatePopUpVisibility();
        return;
    }
}

void UIManager::removePopUpForm() {
    if (_popUps.empty()) return;
    // The search starts at the newest, so the last pop-up is found first even if an older one
    // shares its name.
    removePopUpFormByName(_popUps.back()->getUIFormName());
}

void UIManager::showBlurBackdrop() {
    eng::Node* layer = getLayerNode(1);
    // One backdrop serves the whole stack of pop-ups, so a second is never made while it exists.
    if (layer == nullptr || _blurBackdrop != nullptr) return;
    eng::Texture2D* capture = eng::ScreenCapture::captureTexture();
    SpriteBlur* backdrop = capture ? SpriteBlur::createWithTexture(capture, BLUR_RADIUS, BLUR_SAMPLES) : nullptr;
    if (backdrop == nullptr) {
        eng::logWarn("no blurred backdrop: the screen could not be captured");
        return;
    }
    const eng::Size& size = backdrop->getContentSize();
    // The centre is worked out in screen terms, (400, 240) for a capture of 800 by 480, and then
    // converted in case the layer is moved or scaled.
    backdrop->setPosition(layer->convertToNodeSpace(eng::Vec2(size.width / 2, size.height / 2)));
    layer->addChild(backdrop, BLUR_Z);
    backdrop->retain();
    _blurBackdrop = backdrop;
}

void UIManager::dropBlurBackdrop() {
    if (_blurBackdrop == nullptr) return;
    _blurBackdrop->removeFromParent();
    _blurBackdrop->release();
    _blurBackdrop = nullptr;
}

void UIManager::updatePopUpVisibility() {
    // A limit of 0 or less turns the hiding off and leaves every form as it is.
    if (_maxVisiblePopUps <= 0) return;
    const int count = static_cast<int>(_popUps.size());
    for (int i = 0; i < count; ++i) {
        UIBase* form = _popUps[i];
        // The newest forms are at the end. With 3 pop-ups and a limit of 2, indexes 1 and 2 are
        // shown and index 0 is hidden.
        const bool shown = i >= count - _maxVisiblePopUps;
        // A fade-out is the one fade that ends in a sequence (fade, then hide).
        const bool fadingOut = dynamic_cast<eng::Sequence*>(form->getActionByTag(POP_UP_FADE_TAG)) != nullptr;
        if (!shown && form->isVisible() && !fadingOut) {
            // A fade-in that is still running would work against the new fade-out.
            form->stopAllActionsByTag(POP_UP_FADE_TAG);
            eng::Action* fade = eng::Sequence::create({eng::FadeOut::create(POP_UP_FADE_SECONDS), eng::Hide::create()});
            fade->setTag(POP_UP_FADE_TAG);
            form->runAction(fade);
        } else if (shown && (!form->isVisible() || fadingOut)) {
            // A fade-out in progress has to stop here, or the hide at its end would still take the
            // form away.
            form->stopAllActionsByTag(POP_UP_FADE_TAG);
            // Made visible first, as a hidden node would not show the fade.
            form->setVisible(true);
            eng::Action* fade = eng::FadeIn::create(POP_UP_FADE_SECONDS);
            fade->setTag(POP_UP_FADE_TAG);
            form->runAction(fade);
        }
    }
}

// ---- refresh events ----

void UIManager::registerUIRefreshFunctionWithName(const std::string& event, UIBase* owner, RefreshFunction function) {
    // An empty function is refused here, since calling it later would throw.
    if (owner == nullptr || !function) return;
    // A repeat by the same owner changes nothing.
    _refresh[event].emplace(owner, std::move(function));
}

void UIManager::unRegisterUIRefreshFunctionWithName(const std::string& event, UIBase* owner) {
    auto it = _refresh.find(event);
    if (it != _refresh.end()) it->second.erase(owner);
}

void UIManager::removeUIRefreshFunctionsOf(UIBase* owner) {
    // The owners are bare pointers, so an owner has to be removed before it is destroyed or its
    // functions would still be called.
    for (auto& entry : _refresh) entry.second.erase(owner);
}

void UIManager::callNow(const std::string& event) {
    auto it = _refresh.find(event);
    if (it == _refresh.end()) return;
    // The owners are copied first because a function may change the map during the loop. One that
    // registers meanwhile waits for the next call.
    std::vector<UIBase*> owners;
    for (const auto& entry : it->second) owners.push_back(entry.first);
    for (UIBase* owner : owners) {
        // A function may remove others (or destroy their owners) while the event runs.
        auto& functions = _refresh[event];
        auto found = functions.find(owner);
        if (found == functions.end()) continue;
        // A copy is called, so a function that unregisters itself is not destroyed while it runs.
        RefreshFunction function = found->second;
        function();
    }
}

void UIManager::callUIRefreshFunctionsWithName(const std::string& event, bool deferred) {
    if (!deferred) {
        callNow(event);
        return;
    }
    // Requests for an event that is already pending merge into one, so ten in a row run its
    // functions once.
    if (!_pendingRefresh.insert(event).second) return;
    postToGameThread([event] {
        // Checked first because getInstance would build a new manager just for this.
        if (!UIManager::hasInstance()) return;
        UIManager* manager = UIManager::getInstance();
        // Posted before a reset of the manager: the event is not pending in this one.
        if (manager->_pendingRefresh.erase(event) == 0) return;
        // The event has left the pending set by now, so a function that asks for it again gets a
        // new posting.
        manager->callNow(event);
    });
}

void UIManager::setIgnoreScrollCheck(bool ignore) {
    // The flag changes at once, while the pause or resume event is posted and reaches its
    // functions later.
    _ignoreScrollCheck = ignore;
    callUIRefreshFunctionsWithName(
        ignore ? UIListView::UIListViewPauseScrollEventSTR : UIListView::UIListViewResumeScrollEventSTR, true);
}

}  // namespace qz
