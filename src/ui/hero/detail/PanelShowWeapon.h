#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "scenes/MsgboxAck.h"
#include "panels/PanelBase.h"
#include "ui/items/ShowWeaponPram.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Tween;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class FlashAsyncRequest;
class QXUIPlaysound;
class RuneListHandler;
class SingleHero;
class SingleEquipWeapon;
class TutorialHandler;
class WeaponCardHandler;

// The item detail screen "Panel_show_weapon": one weapon or rune shown large
// over whatever opened it. View only (INFO), or working: join a copy from
// crafting material, break one into material, take the last join or break
// back while it is still held (revert), and refine a unique weapon into
// another for stones or gold. The screen works on its own count and
// material and holds at most one join or break back from the server: it is
// sent when the next of the same kind is made or when the screen closes.
class PanelShowWeapon : public PanelBase {
public:
    static constexpr const char* PanelName = ShowWeaponPram::PanelName;
    static constexpr float ANIM_DURATION = 0.15f;
    // Its strings (the weapon section, and the common one where named).
    static constexpr int JoinString = 1;
    static constexpr int BreakString = 2;
    static constexpr int RefineString = 3;
    static constexpr int RevertString = 4;
    static constexpr int LastUniqueQuestionString = 5;
    static constexpr int OnlySupportWeaponString = 7;
    static constexpr int JoinLimitString = 33; // COMMON
    static constexpr std::uint16_t CMD_WEAPON = 53;
    static constexpr std::uint16_t CMD_RUNE = 54;
    // The item card's home places.
    static constexpr glm::vec3 WeaponHome{14.0f, 144.0f, 0.0f};
    static constexpr glm::vec3 RuneHome{-3.0f, 82.0f, 0.0f};
    // How long each effect runs to its redraw and to its end.
    struct EffectTimes {
        float redraw, end;
    };
    static constexpr EffectTimes JoinTimes{3.5f, 5.45f};
    static constexpr EffectTimes BreakTimes{0.7333f, 2.6833f};
    static constexpr EffectTimes RefineTimes{1.9f, 3.85f};
    static constexpr EffectTimes RevertTimes{0.5f, 1.8f};

    // One function button of the template.
    struct aFuncButton {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::UILabel> lbName, lbCount;
        engine::Ref<engine::UISprite> spIcon, spLock;
        engine::Ref<engine::GameObject> effect, actionBlocker;
        engine::Color lbNameColor = engine::Color::White();
        engine::Color lbCountColor = engine::Color::White();
        bool clickable = true;
        bool looksActive = true;

        void SetActive(bool active);
        bool Shown() const;
        void SetButtonText(const std::string& caption);
        void SetCountText(int count, const std::string& prefix);
        void SetCountTextEnable(bool enable);
        void SetEnable(bool enable, bool functionState);
        void SetEffectState(bool enable);
    };
    static constexpr engine::Color disabledColor{0.4f, 0.4f, 0.4f, 1.0f};

    // How the screen's requests go out; the game's connection by default.
    // Tests hand in their own.
    struct Requests {
        std::function<void(std::shared_ptr<FlashAsyncRequest>)> send;
        std::function<bool()> isBlocking;
    };
    static void InstallRequests(Requests requests);

    // Template parts.
    engine::Ref<RuneListHandler> RunePage;
    engine::Ref<WeaponCardHandler> WeaponPage;
    engine::Ref<engine::GameObject> goRefresh, btnClose, btnCloseDrag, btnBack, MainPage;
    aFuncButton btnFuncJoin, btnFuncBreak, btnFuncRefine0, btnFuncRefine1;
    engine::Ref<engine::UILabel> txtChip, txtRefineStone, txtDiamon;
    engine::Ref<engine::GameObject> BtnPopInfo, effectBlocker, itemMakeDefault;
    engine::Ref<engine::GameObject> fxJoinWp, fxJoinWp_itemMaker, fxJoinRn, fxJoinRn_itemMaker, fxBreakWp, fxBreakRn,
        fxRefine0, fxRefine1, fxRevertJoinWp, fxRevertJoinRn, fxRevertBreakWp, fxRevertBreakRn;
    engine::Ref<engine::GameObject> fxDustBtnJoin, fxDustBtnBreak, fxDustBtnRefine0, fxDustBtnRefine1;
    engine::Ref<QXUIPlaysound> seWeaponCraft, seWeaponCraftRecover, seRuneCraft, seRuneCraftRecover, seCrafting,
        seCardBreak, seCardBreakRecover, seRefine;
    std::vector<engine::Ref<engine::GameObject>> wpCountRibbons;
    std::vector<engine::Ref<engine::UILabel>> wpCountLbs, wpAttrLbs;
    engine::Ref<engine::UILabel> rnCountLb;
    // The help pop-up: its topic list (one entry per topic, whose replay
    // button opens the topic) and its text page with one text per topic.
    engine::Ref<engine::GameObject> BtnClosePop, InfoPage, TutorialPage, TutorialtextPage;
    std::vector<engine::Ref<TutorialHandler>> btnTUT;
    std::vector<engine::Ref<engine::GameObject>> TutorialText;
    // On the gold counter: the way to the shop.
    engine::Ref<engine::GameObject> btnDiamon;

