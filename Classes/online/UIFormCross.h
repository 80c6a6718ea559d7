#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// The cross-promotion form "extension": the tapped unit's picture in "or4", and "bt1" hands the
// target back to the Java side.
class UIFormCross : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "extension";

    static void registerForm();
    // Opens "extension" as a pop-up; null when what opens is not this form.
    static UIFormCross* popUp();

    void initWithPathAndUrl(const std::string& picturePath, const std::string& target);
};

}  // namespace zub
