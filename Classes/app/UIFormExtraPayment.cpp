/*
 * Sells one offer: chooseOffer picks it, initBtn wires the button and makePicture supplies what is
 * shown. The picture's node name links the set-up to the timed check, which closes the pop-up if
 * no such child is found. The purchase itself is only requested here; the bought event is what
 * closes the form after a sale.
 */
#include "app/UIFormExtraPayment.h"

#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/Sprite.h"
#include "online/QuarvSDK.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormExtraPayment::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormExtraPayment>::create);
}

bool UIFormExtraPayment::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

void UIFormExtraPayment::initUI() {
    qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(BOUGHT_EVENT, this, [this] {
        // Touches go off before the closing animation, so the offer cannot be tapped again while
        // the form leaves.
        setTouchEnable(false);
        runOutAction();
    });
    if (const ExtraManager::PayInfo* offer = chooseOffer()) initBtn("bt1", "or4", *offer);
}

// The result points into the manager's own map and is not a copy; initBtn takes the offer by
// value.
const ExtraManager::PayInfo* UIFormExtraPayment::chooseOffer() {
    const ExtraManager* offers = ExtraManager::getInstance();
    // The manager's map is ordered by pay id.
    for (const auto& entry : offers->getPayInfos()) {
        const ExtraManager::PayInfo& offer = entry.second;
        // An offer lacking either day is passed over without asking the manager, even if it has
        // the lowest pay id.
        if (offer.startDay == 0 || offer.endDay == 0) continue;
        if (offers->checkIsCanBeBuy(offer)) return &offer;
    }
    return nullptr;
}

// The file and texture names come from the manager alone, so the form opens the very file the
// manager wrote and nothing outside the writable folder. A file that does not decode still sells,
// as a cached texture does; with neither, nothing sells.
eng::Node* UIFormExtraPayment::makePicture(const ExtraManager::PayInfo& offer, bool& sells) {
    const ExtraManager::PictureNames names = ExtraManager::pictureNames(offer.key, offer.id);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + names.file;
    // Set before the sprite is created, so it stays true when the file exists but yields no
    // picture.
    sells = true;
    if (files->isFileExist(path)) return eng::Sprite::create(path);
    if (eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->getTextureForKey(names.texture))
        return eng::Sprite::createWithTexture(texture);
    sells = false;
    return nullptr;
}

void UIFormExtraPayment::initBtn(const std::string& buttonName, const std::string& holderName,
                                 ExtraManager::PayInfo offer) {
    auto* button = findChildByName<qz::UIButton>(getUIFormName(), buttonName);
    qz::UIBase* holder = findChildByName(getUIFormName(), holderName);
    if (!button || !holder) return;
    // Reached only with both elements present; otherwise getPayId keeps answering 0.
    _payId = offer.id;
    bool sells = false;
    if (eng::Node* picture = makePicture(offer, sells)) {
        picture->setName(PICTURE);
        holder->addChild(picture);
    }
    // Depends on sells and not on the picture, so a button can be live beside an empty holder
    // until the check below closes the form.
    if (sells) {
        // Copied out so that the posted payment needs neither the form nor the offer.
        const int payId = offer.id;
        button->setTouchEndCallback(
            [payId](qz::UIBase*) { qz::Tools::pushFunctionToQuarvThread([payId] { QuarvSDK::pay(payId); }); });
    }
    // The holder is searched by name after three seconds, so a picture added under that name in
    // the meantime also keeps the pop-up open.
    runAction(eng::Sequence::create({eng::DelayTime::create(PICTURE_CHECK_SECONDS), eng::CallFunc::create([holder] {
                                         if (!holder->getChildByName(PICTURE))
                                             qz::UIManager::getInstance()->removePopUpFormByName(FORM);
                                     })}));
}

}  // namespace zub
