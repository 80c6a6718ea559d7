/*
 * Builds text objects owned by the release pool; intValue gives 0 when no number leads the text.
 */
#include "engine/base/RefString.h"

#include <cstdlib>

namespace eng {

RefString* RefString::create(const std::string& text) {
    auto* made = new RefString(text);
    made->autorelease();
    return made;
}

int RefString::intValue() const { return std::atoi(_text.c_str()); }

}  // namespace eng
