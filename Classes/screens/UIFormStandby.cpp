/*
 * Fills the pre-level pop-up and carries out its start, close and ranking buttons. initWith
 * settles what depends on the player's top level: the normal or the teaching layout, and the
 * ranking state. initWithLevelId then supplies the level number, builds the title and wires the
 * buttons of the chosen layout. The ranking state is decided once, and the icon and both ranking
 * buttons work from that result. A start leads to startOver, which either switches the scene or,
 * over a running level, calls the replay step and runs this form out.
 */
#include "screens/UIFormStandby.h"

#include "app/RuntimeConfigManager.h"
#include "engine/actions/Actions.h"
#include "online/DataServerManager.h"
#include "online/QuarvSDK.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/LevelFormSteps.h"
#include "screens/PrePropNode.h"
#include "worldmap/ScrollMap.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {
constexpr int RANK_LEVEL = 25;
constexpr const char* TOP_SKIN_EVENT = "RefreshStandbyTopSkin";
constexpr const char* REPLAY_EVENT = "Refresh_replayGame";

// The zero is fixed text, so the name suits single digits: 4 gives rank_icon_04, but 10 would give
// rank_icon_010.
std::string rankClip(int number) { return "rank_icon_0" + std::to_string(number); }
}  // namespace

UIFormStandby* UIFormStandby::popUp() { return levelforms::popUpAs<UIFormStandby>(FORM_NAME); }

bool UIFormStandby::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    // Judged by the player's top level, not by the level being opened, which is unknown until
    // initWithLevelId.
    _isNormalStyle = !ScrollMap::withinTeachingLevels(levelforms::topLevel());
    if (qz::UIBase* normal = findChildByName(FORM_NAME, "or3")) normal->setVisible(_isNormalStyle);
    if (qz::UIBase* firstMap = findChildByName(FORM_NAME, "or8")) firstMap->setVisible(!_isNormalStyle);
    // Hidden here as a starting state: wireRankButtons may show bt7 and or16 again, and setArrow
    // or20 and or22, so this loop has to run before them.
    for (const char* hidden : {"bt7", "or16", "or20", "or22"})
        if (qz::UIBase* part = findChildByName(FORM_NAME, hidden)) part->setVisible(false);
    // decideRank goes first because the icon's clips and the choice between the two ranking
    // buttons depend on its result.
    decideRank();
    buildRankIcon();
    wireRankButtons();
    return true;
}

// Available means logged in, online and at least two rows. The trend then stays 1, which gives
// clips 1 and 2 on opening and 3 on leaving; otherwise it becomes 4, which gives 4, 5 and 6.
void UIFormStandby::decideRank() {
    _loggedInAtStart = QuarvSDK::isLogin();
    const bool online = QuarvSDK::isNetworkConnected();
    DataServerManager* server = DataServerManager::getInstance();
    const int rows = server->getRankSize(0);
    _rankAvailable = _loggedInAtStart && online && rows > 1;
    if (_rankAvailable) return;
    // Asks for rows when only they are lacking. This form does not decide again afterwards, so it
    // keeps the unavailable state even if rows arrive while it is open.
    if (_loggedInAtStart && online) server->pullOnceRank();
    _rankTrend = 4;
}

void UIFormStandby::buildRankIcon() {
    qz::UIBase* holder = findChildByName(FORM_NAME, "or15");
    // Level 25 itself still has no icon; _rankIcon then stays null, which the methods using it
    // check.
    if (levelforms::topLevel() <= RANK_LEVEL || !holder) return;
    _rankIcon = qz::Spine::create("rank_icon");
    if (!_rankIcon) return;
    _rankIcon->setAnimation(0, rankClip(_rankTrend), false);
    // Queued on the same track, so it starts when the first clip has ended.
    _rankIcon->addAnimation(0, rankClip(_rankTrend + 1), false);
    holder->addChild(_rankIcon);
}

