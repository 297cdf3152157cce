#pragma once

#include "core/Task.h"
#include "core/TaskLatch.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "player/equip/ManagerSkill.h"
#include "scenes/MsgboxAck.h"
#include "panels/IHeroSkinScreen.h"
#include "panels/PanelAnimate.h"
#include "ui/items/HeroEquipPram.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class Camera;
struct Color;
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
} // namespace engine

namespace game {

class BuyingComponet;
class HeroBigHandler;
class EffectObject;
class ModelObject;
class TemplateModelAssets;
class MonsterGameData;
class QxScrollView;
class RuneListHandler;
class SceneBase;
struct ShopBuyData;
class SingleHero;
class SingleSkin;
class SkillListHandler;
class TutorialHandler;
class UIPageView;
class WeaponSmallHandler;

// The hero equipment screen "Panel_hero_equip": one hero with its loadout.
// The Equipment face shows the hero's pages (summon skills, weapons, runes)
// on a strip that three tabs slide; the Story face the hero's story. Every
// redraw of the Equipment face stores the hero's loadout, so a swap or an
// automatic fill is kept by the next redraw.
class PanelHeroEquip : public PanelAnimate, public IHeroSkinScreen {
public:
    static constexpr const char* PanelName = "Panel_hero_equip";
    using eheroEqMode = game::eheroEqMode;
    using eEntranceMode = game::eEntranceMode;
    using eSkinShowMode = game::eSkinShowMode;

    // The page strip's step: weapons at x 0, runes at -770, skills at -1540.
    static constexpr int pageWidth = -770;
    // The parts every weapon slot and every rune slot are made of.
    static constexpr const char* SlotPart = "gui/parts/WeaponSmall";
    static constexpr const char* RuneSlotPart = "gui/parts/RuneItem";
    // A rune page's slots; its first three are the gold slots.
    static constexpr int RuneSlots = 13;
    static constexpr int GoldRuneSlots = 3;
    static constexpr int RuneAbilityLabels = 12;
    static constexpr float StripSeconds = 0.25f;
    static constexpr float WearFadeSeconds = 0.8f;
    static constexpr float GhostSeconds = 0.15f;
    static constexpr float FuncAreaSeconds = 0.25f;
    static constexpr float FuncAreaRestY = -250.0f;
    // The skin strip: both cards step out to x 58, then back in, the shown
    // card to 28 and the preview card to 235.
    static constexpr float SkinCardOutX = 58.0f;
    static constexpr float SkinCardInX = 28.0f;
    static constexpr float SkinPreviewInX = 235.0f;
    static constexpr float SkinSlideSeconds = 0.2f;
    static constexpr int HeroStatLabels = 12;
    // Its UI strings.
    static constexpr int EquipString = 10;
    static constexpr int EquipRunesString = 11;
    static constexpr int AutoEquipString = 12;
    static constexpr int RunePointsLeftString = 14;
    static constexpr int RuneSlotForEveryHeroString = 16;
    static constexpr int TakeEverythingOffQuestionString = 19;
    static constexpr int FillRunePageQuestionString = 20;
    static constexpr int FillWeaponPageQuestionString = 21;
    static constexpr int NoUniqueRuneString = 22;
    static constexpr int NewWeaponPageString = 24;
    static constexpr int BuyWeaponPageQuestionString = 25;
    static constexpr int NewRunePageString = 28;
    static constexpr int BuyRunePageQuestionString = 29;
    static constexpr int PlusValueString = 38;
    static constexpr int PlusPercentString = 39;
    static constexpr int OpenRuneSlotsBelowFirstString = 42;
    static constexpr int AutoFillString = 2; // PANEL_EQUIP_RUNE
    // The model viewer: it fades in over 0.25 s; on the Story face the model
    // flies 0.5 s onto the story card at scale 1.5, then fades in 0.1 s; on
    // the Equipment face it fades 0.1 s after 0.1 s. At rest it stands at
    // (0, -1, 10).
    static constexpr float ModelFadeInSeconds = 0.25f;
    static constexpr float ModelFlySeconds = 0.5f;
    static constexpr float ModelFlyScale = 1.5f;
    static constexpr float ModelFadeOutSeconds = 0.1f;
    static constexpr float ModelCloseDelaySeconds = 0.1f;
    static constexpr glm::vec3 ModelRestPosition{0.0f, -1.0f, 10.0f};
    // Typed page names: at most 8 characters and 12 bytes.
    static constexpr int PageNameCharacters = 8;
    static constexpr int PageNameBytes = 12;
    // The slot light of page i stands at x 193 i - 385.
    static glm::vec3 SlotLightPosition(int pageIndex) { return {193.0f * pageIndex - 385.0f, 271.0f, 0.0f}; }

