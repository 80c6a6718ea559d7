/*
 * Holds one shared set of run-time values and fills part of it at start-up from the user's profile
 * and the store SDK. loadAll sets the level and map, starts the seconds counter, then reads the
 * version and the local prices; ExtraManager sends that version with its offer request. The
 * remaining methods act on nodes and labels that the caller passes in.
 */
#include "player/GameData.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "os/ProcessRegistry.h"
#include "player/UserManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelTTF.h"

GameData* GameData::getInstance() {
    // Never destroyed, and reset in place: callers keep the pointer.
    static GameData* instance = [] {
        auto* made = new GameData();
        sys::ProcessRegistry::enlistValue("GameData", &GameData::resetInstance);
        return made;
    }();
    return instance;
}

void GameData::resetInstance() {
    *getInstance() = GameData();
}

void GameData::loadAll() {
    const UserRef* user = UserManager::getInstance()->getUserRef();
    levelId = user->getTopLevelId();
    // Maps above 7 all become 8: 7 stays 7, while 8 and 12 both give 8.
    mapId = user->mapId <= 7 ? user->mapId : 8;
    initTimer();
    loadVersion();
    readLocalPayInfo();
}

void GameData::initTimer() {
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float) { seconds += 1; }, this, 1.0f, false, "Timer");
}

void GameData::loadVersion() {
    const std::string answer = QuarvSDK::getConfig(9);
    // An empty answer leaves the version as it was.
    if (!answer.empty()) version = answer;
}

void GameData::readLocalPayInfo() {
    const std::string text = QuarvSDK::getPaymentDatas();
    eng::logInfo("-----%s------", text.c_str());
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // Text that is not a JSON object adds no prices, and showLocalPrice then leaves labels
    // untouched.
    if (doc.HasParseError() || !doc.IsObject()) return;
    for (const auto& member : doc.GetObject()) {
        if (!member.value.IsObject()) continue;
        const auto& product = member.value;
        LocalPrice price;
        auto currency = product.FindMember("currency");
        // Each field is optional: one that is missing or of another type keeps its default, and
        // the product is still recorded.
        if (currency != product.MemberEnd() && currency->value.IsString()) price.currency = currency->value.GetString();
        auto shown = product.FindMember("price");
        if (shown != product.MemberEnd() && shown->value.IsString()) price.price = shown->value.GetString();
        auto amount = product.FindMember("price_amount");
        if (amount != product.MemberEnd() && amount->value.IsNumber())
            price.priceAmount = static_cast<float>(amount->value.GetDouble());
        // atoi rules: a name that is no number is pay id 0; the first of a pay id wins.
        localPrices.emplace(std::atoi(member.name.GetString()), price);
    }
}

void GameData::showLocalPrice(PayType pay, qz::UILabelTTF* label) const {
    if (label == nullptr) return;
    auto it = localPrices.find(pay);
    if (it != localPrices.end()) label->setString(it->second.price);
}

void GameData::shakeScreen(eng::Node* node, float a) {
    if (node == nullptr) return;
    const eng::Vec2 offsets[] = {{0, a}, {-a, 0}, {0, -a}, {a, a}, {a, -a}};
    std::vector<eng::FiniteTimeAction*> steps;
    // Reversed, each move starts at its full offset and ends at zero, so the node finishes where
    // it began. Played forward, the five offsets would add up to (a, 0) and leave it shifted.
    for (const eng::Vec2& offset : offsets) steps.push_back(eng::ReverseTime::create(eng::MoveBy::create(0.05f, offset)));
    node->runAction(eng::Sequence::create(steps));
}

eng::Node* GameData::addClickSpine(eng::Node* parent, float delay, bool loop) {
    if (!parent) return nullptr;
    qz::Spine* hint = qz::Spine::create("click");
    if (!hint) return nullptr;
    hint->setPosition(eng::Vec2(0, 0));
    parent->addChild(hint);
    hint->setAnimation(0, "click", loop);
    // Lets the fades, which act on the hint's own opacity, reach its children as well.
    hint->setCascadeOpacityEnabled(true);
    hint->setCascadeColorEnabled(true);
    // Must be transparent from the start, or the hint would show during the delay before FadeIn.
    hint->setOpacity(0);
    hint->runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::FadeIn::create(0.5f)}));
    // The fade only makes the hint invisible; it stays a child of the parent. A looping hint gets
    // no listener and stays visible.
    if (!loop)
        hint->setCompleteListener([hint](skel::TrackEntry*) { hint->runAction(eng::FadeOut::create(0.5f)); }, nullptr);
    return hint;
}
