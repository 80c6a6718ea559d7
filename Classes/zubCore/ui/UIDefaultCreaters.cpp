/*
 * Ties the control type numbers used in layouts to the classes that build them. Each class gets
 * its own createControl function, and its position in the table is its type number. The manager
 * knows these creators only once registerUIDefaultCreater has run.
 */
#include "zubCore/ui/UIDefaultCreaters.h"

#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIAniBox.h"
#include "zubCore/ui/controls/UIBGSprite.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UICheckBoxGroup.h"
#include "zubCore/ui/controls/UIClipBox.h"
#include "zubCore/ui/controls/UIDynamicCheckBoxGroup.h"
#include "zubCore/ui/controls/UIEditBox.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UIJoyStick.h"
#include "zubCore/ui/controls/UIJoyStickWithFourButton.h"
#include "zubCore/ui/controls/UILabelFNT.h"
#include "zubCore/ui/controls/UILabelTTF.h"
#include "zubCore/ui/controls/UIListView.h"
#include "zubCore/ui/controls/UIMultiLayerCheckBoxGroup.h"
#include "zubCore/ui/controls/UIParticleBox.h"
#include "zubCore/ui/controls/UIProgressBar.h"
#include "zubCore/ui/controls/UIRelativeBox.h"
#include "zubCore/ui/controls/UIRichTextSimple.h"
#include "zubCore/ui/controls/UIScale9SpriteBox.h"
#include "zubCore/ui/controls/UIShrinkGroup.h"
#include "zubCore/ui/controls/UISkillButton.h"
#include "zubCore/ui/controls/UISlider.h"
#include "zubCore/ui/controls/UIVideoPlayBox.h"

namespace qz {

namespace {

// Gives every class the same function type, returning UIBase*, so that all fit in one table. A
// class that declares no create of its own still compiles here, but inherits UIBase::create and
// yields a plain UIBase.
template <class T>
UIBase* createControl(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    return T::create(formName, elementName, data);
}

}  // namespace

void registerUIDefaultCreater() {
    // The order is part of the layout format. Type 8 builds a UIListView; a row inserted at the
    // top would give type 8 the UIMultiLayerCheckBoxGroup creator instead. New types therefore go
    // at the end.
    static const UIManager::ControlCreateFunc creators[] = {
        createControl<UIAniBox>,                  // 0
        createControl<UIButton>,                  // 1
        createControl<UILabelTTF>,                // 2
        createControl<UILabelFNT>,                // 3
        createControl<UIProgressBar>,             // 4
        createControl<UICheckBox>,                // 5
        createControl<UICheckBoxGroup>,           // 6
        createControl<UIMultiLayerCheckBoxGroup>, // 7
        createControl<UIListView>,                // 8
        createControl<UISkillButton>,             // 9
        createControl<UIJoyStick>,                // 10
        createControl<UISlider>,                  // 11
        createControl<UIRichTextSimple>,          // 12
        createControl<UIEditBox>,                 // 13
        createControl<UIJoyStickWithFourButton>,  // 14
        createControl<UIFlowLayoutPanel>,         // 15
        createControl<UIShrinkGroup>,             // 16
        createControl<UIParticleBox>,             // 17
        createControl<UIScale9SpriteBox>,         // 18
        createControl<UIVideoPlayBox>,            // 19
        createControl<UIClipBox>,                 // 20
        createControl<UIRelativeBox>,             // 21
        createControl<UIBGSprite>,                // 22
        createControl<UIDynamicCheckBoxGroup>,    // 23
    };
    UIManager* manager = UIManager::getInstance();
    // The bound is CONTROL_TYPES, which UIFormReader also uses to check types, and not the table's
    // length, so the constant and the table have to grow together.
    for (int type = 0; type < UILayoutData::CONTROL_TYPES; ++type)
        manager->registerUIControlCreateFunc(type, creators[type]);
}

}  // namespace qz