    // Template parts.
    engine::Ref<engine::GameObject> FirstPart, SecondPart, gpPageEquip, gpPageStory;
    // Placed at the lobby frame's anchors where the template has them; the
    // template lays the header out for the design size itself.
    engine::Ref<engine::GameObject> topAnchor, page_topAnchor, btmAnchor;
    engine::Ref<engine::UILabel> lbHeroName, Label_Diamond, Label_Gold;
    engine::Ref<engine::GameObject> btnHeroStory, btnGoShop, btnBack;
    std::vector<engine::Ref<engine::GameObject>> btnPageCmd, EquipPage;
    engine::Ref<engine::GameObject> pageMover, selectIndicator;
    engine::Ref<BuyingComponet> BuyingInfo;
    engine::Ref<engine::GameObject> Group_wear, btnAutoWear, btnGoWear, PopAutoEquip, btnAutoEquipReturn;
    engine::Ref<engine::UIGrid> gridAutoEquip;
    std::vector<engine::Ref<engine::GameObject>> btnEquipCase;
    std::vector<engine::Ref<engine::UISprite>> spEquipCase;
    engine::Ref<engine::GameObject> fxAutoEquipWeapon, fxAutoEquipRune;
    engine::Ref<engine::GameObject> btnOnWeaponTemplate;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnOnWeapon;
    engine::Ref<engine::GameObject> WeaponPageSlotLight, RunePageSlotLight;
    std::vector<engine::Ref<engine::GameObject>> spEditPageWeapon, spEditPageWeaponLock;
    engine::Ref<engine::GameObject> dragEquip_weapon, dragTab_weapon;
    engine::Ref<engine::GameObject> btnPickRuneTemplate;
    std::vector<engine::Ref<engine::GameObject>> rootsBtnPickRune;
    engine::Ref<engine::UILabel> LabelRuneInfo, RestPoint;
    std::vector<engine::Ref<engine::UILabel>> Label_Rune_Num;
    engine::Ref<engine::GameObject> lockedRunePageBG;
    std::vector<engine::Ref<engine::GameObject>> btnEditPageRune, spEditPageRuneLock;
    engine::Ref<engine::GameObject> dragEquip_rune, dragTab_rune;
    std::vector<engine::Ref<engine::GameObject>> spEditPageWeaponSelect, spEditPageRuneSelect;
    engine::Ref<engine::UISprite> dragTabNum_weapon, dragTabNum_rune;
    engine::Ref<engine::GameObject> funcArea, funcAreaBG, funcArea_remove;
    engine::Ref<engine::GameObject> fxUnlockTab, fxUnlockWeaponSlot;
    std::vector<engine::Ref<engine::GameObject>> fxUnlockTabEdges;
    std::vector<engine::Ref<SkillListHandler>> btnSkill;
    engine::Ref<UIPageView> pvSkillPage;
    engine::Ref<engine::GameObject> BtnNext, BtnBefore, skillSlotLight;
    std::vector<engine::Ref<SkillListHandler>> btnSummonSkill;
    std::vector<engine::Ref<engine::GameObject>> dropSummonSkill;
    // The hero header and its skin strip.
    engine::Ref<HeroBigHandler> BigHero, BigHeroSkin;
    engine::Ref<engine::GameObject> BtnSkinNext, BtnSkinBefore, btnShowSkin;
    engine::Ref<engine::UILabel> lbHpText, lbShieldText;
    engine::Ref<engine::UISprite> spHpBar, spShieldBar;
    std::vector<engine::Ref<engine::UILabel>> Label_Hero_Num;
    std::vector<engine::Ref<SkillListHandler>> skillHandler;
    engine::Ref<BuyingComponet> BuyingHero;
    // The info page's copies of the header.
    std::vector<engine::Ref<SkillListHandler>> skillHandlerInfoPgae;
    engine::Ref<engine::GameObject> BtnSkinNextInfoPgae, BtnSkinBeforeInfoPgae;
    engine::Ref<engine::UILabel> lbHeroNameInfoPgae;
    // The story face's card.
    engine::Ref<HeroBigHandler> storyHero;
    engine::Ref<engine::UILabel> Label_HeroType, Label_Health, Label_OperationType, Label_Story;
    std::vector<engine::Ref<engine::UILabel>> Label_Hero_Ability;
    engine::Ref<QxScrollView> Scroll_Story;
    // The info pop-up.
    engine::Ref<engine::GameObject> BtnPopInfo, BtnClosePop, InfoPage, TutorialPage, AbilityPage, btnAbility, BuffPage,
        btnBuff, btnBackInfoPgae;
    // The info pop-up's backdrop: the lobby's current background.
    engine::Ref<engine::UITexture> Infobackground;
    // The info pop-up's tutorial entries, each with its replay button.
    std::vector<engine::Ref<TutorialHandler>> btnTUT;
    // The model viewer.
    engine::Ref<engine::GameObject> modelRoot, btnModelBackGround, fxModelClose;
    engine::Ref<engine::Camera> fxTopCam;

