/*
 * Fills the player's profile form with flag, nickname, top level, id and avatar, and wires its
 * sound switches and its login and logout buttons. After initWith the form changes mainly through
 * named refresh events: the login and logout paths switch the controls over themselves, then fire
 * events on which avatar and name are drawn again. The box shows a formatted copy of the stored
 * nickname or of the social name, and the full stored name during editing. A default nickname is
 * stored before name and id are shown, since both may read it.
 */
#include "app/UIFormSelfInfo.h"

#include <algorithm>
#include <cstdio>

#include "app/CommonTools.h"
#include "app/EditBoxDelegateCustom.h"
#include "app/Tools.h"
#include "app/GridListBuilder.h"
#include "engine/ui/Layout.h"
#include "engine/base/Utf8.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "online/FBLogic.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UIEditBox.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
UserManager* user() { return UserManager::getInstance(); }
const std::string& storedNickname() { return user()->getUserExtendRef()->nickName; }
// For display only; the names handed to setNickName do not pass through here.
std::string formatted(const std::string& name) { return CommonTools::formatNickname(name, CommonTools::NICKNAME_WIDTH); }

void setShown(qz::UIBase* control, bool on) {
    if (!control) return;
    control->setVisible(on);
    control->setEnableUserTouch(on);
}

// The box's own widget takes the taps that open editing, so both switch.
void setBoxTouch(qz::UIEditBox* box, bool on) {
    if (!box) return;
    box->setEnableUserTouch(on);
    if (box->getEditBox()) box->getEditBox()->setTouchEnabled(on);
}

void setLabel(qz::UIBase* form, const char* name, const std::string& text) {
    if (auto* label = form->findChildByName<qz::UILabelBase>(UIFormSelfInfo::FORM_NAME, name)) label->setString(text);
}

// The flag tells whether the SDK's answer could be read; callers take the name from the result
// only when it is true.
FBInfors socialIdentity(bool& parsed) {
    FBInfors identity;
    parsed = FBLogic::parseUserInfo(QuarvSDK::me(), identity);
    return identity;
}

// Null when the cache has no such frame, so callers test the result before adding it.
eng::Sprite* frameSprite(const std::string& name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? eng::Sprite::createWithSpriteFrame(frame) : nullptr;
}

void fire(const char* event) { ui()->callUIRefreshFunctionsWithName(event, true); }

// A negative tag adds the picture without one, as for the flag. The avatar gets a tag because it
// has to be found and replaced later.
void addCentred(eng::Node* holder, eng::Node* picture, int z, int tag) {
    const eng::Size size = holder->getContentSize();
    picture->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    if (tag < 0) holder->addChild(picture, z);
    else holder->addChild(picture, z, tag);
}

}  // namespace

// The form owns the delegate and the engine's edit box merely borrows it, so it is detached before
// _editDelegate is destroyed. The comparison leaves alone a delegate that someone else has set.
UIFormSelfInfo::~UIFormSelfInfo() {
    // The box may outlive the form's last word to it only as a child being torn down.
    if (_nameBox && _nameBox->getEditBox() && _nameBox->getEditBox()->getDelegate() == _editDelegate.get())
        _nameBox->getEditBox()->setDelegate(nullptr);
}

bool UIFormSelfInfo::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    onFormReady();  // placed now, so the pictures centre in their holders
    initBaseSelfInfo();
    initButton();
    setLabel(this, "tb6", GameData::getInstance()->version);
    return true;
}

// ---- profile ----

void UIFormSelfInfo::initBaseSelfInfo() {
    showFlag();
    bool parsed = false;
    const FBInfors identity = socialIdentity(parsed);
    // Empty when parsing fails, so the one test below covers both a missing identity and a missing
    // name.
    const std::string socialName = parsed ? formatted(identity.name) : std::string();
    // Has to come before initNickname, which may show the stored name, and showPlayerId, which may
    // take the id from it.
    if (storedNickname().empty()) user()->setNickName(CommonTools::defaultNickname());
    const bool loggedIn = QuarvSDK::isLogin();
    initNickname(!socialName.empty() && loggedIn ? socialName : storedNickname());
    if (auto* level = findChildByName<qz::UILabelBase>(FORM_NAME, "tb2"))
        level->setString(user()->getUserRef()->getTopLevelId());
    showPlayerId();
    // A player without a chosen picture gets the default stored in the record, because placeAvatar
    // reads the frame name from there.
    if (user()->getUserExtendRef()->iconName.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, AVATAR_FRAME, DEFAULT_AVATAR);
        user()->setIconPath(name);
    }
    placeAvatar(identity);
    ui()->registerUIRefreshFunctionWithName("Refresh_SelfIcon_Change", this, [this, identity] {
        // The old picture has to go first, or the new one would be laid over it.
        if (qz::UIBase* holder = findChildByName(FORM_NAME, "or4")) holder->removeChildByTag(AVATAR_TAG, true);
        placeAvatar(identity);
    });
}

