/*
 * Holds what the text controls share: a derived init makes an engine label and passes it to
 * adoptLabel, which styles it from the fields and adds it as a child. Until then _label is null,
 * and the text methods do nothing or return empty values.
 */
#include "zubCore/ui/controls/UILabelBase.h"

#include "engine/labels/Label.h"

namespace qz {

namespace {

eng::TextHAlignment alignmentOf(int value) {
    switch (value) {
        case 0: return eng::TextHAlignment::LEFT;
        case 2: return eng::TextHAlignment::RIGHT;
        default: return eng::TextHAlignment::CENTER;
    }
}

}  // namespace

bool UILabelBase::adoptLabel(eng::Label* label) {
    if (label == nullptr) return false;
    _label = label;
    const int colour = fieldInt(FIELD_COLOUR, 0xFFFFFF);
    // The casts keep the low byte of each shift: 0xFF8000 gives red 0xFF, green 0x80 and blue 0.
    _label->setTextColor(eng::Color4B(uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), 255));
    _label->setAlignment(alignmentOf(fieldInt(FIELD_ALIGNMENT, 1)), eng::TextVAlignment::CENTER);
    _label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(_label);
    // Setting the unchanged size again runs the override below, which centres the new label.
    setContentSize(getContentSize());
    return true;
}

void UILabelBase::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_label) _label->setPosition(eng::Vec2(size.width / 2, size.height / 2));
}

void UILabelBase::setString(const std::string& text) {
    if (_label) _label->setString(text);
}

std::string UILabelBase::getString() const { return _label ? _label->getString() : std::string(); }

eng::Size UILabelBase::getTextSize() const { return _label ? _label->getTextSize() : eng::Size(); }

}  // namespace qz
