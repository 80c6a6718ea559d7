/*
 * Builds the form once, before its first enter action, then keeps the list in step with the rows
 * DataServerManager holds. A row that asks for more runs startLoading, which locks the list. The
 * "ReInitRankHeight" event then runs onReInitRankHeight, which recomputes the scroll limit,
 * refreshes the pooled rows, unlocks the list and jumps back to where the player was. That place
 * is _anchorRank, which fillItem overwrites with the rank of each row it fills. Work that has to
 * wait for a later turn goes through later().
 */
#include "online/UIFormRanking.h"

#include "engine/files/SettingsStore.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIListView.h"
#include "online/DataServerManager.h"
#include "online/RankingItem.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/cache/SkeletonAnimation.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

const char* const FOLLOW_UP_KEY = "rankFollowUp";

DataServerManager* server() { return DataServerManager::getInstance(); }

void post(const char* event) { qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true); }

// The downloaded avatar as a sprite scaled to `pictureWidth`, else the default frame scaled to
// `frameWidth`; null when neither exists.
eng::Sprite* avatarSprite(const std::string& uid, float pictureWidth, float frameWidth) {
    const std::string file = RankingItem::avatarFile(uid);
    eng::Sprite* sprite = file.empty() ? eng::Sprite::createWithSpriteFrameName(RankingItem::avatarFrameName(uid))
                                       : eng::Sprite::create(file);
    if (!sprite) return nullptr;
    const float width = sprite->getContentSize().width;
    // A picture 200 wide with pictureWidth 100 gets scale 0.5. A sprite of zero width keeps its
    // scale, since the division would have no finite result.
    if (width > 0) sprite->setScale((file.empty() ? frameWidth : pictureWidth) / width);
    return sprite;
}

}  // namespace

void UIFormRanking::registerForm() {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(FORM_NAME, qz::CreateSimpleT<UIFormRanking>::create);
}

UIFormRanking* UIFormRanking::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (!ui->popUpFormByName(FORM_NAME, false)) return nullptr;
    return ui->getPopUpForm<UIFormRanking>(FORM_NAME);
}

void UIFormRanking::beforeRunEnterAction() {
    UICustomBase::beforeRunEnterAction();
    // A second build would add another podium and another scroll listener, so the parts are made
    // once per form.
    if (_built) return;
    _built = true;
    initUI();
}

void UIFormRanking::later(std::function<void()> task) {
    std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
    // Tasks capture a bare this, so the watcher is tested when the task runs, not when it is
    // queued.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([alive, task] {
        if (!alive.expired()) task();
    });
}

void UIFormRanking::initUI() {
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName("ReInitRankHeight", this,
                                                                    [this] { onReInitRankHeight(); });
    scheduleOnce([this](float) { followUp(); }, 0.5f, FOLLOW_UP_KEY);
    initTopThree();
    initPlayerData();
    initRanking();
}

void UIFormRanking::followUp() {
    eng::SettingsStore* store = eng::SettingsStore::getInstance();
    qz::UIManager* ui = qz::UIManager::getInstance();
    // A missing key reads as true, so it counts as a first entry.
    if (store->getBoolForKey("FirstEnterRank", true)) {
        store->setBoolForKey("FirstEnterRank", false);
        ui->popUpFormByName("rank_01", false);
    }
    if (!server()->isNeedShowRankChangeForm()) return;
    // Cleared as soon as it is taken, so the same rank change is not announced again the next time
    // the form opens.
    server()->setNeedShowRankChangeForm(false);
    post("CloseRedPoint");
    ui->popUpFormByName("rank_tips", false);
    // Set before the event is posted, so a listener that asks isRankChangeMode() already gets
    // true.
    _rankChangeMode = true;
    post("RefreshRankUpOrDown");
    // Places gained (above 0) show or13, places lost (below 0) show or14, and 0 shows neither.
    const int up = server()->getHowManyRankUP();
    RankingItem::show(this, FORM_NAME, "or13", up > 0);
    RankingItem::show(this, FORM_NAME, "or14", up < 0);
}

void UIFormRanking::changeTbState(const std::string& first, const std::string& second, bool useSecond, int value) {
    RankingItem::switchLabels(this, FORM_NAME, first, second, useSecond, value);
}