void UIFormSelfInfo::showFlag() {
    std::string country = QuarvSDK::getConfig(COUNTRY_CONFIG);
    // The frame name is built from the country, so an empty setting is replaced before formatting.
    if (country.empty()) country = DEFAULT_COUNTRY;
    char name[64];
    std::snprintf(name, sizeof name, FLAG_FRAME, country.c_str());
    qz::UIBase* holder = findChildByName(FORM_NAME, "or5");
    eng::Sprite* flag = holder ? frameSprite(name) : nullptr;
    if (flag) addCentred(holder, flag, 0, -1);
}

void UIFormSelfInfo::initNickname(const std::string& shownName) {
    _nameBox = findChildByName<qz::UIEditBox>(FORM_NAME, "tb1");
    // Without the box the nickname events are not registered either, which is why their handlers
    // use _nameBox unchecked.
    if (!_nameBox) return;
    _nameBox->setCascadeOpacityEnabled(true);
    _nameBox->setText(formatted(shownName));
    attachDelegate();
    // While logged in the name cannot be edited here, so the box stops taking taps and the hint
    // "or6" goes.
    if (QuarvSDK::isLogin()) {
        setBoxTouch(_nameBox, false);
        if (qz::UIBase* hint = findChildByName(FORM_NAME, "or6")) hint->setVisible(false);
    }
    registerNicknameEvents();
}

void UIFormSelfInfo::attachDelegate() {
    // Made once and kept, so this can be called again to put the same delegate back, as the login
    // event does.
    if (!_editDelegate) _editDelegate = std::make_unique<EditBoxDelegateCustom>();
    if (_nameBox && _nameBox->getEditBox()) _nameBox->getEditBox()->setDelegate(_editDelegate.get());
}

void UIFormSelfInfo::showFormattedNickname() {
    if (_nameBox) _nameBox->setText(formatted(storedNickname()));
}

void UIFormSelfInfo::registerNicknameEvents() {
    ui()->registerUIRefreshFunctionWithName("Refresh_LoginFBSuccess_infor_nickName", this, [this] {
        bool parsed = false;
        const FBInfors identity = socialIdentity(parsed);
        _nameBox->setText(formatted(parsed ? identity.name : storedNickname()));
        attachDelegate();
        // The name is refreshed in any case, but the box is locked only when the SDK reports a
        // login.
        if (!QuarvSDK::isLogin()) return;
        setBoxTouch(_nameBox, false);
        if (qz::UIBase* hint = findChildByName(FORM_NAME, "or6")) hint->setVisible(false);
    });
    ui()->registerUIRefreshFunctionWithName("Refresh_LogoutFB_infor_nickName", this, [this] {
        if (!QuarvSDK::isLogin()) {
            setBoxTouch(_nameBox, true);
            if (qz::UIBase* hint = findChildByName(FORM_NAME, "or6")) hint->setVisible(true);
        }
        // The box may still hold the social name, so it goes back to the stored one.
        showFormattedNickname();
    });
    // Editing starts from the full stored name. Starting from the formatted text would save that
    // text as the nickname even if the player changed nothing.
    ui()->registerUIRefreshFunctionWithName(EditBoxDelegateCustom::BEGIN_EVENT, this,
                                            [this] { _nameBox->setText(storedNickname()); });
    ui()->registerUIRefreshFunctionWithName(EditBoxDelegateCustom::RETURN_EVENT, this, [this] {
        std::string name;
        // Three inputs leave the stored name alone: an empty box, text that cannot be split as
        // UTF-8, and text of control characters only, which cleans to nothing. The box is then set
        // back to the stored name.
        if (!_nameBox->getText().empty() && cleanNickname(_nameBox->getText(), name) && !name.empty())
            user()->setNickName(name);
        showFormattedNickname();
    });
}

// The SDK's user id, else the stored number, else the number a default nickname carries.
void UIFormSelfInfo::showPlayerId() {
    auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, "tb3");
    std::string id = QuarvSDK::getConfig(USER_ID_CONFIG);
    if (!id.empty()) {
        // Only the SDK's id is shortened; the numbers of the other two branches are shown whole.
        id = Tools::simplifyString(id, USER_ID_WIDTH);
    } else if (user()->getUserExtendRef()->userUUID != 0) {
        id = std::to_string(user()->getUserExtendRef()->userUUID);
    } else {
        id = numberInNickname(storedNickname());
        int number = 0;
        // Stored so that later openings find it in the branch above, even after the player has
        // changed the nickname. If the name carries no number nothing is stored, and the label
        // reads "ID: " with nothing after it.
        if (Tools::wholeNumber(id, number)) user()->setUserUUID(number);
    }
    if (label) label->setString("ID: " + id);
}

