#pragma once

#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "player/commerce/ManagerShop.h"
#include "panels/PanelAnimate.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
class UIScrollView;
} // namespace engine

namespace game {

class HeroBigHandler;
class SceneBase;
class SingleHero;
class SingleSkin;
class SkillListHandler;
class UIPageView;

// The hero status screen "Panel_hero_status" (the lobby page "herostatus"):
// one hero's large card with a pager through its skins, its type, ratings,
// operation difficulty and story, and the skills of the unit the shown skin
// plays. A hero not bought can be bought for either currency; paging to a
// skin not bought offers that skin, once per arrival on its page. Paging to
// a bought skin makes it the hero's skin.
class PanelHeroStatus : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_hero_status";
    static constexpr int MoneyPrice = 7, GoldPrice = 8;
    static constexpr int SkinReward = 11, SkinShopGroup = 2;
    static constexpr float BuyGroupFadeSeconds = 0.8f;
    static constexpr float OpenFadeSeconds = 2.0f;

    engine::Ref<engine::GameObject> btnGoBack;
    engine::Ref<engine::GameObject> thisPanel;
    engine::Ref<engine::GameObject> BtnGroup;
    engine::Ref<engine::GameObject> page_topAnchor;
    engine::Ref<engine::UIScrollView> pageStory;
    engine::Ref<HeroBigHandler> heroBigHandler;
    engine::Ref<engine::GameObject> BtnSkinNext, BtnSkinBefore;
    engine::Ref<UIPageView> pvSkinPage;
    engine::Ref<engine::UILabel> labelHeroType, labelHealth, labelAbilityPower, labelAttackPower,
        labelOperationDifficulty, labelStory;
    // Item 0 the passive skill, item i the i-th active skill.
    std::vector<engine::Ref<SkillListHandler>> skillHandler;
    engine::Ref<engine::UILabel> Label_Diamond, Label_Gold;
    engine::Ref<engine::GameObject> btnDiamondBuy, btnGoldBuy;
    engine::AnimationCurve curvePanelIn = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The shown hero (none for an unknown id), its skins and the shown one.
    SingleHero* Hero = nullptr;
    std::vector<std::shared_ptr<SingleSkin>> _curSkinList;
    std::int32_t _skinPage = 0;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelHeroStatus>& Parts();
    std::vector<std::string> MissingParts() const override;

    // The controls' handlers, bound once.
    void GoBack(engine::GameObject& button);
    void GoHeroBuy(engine::GameObject& card);
    void NextSkin(engine::GameObject& button);
    void BeforeSkin(engine::GameObject& button);
    void OnSkinPageChanged(int page);
    void OnClickSkill(engine::GameObject& item);
    Task OnClickBuyHero(engine::GameObject& button);
    Task BuySkinMsgBox(std::shared_ptr<SingleSkin> skin);
    void cbBuyEvent(const std::vector<std::vector<ShopBuyData>>& packs);
    void cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& packs);
    // The skin whose purchase was last asked on arrival at its page; -1 none.
    int AskedSkinPage() const { return _askedSkinPage; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void SetHero();
    // The unit row id the shown skin plays; 0 without one.
    int ShownUnit() const;
    const SingleSkin* ShownSkin() const;
    void FadeInBuyGroup(float seconds);
    static SceneBase* Scene();

    int _askedSkinPage = -1;
};

} // namespace game