void UIFormRanking::setLabel(const std::string& element, const std::string& text) {
    RankingItem::setText(this, FORM_NAME, element, text);
}

void UIFormRanking::initTopThree() {
    qz::SkeletonAnimation* podium = nullptr;
    if (qz::UIBase* holder = findChildByName(FORM_NAME, "or4")) {
        podium = qz::SkeletonAnimation::createWithFile("rank_top");
        if (podium) {
            holder->addChild(podium);
            // "show" plays once; "stand" is queued behind it and loops.
            podium->setAnimation(0, "show", false);
            podium->addAnimation(0, "stand", true, 0.0f);
        }
    }
    const int n = server()->getRankSize(0);
    // A size of 5 fills two places and a size of 3 fills one. Other sizes try all three, and a
    // place without a row is skipped.
    const int shown = n == 5 ? 2 : n == 3 ? 1 : 3;
    for (int i = 1; i <= shown; ++i) {
        const RankingInfo* row = server()->getRankInfo(0, i);
        if (!row) continue;
        // Place 1 writes tb3 and tb9, place 3 writes tb5 and tb11. This comes before the podium
        // check, so the texts appear even if the skeleton failed to load.
        setLabel("tb" + std::to_string(i + 2), std::to_string(row->score));
        setLabel("tb" + std::to_string(i + 8), DataServerManager::formatNickname(row->nick, 8));
        if (!podium) continue;
        eng::Node* slot = podium->getSlotNode("touxiang_" + std::to_string(i));
        eng::Sprite* avatar = slot ? avatarSprite(row->uid, i == 1 ? 100.0f : 80.0f, i == 1 ? 140.0f : 120.0f) : nullptr;
        if (avatar) slot->addChild(avatar, 0, RankingItem::PICTURE_TAG);
    }
}

void UIFormRanking::initPlayerData() {
    const RankingInfo self = server()->getSelfRankInfo();
    if (self.rank < 1) {
        RankingItem::show(this, FORM_NAME, "tb14", false);
        RankingItem::show(this, FORM_NAME, "tb6", true);
        setLabel("tb6", "--");
    } else {
        // The second label takes over at rank 1000, and for the score below at 100.
        changeTbState("tb6", "tb14", self.rank > 999, self.rank);
    }
    setLabel("tb7", DataServerManager::formatNickname(self.nick, 8));
    changeTbState("tb8", "tb12", self.score > 99, self.score);
    RankingItem::putFlag(findChildByName(FORM_NAME, "or12"), self.countryCode, 1.0f);
    qz::UIBase* holder = findChildByName(FORM_NAME, "or10");
    // The tag marks an avatar that is already there, so a repeated call does not stack a second
    // one.
    if (!holder || holder->getChildByTag(RankingItem::PICTURE_TAG)) return;
    const float width = holder->getContentSize().width;
    if (eng::Sprite* avatar = avatarSprite(self.uid, width - 12, width + 10))
        holder->addChild(avatar, 1, RankingItem::PICTURE_TAG);
}

void UIFormRanking::initRanking() {
    _anchorRank = server()->getSelfRankInfo().rank;
    _list = findChildByName<qz::UIListView>(FORM_NAME, "tb1");
    if (!_list) return;
    // This control is created only to measure one row; every pooled row gets its size.
    qz::UIBase* measure = qz::UIManager::getInstance()->createUIControlByName(RankingItem::CONTROL_FORM,
                                                                             RankingItem::CONTROL, true);
    if (measure) measure->onFormReady();
    const eng::Size itemSize = measure ? measure->getContentSize() : eng::Size();
    _itemHeight = itemSize.height;
    // The extra row covers one that is partly in view: a list 700 high with rows of 120 gives 5 +
    // 1 = 6. Without a row height the division is skipped and 1 is used.
    _visibleRows = _itemHeight > 0 ? static_cast<int>(_list->getContentSize().height / _itemHeight) + 1 : 1;
    updateScrolling();
    // The pool is told a fixed item count, not the number of loaded rows, so the move listener
    // below is what stops scrolling past the loaded ones.
    _list->setUseItemPoolMode(
        true, true, _visibleRows + 1, _itemCount,
        [itemSize]() -> eng::Node* {
            RankingItem* item = RankingItem::create();
            if (!item) return nullptr;
            item->setContentSize(itemSize);
            item->setPosition(eng::Vec2(itemSize.width / 2, itemSize.height / 2));
            return item;
        },
        [this](eng::Node* item, int index) { fillItem(item, index); });
    reInitRankHeight();
    eng::UIListView* view = _list->getListView();
    _listStartY = view->getInnerContainerPosition().y;
    view->addEventListener([this, view](eng::Ref*, eng::UIScrollView::EventType type) {
        if (type != eng::UIScrollView::EventType::CONTAINER_MOVED) return;
        const float limit = _listStartY + _scrollLimit + 25.0f;
        const eng::Vec2 at = view->getInnerContainerPosition();
        // Putting the container exactly on the limit does not meet this condition again, so a move
        // event caused by the correction ends here.
        if (at.y > limit) view->setInnerContainerPosition(eng::Vec2(at.x, limit));
    });
    const int own = _anchorRank;
    later([this, own] { jumpToRank(own); });
}

