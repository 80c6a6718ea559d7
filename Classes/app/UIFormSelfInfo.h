#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/EditBoxDelegateCustom.h"
#include "online/FBInfors.h"
#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIBase;
class UICheckBox;
class UIEditBox;
}  // namespace qz

namespace zub {

// The player information form "infor": nickname ("tb1", editable while logged out), top level,
// player ID, version, avatar ("or4", tag 10) and flag ("or5"); the sound and music switches; log
// in ("bt6") and log out ("bt4", confirmed on "fb_tips1"). It follows the social login and the
// avatar picker through refresh events.
class UIFormSelfInfo : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "infor";
    static constexpr const char* LOGOUT_FORM = "fb_tips1";
    static constexpr const char* FLAG_FRAME = "flag/%s@2x.png";
    static constexpr const char* DEFAULT_COUNTRY = "WW";
    static constexpr const char* AVATAR_FRAME = "avatar/tx%d.png";
    static constexpr int DEFAULT_AVATAR = 8;
    static constexpr int AVATAR_TAG = 10;
    static constexpr float AVATAR_WIDTH = 80.0f;
    static constexpr int COUNTRY_CONFIG = 7;
    static constexpr int USER_ID_CONFIG = 11;
    static constexpr int USER_ID_WIDTH = 10;
    static constexpr const char* NUMBERED_NAME = "player";
    // A stored nickname is at most this many bytes.
    static constexpr size_t NICKNAME_BYTES = 32;
    // The unused item list: rows of ITEM_ROW cells, ITEM_COUNT in all.
    static constexpr int ITEM_COUNT = 8;
    static constexpr int ITEM_ROW = 4;

    enum class ItemType { None };
    struct ItemInfo {
        qz::UIBase* cell = nullptr;
        int first = 0;
        int second = -1;
    };

    ~UIFormSelfInfo() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void initBaseSelfInfo();
    void initButton();
    // Installs the builder of "tb4"; nothing calls it in the game.
    void initListView();
    void initUIItem() {}
    void initItem(int, ItemType, int) {}

    // The digits of "player" followed by digits that fit an int; empty for any other name.
    static std::string numberInNickname(const std::string& nickname);
    // A typed name made safe to store: control characters dropped, cut to NICKNAME_BYTES at a
    // character boundary. False for text that is not valid UTF-8.
    static bool cleanNickname(const std::string& typed, std::string& out);

    const std::vector<ItemInfo>& getItems() const { return _items; }
    int getCellHeight() const { return _cellHeight; }

private:
    void showFlag();
    void initNickname(const std::string& shownName);
    void showPlayerId();
    void placeAvatar(const FBInfors& identity);
    void bindSwitches();
    void bindLogin();
    void confirmLogout();
    void afterLogout();
    void onLoginSucceeded();
    void registerNicknameEvents();
    void showFormattedNickname();
    void attachDelegate();
    qz::UIBase* buildItemList(const qz::CustomControlCreateFuncParameters& parameters);

    int _cellHeight = 0;
    std::vector<ItemInfo> _items;
    std::unique_ptr<EditBoxDelegateCustom> _editDelegate;
    qz::UIEditBox* _nameBox = nullptr;
};

}  // namespace zub