void UIFormStandby::wireRankButtons() {
    const bool pastRankLevel = levelforms::topLevel() > RANK_LEVEL;
    // bt7 takes the place of bt6 while the ranking is unavailable; the conditions exclude each
    // other, so the two are not offered together.
    if (auto* unavailable = findChildByName<qz::UIButton>(FORM_NAME, "bt7"); unavailable && pastRankLevel && !_rankAvailable) {
        unavailable->setVisible(true);
        unavailable->setTouchEndCallback([this](qz::UIBase*) {
            // The login state is the one read on opening. Without a login the icon plays clip 7
            // and returns to clip 5, the one its opening ended with (trend 4 plus 1).
            if (_loggedInAtStart) {
                qz::UIManager::getInstance()->popUpFormByName("tips_cover", false);
            } else if (_rankIcon) {
                _rankIcon->setAnimation(0, rankClip(7), false);
                _rankIcon->addAnimation(0, rankClip(5), false);
            }
        });
    }
    _rankButton = findChildByName<qz::UIButton>(FORM_NAME, "bt6");
    if (!_rankButton) return;
    if (!pastRankLevel || !_rankAvailable) {
        _rankButton->setVisible(false);
        _rankButton->setEnableUserTouch(false);
        return;
    }
    // The button ignores touches for its first half second; the delayed action runs on the button
    // itself.
    _rankButton->setEnableUserTouch(false);
    qz::UIButton* button = _rankButton;
    button->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::CallFunc::create([button] { button->setEnableUserTouch(true); })}));
    if (!DataServerManager::getInstance()->isNeedShowRankChangeForm()) return;
    if (qz::UIBase* redPoint = findChildByName(FORM_NAME, "or16")) {
        redPoint->setVisible(true);
        // Registered under a name so that the mark can be hidden by calling that name, without
        // access to this form.
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName("CloseRedPoint", this,
                                                                       [redPoint] { redPoint->setVisible(false); });
    }
}

void UIFormStandby::initWithLevelId(int level, std::function<void()> /*callback*/) {
    _level = level;
    // _isReplay is read here, so setReplay has to come before this call; over a running level the
    // skin list is not built.
    if (ChangeSkinManager::getInstance()->skinSystemUnlocked && !_isReplay) openChangeSkin();
    buildTitle();
    // Read once, so that label, title and start button all follow the same answer.
    const bool firstGift = UserManager::getInstance()->getUserRef()->isFirstTimeCreatePrePropNode;
    const std::string text = "Level " + std::to_string(level);
    if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, "tb1")) {
        label->setString(text);
        levelforms::runGameAction(label, firstGift ? 175 : 192);
    }
    // Replaces what buildTitle started on track 0, so this has to follow it; the stand clip then
    // loops.
    if (firstGift && _title) {
        _title->setAnimation(0, "show", false);
        _title->addAnimation(0, "prepard_stand", true);
    }
    if (auto* label = findChildByName<qz::UILabelBase>(FORM_NAME, "tb2")) label->setString(text);
    // With 5 teaching levels this is 6. The special actions need level 6 to be both the one opened
    // and the top level, so playing it again later uses the ordinary ones.
    const int firstOrdinary = static_cast<int>(ScrollMap::_forTeachingLevelCount) + 1;
    const bool atFirstOrdinary = levelforms::topLevel() == firstOrdinary && level == firstOrdinary;
    if (_isNormalStyle) {
        levelforms::runGameAction(findChildByName(FORM_NAME, "or5"), atFirstOrdinary ? 196 : 195);
        // Called before PrePropNode::create, so the start button already listens for
        // SHOW_BEGIN_EVENT when the gift node comes into being.
        wireNormalButtons(firstGift, atFirstOrdinary);
        if (qz::UIBase* holder = findChildByName(FORM_NAME, "or7")) {
            // Lets colour and opacity changes of the holder reach the gift node added below.
            holder->setCascadeColorEnabled(true);
            holder->setCascadeOpacityEnabled(true);
            _prePropNode = PrePropNode::create();
            if (_prePropNode) holder->addChild(_prePropNode);
        }
    } else {
        wireFirstMapButtons();
    }
}

void UIFormStandby::buildTitle() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    _title = levelforms::addTitle(findChildByName(FORM_NAME, "or6"), "prepard_show", "prepard_stand");
    if (!_title) return;
    // A second registration by this form keeps the first, so the step finds the title when it
    // runs: after a second initWithLevelId it dresses the newest one.
    ui->registerUIRefreshFunctionWithName(TOP_SKIN_EVENT, this, [this] {
        if (!_title) return;
        if (!ChangeSkinManager::getInstance()->skinSystemUnlocked)
            _title->setSkin("skin_01");
        else
            _title->setSkin(levelforms::currentSkinName());
    });
    // Runs the step at once to dress the title on opening; touchSkinRow calls the same name after
    // a new choice.
    ui->callUIRefreshFunctionsWithName(TOP_SKIN_EVENT, true);
}

