#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/Lessons.h"
#include "receiver/ReceiverScreens.h"
#include "panels/PanelBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIGrid;
class Transform;
class UIInput;
class UILabel;
class UIPanel;
class UISprite;
} // namespace engine

namespace game {

class GuildChatHandler;
class GuildHandler;
class GuildMemberHandler;
class SingleGuildInvite;
class UIVariableHeightItemList;
class HeroHandler;
class QxScrollView;
class RankNum;
class SingleGuildBase;
class SingleGuildMember;
class SingleSkin;
class UISwitch;

// The guild screen ("Panel_guild"): one screen object for every guild page.
// The page lives in the class-wide GuildScreenPage, which the guild
// messages' handlers switch too; each redraw shows that page. This file's
// pages: the frame (tabs, back and home, the periodic refresh, the
// first-visit tutorial), the ranked guild list with joining, and the search
// (PanelGuildList.cpp), the member and status pages (PanelGuildMembers.cpp)
// and the create and settings page (PanelGuildConfig.cpp).
class PanelGuild final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_guild";
    using eGuildMode = GuildScreenPage::eGuildMode;
    static constexpr eGuildMode GuildList = GuildScreenPage::GuildList;
    static constexpr eGuildMode Config = GuildScreenPage::Config;
    static constexpr eGuildMode Chat = GuildScreenPage::Chat;
    static constexpr eGuildMode MemberList = GuildScreenPage::MemberList;
    static constexpr eGuildMode Status = GuildScreenPage::Status;
    // The chat input bar's resting height.
    static constexpr int DefaultInputHeight = -1100;
    static constexpr int GuildFunction = 39;
    static constexpr int GuildUITutorial = 13;
    static constexpr int FirstVisitTutorial = Lessons::GuildFirstVisit;
    static constexpr int ButtonTutorial = Lessons::GuildButton;
    // The chat input's limit, which the chat message's text field fits.
    static constexpr int ChatByteLimit = 66;
    static constexpr int DesignHeight = 1280;
    static constexpr int InputFieldDesignHeight = 190;
    static constexpr int BattleReplyRequest = 75;

    // Frame.
    engine::Ref<engine::GameObject> btnMember, btnGuild, btnMemberSprite, btnGuildSprite;
    engine::Ref<engine::UILabel> lbJoinCount;
    engine::Ref<engine::GameObject> btnBack, btnHome, btnMagnifier, fxMagnifier, btnFirstTutorial;
    engine::Ref<engine::GameObject> PageChat, PageConfig, PageCreate, PageList, PageStatus, PageSearch;
    // Guild list.
    engine::Ref<QxScrollView> svGuild;
    engine::Ref<engine::UILabel> lbNoMsgTip;
    // Search overlay.
    engine::Ref<engine::UIInput> InputName_Search, InputNumDown_Search, InputNumUp_Search, InputPower_Search;
    engine::Ref<engine::GameObject> InputNameBlock_Search;
    std::vector<engine::Ref<UISwitch>> Group_btnAdd_Search, Group_btnRank_Search;
    engine::Ref<engine::GameObject> btnSearch, btnSearchBack;
    // Member page.
    engine::Ref<engine::UILabel> lbGuildMsg, lbOnlineList;
    engine::Ref<QxScrollView> svMember;
    engine::Ref<engine::GameObject> btnGuildSetting, btnGuildRetire;
    engine::Ref<engine::UIGrid> gridBtn;
    // Status page.
    engine::Ref<engine::UILabel> lbMemberName, lbMemberGrade;
    engine::Ref<engine::UISprite> spMemberHero;
    engine::Ref<engine::UILabel> lbLevel1v1, RankNum1v1, lbWin1v1, lbHero1v1, lbMinMinion1v1, lbRank1v1SeasonHigh,
        lbRank1v1LifeHigh;
    std::vector<engine::Ref<engine::GameObject>> tf1v1Rank, tf1v1Stars;
    engine::Ref<engine::GameObject> btnGradeUp, btnGradeDown, btnRemove;
    // The top heroes' portraits, with their win labels (same length).
    std::vector<engine::Ref<game::HeroHandler>> HeroHandler;
    std::vector<engine::Ref<engine::UILabel>> HeroWins;
    // Create and settings page.
    engine::Ref<engine::UIInput> InputName, InputMsg;
    engine::Ref<engine::GameObject> goNameInput, InputNameBlock, InputMsgBlock;
    engine::Ref<engine::UILabel> lbNameTip, lbMsgTip;
    std::vector<engine::Ref<UISwitch>> Group_btnAdd, Group_btnRank;
    engine::Ref<engine::UISprite> spGuildPicConfig;
    engine::Ref<engine::GameObject> GuildPicBack, heroSkinPrev, heroSkinNext;
    engine::Ref<engine::GameObject> btnDiamonBuild, btnMoneyBuild, btnSetting;
    engine::Ref<engine::UILabel> lbDiamonPrice, lbMoneyPrice;
    // Chat page header.
    engine::Ref<engine::UILabel> lbGuildName, lbGuildPowerChat;
    engine::Ref<RankNum> GuildRankChat;
    engine::Ref<engine::UISprite> spGuildPicChat;
    // Chat page.
    engine::Ref<engine::UIInput> InputChat;
    engine::Ref<UIVariableHeightItemList> vhiChat;
    engine::Ref<GuildChatHandler> chatTemplate;
    engine::Ref<engine::UIPanel> _scPanel;
    engine::Ref<engine::Transform> _inputRoot;
    engine::Ref<engine::GameObject> btnSend, btnEnergy, btnGuildLegend;
    engine::Ref<engine::UILabel> lbTime;

