/*
 * Shows one TrueType text, taken either from the form fields or from constructor arguments, with
 * _coded telling the two apart. Either way, init makes the label, hands it to adoptLabel and sizes
 * the control to the laid-out text.
 */
#include "zubCore/ui/controls/UIRichTextSimple.h"

#include "engine/base/FinishCreate.h"
#include "engine/labels/Label.h"

namespace qz {

UIRichTextSimple::UIRichTextSimple(const std::string& text, const eng::Rect& rect, bool centred, float lineSpacing)
    : _coded(true), _text(text), _rect(rect), _centred(centred), _lineSpacing(lineSpacing) {}

UIRichTextSimple* UIRichTextSimple::create(const std::string& formName, const std::string& elementName,
                                           const UISourceControlData& data) {
    auto* control = new UIRichTextSimple(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIRichTextSimple::init() {
    if (!UILabelBase::init()) return false;
    const std::string text = _coded ? _text : fieldText(FIELD_TEXT);
    const float width = _coded ? _rect.size.width : 0.0f;
    // Text given in code needs a rectangle with a positive width; form text uses width 0, meaning
    // no line limit.
    if (_coded && width <= 0) return false;
    eng::Label* label = eng::Label::createWithTTF(text, fieldText(FIELD_FONT),
                                                  fieldFloat(FIELD_FONT_SIZE, DEFAULT_FONT_SIZE));
    if (label == nullptr) return false;
    if (width > 0) label->setMaxLineWidth(width);
    if (!adoptLabel(label)) return false;
    // Must follow adoptLabel, which sets the alignment from the field and would overwrite this
    // one.
    if (_coded) label->setAlignment(_centred ? eng::TextHAlignment::CENTER : eng::TextHAlignment::LEFT);
    setContentSize(getRealSize());
    return true;
}

eng::Size UIRichTextSimple::getRealSize() const {
    const eng::Size text = getTextSize();
    const int lines = getLabel() ? getLabel()->getStringNumLines() : 0;
    return eng::Size(text.width, text.height + (lines > 1 ? (lines - 1) * _lineSpacing : 0.0f));
}

}  // namespace qz
