#pragma once

#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "panels/PanelAnimate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIInput;
class UILabel;
class UISlider;
class UISprite;
} // namespace engine

namespace game {

class HeroHandler;
class QXUIPlaysound;
class SingleSkin;
class UISwitch;

// The settings screen "Panel_config", the page of the lobby's "config" sub
// scene: a column of page buttons and one page per mode (the account with
// the portrait, name, level and sign-in; the volumes, invitation and
// reminder switches; the languages; a story page; the banner list; the
// publisher's notice and help boards) and, for game masters, a menu of
// console commands. The shown skin and the invitation switches are held
// here and reach the server each time the screen closes.
class PanelConfig final : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_config";
    enum class eConfigMode { None = 0, Account = 1, Settings = 2, Language = 3, Story = 4, Info = 5, Notice = 6, FeedBack = 7 };

    static constexpr int BTN_COUNT = 7;
    static constexpr int LanguageModeCount = 8;
    // The input keeps at most this many bytes of UTF-8.
    static constexpr int InputByteLimit = 60;
    // Request 327's sub-type of player settings and its two fields.
    static constexpr std::uint32_t PlayerSettingsCommand = 7;
    static constexpr std::int32_t ShowSkinSetting = 1;
    static constexpr std::int32_t InviteConfigSetting = 4;
    // Provider ids of the publisher SDK's signed-in owner.
    static constexpr int GuestProvider = 1;
    static constexpr const char* ServerReplayPrompt = "設定Server戰報Name";

    // One invitation switch: the bit it stands for and the function that
    // must be open before it can change.
    struct InviteSwitch {
        std::uint32_t bit;
        int function;
    };
    static const std::vector<InviteSwitch>& InviteSwitches();
    // The game-master command lines of command button 0, in order.
    static const std::vector<std::string>& MoneyCommands();

    // The page column.
    std::vector<engine::Ref<engine::GameObject>> pages, btnPages;
    engine::Ref<engine::GameObject> Spriteback, selectIndicator;
    // The game-master menu.
    engine::Ref<engine::GameObject> MenuGM, GMBtn;
    std::vector<engine::Ref<engine::GameObject>> btnCmd;
    engine::Ref<engine::GameObject> btnBack;
    // The account page.
    engine::Ref<HeroHandler> heroIcon;
    engine::Ref<engine::UILabel> lbHeroIconHint;
    engine::Ref<engine::GameObject> heroSkinPrev, heroSkinNext;
    engine::Ref<engine::UIInput> inputMyWord;
    engine::Ref<engine::GameObject> inputMyWordBlankTip;
    // The settings page.
    engine::Ref<engine::GameObject> btnMusic, btnSe;
    engine::Ref<engine::UISlider> sliderMusic, sliderSe;
    engine::Ref<QXUIPlaysound> seTest;
    std::vector<engine::Ref<engine::GameObject>> btnInvite;
    engine::Ref<engine::GameObject> btnPushStatus, groupPush, btnTreasureBox, btnEnergy;
    // The language page.
    std::vector<engine::Ref<engine::GameObject>> btnLangs;
    // The sign-in part of the account page.
    engine::Ref<engine::GameObject> gpBind, gpOrvoBind;
    engine::Ref<engine::UILabel> lbAccount, lbPassword;
    engine::Ref<engine::GameObject> btnPassword, selectFacebook, selectGoogle, selectOrvo;
    engine::Ref<engine::GameObject> btnFacebook, btnGoogle, btnOrvo, btnLogin;
    engine::Ref<engine::UILabel> lbPlayerName;
    engine::Ref<engine::GameObject> btnChangeName;
    engine::Ref<engine::UILabel> _expLbLevel, _expLbExpPercent, _expLbExpDetail;
    engine::Ref<engine::UISprite> _expSpExpProgress;

    // Linear from (0, 0) to (1, 1).
    engine::AnimationCurve curvePanelIn{{0.0f, 0.0f}, {1.0f, 1.0f}};

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelConfig>& Parts();
    std::vector<std::string> MissingParts() const override;

    // Handlers, as the template's buttons call them.
    void OnMainButton(int mode);
    void GoChangeHead();
    void OnPrevHeroSkin();
    void OnNextHeroSkin();
    Task OnChangeName();
    void OnClickPushButton(engine::GameObject& pressed);
    void OnReceiveInviteButton(engine::GameObject& pressed, int index);
    void OnSoundeffectButton(engine::GameObject& pressed);
    void OnPassword() {}
    Task OnLogin(engine::GameObject& pressed);
    void OnBack();
    Task coLanguage(int mode);
    void OnMenuExpandFold();
    Task OnGMCmd(int button);
    void onCBUIMsgInput(const std::string& text);
    Task coPanelUpdate();
    Task coOrvoBind();
    // The warning of the replay button; development builds then ask for a
    // replay name.
    Task coServerReplay();
#ifdef TACTICS_DEVELOPMENT
    // The two answer callbacks for a typed replay name: a built-in battle
    // log played as team 1 (false when there is none of that name), and the
    // server's replay asked for by name (request 335, sub-type 3).
    static bool onSetClientReplayID(const std::string& name);
    static void onSetServerReplayID(const std::string& name);
#endif

    // What the screen holds.
    eConfigMode ConfigMode() const { return _ConfigMode; }
    std::uint32_t EditedInviteConfig() const { return _myInviteConfig; }
    int ShownSkin() const { return _myShowSkin; }
    const std::vector<std::shared_ptr<SingleSkin>>& SkinList() const { return skinList; }
    bool IsGMMenuOpen() const { return ishowGM; }
    const std::string& LastAcceptedText() const { return inputMyWordTemp; }
    // How often the sample sound has played (it plays once per frame in
    // which the sound volume moved).
    int SamplePlays() const { return samplePlays_; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void UpdateBtnState();
    void UpdateMyInfo();
    void UpdateAccount();
    void UpdateLanguageMode();
    void ButtonIn();
    void SetHeroSkin(int skinID);
    // The shown skin's place in skinList; -1 when it is not there.
    int ShownSkinPosition() const;
    void SetPageButtonLook(int index, bool current);
    // The pressed object's switch; without one an error is logged.
    static UISwitch* SwitchOf(engine::GameObject& pressed);

    std::uint32_t _myInviteConfig = 0;
    eConfigMode _ConfigMode = eConfigMode::Account;
    int _myShowSkin = 0;
    std::vector<std::shared_ptr<SingleSkin>> skinList;
    bool ishowGM = false;
    bool _playSeTest = false;
    std::string inputMyWordTemp;
    bool volumeSyncStarted_ = false;
    bool shownSinceEnable_ = false;
    bool restoringInput_ = false;
    int samplePlays_ = 0;
};

} // namespace game