void UIFormRanking::updateScrolling() {
    if (_list) _list->getListView()->setTouchEnabled(_visibleRows < server()->getListRankSize(0));
}

// Rows 0 to 2 need no jump. From index 3 on, the target is two rows earlier, so index 10 jumps to
// item 8 and leaves rows above the wanted one. A negative index is ignored as well.
void UIFormRanking::jumpToRank(int rank) {
    const int index = server()->getListIndexByRank(0, rank);
    if (_list && index >= 3)
        _list->jumpToItem(static_cast<size_t>(index - 2), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
}

void UIFormRanking::fillItem(eng::Node* node, int index) {
    auto* item = dynamic_cast<RankingItem*>(node);
    if (!item) return;
    const RankingInfo* row = server()->getListRankInfo(0, index);
    if (row && index == server()->getListRankSize(0) - 1) {
        // The end counts as reached when the last loaded row is filled twice with the same uid.
        // The first fill only stores the uid; if a load has added rows behind it, the last row has
        // another uid and the flag is left alone.
        if (row->uid == _lastRowUid) _listEndReached = true;
        _lastRowUid = row->uid;
    }
    if (row) _anchorRank = row->rank;
    item->initNode(index, 0, _loadingMore, _listEndReached, [this] { startLoading(); });
    judgeIsOwnPlayer(index);
}

// Only marks the loading state: touch stays off and or15 stays visible until onReInitRankHeight
// undoes both.
void UIFormRanking::startLoading() {
    _loadingMore = true;
    if (_list) _list->getListView()->setTouchEnabled(false);
    RankingItem::show(this, FORM_NAME, "or15", true);
}

float UIFormRanking::reInitRankHeight() {
    const int rows = server()->getListRankSize(0);
    // With 50 rows, 6 visible and a row height of 120, the limit is 44 * 120 = 5280. A list that
    // fits gets 0.
    _scrollLimit = rows > _visibleRows ? _itemHeight * static_cast<float>(rows - _visibleRows) : 0.0f;
    return _scrollLimit;
}

void UIFormRanking::onReInitRankHeight() {
    reInitRankHeight();
    // Copied before the refresh, because refilled rows overwrite _anchorRank.
    const int anchor = _anchorRank;
    later([this, anchor] {
        updateScrolling();
        if (_list) _list->forceRefreshInPoolMode();
        RankingItem::show(this, FORM_NAME, "or15", false);
        // The flags drop one turn after the refresh, which also discards an end mark set during
        // it. Only then does the list jump back.
        later([this, anchor] {
            _loadingMore = false;
            _listEndReached = false;
            jumpToRank(anchor);
        });
    });
}

// In rank change mode, filling the player's own row repeats the event, so a row that scrolls in
// after followUp() posted it is covered too.
void UIFormRanking::judgeIsOwnPlayer(int index) {
    if (!_rankChangeMode) return;
    const RankingInfo* row = server()->getListRankInfo(0, index);
    if (row && row->rank == server()->getSelfRankInfo().rank) post("RefreshRankUpOrDown");
}

}  // namespace zub
