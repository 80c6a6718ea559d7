#pragma once

#include <string>

#include "engine/events/IMEDelegate.h"
#include "engine/ui/Widget.h"

namespace eng {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) = 0;
    virtual void editBoxEditingDidEndWithAction(EditBox*, EditBoxEndAction) {}
};

// A box of one line of text. A tap inside opens editing (the input method attaches); typing and
// deleting change the text, return ends editing. The delegate hears: began on opening; text
// changed after each change; on the end, ended with the action (RETURN, or UNKNOWN when the
// editing was closed otherwise), ended, and return after a return. Its label shows the text, or
// the placeholder while the text is empty; opacity cascades to it.
class EditBox : public Widget, public IMEDelegate {
public:
    static EditBox* create(const Size& size);

    bool init() override;
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setFontSize(float size);
    void setFontColor(const Color4B& color);
    void setPlaceholderFontColor(const Color4B& color);
    // 0 or less: no limit; counted in characters.
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    Label* getLabel() const { return _label; }

    void openKeyboard() { attachWithIME(); }
    void closeKeyboard() { detachWithIME(); }

    void onTouchEnded(Touch* touch, Event* event) override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;

private:
    EditBox() = default;
    void refresh();
    void changeText(const std::string& text);

    Label* _label = nullptr;
    std::string _text;
    std::string _placeholder;
    Color4B _fontColor{255, 255, 255, 255};
    Color4B _placeholderColor{127, 127, 127, 255};
    int _maxLength = 0;
    bool _returned = false;
    EditBoxDelegate* _delegate = nullptr;
};

}  // namespace eng
