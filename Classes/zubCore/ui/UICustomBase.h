#pragma once

#include <string>

#include "zubCore/ui/UIBase.h"

namespace qz {

// What a form creator or a custom element builder gets: the names and index pair of what it
// builds (element -1: a whole form), its control data (none for a form) and the parent it
// builds into.
struct CustomControlCreateFuncParameters {
    std::string formName;
    std::string elementName;
    const UISourceControlData* data = nullptr;
    UIBase* parent = nullptr;
    int formIndex = -1;
    int elementIndex = -1;
};

// The base of coded forms and custom controls: initWith names it, builds its children from the
// layout (consulting the custom element builders) and adds it to the parent.
class UICustomBase : public UIBase {
public:
    using UIBase::UIBase;
    virtual bool initWith(const CustomControlCreateFuncParameters& parameters);
};

// Creation templates for the manager's registries. CreateSimpleT constructs the class bare;
// CreateT hands it the names and control data first. Both answer null when initWith fails.
template <class T>
struct CreateSimpleT {
    static UIBase* create(const CustomControlCreateFuncParameters& parameters) {
        T* control = new T();
        if (!control->initWith(parameters)) {
            delete control;
            return nullptr;
        }
        control->autorelease();
        return control;
    }
};

template <class T>
struct CreateT {
    static UIBase* create(const CustomControlCreateFuncParameters& parameters) {
        static const UISourceControlData none;
        T* control = new T(parameters.formName, parameters.elementName, parameters.data ? *parameters.data : none);
        if (!control->initWith(parameters)) {
            delete control;
            return nullptr;
        }
        control->autorelease();
        return control;
    }
};

}  // namespace qz