std::string UIFormSelfInfo::numberInNickname(const std::string& nickname) {
    const std::string prefix = NUMBERED_NAME;
    // A name equal to the prefix carries no number, hence "<=" and not "<". With "4821" after the
    // prefix the result is "4821".
    if (nickname.size() <= prefix.size() || nickname.compare(0, prefix.size(), prefix) != 0) return std::string();
    const std::string digits = nickname.substr(prefix.size());
    int number = 0;
    return Tools::wholeNumber(digits, number) ? digits : std::string();
}

// Returns false, with out untouched, when the text cannot be split into UTF-8 characters. A true
// result can still be an empty name, so the caller has to test for that.
bool UIFormSelfInfo::cleanNickname(const std::string& typed, std::string& out) {
    std::vector<std::string> characters;
    if (!eng::Utf8::split(typed, characters)) return false;
    std::string kept;
    for (const std::string& character : characters) {
        const unsigned char first = static_cast<unsigned char>(character[0]);
        // Drops the control characters 0x00 to 0x1F and 0x7F. The size test limits this to
        // single-byte characters.
        if (character.size() == 1 && (first < 0x20 || first == 0x7F)) continue;
        // The limit counts bytes but cuts between characters: with one byte left, a two-byte
        // character ends the name instead of being split. Stopping here, not skipping, keeps a
        // shorter character further on from slipping in.
        if (kept.size() + character.size() > NICKNAME_BYTES) break;
        kept += character;
    }
    out = kept;
    return true;
}

// The cached social picture for a logged-in player, 80 wide; else the chosen frame as it is.
void UIFormSelfInfo::placeAvatar(const FBInfors& identity) {
    qz::UIBase* holder = findChildByName(FORM_NAME, "or4");
    if (!holder) return;
    const std::string file = FBLogic::getFBImagePath(identity.id);
    eng::Sprite* picture = file.empty() ? nullptr : eng::Sprite::create(file);
    // The width test also guards the division below, and a cached picture is not used once the
    // player is logged out.
    if (picture && picture->getContentSize().width > 0 && QuarvSDK::isLogin()) {
        addCentred(holder, picture, 1, AVATAR_TAG);
        // One factor for both axes keeps the proportions: a picture 200 wide gets 80 / 200 = 0.4.
        picture->setScale(AVATAR_WIDTH / picture->getContentSize().width);
        return;
    }
    if (eng::Sprite* avatar = frameSprite(user()->getUserExtendRef()->iconName))
        addCentred(holder, avatar, 1, AVATAR_TAG);
}

// ---- buttons ----

void UIFormSelfInfo::initButton() {
    bindSwitches();
    if (auto* close = findChildByName<qz::UIButton>(FORM_NAME, "bt3"))
        close->setTouchEndCallback([this](qz::UIBase*) { runOutAction(); });
    bindLogin();
    // The avatar takes taps only while logged out; onLoginSucceeded and afterLogout keep to the
    // same rule when the state changes.
    if (QuarvSDK::isLogin())
        if (qz::UIBase* avatar = findChildByName(FORM_NAME, "or4")) avatar->setEnableUserTouch(false);
}

// The states are set before the handlers, so opening the form changes no switch.
void UIFormSelfInfo::bindSwitches() {
    qz::SoundManager* sounds = qz::SoundManager::getInstance();
    if (auto* box = findChildByName<qz::UICheckBox>(FORM_NAME, "bt1")) {
        // A tick means off, hence the negation here and in the handler; the music box below works
        // the same way.
        box->setChecked(!sounds->isSoundCanPlay());
        box->changeDelegate += [](qz::UICheckBox* changed) {
            qz::SoundManager::getInstance()->setSoundCanPlay(!changed->isChecked());
            user()->save(SaveState::Extend);
        };
    }
    if (auto* box = findChildByName<qz::UICheckBox>(FORM_NAME, "bt2")) {
        box->setChecked(!sounds->isMusicCanPlay());
        box->changeDelegate += [](qz::UICheckBox* changed) {
            qz::SoundManager::getInstance()->setMusicCanPlay(!changed->isChecked());
            user()->save(SaveState::Extend);
        };
    }
}