    // State.
    int ItemId = 0;
    eShowType ShowType = eShowType::INFO;
    eShowItemType ItemType = eShowItemType::WEAPON;
    int m_craft = 0;
    int HeroID = 0, EquipID = 0;
    bool isPlayingFx = false;
    bool useAnim = false;
    glm::vec3 oPos{0.0f}, oScale{0.0f};
    glm::vec3 originPos_btnJoin{0.0f}, originPos_btnBreak{0.0f}, originPos_btnRefine0{0.0f}, originPos_btnRefine1{0.0f};

    int Count() const { return static_cast<int>(m_count); }
    void Count(int value) { m_count = static_cast<std::uint32_t>(value < 0 ? 0 : value); }
    bool IsAnyFuncBtnShown() const;
    float GetBackgroundAlpha() const;
    void SetBackgroundAlpha(float val);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelShowWeapon>& Parts();
    std::vector<std::string> MissingParts() const override;

    void UpdateTopInfo();
    void UpdateWeaponInfo();
    void UpdateRuneInfo();
    void ShowInfo();
    void HideInfo();
    bool ChecKJoinlimit() const;
    void ResetAnim();

    Task coClickJoin(engine::GameObject& btn);
    Task coClickBreak(engine::GameObject& btn);
    Task BreakAck(MsgboxAck ack);
    Task coJoin();
    Task coBreak();
    Task coClickClose(engine::GameObject& btn);
    Task coClickRefine(engine::GameObject& btn);
    Task coRefine(std::uint8_t refineAck);
    bool CheckEquipCanBreak(const SingleHero* hero) const;
    bool CheckWeaponCanBreak(const SingleEquipWeapon* page) const;

    // Another item, type and kind, at the owned count; nothing in the game
    // calls it.
    void OnSetUpdate(const std::any& value);
    void OnPopInfo();
    void OnTutorial(int topic);
    void OnClosePop();
    void OnClickDiamod();
    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;
    // The rune the tutorial joins.
    static constexpr int TutorialRune = 302;

    void InitEffect();
    void ResetEffect(bool resetButtonPosition);
    void PlayEffectJoin(engine::GameObject* effect, engine::GameObject* effectItemMaker);
    void PlayEffectBreak(engine::GameObject* effect);
    void PlayEffectRefine(engine::GameObject* effect);
    void PlayEffectRevert(engine::GameObject* effect);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override { isPlayingFx = false; }
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    // A join or break: sends it and waits for the answer; a refused one
    // (a code, or no answer) puts the numbers back to the player's.
    Task coCommit(std::uint8_t operation);
    // True when the commit went out and was answered with 0.
    bool lastCommitOk_ = false;
    void BackToPlayerData();
    // The player's copies of the item shown.
    int OwnedCount() const;
    void RevertBreakInPlace();
    std::vector<int> AffectedHeroes() const;
    int JoinCost() const;
    int BreakGain() const;
    bool IsUniqueWeapon() const;
    engine::GameObject* ShownItem() const;
    void PlaySound(const engine::Ref<QXUIPlaysound>& sound);
    void BindHelpAndShop();
    void StartSequence(engine::GameObject* effect, bool join);
    void After(float seconds, std::function<void()> step);
    void CountsOut();
    void CountsIn();
    void ButtonsReturn();
    void ShakeUp();
    void ShakeDown();
    void Glow();
    void SetSideLock(bool locked);
    std::vector<aFuncButton*> Buttons();

    std::uint32_t m_count = 0;
    std::vector<std::shared_ptr<engine::Tween>> sequence_;
};

} // namespace game
