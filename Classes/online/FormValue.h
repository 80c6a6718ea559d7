#pragma once

#include <string>

// A value put into a form body ("&appid=%s&uid=%s"): the characters a form decoder acts on
// ("&", "=", "+", "%", "#") and control bytes become "%XX"; every other byte stays, so JSON
// text keeps its quotes and brackets and no value can add a field.
class FormValue {
public:
    static std::string encode(const std::string& value);
};
