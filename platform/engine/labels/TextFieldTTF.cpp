/*
 * Keeps the typed text apart from the text on screen and rebuilds what is shown whenever something
 * it depends on changes. The setters store a value and call refresh, which alone picks the string
 * and colour handed to the base label. Keyboard input arrives through insertText and
 * deleteBackward, where the delegate can refuse an edit before the typed text changes.
 */
#include "engine/labels/TextFieldTTF.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Utf8.h"

namespace eng {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size::ZERO, TextHAlignment::LEFT, fontName, fontSize);
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    bool ok = field->initWith(Kind::SYSTEM, "", fontName, fontSize, dimensions, alignment, TextVAlignment::TOP);
    if (ok) {
        field->_placeholder = placeholder;
        field->refresh();
    }
    return finishCreate(field, ok);
}

// An empty field that is attached with the cursor on shows "|" in the input colour instead of the
// placeholder. The calls are qualified with Label:: because this class's own setString and
// setTextColor call refresh, so unqualified calls would recurse without end.
void TextFieldTTF::refresh() {
    bool cursor = _cursorEnabled && isAttachedWithIME();
    bool showsPlaceholder = _input.empty() && !cursor;
    Label::setTextColor(showsPlaceholder ? _placeholderColor : _inputColor);
    Label::setString(showsPlaceholder ? _placeholder : _input + (cursor ? "|" : ""));
}

void TextFieldTTF::setString(const std::string& text) {
    _input = text;
    refresh();
}

// A negative count from Utf8::count falls back to the length in bytes.
long TextFieldTTF::getCharCount() const {
    long count = Utf8::count(_input);
    return count < 0 ? static_cast<long>(_input.size()) : count;
}

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    _placeholder = placeholder;
    refresh();
}

void TextFieldTTF::setColorSpaceHolder(const Color4B& color) {
    _placeholderColor = color;
    refresh();
}

void TextFieldTTF::setTextColor(const Color4B& color) {
    _inputColor = color;
    refresh();
}

void TextFieldTTF::setCursorEnabled(bool enabled) {
    _cursorEnabled = enabled;
    refresh();
}

bool TextFieldTTF::canAttachWithIME() { return !_delegate || !_delegate->onTextFieldAttachWithIME(this); }

bool TextFieldTTF::canDetachWithIME() { return !_delegate || !_delegate->onTextFieldDetachWithIME(this); }

// Only the part before the first newline is typed: "ab\ncd" adds "ab", then the newline detaches
// the field and "cd" is dropped. The delegate is asked about the text and the newline separately,
// so refusing the text still lets the newline detach.
void TextFieldTTF::insertText(const std::string& text) {
    size_t newline = text.find('\n');
    std::string typed = text.substr(0, newline);
    if (!typed.empty() && !(_delegate && _delegate->onTextFieldInsertText(this, typed.c_str(), typed.size()))) {
        _input += typed;
        refresh();
    }
    if (newline == std::string::npos) return;
    if (_delegate && _delegate->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    // The length is in bytes, so a multi-byte character is removed whole and the delegate sees all
    // its bytes.
    size_t length = Utf8::lastCharLength(_input);
    if (length == 0) return;
    std::string removed = _input.substr(_input.size() - length);
    if (_delegate && _delegate->onTextFieldDeleteBackward(this, removed.c_str(), removed.size())) return;
    _input.erase(_input.size() - length);
    refresh();
}

}  // namespace eng