void UIFormStandby::wireNormalButtons(bool firstGift, bool firstOrdinary) {
    if (auto* start = findChildByName<qz::UIButton>(FORM_NAME, "bt3")) {
        // For the first gift the button stays hidden and dead until the gift node announces its
        // beginning, and takes touches only once its fade has ended.
        if (firstGift) {
            start->setVisible(false);
            start->setEnableUserTouch(false);
            qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(PrePropNode::SHOW_BEGIN_EVENT, start, [start] {
                levelforms::fadeInFromNothing(start, 0.5f, [start] { start->setEnableUserTouch(true); });
            });
        } else {
            start->setVisible(true);
            start->setEnableUserTouch(true);
        }
        levelforms::runGameAction(start, firstOrdinary ? 193 : 194);
        start->setTouchEndCallback([this](qz::UIBase*) { normalStart(); });
    }
    if (qz::UIBase* firstMapText = findChildByName(FORM_NAME, "tb4")) firstMapText->setVisible(false);
    // bt5 is the start button of the teaching layout; wireFirstMapButtons does the reverse with
    // bt3.
    levelforms::setUserTouch(this, "bt5", false);
    if (auto* closeButton = findChildByName<qz::UIButton>(FORM_NAME, "bt2"))
        closeButton->setTouchEndCallback([this](qz::UIBase* button) { close(button); });
}

void UIFormStandby::wireFirstMapButtons() {
    levelforms::setUserTouch(this, "bt3", false);
    if (auto* start = findChildByName<qz::UIButton>(FORM_NAME, "bt5")) {
        if (qz::UIBase* hint = findChildByName(FORM_NAME, "or13")) GameData::getInstance()->addClickSpine(hint, 1.0f, true);
        start->setTouchEndCallback([this](qz::UIBase*) { firstMapStart(); });
    }
    if (auto* closeButton = findChildByName<qz::UIButton>(FORM_NAME, "bt4"))
        closeButton->setTouchEndCallback([this](qz::UIBase* button) { close(button); });
}

void UIFormStandby::normalStart() {
    // Touches go off first, so a second press cannot add the gift twice.
    setTouchEnable(false);
    GameData* game = GameData::getInstance();
    game->levelId = _level;
    // Gift 0 means none; gift 3, for example, raises prevProps[3] by one.
    if (_prePropNode && _prePropNode->getGift() != 0) game->prevProps[_prePropNode->getGift()] += 1;
    startOver();
}

void UIFormStandby::firstMapStart() {
    setTouchEnable(false);
    // Over a running level the stored level id is left as it is, whereas normalStart writes it in
    // both cases.
    if (!levelforms::levelScreenOpen()) GameData::getInstance()->levelId = _level;
    startOver();
}

void UIFormStandby::startOver() {
    if (levelforms::levelScreenOpen()) {
        exitRankBtAni();
        qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(REPLAY_EVENT, true);
        runOutAction();
        return;
    }
    // The step captures nothing of this form, so it does not depend on the form still existing in
    // the next frame.
    levelforms::nextFrame([] { RuntimeConfigManager::enterToNextScene(4, true); });
}

void UIFormStandby::close(qz::UIBase* button) {
    exitRankBtAni();
    levelforms::dropSingleGifts();
    // Keeps a second press from running the form out again.
    button->setEnableUserTouch(false);
    runOutAction();
}

void UIFormStandby::exitRankBtAni() {
    // Without an icon there is no leaving clip, and the ranking button is then left untouched too.
    if (!_rankIcon || !_rankButton) return;
    _rankButton->setEnableUserTouch(false);
    _rankIcon->setAnimation(0, rankClip(_rankTrend + 2), false);
}

void UIFormStandby::fly(std::function<void()> callback) {
    qz::UIBase* target = findChildByName(FORM_NAME, "or12");
    qz::Spine* heart = target ? qz::Spine::create(HEART_SKELETON) : nullptr;
    // The animation is looked up beforehand because the callback hangs on its completion: a
    // skeleton without it would never report an end, and the caller would wait for good.
    if (!heart || !heart->findAnimation(HEART_ANIMATION)) {
        if (callback) callback();
        return;
    }
    const eng::Size& size = target->getContentSize();
    heart->setPosition(eng::Vec2(size.width / 2, size.height / 2));
    target->addChild(heart);
    heart->setAnimation(0, HEART_ANIMATION, false);
    qz::SoundManager::getInstance()->playSound(HEART_SOUND);
    heart->setCompleteListener([](skel::TrackEntry*) {}, [heart, callback](skel::TrackEntry*) {
        heart->setCompleteListener(nullptr, nullptr);
        heart->removeFromParent();
        if (callback) callback();
    });
}

}  // namespace zub