    // The class-wide page: `_mode` = mode, `_search` = search, and the page
    // reloads at its next redraw unless it shows search results.
    static void SetPage(eGuildMode mode, bool search) { GuildScreenPage::Set(mode, search); }
    static eGuildMode GetPage() { return static_cast<eGuildMode>(GuildScreenPage::page); }
    static bool IsInit() { return GuildScreenPage::init; }
    static bool IsSearch() { return GuildScreenPage::search; }
    void ChangePage(eGuildMode mode, bool init);

    // The guilds the list shows, in order.
    const std::vector<std::shared_ptr<SingleGuildBase>>& ShownGuilds() const { return shownGuilds_; }
    std::uint32_t ShowGuildID() const { return _showGuildID; }

    // Frame handlers.
    Task GoMemberList();
    void GoGuild();
    void GoSearch();
    void OnBack();
    void OnHome();
    void OnFirstTutorial();
    // The home button's caption, as the periodic refresh keeps it.
    void ChatButtonUpdate();
    // List and search handlers.
    Task OnJoinGuild(std::uint32_t guildID);
    Task OnMemberList(std::uint32_t guildID);
    void OnSearchGuild();
    void OnSearchBack();
    void OnAddConfig_Search(int index);
    void OnRankConfig_Search(int index);
    Task coSearchGuild(std::string name, std::uint32_t config, std::uint32_t fewest, std::uint32_t most,
                       std::uint32_t power);
    Task coCancelBattle();
    void GoGuildList();
    // Chat page handlers.
    void OnSendMsg();
    void GoGuildLegend();
    void OnGetReward();
    // The login bonus's reset countdown, as the periodic refresh keeps it.
    void UpdateEnergy();
    void OnReplyInvite(const std::shared_ptr<SingleGuildInvite>& invite);
    Task coReplyBattleInvite(std::shared_ptr<SingleGuildInvite> invite);
    // The rows the chat list shows now, in order.
    std::vector<GuildChatHandler*> ChatRows() const;
    int DefaultInputFieldHeight() const { return _defaultInputFieldHeight; }
    // How many more redraws scroll the chat to its newest line.
    int PendingScrolls() const { return _SetDragAmountTimes; }
    // Member and status handlers.
    void GoStatus(std::uint32_t playerID);
    Task coGoStatus(std::uint32_t playerID);
    void OnAddFriend(std::uint32_t playerID);
    Task OnAgree(std::uint32_t playerID);
    Task OnRefuse(std::uint32_t playerID);
    void GoConfigGuild();
    Task OnLeaveGuild();
    Task OnRemove(std::shared_ptr<SingleGuildMember> member);
    Task OnGuildGradeUp(std::shared_ptr<SingleGuildMember> member);
    Task OnGuildGradeDown(std::shared_ptr<SingleGuildMember> member);
    // The members the member page shows, in order.
    const std::vector<std::shared_ptr<SingleGuildMember>>& ShownMembers() const { return shownMembers_; }
    const std::shared_ptr<SingleGuildMember>& ShowPlayer() const { return _showPlayer; }
    // Create and settings handlers.
    void onCBUINameInput(const std::string& text);
    void onCBUIMsgInput(const std::string& text);
    void OnAddConfig(int index);
    void OnRankConfig(int index);
    void OnPrevHeroSkin();
    void OnNextHeroSkin();
    void OnChangePic();
    void OnBuild(int costType);
    void OnSet();
    Task coCreateGuild(std::uint32_t config, int costType);
    Task coConfigGuild(std::uint32_t config);

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelGuild>& Parts();
    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

