#pragma once

#include <string>

#include "engine/ui/EditBox.h"

namespace zub {

// The redeem-code field's delegate: it hears every edit and does nothing with it.
class EditBoxDelegateCustom1 : public eng::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;
    void editBoxEditingDidEndWithAction(eng::EditBox* box, EditBoxEndAction action) override;
};

}  // namespace zub
