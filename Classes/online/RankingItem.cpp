/*
 * Fills one reusable row of the ranking list. initNode builds the layout control on first use,
 * fetches the display row from the data server object, and then either hides the control while a
 * neighbouring page is requested or passes the row to fillOwn or fillOther. Those two write to
 * different elements of the same control through the static helpers, which look elements up by
 * name and do nothing when one is absent. Since a row object can be filled again for another
 * player, flags, avatars and the arrow refresh function from the earlier fill are replaced, hidden
 * or withdrawn.
 */
#include "online/RankingItem.h"

#include <cctype>

#include "engine/base/FinishCreate.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "online/AvatarDownload.h"
#include "online/DataServerManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

qz::UIBase* element(qz::UIBase* root, const std::string& form, const std::string& name) {
    return root ? root->findChildByName(form, name) : nullptr;
}

float widthOf(const eng::Node* node) { return node->getContentSize().width; }

// Scales both axes alike so that the drawn width becomes `width`: a sprite 200 wide with a target
// of 50 gets scale 0.25. A sprite of zero width is left alone, as the division would have no
// usable result.
void scaleToWidth(eng::Sprite* sprite, float width) {
    const float own = sprite->getContentSize().width;
    if (own > 0) sprite->setScale(width / own);
}

}  // namespace

RankingItem* RankingItem::create() {
    auto* item = new RankingItem();
    return eng::finishCreate(item, item->init());
}

bool RankingItem::init() { return eng::Node::init(); }

// Only the label that ends up visible receives the value; the hidden one keeps its old text. With
// useSecond true and value 1000, `first` hides and `second` shows "1000".
void RankingItem::switchLabels(qz::UIBase* root, const std::string& form, const std::string& first,
                               const std::string& second, bool useSecond, int value) {
    show(root, form, first, !useSecond);
    show(root, form, second, useSecond);
    setText(root, form, useSecond ? second : first, std::to_string(value));
}

// The cast gives null both for a missing element and for one that is not a label, so either case
// is skipped without notice.
void RankingItem::setText(qz::UIBase* root, const std::string& form, const std::string& name, const std::string& text) {
    if (auto* label = dynamic_cast<qz::UILabelBase*>(element(root, form, name))) label->setString(text);
}

void RankingItem::show(qz::UIBase* root, const std::string& form, const std::string& name, bool visible) {
    if (qz::UIBase* found = element(root, form, name)) found->setVisible(visible);
}

// Keeps one flag sprite per holder, found again by PICTURE_TAG, so a later call swaps its frame
// and adds no second sprite. A country code without a cached frame hides the old flag, which would
// otherwise show the previous player's country. `scale` counts only when the sprite is created.
// Avatars use the same tag, so a holder must serve for a flag or an avatar, not both.
void RankingItem::putFlag(qz::UIBase* holder, const std::string& countryCode, float scale) {
    if (!holder) return;
    eng::SpriteFrame* frame =
        eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("flag/" + countryCode + "@2x.png");
    auto* flag = dynamic_cast<eng::Sprite*>(holder->getChildByTag(PICTURE_TAG));
    if (flag) {
        flag->setVisible(frame != nullptr);
        if (frame) flag->setSpriteFrame(frame);
        return;
    }
    if (!frame) return;
    flag = eng::Sprite::createWithSpriteFrame(frame);
    flag->setScale(scale);
    holder->addChild(flag, 0, PICTURE_TAG);
}

// The player's own uid gives the icon name in the user record. Other uids choose a picture by
// their last digit, so the same uid gets the same one each time: a uid ending in 7 gives
// "avatar/tx7.png", while one ending in 0 or a non-digit, or an empty one, gives "avatar/tx1.png".
std::string RankingItem::avatarFrameName(const std::string& uid) {
    zub::DataServerManager* server = zub::DataServerManager::getInstance();
    if (!uid.empty() && uid == server->getFBId()) return UserManager::getInstance()->getUserExtendRef()->iconName;
    // The empty test must come first because back() needs a character, and the cast is needed
    // because isdigit is undefined for negative char values.
    int digit = uid.empty() || !std::isdigit(static_cast<unsigned char>(uid.back())) ? 1 : uid.back() - '0';
    if (digit == 0) digit = 1;
    return "avatar/tx" + std::to_string(digit) + ".png";
}

// The uid becomes part of a file path, so isPlainFileName has to accept it before the path is
// built. showFBHeadIcon takes the empty result as its cue to use a default avatar.
std::string RankingItem::avatarFile(const std::string& uid) {
    if (!AvatarDownload::isPlainFileName(uid)) return std::string();
    const std::string path = AvatarDownload::path(uid);
    return eng::FileUtils::getInstance()->isFileExist(path) ? path : std::string();
}

void RankingItem::changeTbState(const std::string& first, const std::string& second, bool useSecond, int value) {
    switchLabels(_control, CONTROL_FORM, first, second, useSecond, value);
}

void RankingItem::changeCountry(const std::string& name, const std::string& countryCode) {
    putFlag(element(_control, CONTROL_FORM, name), countryCode, 0.6f);
}