    // A number field's reading: its u32 value, 0 when empty or not one.
    static std::uint32_t ReadNumber(const std::string& text);
    // The bit 1 << (i + firstBit) of the group's last switched-on switch i,
    // 0 when none is on.
    static std::uint32_t SwitchBits(const std::vector<engine::Ref<UISwitch>>& group, int firstBit);
    // Switch `index` of the group flips and every other goes off.
    static void ToggleOnly(const std::vector<engine::Ref<UISwitch>>& group, int index);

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
    void InitEventListener_Search();
    void InitEventListener_List();
    void InitEventListener_Config();
    void InitEventListener_Chat();
    void FillChatRow(GuildChatHandler& row, int index);
    Task coPanelChatUpdate(int watch);
    void SetPage();
    void SetBtnTab();
    void SetBannerBottom();
    void SetGuildList();
    void FillGuildRow(GuildHandler& row, int index);
    void PlayGuildTutorial(int tutorial);
    bool ShowsOwnGuild() const;
    void SetChat();
    void SetList();
    void FillMemberRow(GuildMemberHandler& row, int index, bool ownGuild, int applicants);
    void SetGuildListButton();
    std::string GetOnlineCount() const;
    void SetStatus();
    void SetTopHero();
    void SetConfig();
    void StepHeroSkin(int step);
    Task coChangeGrade(std::shared_ptr<SingleGuildMember> member, std::uint32_t grade, int question);
    void InitConfig();
    bool checkGuildName();
    bool checkGuildMsg();
    std::uint32_t ConfigWord() const;
    void SetTabHighlight(bool member);
    Task coPanelUpdate();

    std::uint32_t _showGuildID = 0;
    std::int32_t _SetDragAmountTimes = 1;
    std::vector<std::shared_ptr<SingleGuildBase>> shownGuilds_;
    std::int32_t _showPlayerID = -1;
    std::shared_ptr<SingleGuildMember> _showPlayer;
    std::vector<std::shared_ptr<SingleGuildMember>> shownMembers_;
    std::vector<const SingleSkin*> SkinList;
    std::int32_t _pastChatListCount = 0;
    std::int32_t tempHeight = 0;
    float _defaultHeightScale = 1.0f;
    std::int32_t _defaultInputFieldHeight = InputFieldDesignHeight;
    // The keyboard watch of the current showing; an older one ends.
    int keyboardWatch_ = 0;
    bool shown_ = false;
    // The invitation lines whose answer is on its way.
    std::vector<std::uint32_t> replying_;
};

} // namespace game
