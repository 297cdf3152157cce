#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/commerce/ManagerGashapon.h"
#include "panels/PanelBase.h"

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UIGrid;
class UILabel;
class UIWidget;
} // namespace engine

namespace game {

class ItemPackBoxHandler;
class ItemPackRewardCardsHandler;
class RewardItemHandler;
class UIEnergyWater;

// "Panel_item_pack", the content of the lobby's "itempack" page: plays the
// bought gacha packs its value lists. One pack at a time the player taps the
// box, the cards fly out face down and are turned over one by one, and the
// cards the server turned into crafting material are decomposed into the
// crafting counter; with more than one pack, the player may instead open all
// that remain at once and see them counted by rarity. When a list is done the
// next list waiting in the gacha plays, else the page the player came from
// returns (the shop's card packs when none was remembered).
//
// The panel sends nothing: the server granted everything with the purchase.
// Progress is a state; a state change marks the panel dirty and the next
// update runs the state's entry (OnPanelDirty).
class PanelItemPack final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_item_pack";
    static constexpr const char* ShowWeaponPanel = "Panel_show_weapon";
    // Its UI strings.
    static constexpr int DecomposeString = 1;
    static constexpr int OpenAllString = 2;
    static constexpr int CloseString = 4;
    static constexpr int NextPackString = 5;
    static constexpr int UniqueCountString = 7;
    static constexpr int EpicCountString = 8;
    static constexpr int RareCountString = 9;
    static constexpr int CommonCountString = 10;
    static constexpr int PostedToTimelineString = 44; // PANEL_MSGBOX

    enum class BuyType { None = 0, Weapon = 1, Rune = 2 };
    enum class eCardPackAnimState {
        Init = 0,
        WaitOpenPack = 1,
        OnOpenPackAnim = 2,
        WaitOpenCard = 3,
        WaitDestory = 4,
        OnDestoryAnim = 5,
        OnOpenAllCardAnim = 6,
        ShowAllCard = 7,
        WaitShowAllDestory = 8,
        OnShowAllDestoryAnim = 9,
        WaitNext = 10,
        WaitClose = 11,
    };

    // Fixed times of the presentation.
    static constexpr float ButtonFadeTime = 0.3f;
    static constexpr float DestoryStep = 0.2f;
    static constexpr float FlyoutStep = 0.05f;
    static constexpr float DelayPad = 0.01f;
    static constexpr float CraftingIconScaleTime = 0.25f;
    static constexpr float BoxRise = 480.0f;
    static constexpr float CardDistance = 960.0f;
    static constexpr float ShowAllCardAt = 1.5f;
    static constexpr float FanFlyInAt = 1.8f;
    static constexpr float OpenAllFxHideAt = 3.0f;
    static constexpr float LeaveAfterCount = 1.4f;
    static constexpr int AudioRarity4 = 35;
    static constexpr int AudioRarity3 = 34;
    static constexpr int AudioRarity2 = 33;

    // Template parts.
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> _cardGroupObj;
    engine::Ref<engine::GameObject> _transCrafingIcon;
    engine::Ref<engine::UILabel> _lbCrafingNum;
    engine::Ref<engine::GameObject> _btnPackBox;
    engine::Ref<engine::UILabel> _lbPackNum;
    std::vector<engine::Ref<RewardItemHandler>> m_cards;
    std::vector<engine::Ref<RewardItemHandler>> m_uniqueCards;
    engine::Ref<engine::UILabel> _lbText;
    engine::Ref<engine::UILabel> _lbDecomp;
    engine::Ref<engine::GameObject> _lbLimitWarn;
    engine::Ref<engine::UIGrid> _grid_btn;
    engine::Ref<engine::UIGrid> _grid_card;
    engine::Ref<engine::UILabel> _lbResult;
    std::vector<engine::Ref<UIEnergyWater>> _uiResultWaters;
    engine::Ref<engine::GameObject> _uniqueCardObj;
    engine::Ref<engine::GameObject> btnOrvoTimeline;
    // Templates instantiated by the panel (library names); empty for none.
    std::string openAllCards;
    std::string ipbox_weapon;
    std::string ipbox_rune;
    std::string wpcrdOpAllFx_mobile;
    std::string runeOpAllFx_mobile;
    std::string decompFx;
    std::string decompFxRune;
    std::string decompAllFx;
    std::string decompAllFxRune;
    // Indexed by rarity 0 to 4.
    std::vector<std::string> cardRarityFx;
    std::vector<std::string> cardRarityFx_rune;
    std::vector<std::string> cardRarityOpenFx;
    std::vector<std::string> cardRarityOpenFx_rune;
    // Audio rows; 0 plays nothing.
    int audioPackClick = 0;
    int audioPackOpen = 0;
    int audioPackRefine = 0;
    int audioPackTen = 0;
    int audioPackTenRefine = 0;
    int audioAfterOpenPack = 0;
    float cardFlyingInTime = 2.0f;
    float cardFlyingInOffset = 0.15f;
    float cardFlyingInDuration = 0.8f;
    int cardFlyingEase = 4; // in-out sine