void UIFormSelfInfo::bindLogin() {
    auto* login = findChildByName<qz::UIButton>(FORM_NAME, "bt6");
    auto* logout = findChildByName<qz::UIButton>(FORM_NAME, "bt4");
    // Both buttons are needed: with either one missing, no login event, button handler or exit
    // callback is set.
    if (!login || !logout) return;
    const bool loggedIn = QuarvSDK::isLogin();
    setShown(findChildByName(FORM_NAME, "bt7"), !loggedIn);
    ui()->registerUIRefreshFunctionWithName("Refresh_LoginFBSuccess_infor", this, [this] { onLoginSucceeded(); });
    setShown(login, !loggedIn);
    login->setTouchEndCallback([](qz::UIBase*) { CommonTools::login(); });
    setShown(logout, loggedIn);
    logout->setTouchEndCallback([this](qz::UIBase*) { confirmLogout(); });
    // Clears the flag when the form goes, and calls the setter only if it was set. Nothing of the
    // form is captured, so its teardown does not matter here.
    setOnExitCallback([] {
        if (user()->getUserExtendRef()->isPresentCoinNext_FB) user()->setIsPresentCoinNext_FB(false);
    });
}

// Brings the buttons and touches to the logged-in state without rebuilding the form. The name and
// its hint are left to the separate nickname event.
void UIFormSelfInfo::onLoginSucceeded() {
    setShown(findChildByName(FORM_NAME, "bt6"), false);
    setShown(findChildByName(FORM_NAME, "bt4"), true);
    if (qz::UIBase* avatar = findChildByName(FORM_NAME, "or4")) avatar->setEnableUserTouch(false);
    if (_nameBox) {
        setBoxTouch(_nameBox, false);
        setShown(findChildByName(FORM_NAME, "bt7"), false);
    }
    // Fired after the controls have been switched; the handler set in initBaseSelfInfo answers the
    // first one by placing the avatar again.
    fire("Refresh_SelfIcon_Change");
    fire("Refresh_SelfIcon_Change_Map");
}

void UIFormSelfInfo::confirmLogout() {
    qz::UIBase* tip = ui()->popUpFormByName(LOGOUT_FORM, false);
    if (!tip) return;
    if (auto* confirm = tip->findChildByName<qz::UIButton>(LOGOUT_FORM, "bt2")) {
        // The confirmation is a pop-up of its own and may outlive this form. The watcher tells the
        // handler whether the form still exists: the logout is carried out either way, and only
        // the update of this form is skipped.
        std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
        confirm->setTouchEndCallback([this, tip, alive](qz::UIBase* tapped) {
            // Stops a second tap from logging out twice while the pop-up leaves.
            tapped->setEnableUserTouch(false);
            tip->runOutAction();
            QuarvSDK::logout();
            if (!alive.expired()) afterLogout();
        });
    }
    // Touches just the pop-up it sits in, so it needs no watcher.
    if (auto* cancel = tip->findChildByName<qz::UIButton>(LOGOUT_FORM, "bt1"))
        cancel->setTouchEndCallback([tip](qz::UIBase* tapped) {
            tapped->setEnableUserTouch(false);
            tip->runOutAction();
        });
}

// The reverse of onLoginSucceeded, control by control. It unlocks the name box whatever the SDK
// reports, whereas the logout event's handler does so only once the SDK says the player is logged
// out.
void UIFormSelfInfo::afterLogout() {
    setShown(findChildByName(FORM_NAME, "bt6"), true);
    setShown(findChildByName(FORM_NAME, "bt4"), false);
    if (qz::UIBase* avatar = findChildByName(FORM_NAME, "or4")) avatar->setEnableUserTouch(true);
    if (_nameBox) {
        setBoxTouch(_nameBox, true);
        setShown(findChildByName(FORM_NAME, "bt7"), true);
    }
    fire("Refresh_SelfIcon_Change");
    fire("Refresh_SelfIcon_Change_Map");
    // Brings back the hint "or6" and puts the stored nickname in place of the social one.
    fire("Refresh_LogoutFB_infor_nickName");
}

// ---- the unused item list ----

void UIFormSelfInfo::initListView() {
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    ui()->registerCustomControlCreateFunc(FORM_NAME, "tb4", [this, alive](const qz::CustomControlCreateFuncParameters& p) {
        return alive.expired() ? nullptr : buildItemList(p);
    });
}

qz::UIBase* UIFormSelfInfo::buildItemList(const qz::CustomControlCreateFuncParameters& parameters) {
    return GridListBuilder::build(parameters, {FORM_NAME, "tb5", "bag_list", "or3", ITEM_COUNT, ITEM_ROW},
                                  [this](qz::UIBase* cell) {
                                      _items.push_back({cell, 0, -1});
                                      _cellHeight = static_cast<int>(cell->getContentSize().height);
                                  });
}

}  // namespace zub
