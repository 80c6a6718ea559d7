#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/events/InputInjector.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/ADsLogic.h"
#include "online/DcUtil.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelEndForms.h"
#include "tests/screens/HudStage.h"
#include "tests/zubCore/TestFiles.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/animation/Spine.h"

namespace m3test {

// The bundled forms around a level on a fresh scene, a probe main form that records refresh
// events, the scripted Java side with the ads logic installed and an offline player.
class LevelFormStage : public HudStage {
protected:
    static constexpr int TEACHING = 5;

    void SetUp() override {
        HudStage::SetUp();
        qz::QuarvActionCreater::init();
        zub::registerLevelEndForms();
        zub::ScrollMap::_forTeachingLevelCount = TEACHING;
        zub::RuntimeConfigManager::clearRequests();
        ADsLogic::init();
        jvm::JavaSide::get()->clearCalls();
        // Cases in a loop run SetUp again: what it does not start afresh is reset here.
        GameData::resetInstance();
        DcUtil::levelInfo = LevelInfo();
        UserManager::getInstance()->getUserExtendRef()->isRemoveAd = false;
        raised.clear();
        levelScreen = nullptr;
        GameData::getInstance()->levelId = 12;
        setTopLevel(12);
        UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(false);
    }

    static void setTopLevel(int level) { UserManager::getInstance()->getUserRef()->setTopLevelId(level); }
    static qz::UIManager* ui() { return qz::UIManager::getInstance(); }
    static qz::UIBase* element(qz::UIBase* form, const std::string& name) {
        return form->findChildByName(form->getUIFormName(), name);
    }
    // A tap through the engine's input on the centre of the element.
    static void tap(qz::UIBase* form, const std::string& name) {
        qz::UIBase* target = element(form, name);
        ASSERT_NE(target, nullptr) << name;
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
        frames(1);
    }
    // The level screen as the forms see it: a main form of that name that records the events.
    void openLevelScreen() {
        levelScreen = ui()->runWithFormByName("battleui", 3);
        ASSERT_NE(levelScreen, nullptr);
    }
    void listen(const std::vector<std::string>& events) {
        qz::UIBase* owner = levelScreen ? levelScreen : ui()->runWithFormByName("sample", 4);
        for (const std::string& event : events)
            ui()->registerUIRefreshFunctionWithName(event, owner, [this, event] { raised.push_back(event); });
    }
    static std::vector<std::string> javaCalls(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& call : jvm::JavaSide::get()->calls())
            if (call.name == name) out.push_back(call.text());
        return out;
    }
    static std::vector<std::pair<int, bool>> sceneRequests() {
        std::vector<std::pair<int, bool>> out;
        for (const auto& request : zub::RuntimeConfigManager::requests()) out.emplace_back(request.state, request.withLoading);
        return out;
    }
    static bool isOpen(const char* form) { return ui()->isPopUpFormExit(form); }
    // Skins 0 .. count - 1 in list order, those from `locked` on not owned; `chosen` in use.
    static void giveSkins(int count, int chosen, int locked = 1000) {
        ChangeSkinManager* skins = ChangeSkinManager::getInstance();
        skins->skinSystemUnlocked = true;
        skins->skinBook.clear();
        skins->listBook.clear();
        skins->ownedList.clear();
        skins->lockedList.clear();
        skins->standbyTouch.clear();
        for (int i = 0; i < count; ++i) {
            SkinType skin;
            skin.skinIndex = i;
            skin.listIndex = i;
            skin.skinName = "skin_" + std::to_string(i + 1);
            skin.textD = "unlocks at " + std::to_string(10 * i);
            skins->skinBook[i] = skin;
            skins->listBook[i] = skin;
            skins->getSkinState(i).owned = i < locked;
            (i < locked ? skins->ownedList : skins->lockedList).push_back(i);
        }
        skins->chosenSkin = chosen;
    }
    // A skeleton's clip on track 0 and the ones queued after it; empty without a skeleton.
    static std::vector<std::string> clipsOf(qz::Spine* spine) {
        std::vector<std::string> out;
        if (!spine) return out;
        for (skel::TrackEntry* entry = spine->getCurrent(0); entry; entry = entry->next)
            out.push_back(entry->animation->getName());
        return out;
    }
    // The skeleton (title, tap hint) the form put into the holder, or null.
    static qz::Spine* skeletonIn(qz::UIBase* form, const std::string& holder) {
        qz::UIBase* box = element(form, holder);
        if (!box) return nullptr;
        for (eng::Node* child : box->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child)) return spine;
        return nullptr;
    }
    // Damaged copies of the forms' clips in front of the assets: the boxes get no player. The
    // search paths come back at TearDown.
    void damageClips() {
        const std::string dir = fwtest::makeTempDir();
        for (const char* clip : {"win_stars", "gift_box"})
            fwtest::writeFile(dir + "ANIMATION/" + clip + ".actor", fwtest::Bytes{'Q', 'Z', 'A', 'C', 0, 9});
        _searchPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->addSearchPath(dir, true);
    }
    void TearDown() override {
        if (!_searchPaths.empty()) eng::FileUtils::getInstance()->setSearchPaths(_searchPaths);
        HudStage::TearDown();
    }
    static std::string skinOf(qz::Spine* spine) {
        const skel::Skin* skin = spine ? spine->getSkeletonAnimation()->getSkeleton()->getSkin() : nullptr;
        return skin ? skin->getName() : std::string();
    }

    qz::UIBase* levelScreen = nullptr;
    std::vector<std::string> raised;

private:
    std::vector<std::string> _searchPaths;
};

}  // namespace m3test
