/*
 * Turns taps and input method events into edits of one string, mirrored in a label. A tap attaches
 * the input method; insertText and deleteBackward then go through changeText, which stores,
 * redraws and reports. Detaching ends the edit, and _returned tells didDetachWithIME whether a
 * newline in insertText caused it.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Utf8.h"
#include "engine/events/Touch.h"
#include "engine/labels/Label.h"

namespace eng {

EditBox* EditBox::create(const Size& size) {
    auto* box = new EditBox();
    bool ok = box->init();
    if (ok) box->setContentSize(size);
    return finishCreate(box, ok);
}

bool EditBox::init() {
    if (!Widget::init()) return false;
    _label = Label::createWithSystemFont("", "", 32.0f);
    if (!_label) return false;
    _label->setAnchorPoint(Vec2::ZERO);
    addChild(_label);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    refresh();
    return true;
}

// Uses the label, so init must have succeeded before any setter that calls this.
void EditBox::refresh() {
    bool empty = _text.empty();
    _label->setTextColor(empty ? _placeholderColor : _fontColor);
    _label->setString(empty ? _placeholder : _text);
}

// Unlike changeText, this does not notify the delegate.
void EditBox::setText(const std::string& text) {
    _text = text;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& placeholder) {
    _placeholder = placeholder;
    refresh();
}

void EditBox::setFontSize(float size) { _label->setSystemFontSize(size); }

void EditBox::setFontColor(const Color4B& color) {
    _fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFontColor(const Color4B& color) {
    _placeholderColor = color;
    refresh();
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Taken before the base handler runs, as that may change the highlight.
    bool inside = isHighlighted() && hitTest(touch->getLocation());
    Widget::onTouchEnded(touch, event);
    if (inside) openKeyboard();
}

void EditBox::didAttachWithIME() {
    _returned = false;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    // Copied and cleared before the delegate is called, so a delegate that reopens editing starts
    // with a fresh flag.
    bool returned = _returned;
    _returned = false;
    if (!_delegate) return;
    using Action = EditBoxDelegate::EditBoxEndAction;
    _delegate->editBoxEditingDidEndWithAction(this, returned ? Action::RETURN : Action::UNKNOWN);
    _delegate->editBoxEditingDidEnd(this);
    if (returned) _delegate->editBoxReturn(this);
}

void EditBox::changeText(const std::string& text) {
    _text = text;
    refresh();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::insertText(const std::string& text) {
    size_t newline = text.find('\n');
    // With "ab" held and a limit of 3, typing "cde", a newline and "f" makes "abcde", cut to
    // "abc"; the "f" is dropped and editing ends. Without a newline, substr takes the whole input.
    std::string typed = _text + text.substr(0, newline);
    if (_maxLength > 0) {
        std::vector<std::string> chars;
        if (Utf8::split(typed, chars) && chars.size() > static_cast<size_t>(_maxLength)) {
            typed.clear();
            for (int i = 0; i < _maxLength; ++i) typed += chars[i];
        }
    }
    if (typed != _text) changeText(typed);
    if (newline == std::string::npos) return;
    // Set before detaching, because didDetachWithIME reads it.
    _returned = true;
    detachWithIME();
}

void EditBox::deleteBackward() {
    // Counted in bytes, so a three-byte character goes whole; 0 leaves the text alone.
    size_t length = Utf8::lastCharLength(_text);
    if (length > 0) changeText(_text.substr(0, _text.size() - length));
}

}  // namespace eng
