#pragma once

#include "online/StorageDataKit.h"
#include "zubCore/ui/UICustomBase.h"

namespace zub {

// "conflict": the cloud save is ahead of the local progress. "bt1" keeps the cloud save (it
// overwrites the profile), "bt2" keeps the local progress (it is uploaded over the cloud save).
class UIFormConflict : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "conflict";

    static void registerForm();
    // Opens "conflict" as a pop-up; null when what opens is not this form.
    static UIFormConflict* popUp();

    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void initLocalData();
    void initCloudData(const StorageDataKit& kit);
    void initButton(const StorageDataKit& kit);
    // Writes the kit into the profile; an ad removal bought on this device is kept.
    static void syncCloudToLocal(const StorageDataKit& kit);

private:
    void keepCloud(const StorageDataKit& kit);
    void keepLocal();
    void setLabel(const char* element, int value);
};

}  // namespace zub