    // State.
    eheroEqMode _heroEqMode = eheroEqMode::Weapon;
    eEntranceMode _entranceMode = eEntranceMode::Equipment;
    eheroEqMode _lastHeroEqMode = eheroEqMode::None;
    eSkinShowMode _skinShowMode = eSkinShowMode::normal;
    int HeroID = 0;
    SingleHero* Hero = nullptr;
    int WeaponPageID = 0;
    int RunePageID = 0;
    int SkinPageIndex = 0;
    std::vector<std::shared_ptr<SingleSkin>> _curSkinList;
    int _currentSkinPage = -1;
    int _backSkinPage = 0;
    int _checkSkinPage = -1;
    bool _skinInit = false;
    bool _isRight = false;
    bool _skinShowed = true;
    int tempHp = 0, tempShield = 0;
    // The viewer's model, made on its first opening and kept while the screen lives.
    std::unique_ptr<ModelObject> skinModel;
    // The models' templates, installed by the screen while no scene has installed its own.
    std::unique_ptr<TemplateModelAssets> modelAssets_;
    engine::Ref<EffectObject> _intoFx;
    glm::vec3 defaultStoryModelFxPos{0.0f};
    engine::Ref<engine::UISprite> spModelBackGround;
    float alphaModelBackGround = -1.0f;
    bool _isBackToHome = false;
    bool isInit = false;
    bool isShowGroupWear = true;
    bool resetIndicator = false;
    int dragTabIndex = -1, dragEquipIndex = -1, dragWeaponId = -1, dragRuneId = -1;
    bool inFuncArea = false;
    std::vector<SingleSkill> _curSkillList;
    int _curMaxPage = 0;
    int _selectSkillID = 0;
    int _curDragIndex = -1;

    PanelHeroEquip();
    ~PanelHeroEquip() override;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelHeroEquip>& Parts();
    std::vector<std::string> MissingParts() const override;

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    void SetSelectPage(int pageID);
    void InitPanelData();
    void OnBack(engine::GameObject& btn);
    void OnClickGoShop(engine::GameObject& btn);

    // The hero header and the skin strip.
    void setCurrentSkin();
    void NextSkin(engine::GameObject& btn);
    void BeforeSkin(engine::GameObject& btn);
    void ChangeSkinIndex(const SingleSkin& skin);
    // The reward reveal tells the screen the skin a hero just bought is to wear.
    void ChangeBuySkin(int heroID, int index) override;
    void UpdateHeroStatus();
    void OnClickSkill(engine::GameObject& btn);
    int GetOriginSkinSkillIndex(int index) const;
    void SetStoryHero(int skinID, const engine::Color& color);
    // The story card's tint while the model is shown.
    static engine::Color StoryHeroDarkColor();
    // The skin at the strip's position, or null.
    SingleSkin* ShownSkin() const;

