#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelAnimate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
class UIToggle;
} // namespace engine

namespace game {

class QXUIPlaysound;
class QxScrollView;
class UIEventCollector;

// The one message-box screen, "Panel_Msgbox": twelve pages, each a child
// object with its own widgets. Each page task fills its page, pops the panel
// in, waits for the player, pops it out, hides the panel and ends with the
// answer (a MsgboxAck result; the input page ends with its text). The global
// scene's message-box queue runs one page task at a time; page tasks run on
// that queue, the panel's own executor only follows the on-screen keyboard.
class PanelMsgbox final : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_Msgbox";
    // The seconds between two looks at the on-screen keyboard.
    static constexpr float KeyboardFollowSeconds = 0.5f;
    // Its strings (the message-box section, and the common ones where named).
    static constexpr int RefillQuestionString = 1;
    static constexpr int EnergyFullString = 2;
    static constexpr int BuyString = 3;
    static constexpr int YesString = 6;
    static constexpr int NoString = 7;
    static constexpr int AcceptString = 8;
    static constexpr int DeclineString = 9;
    static constexpr int ExperienceString = 20;
    static constexpr int LevelString = 21;
    static constexpr int ExperienceLeftString = 23;
    static constexpr int WeaponLostByString = 24;
    static constexpr int EnergyString = 25;
    static constexpr int NoRefillLeftString = 26;
    static constexpr int ExperienceLeftHighString = 27;
    static constexpr int InviteFriendString = 42;
    static constexpr int InviteRewardString = 43;
    static constexpr int HighestRankString = 47;
    static constexpr int ItemActionQuestionString = 48;
    static constexpr int InvitationsSpentString = 50;
    static constexpr int ProgressString = 70;       // PANEL_CONFIG
    static constexpr int InvitesYouString = 11;     // COMMON
    static constexpr int FractionString = 46;       // COMMON
    static constexpr int BreakString = 2;           // PANEL_SHOW_WEAPON
    static constexpr int RefineString = 3;          // PANEL_SHOW_WEAPON

    template <class T>
    using Ref = engine::Ref<T>;
    using Object = engine::Ref<engine::GameObject>;

    // text input
    Object _inputPage;
    Ref<engine::UILabel> _inputPageTitle, _inputPageContent;
    Ref<engine::UIInput> _inputPageInpbox;
    Object _inputPageClose, _inputPageBtnCheck;
    // confirm and warning share one page object
    Object _conformPage;
    Ref<engine::UILabel> _conformPageTitle;
    Object _conformPageClose, _conformPageBtnYes;
    // battle invitation
    Object _InvitePage;
    std::vector<Object> _InvitePageIcon;
    Ref<engine::UILabel> _InvitePageTitle, _InvitePageMsg;
    Object _InvitePageBtnYes, _InvitePageBtnNo;
    // yes/no
    Object _yesnoPage;
    Ref<engine::UILabel> _yesnoPageTitle;
    Object _yesnoPageBtnYes, _yesnoPageBtnNo;
    // disassemble
    Object _DisassemblePage;
    Ref<engine::UILabel> _DisassembleTitle;
    Object _DisassembleClose, _DisassembleBtnYes, _DisassembleBtnNo;
    Object _btnCheckSwitch;
    Object _DisassembleDummy;
    Ref<engine::UIGrid> _DisassembleGrid;
    Object _DisassembleScrollViewGO;
    Ref<QxScrollView> _DisassembleScrollView;
    // buy energy
    Object _buyEnergyPage;
    Ref<engine::UILabel> _buyEnergyTitle, _buyEnergyText, _buyEnergyDiamond;
    Object _buyEnergyButton, _buyEnergySprite, _buyEnergyClose;
    // experience
    Object _expLbPage;
    Ref<engine::UILabel> _expLbTitle, _expLbContent, _expLbLevel, _expLbExpPercent, _expLbExpDetail;
    Ref<engine::UISprite> _expSpExpProgress;
    Object _expClose;
    // pay money or diamond
    Object _payMoneyOrDiamondPage;
    Ref<engine::UILabel> _payMoneyOrDiamondTitle, _payMoneyOrDiamondText, _payMoneyOrDiamondMoneyCount,
        _payMoneyOrDiamondDiamondCount;
    Object _payMoneyOrDiamondMoneyBtn, _payMoneyOrDiamondDiamondBtn, _payMoneyOrDiamondClose;
    // sounds
    Ref<QXUIPlaysound> seYesNO, seBuyOk;
    // friend request
    Object _friendPage, _friendPageBtnYes, _friendPageBtnNo;
    Object _friendPageHandler;
    // platform friend invitation
    Object _socialPage;
    Ref<engine::UILabel> _socialPageTitle, _socialPageContext;
    Object _socialPageBtnYes, _socialPageBtnNo;
    Object _socialPageHandler;
    // countdown
    Object _timeCostPage;
    Ref<engine::UILabel> _timeCostTitle, _timeCostTime;
    Object _timeCostClose;

    // The hero ids the disassemble page shows.
    std::vector<int> _heroList;
    float DefaultHeightScale = 1.0f;
    int DefaultInputFieldHeight = 95;
    int curKeyboardHeight = 0;

    Task ShowYesNoPage(std::string title, std::string strYes, std::string strNo, bool isBuy);
    Task ShowInputPage(std::string title, std::string content, int inputlimit, int inputLimitByte,
                       std::string defaultText);
    Task ShowConformPage(std::string title, std::string strYes);
    Task ShowWarningPage(std::string title, int costTime);
    Task ShowBuyEnergyPage();
    Task ShowDisassemblePage(int type, std::vector<int> heroList);
    Task ShowInvitePage(int type, std::string name);
    Task ShowExpPage();
    Task ShowPayMoneyOrDiamondPage(std::string title, std::string content, int money, int diamond);
    Task ShowFriendPage();
    Task ShowInviteSocial(std::string orvoProviderKey);
    Task ShowTimeCostPage(std::string title, int time);

    // A page is up and waits for the player (its pop-in is over).
    bool IsWaitingForAnswer() const { return waiting_; }

    // Hears the page's sounds in place of playing them (the name of the
    // sound's object); none plays them.
    std::function<void(const std::string&)> playSound;

    // The parts of its template, named as in the template: the reader and
    // MissingParts come from it.
    static const engine::TemplateParts<PanelMsgbox>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    // Shows hero `_heroList[index]` on a disassemble list item.
    void setDisassembleData(engine::Transform& item, int index);
    void Play(const Ref<QXUIPlaysound>& sound);
    // The pop-in of the panel's own object.
    RoutinePtr PanelIn();
    RoutinePtr PanelOut();
    // Pops the panel in and waits for one of the collector's buttons.
    Task coPopInAndWait(UIEventCollector& collector);
    // Pops out, deactivates the page and hides the panel.
    Task coClosePage(Object page);
    void RefreshBuyEnergy(int need);
    void FollowKeyboard();
    Task coKeyboardFollow();

    bool waiting_ = false;
};

} // namespace game
