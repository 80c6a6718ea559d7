/*
 * Fills the shop list with a header, the product rows and a footer, and rebuilds it whole at each
 * toggle. Rows are added hidden and enter one after another through delayed actions. The balance
 * label follows a refresh event, while purchases and the toggle's rebuild are pushed to the Quarv
 * thread. The list must be looked up before it is filled.
 */
#include "app/UIFormShop.h"

#include "engine/actions/Actions.h"
#include "online/QuarvSDK.h"
#include "player/RDShop.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace zub {

namespace {

qz::UIManager* ui() {
    return qz::UIManager::getInstance();
}

// A control built from the layout, placed as the form would place it.
qz::UIBase* copyOf(const char* form, const char* element) {
    // Null when the control cannot be created, which the callers check before adding it.
    qz::UIBase* copy = ui()->createUIControlByName(form, element, true);
    if (copy) copy->onFormReady();
    return copy;
}

}  // namespace

void UIFormShop::registerForm(const std::string& name) {
    ui()->registerUIFormCreateFunc(name, qz::CreateT<UIFormShop>::create);
}

bool UIFormShop::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    return true;
}

std::string UIFormShop::priceText(const std::string& price) {
    return "$ " + price;
}

void UIFormShop::initUI() {
    _list = findChildByName<qz::UIListView>(getUIFormName(), "tb1");
    initListViewUI();
    ui()->registerUIRefreshFunctionWithName(CURRENCY_EVENT, this, [this] {
        if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb2")))
            label->setString(UserManager::getInstance()->getUserRef()->primaryCurrency);
    });
    // Run once by hand so the label shows the balance at opening, not just after a later refresh.
    ui()->callUIRefreshFunctionsWithName(CURRENCY_EVENT, true);
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        button->setTouchEndCallback([](qz::UIBase* tapped) { tapped->setEnableUserTouch(false); });
}

void UIFormShop::initListViewUI() {
    if (!_list) return;
    // This runs at opening and again at each toggle, so the earlier header, rows and footer go
    // first.
    _list->removeAllItems();
    if (qz::UIBase* header = copyOf(FORM, "or14")) _list->pushBackCustomItem(header);
    // Counts rows built, not ids tried. If 112 could not be built, 113 would get made = 2 and
    // enter after 0.2 s instead of 0.3 s.
    int made = 0;
    if (!_productsHidden)
        for (int payId = FIRST_PAY_ID; payId <= LAST_PAY_ID; ++payId)
            if (addProductRow(payId, made)) ++made;
    // Repeated at each rebuild because it also sets the toggle's two pictures from
    // _productsHidden.
    wireToggle();
    if (qz::UIBase* footer = copyOf(FORM, "or15")) _list->pushBackCustomItem(footer);
    _list->jumpToPercent(0);
}

// Rows come in 0.1 s apart in the order they were made, so a row that cannot be built leaves no gap.
bool UIFormShop::addProductRow(int payId, int made) {
    qz::UIBase* row = copyOf(ROW_FORM, ROW);
    if (!row) return false;
    // Hidden until enterRow shows it; otherwise the row would stand in its place before its entry
    // action starts.
    row->setVisible(false);
    row->runAction(eng::Sequence::create({eng::DelayTime::create(ROW_GAP_SECONDS * made),
                                          eng::CallFunc::create([this, row, payId] { enterRow(row, payId); })}));
    const RDShop* shop = RunDataManager::getInstance()->find<RDShop>();
    // A product absent from the table still gets a row, with the icon and prices left as the
    // layout has them.
    if (const ShopItem* product = shop ? shop->getItemById(payId) : nullptr) {
        if (qz::UIBase* holder = row->findChildByName(ROW_FORM, "or1"))
            if (qz::AniPlayer* icon = qz::AniPlayer::create(product->icon)) holder->addChild(icon);
        if (auto* second = row->findChildByName<qz::UILabelBase>(ROW_FORM, "tb1"))
            second->setString(priceText(product->secondPrice));
        if (auto* price = row->findChildByName<qz::UILabelBase>(ROW_FORM, "tb2"))
            price->setString(priceText(product->price));
    }
    if (auto* buy = row->findChildByName<qz::UIButton>(ROW_FORM, "bt1"))
        buy->setTouchEndCallback(
            [payId](qz::UIBase*) { qz::Tools::pushFunctionToQuarvThread([payId] { QuarvSDK::pay(payId); }); });
    _list->pushBackCustomItem(row);
    return true;
}

void UIFormShop::enterRow(qz::UIBase* row, int payId) {
    row->setVisible(true);
    // Read before the flag is cleared, so that row 115 still uses the first-entry action like the
    // rows before it. Once it has entered, rows of later rebuilds use ENTRY_ACTION.
    const bool first = _firstShowing;
    if (first && payId == LAST_PAY_ID) _firstShowing = false;
    qz::QuarvActionDataManager::getInstance()->runActionByNode(row, first ? FIRST_ENTRY_ACTION : ENTRY_ACTION, -1);
}

void UIFormShop::wireToggle() {
    auto* toggle = findChildByName<qz::UIButton>(getUIFormName(), "bt2");
    if (!toggle) return;
    qz::UIBase* shown = toggle->findChildByName(getUIFormName(), "or4");
    qz::UIBase* hidden = toggle->findChildByName(getUIFormName(), "or5");
    if (shown && hidden) {
        shown->setVisible(!_productsHidden);
        hidden->setVisible(_productsHidden);
    }
    const qz::SelfWatcherRef alive = getSelfWatcher();
    toggle->setTouchEndCallback([this, alive](qz::UIBase*) {
        qz::Tools::pushFunctionToQuarvThread([this, alive] {
            // The form may be gone by the time the pushed function runs, so the watcher is tested
            // before a member is touched.
            if (alive.expired()) return;
            _productsHidden = !_productsHidden;
            initListViewUI();
        });
    });
}

}  // namespace zub
