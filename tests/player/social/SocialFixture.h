/*
 * Gives the social tests a clean process to run in: it installs design tables, records what the
 * managers do to the panels, and empties the friend, rank and guild managers before and after a
 * test. Those managers outlive a test, so state left behind would reach the next one. Tables go in
 * through Install, which also notes how to take them out again. Teardown runs from the derived
 * fixture down to this one, so a derived destructor still finds the tables and the panel recorder
 * in place.
 */
#pragma once

#include "design/PanelUiDefine.h"
#include "design/UiStringDataPacket.h"
#include "player/PlayerFixture.h"
#include "player/profile/MatchScenes.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerRank.h"
#include "support/DesignValues.h"
#include "support/LogCapture.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// Whether a line of that type holding `text` was logged.
inline bool Logged(const testing_support::LogCapture& log, engine::LogType type, std::string_view text)
{
    // A plain substring search: a short text such as "99" also matches inside a longer number.
    for (const std::string& line : log.Lines(type))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

// The panels as the player data sees them: which are open, which were
// marked dirty.
class RecordedPanels final : public MatchScenes {
public:
    std::string CurSceneName() const override { return "lobby"; }
    std::string CurSubSceneName() const override { return {}; }
    void SwitchLobby() override {}
    void SwitchBattle() override {}
    void ReBattle() override {}
    void StartSwitchSubScene(const std::string&) override {}
    // The set compares std::string keys, so the view has to be copied into a string for the
    // lookup.
    bool PanelIsActive(std::string_view name) const override { return active.count(std::string(name)) != 0; }
    void SetPanelActive(const std::string& name, bool on) override
    {
        if (on)
            active.insert(name);
        else
            active.erase(name);
    }
    // Repeated marks are kept and so is their order, which lets tests compare the whole list.
    void MarkPanelDirty(std::string_view name) override { dirty.emplace_back(name); }
    void SetLobbyShowTypeHome() override {}
    void SetFrameModeHome() override {}

    std::set<std::string> active;
    std::vector<std::string> dirty;
};

// Design tables of one test, the panels recorded, and the social managers
// (which live for the process) emptied before and after.
class SocialTest : public PlayerTest {
protected:
    SocialTest()
    {
        // The recorder goes in before Reset so that the managers find it, and the marks are wiped
        // afterwards so that a test starts with an empty list whatever Reset caused.
        MatchScenes::Install(panels);
        Reset();
        panels->dirty.clear();
    }
    ~SocialTest() override
    {
        Reset();
        MatchScenes::Install(nullptr);
        for (auto& clear : clears_)
            clear();
    }

    template <class Table>
    void Install(std::vector<typename Table::Item> rows)
    {
        // The rows must be in place before Init and Touch. The noted lambda captures nothing; it
        // carries the table's type, so tables of different types share one list.
        auto table = std::make_shared<Table>();
        table->DataList = std::move(rows);
        table->Init();
        table->Touch();
        clears_.push_back([] { Table::ClearInstance(); });
    }

    static UiStringGameData Text(PanelUiDefine section, int number, std::string text)
    {
        UiStringGameData row;
        row.ui = static_cast<int>(section);
        row.no = number;
        row.text = testing_support::HeldText(std::move(text));
        return row;
    }

    static void Reset()
    {
        ManagerFriend& friends = ManagerFriend::Instance();
        friends.Clear();
        // Clear keeps the friend cap, so it is set to 0 separately.
        friends.MaxFriendNum = 0;
        friends.FriendListDirty = false;
        ManagerRank& rank = ManagerRank::Instance();
        rank.InfoType = ManagerRank::PlayerInfoType::Rank;
        rank.TopRank1v1list.clear();
        rank.TopRank2v2list.clear();
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.ClearGuildChat();
        guild.GuildRewardTip(false);
        guild.SelfGuild = nullptr;
        guild.Self = nullptr;
        guild.SelfGuildID = 0;
        guild.MemberList.clear();
        guild.GuildList.clear();
        guild.SearchMemberList.clear();
        guild.InviteGuild = nullptr;
        guild.ShowSkin(0);
    }

    std::shared_ptr<RecordedPanels> panels = std::make_shared<RecordedPanels>();

private:
    std::vector<std::function<void()>> clears_;
};

} // namespace game::testing
