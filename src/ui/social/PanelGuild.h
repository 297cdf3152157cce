#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "net/receiver/ReceiverScreens.h"
#include "ui/framework/PanelBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIInput;
class UILabel;
} // namespace engine

namespace game {

class GuildHandler;
class QxScrollView;
class SingleGuildBase;
class UISwitch;

// The guild screen ("Panel_guild"): one screen object for every guild page.
// The page lives in the class-wide GuildScreenPage, which the guild
// messages' handlers switch too; each redraw shows that page. This file's
// pages: the frame (tabs, back and home, the periodic refresh, the
// first-visit tutorial), the ranked guild list with joining, and the search.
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
    static constexpr int FirstVisitTutorial = 107;
    static constexpr int ButtonTutorial = 108;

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

    std::vector<std::string> MissingParts() const override;
    void onPanelTutorial(const std::vector<int>& parm) override;

    // A number field's reading: its u32 value, 0 when empty or not one.
    static std::uint32_t ReadNumber(const std::string& text);

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void InitEventListener();
    void InitEventListener_Search();
    void SetPage();
    void SetBtnTab();
    void SetBannerBottom();
    void SetGuildList();
    void FillGuildRow(GuildHandler& row, int index);
    void PlayGuildTutorial(int tutorial);
    void SetTabHighlight(bool member);
    Task coPanelUpdate();

    std::uint32_t _showGuildID = 0;
    std::int32_t _SetDragAmountTimes = 1;
    std::vector<std::shared_ptr<SingleGuildBase>> shownGuilds_;
};

} // namespace game