    // The Story face and the info pop-up.
    void UpdateHeroStory();
    void OnClickHeroStory(engine::GameObject& btn);
    void OnPopInfo(engine::GameObject& btn);
    void OnClosePop(engine::GameObject& btn);
    // Closes the pop-up onto the weapon page and replays the entry's tutorial.
    void OnReplayTutorial(int entry);
    void OnShowAbilityInfo(engine::GameObject& btn);
    void OnShowBuffInfo(engine::GameObject& btn);

    // The model viewer.
    void OnClickShowModel(engine::GameObject& go);
    void OpenModelPage();
    void CloseModelPage(engine::GameObject& go);
    void MonAnimStartEvent(int anim);
    void ShowModelSetter(float val);
    void HideModelSetter(float val);
    void HideBackgroundSetter(float val);
    void HideModelOnlySetter(float val);
    void CloseModelOnComplete();
    // Steps the viewer's model once a frame while the screen lives.
    Task coPanelUpdate();

    // Buying the hero and its skins.
    Task OnBuyHeroMoney(engine::GameObject& btn);
    Task OnBuyHeroGold(engine::GameObject& btn);
    Task OnBuySkin(engine::GameObject& btn);
    Task BuySkinMsgBox(SingleSkin& skin);
    void cbShopBuyEvent(const std::vector<std::vector<ShopBuyData>>& list);
    void GetReward(int RewardType, int RewardID, int RewardNum);

    // The weapon page.
    void UpdateWeaponPage();
    void changeButton(engine::GameObject* btn, bool onTop, int depth);
    Task ShowEquipWeapon(engine::GameObject& btn);
    void OnGoWear(engine::GameObject& btn);
    void OnDragEquipStart(engine::GameObject& btn);
    void OnDragingEquip(engine::GameObject& btn, glm::vec2 delta);
    void OnDragEquipEnd(engine::GameObject& btn);
    void OnDropEquip(engine::GameObject& dst, engine::GameObject* src);
    void ResetDragEquip();
    void showGroupWear(bool show);
    void OnClickAutoWear(engine::GameObject& btn);
    void OnClickAutoEquipReturn(engine::GameObject& btn);
    Task OnClickEquipCase(engine::GameObject& btn);
    void OnClickClearWear(engine::GameObject& btn);

    // The page tabs, the page names and the function area.
    void OnClickPageBtn(engine::GameObject& btn);
    Task OnLongPressInputName(engine::GameObject& btn);
    Task TutorialInputName();
    void OnDragTabStart(engine::GameObject& btn);
    void OnDragingTab(engine::GameObject& btn, glm::vec2 delta);
    void OnDragTabEnd(engine::GameObject& btn);
    void OnDragTabOver(engine::GameObject& btn);
    void OnDragTabOut(engine::GameObject& btn);
    Task OnDropTab(engine::GameObject& dst, engine::GameObject* src);
    void ResetDragTab();
    void SetTabSelected(int index, bool active);
    bool IsValidTab(int index) const;
    engine::GameObject* dragTab() const;
    engine::UISprite* dragTabNum() const;
    void SetupFuncArea();
    void ShowFuncArea(bool isActive);
    void OnDragOverFuncArea(engine::GameObject& btn);
    void OnDragOutFuncArea(engine::GameObject& btn);
    Task OnDropFuncArea(engine::GameObject& dst, engine::GameObject* src);
    void OnPageCmd(engine::GameObject& btn);

    // Buying pages and slots.
    Task OnClickPayGold(engine::GameObject& btn);
    Task OnClickPayMoney(engine::GameObject& btn);
    Task OnClickRuneLock(engine::GameObject& btn);
    void FxUnlockTab_Weapon(int index);
    void FxUnlockTab_Rune(int index);
    void FxUnlockWeaponSlot(int slot);

