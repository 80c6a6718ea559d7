/*
 * Makes a text control from a TrueType font: init builds the label from the text, font and size
 * fields, and its result is that of adoptLabel, false when no label was made.
 */
#include "zubCore/ui/controls/UILabelTTF.h"

#include "engine/base/FinishCreate.h"
#include "engine/labels/Label.h"

namespace qz {

UILabelTTF* UILabelTTF::create(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& data) {
    auto* control = new UILabelTTF(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UILabelTTF::init() {
    if (!UILabelBase::init()) return false;
    return adoptLabel(eng::Label::createWithTTF(fieldText(FIELD_TEXT), fieldText(FIELD_FONT),
                                                fieldFloat(FIELD_FONT_SIZE, DEFAULT_FONT_SIZE)));
}

}  // namespace qz
