#pragma once

#include <string>

#include "engine/events/IMEDelegate.h"
#include "engine/labels/Label.h"

namespace eng {

class TextFieldTTF;

// Each answer of true refuses what is asked: to attach, to detach, to insert, to delete.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF*) { return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF*) { return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF*, const char*, size_t) { return false; }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t) { return false; }
};

// A system-font label that takes typed text. It shows the placeholder, in its own colour, while
// the text is empty, and a "|" after the text while attached with the cursor on. getString
// answers the typed text; the label's own text is what is shown. Return detaches it.
class TextFieldTTF : public Label, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);

    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return _delegate; }

    void setString(const std::string& text) override;
    const std::string& getString() const { return _input; }
    long getCharCount() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setColorSpaceHolder(const Color4B& color);
    const Color4B& getColorSpaceHolder() const { return _placeholderColor; }
    void setTextColor(const Color4B& color);
    void setCursorEnabled(bool enabled);
    bool isCursorEnabled() const { return _cursorEnabled; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void didAttachWithIME() override { refresh(); }
    void didDetachWithIME() override { refresh(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;

private:
    TextFieldTTF() = default;
    void refresh();

    TextFieldDelegate* _delegate = nullptr;
    std::string _input;
    std::string _placeholder;
    Color4B _placeholderColor{127, 127, 127, 255};
    Color4B _inputColor{255, 255, 255, 255};
    bool _cursorEnabled = false;
};

}  // namespace eng
