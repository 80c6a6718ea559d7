#pragma once

#include <string>

// A value put into a form body ("&appid=%s&uid=%s"), encoded as the network helpers encode every
// form value (eng::network::Url::formValue): no value can add a field.
class FormValue {
public:
    static std::string encode(const std::string& value);
};
