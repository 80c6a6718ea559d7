#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Rect.h"
#include "zubCore/SingletonT.h"
#include "zubCore/ui/UICustomBase.h"
#include "zubCore/ui/UILayoutData.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace qz {

class SpriteBlur;

// The form manager: builds forms and controls from the layouts (docs/form-layout.md), keeps the
// main forms and the pop-up stack, and calls the refresh functions that controls register.
class UIManager : public SingletonT<UIManager> {
public:
    ~UIManager();
    static constexpr int LAYER_COUNT = 4;
    static constexpr int LAYER_Z = 100;  // main forms at 100, pop-ups at 101, 103 above all
    static constexpr int POP_UP_FADE_TAG = 102;
    static constexpr float POP_UP_FADE_SECONDS = 1.0f;
    static constexpr float BLUR_RADIUS = 16.0f;
    static constexpr float BLUR_SAMPLES = 4.0f;
    static constexpr int BLUR_Z = -1;

    using ControlCreateFunc =
        std::function<UIBase*(const std::string& formName, const std::string& elementName, const UISourceControlData&)>;
    using CustomCreateFunc = std::function<UIBase*(const CustomControlCreateFuncParameters&)>;
    using RefreshFunction = std::function<void()>;

    // ---- layouts ----
    // The form index (its forms come from "forms/<name>.json" beside it).
    bool initUIDataWithFile(const std::string& indexPath);
    // Control data sit in the form files; answers whether the layouts loaded.
    bool initUIControlDataWithFile(const std::string& path);
    const UILayoutData& getLayoutData() const { return _layouts; }
    float getLayoutScaleX() const;
    float getLayoutScaleY() const;
    int16_t getBlockDataByType(const std::string& formName, const std::string& elementName, int blockType) const;
    int16_t getBlockDataByIndex(int form, int element, int blockType) const;
    // x, y, width and height from blocks 9 to 12, in layout units.
    eng::Rect getBlockRect(const std::string& formName, const std::string& elementName) const;
    const UISourceControlData* getUISourceControlData(const std::string& formName, const std::string& elementName) const;
    int getControlIntDataByFindIndex(uint32_t index) const;
    unsigned getControlUIntDataByFindIndex(uint32_t index) const;
    float getControlFloatDataByFindIndex(uint32_t index) const;
    std::string getControlStringDataByFindIndex(uint32_t index) const;
    std::string getAniFileNameByUIAniID(int id) const { return _layouts.aniFileName(id); }

    // ---- creators ----
    void registerUIControlCreateFunc(int type, ControlCreateFunc function);
    // A coded form class for a form name; its initWith builds the tree into it.
    void registerUIFormCreateFunc(const std::string& formName, CustomCreateFunc function);
    // A builder for one element, tried before its type's creator; a second one replaces the first.
    void registerCustomControlCreateFunc(const std::string& formName, const std::string& elementName,
                                         CustomCreateFunc function);
    void registerSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    void unRegisterSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    bool isSkipEnterActionElement(const std::string& formName, const std::string& elementName) const;
    void registerSkipOutActionElement(const std::string& formName, const std::string& elementName);
    void unRegisterSkipOutActionElement(const std::string& formName, const std::string& elementName);
    bool isSkipOutActionElement(const std::string& formName, const std::string& elementName) const;

    // ---- building ----
    void initUISystem(eng::Scene* scene);
    // Lets go of the main forms, the pop-up stack and the layers of the scene before.
    void clearSceneForms() { clearStage(); }
    eng::Node* getLayerNode(int index) const;
    // Null when no layout has the name.
    UIBase* createFormByName(const std::string& name, bool runEnter);
    // A free control built from the first element of that name in file order, with or without
    // its children; null when it is missing or is not a T.
    UIBase* createUIControlByName(const std::string& formName, const std::string& elementName, bool withChildren);
    template <class T>
    T* createUIControlByName(const std::string& formName, const std::string& elementName, bool withChildren) {
        return dynamic_cast<T*>(createUIControlByName(formName, elementName, withChildren));
    }
    // Builds the children of an element (-1: the form's top elements) into parent, then runs
    // the parent's onChildCreateComplete. Elements built on request are left out.
    void createChildren(UIBase* parent, int form, int element);

    // ---- main forms ----
    UIBase* runWithFormByName(const std::string& name, int layer);
    UIBase* getFormByName(const std::string& name, int layer) const;
    // The main form shown in a layer, whatever its name; null when none.
    UIBase* getMainForm(int layer) const {
        auto found = _mainForms.find(layer);
        return found == _mainForms.end() ? nullptr : found->second;
    }
    void removeExistFormFromMapByName(const std::string& name, int layer);

    // ---- pop-ups ----
    UIBase* popUpFormByName(const std::string& name, bool blur);
    void removePopUpFormByName(const std::string& name);
    void removePopUpForm();
    bool isPopUpFormExit(const std::string& name) const;
    bool isPopUpFormExit() const { return !_popUps.empty(); }
    UIBase* getTopPopUpForm() const { return _popUps.empty() ? nullptr : _popUps.back(); }
    template <class T>
    T* getPopUpForm(const std::string& name) const {
        for (auto it = _popUps.rbegin(); it != _popUps.rend(); ++it) {
            if ((*it)->getUIFormName() != name) continue;
            if (T* form = dynamic_cast<T*>(*it)) return form;
            const auto& elements = (*it)->getElements();
            return elements.empty() ? nullptr : dynamic_cast<T*>(elements.front());
        }
        return nullptr;
    }
    const std::vector<UIBase*>& getPopUpStack() const { return _popUps; }
    // The blurred capture behind the pop-ups while the first was opened with blur; else null.
    SpriteBlur* getBlurBackdrop() const { return _blurBackdrop; }
    // 0: no limit.
    void setMaxVisiblePopUpCount(int count) { _maxVisiblePopUps = count; }

    // ---- refresh events ----
    void registerUIRefreshFunctionWithName(const std::string& event, UIBase* owner, RefreshFunction function);
    void unRegisterUIRefreshFunctionWithName(const std::string& event, UIBase* owner);
    void removeUIRefreshFunctionsOf(UIBase* owner);
    void callUIRefreshFunctionsWithName(const std::string& event, bool deferred);
    void setIgnoreScrollCheck(bool ignore);
    bool isIgnoreScrollCheck() const { return _ignoreScrollCheck; }

private:
    friend class SingletonT<UIManager>;
    UIManager() = default;

    using ElementKey = std::pair<std::string, std::string>;

    UIBase* buildElement(int form, int element, UIBase* parent, bool withChildren);
    void clearStage();
    void updatePopUpVisibility();
    void callNow(const std::string& event);
    void showBlurBackdrop();
    void dropBlurBackdrop();

    UILayoutData _layouts;
    std::map<int, ControlCreateFunc> _controlCreators;
    std::map<std::string, CustomCreateFunc> _formCreators;
    std::map<ElementKey, CustomCreateFunc> _customCreators;
    std::set<ElementKey> _skipEnter, _skipOut;
    eng::Node* _root = nullptr;
    std::vector<eng::Node*> _layers;
    std::map<int, UIBase*> _mainForms;
    std::vector<UIBase*> _popUps;
    SpriteBlur* _blurBackdrop = nullptr;  // retained
    int _maxVisiblePopUps = 0;
    std::map<std::string, std::map<UIBase*, RefreshFunction>> _refresh;
    std::set<std::string> _pendingRefresh;
    bool _ignoreScrollCheck = false;
};

}  // namespace qz
