#pragma once

#include <string>

#include "zubCore/ui/UIBase.h"

namespace eng {
class Node;
}

namespace zub {

// The level screen's controls built by name from its layouts: each body is laid out from its
// blocks as if it stood alone, then added to a holder at (0, 0), so its children keep their
// places relative to it wherever it is put.
class HudBody {
public:
    static constexpr const char* BATTLE_UI = "battleui";
    static constexpr const char* ITEM_LIST = "itemlist";

    // Null when the layout has no such element.
    static qz::UIBase* build(const std::string& form, const std::string& element);
    // build, then added to parent at (0, 0) (at z); null as build.
    static qz::UIBase* buildInto(eng::Node* parent, const std::string& form, const std::string& element, int z = 0);

    template <class T>
    static T* find(const qz::UIBase* body, const std::string& form, const std::string& element) {
        return body ? body->findChildByName<T>(form, element) : nullptr;
    }
};

}  // namespace zub
