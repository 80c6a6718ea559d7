#include "zubCore/MessageBoxWithTextFiled.h"

namespace qz {

std::string MessageBoxWithTextFiled(const char* /*title*/, const char* /*message*/, const char* /*text*/) {
    return std::string();
}

}  // namespace qz