// The address parameter is unused: the picture comes from a file already on disk or from a default
// frame. In a holder 100 wide, a downloaded picture is scaled to 90 and added at order 1, a
// default avatar to 108 at order 0. Their separate tags let each be found and removed on its own.
void RankingItem::showFBHeadIcon(const std::string&, const std::string& uid, const std::string& name) {
    qz::UIBase* holder = element(_control, CONTROL_FORM, name);
    if (!holder) return;
    const std::string file = avatarFile(uid);
    eng::Node* picture = holder->getChildByTag(PICTURE_TAG);
    if (!file.empty()) {
        if (picture) picture->removeFromParent();
        if (eng::Sprite* sprite = eng::Sprite::create(file)) {
            scaleToWidth(sprite, widthOf(holder) - 10);
            holder->addChild(sprite, 1, PICTURE_TAG);
        }
        return;
    }
    // A pooled row shows other players in turn: an earlier row's picture goes.
    if (picture) picture->removeFromParent();
    if (eng::Node* old = holder->getChildByTag(DEFAULT_AVATAR_TAG)) old->removeFromParent();
    if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(avatarFrameName(uid))) {
        scaleToWidth(sprite, widthOf(holder) + 8);
        holder->addChild(sprite, 0, DEFAULT_AVATAR_TAG);
    }
}

void RankingItem::initNode(int index, zub::RankType type, bool loading, bool endReached,
                           std::function<void()> startLoading) {
    if (!_control) {
        setCascadeOpacityEnabled(true);
        _control = qz::UIManager::getInstance()->createUIControlByName(CONTROL_FORM, CONTROL, true);
        if (!_control) return;
        _control->onFormReady();  // placed and sized from its layout block
        const eng::Size size = _control->getContentSize();
        const eng::Vec2 anchor = _control->getAnchorPoint();
        // Offsets the control by its anchor so that its lower left corner lies on this node's
        // origin: size 200 by 80 with anchor 0.5, 0.5 gives position 100, 40.
        _control->setPosition(eng::Vec2(size.width * anchor.x, size.height * anchor.y));
        addChild(_control);
        setContentSize(size);
    }
    // Undoes the hiding done by an earlier call that found no row or started a page request.
    _control->setVisible(true);
    zub::DataServerManager* server = zub::DataServerManager::getInstance();
    const zub::RankingInfo* me = server->getRankInfo(type, 0);
    const zub::RankingInfo* row = server->getListRankInfo(type, index);
    const int n = server->getListRankSize(type);
    if (!row) {
        _control->setVisible(false);
        return;
    }
    const bool last = index == n - 1;
    // The last row asks for the following page and a first row whose rank is not 1 asks for the
    // preceding one. With n = 20, index 19 passes 20 and index 0 passes -1. A single row counts as
    // last, so it never asks backwards. `endReached` stops only the forward request, `loading`
    // stops both.
    if ((last && !loading && !endReached) || (!last && index == 0 && row->rank != 1 && !loading)) {
        server->pullRankDynamic(type, last ? index + 1 : -1);
        if (startLoading) startLoading();
        _control->setVisible(false);
        return;
    }
    // The player's own row is recognised by equal rank, not by uid; without an own entry the row
    // is filled as another player's.
    const bool own = me && row->rank == me->rank;
    show(_control, CONTROL_FORM, "or2", !own);
    show(_control, CONTROL_FORM, "or6", own);
    if (own) fillOwn(*row);
    else fillOther(*row);
}

void RankingItem::fillOwn(const zub::RankingInfo& row) {
    setText(_control, CONTROL_FORM, "tb5", zub::DataServerManager::formatNickname(row.nick, 8));
    // Four-digit ranks and three-digit scores switch to the second label: rank 999 goes to "tb6"
    // and 1000 to "tb9", score 99 to "tb7" and 100 to "tb8".
    changeTbState("tb6", "tb9", row.rank > 999, row.rank);
    changeTbState("tb7", "tb8", row.score > 99, row.score);
    changeCountry("or9", row.countryCode);
    showFBHeadIcon(row.picture, row.uid, "or7");
    // Both arrows stay hidden until the refresh function registered below runs and picks one; a
    // rank change of 0 picks "or11".
    show(_control, CONTROL_FORM, "or10", false);
    show(_control, CONTROL_FORM, "or11", false);
    // The lambda holds the control, not this row object. The same pointer is the key under which
    // fillOther withdraws the function.
    qz::UIBase* control = _control;
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName("RefreshRankUpOrDown", control, [control] {
        const bool up = zub::DataServerManager::getInstance()->getHowManyRankUP() >= 1;
        show(control, CONTROL_FORM, "or10", up);
        show(control, CONTROL_FORM, "or11", !up);
    });
}

void RankingItem::fillOther(const zub::RankingInfo& row) {
    // This pooled control may have shown the player's own row before.
    qz::UIManager::getInstance()->unRegisterUIRefreshFunctionWithName("RefreshRankUpOrDown", _control);
    setText(_control, CONTROL_FORM, "tb2", zub::DataServerManager::formatNickname(row.nick, 8));
    // Same limits as in fillOwn on this layout's own labels: rank 1200 with score 57 shows "tb10"
    // and "tb3".
    changeTbState("tb1", "tb10", row.rank > 999, row.rank);
    changeTbState("tb3", "tb4", row.score > 99, row.score);
    changeCountry("or4", row.countryCode);
    showFBHeadIcon(row.picture, row.uid, "or3");
}
