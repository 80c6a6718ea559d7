#pragma once

#include "engine/ui/EditBox.h"

namespace zub {

// The nickname box's delegate: the start of editing and the return key become the deferred
// refresh events "Refresh_BeginToEdit" and "Refresh_ReturnToEdit"; it holds nothing.
class EditBoxDelegateCustom : public eng::EditBoxDelegate {
public:
    static constexpr const char* BEGIN_EVENT = "Refresh_BeginToEdit";
    static constexpr const char* RETURN_EVENT = "Refresh_ReturnToEdit";

    ~EditBoxDelegateCustom() override = default;
    void editBoxEditingDidBegin(eng::EditBox* box) override;
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox* box) override;
    void editBoxEditingDidEndWithAction(eng::EditBox* box, EditBoxEndAction action) override;
};

}  // namespace zub
