#pragma once

#include <string>

namespace zub {

// The logged-in social user as the Java side's "me" describes it.
struct FBInfors {
    std::string id;
    std::string name;
    std::string picture;
};

}  // namespace zub