    // State.
    ManagerGashapon::Packs _packlist;
    eCardPackAnimState _curAnimState = eCardPackAnimState::Init;
    int _curPackIndex = 0;
    int _oldCraftingNum = 0;
    int _curPackGetCraftNum = 0;
    std::vector<bool> _openState = std::vector<bool>(5, false);
    std::array<int, 4> _totalGetRarityNum{};
    std::array<int, 4> _destoryRarityNum{};
    std::vector<GashaBuyData> _uniqueBuyDataList;
    BuyType buyType = BuyType::None;
    bool isInitialBoxAnimation = false;
    bool haveDestroy = false;
    engine::Ref<ItemPackRewardCardsHandler> ins_openAllCards;
    engine::Ref<ItemPackBoxHandler> ins_ipbox_weapon;
    engine::Ref<ItemPackBoxHandler> ins_ipbox_rune;
    engine::Ref<engine::GameObject> ins_wpcrdOpAllFx;
    engine::Ref<engine::GameObject> ins_runeOpAllFx;
    std::vector<engine::Ref<engine::GameObject>> ins_cardRarityFxGO;
    std::vector<engine::Ref<engine::GameObject>> ins_cardRarityOpenFxGO;
    std::vector<engine::Ref<engine::GameObject>> rarityFxAll;

    // The buy type of a list: Rune when its first entry is a rune, None when
    // it has no first entry, else Weapon.
    static BuyType BuyTypeOf(const ManagerGashapon::Packs& packs);

    void SetPlayPackList(const ManagerGashapon::Packs& packs);
    void InitPanel();
    void InitPackInfo();
    void UpdateContent();
    bool IsOpenFinish() const;
    void SetCurAnimState(eCardPackAnimState state);
    void GoBack();
    void RepositionButtons(bool forceCenter);
    void SetCraftingIconActive(bool active);
    ItemPackBoxHandler* GetItemPackBox(BuyType type) const;

    // Input.
    void OnBack() {}
    void OnClickBtnText();
    void OnClickBtnDecomp();
    void OnClickBox();
    void OnClickCard(int slot);
    void OnClickUniqueWeaponCard(int slot);
    void OnSendTimeline();

    // Fades a button in or out (at once when `immediate`); a button already
    // in that state is left alone and `onComplete` is not called.
    void SetButtonActive(engine::GameObject* button, bool isActive, bool immediate = false,
                         std::function<void()> onComplete = {});
    // The crafting counter runs from the number it shows to `num`.
    void SetCraftNumberAnim(int num, float time);

    void PlayBoxAnimation();
    void PlayOpenCardAnim(int slot);
    void PlayCardDestoryAnim();
    void PlayCardsFlyoutAnim(float time, std::function<void()> onComplete = {});
    void PlayOpenAllCardAnimation();

    void onPanelTutorial(const std::vector<int>& parm) override {}
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelItemPack>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    int PackCount() const { return static_cast<int>(_packlist.size()); }
    const ManagerGashapon::Pack* CurrentPack() const;
    int SlotCount() const { return static_cast<int>(m_cards.size()); }
    engine::GameObject* TextButton() const;
    engine::GameObject* DecompButton() const;
    void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text);
    void HideBoxes();
    void ShowCardBacks();
    void ResetBoxAnimation();
    void InitialBoxAnimation(float time);
    void CardsComeOut();
    void AfterCardsLeft();
    // A timed step on the panel's executor (stops while the panel is hidden).
    void After(float seconds, std::function<void()> action);
    engine::GameObject* MakeEffect(const std::string& name, const glm::vec3& world, engine::Transform* parent);
    void FlyToCraftingCounter(engine::GameObject* effect, float bump);

    void OnWaitOpenPack();
    void OnOpenPackAnim();
    void OnWaitOpenCard();
    void OnWaitDestory();
    void OnWaitNext();
    void OnWaitClose();
    void OnShowAllCard();
    void OnWaitShowAllDestory();
    void StartSummaryCountUp();
    void ShowSummaryLines(const std::array<int, 4>& counts);
    Task PlayAllPackDestoryAnim();
    void PlayAllPackDestoryEffect(std::function<void()> onComplete);
    void OpenAllCardDestroyFlyEffect(const glm::vec3& world, std::function<void()> onComplete);
    static int RarityOf(const GashaBuyData& entry, bool forSummary);
    void ShowTimelineButton(bool anyRare);
};

} // namespace game
