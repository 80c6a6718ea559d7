#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {

// Text as a reference-counted object, for containers of references.
class RefString : public Ref {
public:
    // Held by the release pool.
    static RefString* create(const std::string& text);

    const std::string& getString() const { return _text; }
    const char* getCString() const { return _text.c_str(); }
    size_t length() const { return _text.size(); }
    int intValue() const;
    bool isEqual(const RefString* other) const { return other && other->_text == _text; }

private:
    explicit RefString(std::string text) : _text(std::move(text)) {}
    std::string _text;
};

}  // namespace eng