    // The summon-skill page.
    void UpdateSkillPage();
    void OnSkillPageChanged(int page);
    void UpdateSummonSkill();
    void OnClickSkillInfo(engine::GameObject& btn);
    void OnDragSkillInfo(engine::GameObject& btn);
    void OnClickEquipSkill(engine::GameObject& btn);
    // A slot's skill dragged out, a skill dropped on a slot: the slot is the
    // firing container's parameter.
    void OnDragSkill(engine::GameObject& btn);
    void OnDropSkill(engine::GameObject& btn);
    void NextPage(engine::GameObject& btn);
    void BeforePage(engine::GameObject& btn);
    // The skill information popup's buy callback: MoneyBuy or GoldBuy.
    Task cbBuySkill(MsgboxAck ack);

    // The rune page.
    void UpdateRunePage();
    Task ShowEquipRune(engine::GameObject& btn);
    // Whether a rune slot purchase is being asked or sent.
    bool BuyingRuneSlot() const { return buyingRuneSlot_.Busy(); }
    void GoEquipRunePage(engine::GameObject& btn);

    // The weapon slots and the rune slots: element 0 is the template, the
    // others its copies under their roots, made on first use.
    const std::vector<engine::Ref<WeaponSmallHandler>>& btnOnWeapon();
    const std::vector<engine::Ref<RuneListHandler>>& btnPickRune();

    // A control's index in its array (its listener's parameter), or -1.
    static int IndexOf(engine::GameObject& control);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override;
    void OnSetActive(bool active, const std::any& value) override;

private:
    void SwitchPageStrip(int tab, float stripX, engine::GameObject* slotLight, int pageIndex);
    void ShowAutoEquipCases();
    void RestartEffect(engine::GameObject* effect);
    void BindIndexed(engine::GameObject* control, int index);
    void ClearDrag();
    void BindEquipSlot(engine::GameObject& slot, int index, bool rune);
    // The slots of a page: the template's own slot, then a copy of `part`
    // under each further root.
    static std::vector<engine::GameObject*> MakeSlots(engine::GameObject* model,
                                                      const std::vector<engine::Ref<engine::GameObject>>& roots,
                                                      const char* part);
    void DropRune(int from, int to);
    void BindPageTab(engine::GameObject& tab, int index);
    // Shows a typed page name on its tab, escaped so that it cannot carry markup.
    static void ShowPageName(engine::GameObject* tab, const std::string& name);
    Task AskPageName(bool rune, int index, int title);
    Task CopyPage(int from, int to);
    // The hero simple command as the awaitable request: its answer code in
    // purchaseCode_ (-1: not sent or not answered), a refusal shown.
    Task coHeroCommand(int subCommand, int value);
    void SendOneWay(int subCommand, int value);
    Task coPay(engine::GameObject& btn, bool gold);
    Task coBuyPage(bool rune, int offset);
    Task coBuyPageByBox(bool rune);
    Task coUnlockRuneSlot(int slot);
    void PageBought(bool rune);
    void FxUnlockTab(engine::GameObject* tab, int index);
    void BindPrices(int money, int gold);
    Task EmptyPage(int index);
    SceneBase* Scene() const;
    void BindSkillPage();
    void ShowSkillInfo(int skillID);
    void TutorialShowSkill();
    // Asks the price of the focused skill and buys it on Yes.
    Task coAskBuySkill(bool gold, int price);

    void UpdateHeroPrice();
    // The id every tween of the model viewer carries: one kill stops them all.
    int ModelTweenId() const;
    Task coBuyHero(engine::GameObject& btn, bool gold);
    void SlideSkinCards();
    void BindHeroPrice(engine::GameObject* button, int price, Task (PanelHeroEquip::*handler)(engine::GameObject&));
    static void ShowUnitStats(const MonsterGameData& unit, const std::vector<engine::Ref<engine::UILabel>>& labels);
    // The unit row of the shown skin, or null.
    const MonsterGameData* ShownUnit() const;

    int dragSerial_ = 0;
    int purchaseCode_ = -1;
    // One rune slot purchase at a time: two boxes answered Yes would buy twice.
    TaskLatch buyingRuneSlot_;
    // The skill a drag out of a summon slot carries.
    int dragSkillID_ = 0;

    std::vector<engine::Ref<WeaponSmallHandler>> btnOnWeapon_;
    bool slotsMade_ = false;
    std::vector<engine::Ref<RuneListHandler>> btnPickRune_;
    bool runeSlotsMade_ = false;
};

} // namespace game
