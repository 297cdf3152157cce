#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerShop.h"
#include "scenes/MsgboxAck.h"
#include "scenes/ShopScreenStatics.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class ParticleSystem;
class UIInput;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class MenuHandler;
class QxScrollView;
class SingleShopItemInfo;

// "Panel_shop", the lobby's shop: five pages of recycled rows (card packs,
// skills, heroes, skins, popular items) and the way to the sixth, the
// premium shop "Panel_shop_cash". One item is selected at a time; its
// comment and the buy buttons that fit it stand under the list. The hero and
// skin pages filter by hero type and search words; each page's button
// counts the new and discounted products the player has not seen; a second
// tap on a hero or skin previews it on the hero view and comes back to it.
// The page lives in SubSceneShop::shopMode, not here.
class PanelShop final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_shop";
    static constexpr const char* CashPanelName = "Panel_shop_cash";
    using eShopMode = PanelShopStatics::eShopMode;

    // The hero-type filter (the hero records' type flags).
    enum EnumHeroTypeFlags : std::uint32_t {
        None = 0,
        eTank = 1,
        eAssassin = 2,
        eMarksman = 4,
        eMages = 8,
        zAttack = 16,
        zMagic = 32,
        zMix = 64,
        eAll = 15,
        zAll = 112,
    };
    // The flag of each filter button, by index.
    static constexpr std::array<std::uint32_t, 7> SearchFlags{eAssassin, zAttack, zMix, eTank, eMarksman, eMages, zMagic};

    static inline const engine::Color SHOP_COLOR_DEFAULT{0.0f, 0.3137255f, 0.45490196f, 1.0f};
    static inline const engine::Color SHOP_COLOR_POPULAR{0.61960787f, 0.18431373f, 0.3137255f, 1.0f};
    static inline const engine::Color SHOP_COLOR_CASH{0.3529412f, 0.0f, 0.5f, 1.0f};

    // PANEL_SHOP strings.
    static constexpr int PriceCaptionString = 2;
    static constexpr int BuyQuestionString = 1;
    static constexpr int NoSkillString = 4;
    static constexpr int EmptySkillString = 18;
    static constexpr int EmptyPopularString = 19;
    static constexpr int EmptyHeroString = 20;
    static constexpr int NothingWonString = 21;

    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> btnPopWindow;
    engine::Ref<engine::GameObject> btnClosePopWindow;
    engine::Ref<engine::GameObject> PopWindow;
    engine::Ref<engine::UIInput> inputSearch;
    std::vector<engine::Ref<engine::UILabel>> lbSearch;
    std::vector<engine::Ref<engine::UISprite>> spSearchBtn;
    engine::Ref<engine::GameObject> btnGoldbuy;
    engine::Ref<engine::GameObject> btnDiamondbuy;
    engine::Ref<engine::GameObject> btnForFree;
    engine::Ref<engine::UILabel> lbItemInfo;
    engine::Ref<engine::UISprite> bgItemInfo;
    engine::Ref<QxScrollView> scvPackList;
    engine::Ref<QxScrollView> scvSkillList;
    engine::Ref<QxScrollView> scvHeroList;
    engine::Ref<QxScrollView> scvSkinList;
    engine::Ref<QxScrollView> scvHotList;
    std::vector<engine::Ref<MenuHandler>> btnMenu;
    engine::Ref<engine::GameObject> Spriteback;
    engine::Ref<engine::GameObject> selectIndicator;
    engine::Ref<engine::ParticleSystem> psIndicator;
    std::vector<engine::Ref<engine::UIWidget>> uiIndicator;
    engine::Ref<engine::GameObject> CardpackPage;
    engine::Ref<engine::GameObject> SkillPage;
    engine::Ref<engine::GameObject> HeroPage;
    engine::Ref<engine::GameObject> SkinPage;
    engine::Ref<engine::GameObject> PopularPage;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelShop>& Parts();
    std::vector<std::string> MissingParts() const override;

    // The page now shown (Cardpack before any was set).
    static eShopMode CurrentPage();
    void SetShopType(eShopMode mode);
    void ChangeShopPage(eShopMode page);
    void SetSelectItem(int itemID);
    void UpdateCurSelectItem(int itemID);
    void UpdateUI();
    void UpdateShopItemList();
    void UpdateItemTime();
    void ButtonIn();
    void SetIndicator(const glm::vec3& pos);
    void ClearIndicator();
    void FadeSelectIndicator(float val);
    static int GetNewItemsCount(int index);
    static int GetShopTypeGroup(int index);
    void SetNewProductsViewedList(int clickIndex);
    static void SaveNewProductsViewedList(eShopMode shopmode);
    void OnBack();
    void showPop();
    void closePop();
    void OnInputSubmit();
    // A press on filter button i (0 to 6; others do nothing).
    void OnClickSearch(int index);
    void OnClickGasha(engine::GameObject& row);
    void OnClickShopItem(engine::GameObject& row);
    void OnClickSkill(engine::GameObject& row);
    void onPanelTutorial(const std::vector<int>& parm) override;

    // The purchases (PanelShopPurchases.cpp).
    Task OnClickUseMoneyBuy();
    Task OnClickUseGoldBuy();
    Task OnClickForFree();
    Task cbBuySkill(MsgboxAck ack);
    void cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& list);
    void cbGashaBuyEvent(const ManagerGashapon::Packs& list);
    void cbGashaBuyEventNoItemPack(const ManagerGashapon::Packs& list);
    void GetReward(int rewardType, int rewardID, int rewardNum);

    int CurChoiceShopItemID() const { return _curChoiceShopItemID; }
    std::uint32_t SearchHeroMask() const { return _searchHeroMask; }
    bool IsShowPop() const { return _isShowPop; }
    int SelectIndex() const { return _selectIndex; }
    // The gacha item of that id on the Card-pack page, else the shop item.
    struct ItemInfo {
        std::string name, comment, description;
        int moneyPrice = -1, goldPrice = -1;
        bool textItem = false, noSale = false;
    };
    std::optional<ItemInfo> GetItemSingleInfo(int itemID) const;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    Task coPanelUpdate();
    QxScrollView* PageList(eShopMode page) const;
    // Both buy routines: the item, its price in the currency, the balance
    // check and the question, then the purchase.
    Task coBuySelected(int priceType);
    // How a gacha's result is shown: the pack opening, unless the gacha is
    // flagged not to be an item pack.
    ManagerGashapon::cbGashaEvent GachaResultRoute(int gachaID);
    // Hands a shop purchase's result to cbShopBuyEvent.
    ManagerShop::cbShoppingEvent ShopBuyRoute();
    void SwitchSubScene(const std::string& name, std::any value, bool remember);
    void DrawSearchButtons(std::optional<int> lit);

    int _curChoiceShopItemID = 0;
    std::uint32_t _searchHeroMask = None;
    glm::vec3 _moneyBtnOriPos{1.0f};
    glm::vec3 _goldBtnOriPos{1.0f};
    bool _isShowPop = false;
    int _selectIndex = -1;
    int _selectItemID = -1;
    // What each page's list shows, by row.
    std::vector<int> _rowIDs;
};

} // namespace game
