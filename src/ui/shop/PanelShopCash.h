#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class PayItemHandler;
class QxScrollView;

// "Panel_shop_cash", the premium shop: the pay items on sale whose store
// price the platform has reported, the selected one's price, and its
// purchase through the platform's billing between the server's requests
// 298 and 303. It is the shop's Cash page in the lobby and a popup that a
// battle opens and awaits (ShowBattleShop).
//
// The purchase itself runs on the pay store's executor: hidden or gone, the
// screen no longer follows it, but a charged trade is still settled.
class PanelShopCash final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_shop_cash";

    // The screen's mode and, once it has ended, its outcome.
    enum class eShopCashMode { Cancel = -1, Close = 0, Lobby = 1, Battle = 2 };

    // PANEL_SHOP_CASH strings.
    static constexpr int BuyQuestionString = 2;
    static constexpr int BoughtString = 3;
    static constexpr int NoSuchItemString = 5;
    static constexpr int NoBillingString = 6;
    static constexpr int FirstPaymentString = 7;
    static constexpr int InfoString = 11;
    // COMMON: whether to leave the popup without buying.
    static constexpr int LeaveQuestionString = 69;

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> lobbyTransform;
    engine::Ref<engine::GameObject> BattleTransform;
    engine::Ref<engine::GameObject> ShopObject;
    engine::Ref<engine::UILabel> _lbPrice;
    engine::Ref<engine::GameObject> _btnBuy;
    engine::Ref<engine::UILabel> lbItemInfo;
    engine::Ref<QxScrollView> svcItemList;

#ifdef TACTICS_DEVELOPMENT
    // The purchase asks the development server for the gold (console
    // "addgold") in place of the platform's billing; off unless the run
    // turns it on.
    static inline bool developmentPurchase = false;
#endif

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelShopCash>& Parts();
    std::vector<std::string> MissingParts() const override;

    // Opens the popup in battle mode and waits until it ends; the result
    // (a bool) is true when a purchase was settled there.
    static RoutinePtr ShowBattleShop();

    eShopCashMode Mode() const { return _shopMode; }
    int SelectedPayItemID() const { return _selectPayItemID; }
    // The rows now showing an item.
    std::vector<PayItemHandler*> VisibleRows() const;

    void OnSelectItem(engine::GameObject& row);
    void UpdatePayItemInfo();
    Task OnClickPay();
    Task OnClickBack();
#ifdef TACTICS_DEVELOPMENT
    // The development purchase of a pay item: its gold through the console.
    Task ProcessGMAddGold(int payItemID);
#endif

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    Task coUpdateBilling();
    // The platform purchase of the selected item, awaited while the screen
    // is there to show how it ended.
    Task coMobilePurchase(int payItemID);

    int _selectPayItemID = 0;
    eShopCashMode _shopMode = eShopCashMode::Lobby;
    // Counts the showings: a purchase that ends in a later showing than the
    // one it began in leaves that showing alone.
    int _showing = 0;
};

} // namespace game
