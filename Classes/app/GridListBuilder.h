#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace zub {

// A list built from its own element data (the builder stands in for the element's creator), filled
// with `count` cells made by name, `perRow` to a row template. Each cell made is handed to `onCell`.
class GridListBuilder {
public:
    struct Grid {
        std::string form;
        std::string row;
        std::string cellForm;
        std::string cell;
        int count = 0;
        int perRow = 1;
    };
    static qz::UIBase* build(const qz::CustomControlCreateFuncParameters& parameters, const Grid& grid,
                             const std::function<void(qz::UIBase*)>& onCell);
};

}  // namespace zub
