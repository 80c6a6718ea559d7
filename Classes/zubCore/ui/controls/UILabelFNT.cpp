/*
 * Makes a text control from a bitmap font: init creates the label and leaves styling and placing
 * to adoptLabel. A null label makes adoptLabel return false, so init logs the form, element and
 * font names and fails.
 */
#include "zubCore/ui/controls/UILabelFNT.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/labels/Label.h"

namespace qz {

UILabelFNT* UILabelFNT::create(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& data) {
    auto* control = new UILabelFNT(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UILabelFNT::init() {
    if (!UILabelBase::init()) return false;
    const std::string font = fieldText(FIELD_FONT);
    if (adoptLabel(eng::Label::createWithBMFont(font, fieldText(FIELD_TEXT)))) return true;
    eng::logWarn("form \"%s\" element \"%s\": bitmap font \"%s\" does not load", getUIFormName().c_str(),
                 getUIElementName().c_str(), font.c_str());
    return false;
}

}  // namespace qz
