/*
 * Resolves a request to a teach record or a dialog index, then asks the player's profile whether
 * it was seen, and only then opens a form. Both dialog entry points end in openDialog, where an id
 * or map without a dialog is handled like one already seen. The callback is moved along that path
 * until it is run or handed to the form.
 */
#include "tutorial/GuideManager.h"

#include <map>
#include <utility>

#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "tutorial/UIFormDialog.h"
#include "tutorial/UIFormTeach.h"
#include "zubCore/UIManager.h"

namespace {

qz::UIManager* ui() { return qz::UIManager::getInstance(); }

// Null when the form did not open, so callers must test the result before they initialise it.
template <class T>
T* popUp(const char* name) {
    return ui()->popUpFormByName(name, false) ? ui()->getPopUpForm<T>(name) : nullptr;
}

}  // namespace

bool GuideManager::hasGuide(int) const {
    return false;
}

void GuideManager::doGuide(int teachId) {
    const auto* teach = zub::RunDataManager::getInstance()->find<zub::RDTeachData>();
    const zub::RDTeachData::Record* record = teach ? teach->getTeachData(teachId) : nullptr;
    if (!record) return;
    UserManager* user = UserManager::getInstance();
    if (user->isTeached(teachId)) return;
    if (auto* form = popUp<zub::UIFormTeach>(TEACH_FORM)) form->initWithTeachData(record);
    user->setTeachList(teachId);
}

int GuideManager::dialogOfId(int id) {
    static const std::map<int, int> dialogs = {{10, 1}, {50, 13}, {29, 7}};
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? -1 : found->second;
}

// Maps 0, 1 and 2 give dialogs 0, 6 and 12; map 3 or a negative index gives -1.
int GuideManager::dialogOfMap(int mapIndex) {
    return mapIndex >= 0 && mapIndex <= 2 ? mapIndex * 6 : -1;
}

bool GuideManager::doUnLockNormalDialog(int id, Done onDone) {
    return openDialog(dialogOfId(id), std::move(onDone));
}

bool GuideManager::doUnLockMapDialog(int mapIndex, Done onDone) {
    return openDialog(dialogOfMap(mapIndex), std::move(onDone));
}

bool GuideManager::openDialog(int index, Done onDone) {
    UserManager* user = UserManager::getInstance();
    // The negative index is tested first, so -1 never reaches the profile. The callback runs
    // before this call returns.
    if (index < 0 || user->isDialog(index)) {
        if (onDone) onDone();
        return false;
    }
    auto* form = popUp<zub::UIFormDialog>(DIALOG_FORM);
    // Leaving before setDialogList keeps the dialog unseen, so a later call can try again.
    if (!form) return false;
    user->setDialogList(index);
    form->initWithIndex(index, std::move(onDone));
    return true;
}
