/*
 * Gives the guild screen tests a signed-in player, a known guild state and short ways to act on
 * the screen. The managers used here are process-wide, so the fixture empties them both before and
 * after each test. A test fills ManagerGuild through the static helpers, opens the panel from that
 * data, and then clicks objects and reads back rows, request bodies and box titles. Records are
 * shared pointers that the manager holds too, so a test can go on changing one after handing it
 * over.
 */
#pragma once

// The guild screen's test world: the guild manager emptied around each test,
// the screen opened from its template at the design size, the development
// server in-process, and helpers for guilds, members, clicks and boxes.
#include "SocialTestWorld.h"

#include "core/ServerBitArray.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/DevServerSession.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "panels/WidgetNeighbours.h"
#include "support/LogCapture.h"
#include "ui/social/GuildHandler.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/PanelGuild.h"
#include "ui/social/RankNum.h"

#include <optional>

namespace guild_testing {

using namespace social_testing;
using game::GuildHandler;
using game::ManagerGuild;
using game::PanelGuild;
using game::PanelUiDefine;
using Bytes = std::vector<std::uint8_t>;

// Whether a warning or error line holding `part` was written.
inline bool Logged(const testing_support::LogCapture& log, const std::string& part)
{
    // Ordinary log lines are not searched, so a message written at a lower level does not count.
    for (engine::LogType type : {engine::LogType::Warning, engine::LogType::Error})
        for (const std::string& line : log.Lines(type))
            if (line.find(part) != std::string::npos)
                return true;
    return false;
}

inline std::string Ui(PanelUiDefine section, int number, std::string_view a = {})
{
    return game::GameData::GetUIString(section, number, a);
}

// The base connects the session and supplies the panel manager. This class adds the guild state
// and what the guild screen needs to be reachable.
class GuildScreenWorld : public social_testing::ConnectedPanelWorld {
protected:
    // The id 10022 signs the player in and has to agree with the one that Member() compares with.
    GuildScreenWorld() : ConnectedPanelWorld(10022)
    {
        // Rank grade 2.
        game::PlayerGlobal::Instance()->Rank(45);
        // Also done before the test, since a test of another fixture may have left guild data
        // behind.
        Reset();
        // By default the function is unlocked and its tutorial done, so a test that does not care
        // about them meets neither a lock nor a tutorial.
        Functions(true, true);
    }
    // Clears what the guild tests may have set outside the guild manager too, namely the unlocked
    // functions, the match timer and the map state.
    ~GuildScreenWorld() override
    {
        Reset();
        game::FunctionStateManager::Instance().Clear();
        game::PanelLobby_Legend::MatchTimer = game::QXTimeCost();
        game::ManagerMatch::Instance()->MapState(game::ManagerMatch::MAP_STATE_NONE);
    }
    static void Reset()
    {
        ManagerGuild& guild = ManagerGuild::Instance();
        // The own guild is known by a record and by an id in separate fields, and both have to be
        // cleared for the player to count as having none.
        guild.SelfGuild = nullptr;
        guild.Self = nullptr;
        guild.SelfGuildID = 0;
        guild.MemberList.clear();
        guild.GuildList.clear();
        guild.SearchMemberList.clear();
        guild.ClearGuildChat();
        guild.SetCooldownTime(0);
        guild.ShowSkin(0);
        // The chosen page is static and outlives the panel, so the next opening would otherwise
        // start on the page of the last test.
        PanelGuild::SetPage(PanelGuild::GuildList, false);
    }
    // The guild function unlocked and the guild's UI tutorial done or not.
    static void Functions(bool unlocked, bool tutorialDone)
    {
        game::ServerBitArray functions, tutorials;
        // The arrays are given their size before any bit is set, so that the bit has a place to
        // go.
        functions.SetRawDataNum(4);
        tutorials.SetRawDataNum(4);
        functions.SetBit(PanelGuild::GuildFunction, unlocked);
        tutorials.SetBit(PanelGuild::GuildUITutorial, tutorialDone);
        game::FunctionStateManager::Instance().SetFunctionStateData(functions);
        game::FunctionStateManager::Instance().SetUITutData(tutorials);
    }
    static std::shared_ptr<game::SingleGuildBase> Guild(std::uint32_t id, std::string name, int rank, int lastRank,
                                                        std::uint32_t members = 12, std::uint32_t config = 2)
    {
        auto guild = std::make_shared<game::SingleGuildBase>();
        guild->GuildID = id;
        guild->GuildName = std::move(name);
        guild->GuildRank = rank;
        guild->GuildLastRank = lastRank;
        guild->GuildMemberCount = members;
        guild->GuildConfig = config;
        // Listed in the manager in the order of the calls. The record is returned so that a test
        // can adjust it.
        ManagerGuild::Instance().GuildList.push_back(guild);
        return guild;
    }
    static void JoinOwnGuild()
    {
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.SelfGuild = std::make_shared<game::SingleGuildBase>();
        guild.SelfGuild->GuildID = 501;
        guild.SelfGuild->GuildName = "Owls";
        guild.SelfGuild->GuildConfig = 10;
        guild.SelfGuild->GuildMsg = "Night flyers";
        guild.SelfGuild->GuildPicture = 20;
        // Must equal the GuildID of the record above, because the id is kept a second time beside
        // it.
        guild.SelfGuildID = 501;
    }
    // A member of the own guild (the player's own record when the id is 10022).
    static std::shared_ptr<game::SingleGuildMember> Member(std::uint32_t id, std::string name, std::uint32_t grade,
                                                           std::uint32_t power = 40, std::uint32_t devotion = 0)
    {
        auto member = std::make_shared<game::SingleGuildMember>();
        member->dwPlayerID = id;
        member->szName = std::move(name);
        member->GuildGrade = grade;
        member->GuildPower = power;
        member->GuildDevote = devotion;
        ManagerGuild& guild = ManagerGuild::Instance();
        guild.MemberList.push_back(member);
        // Only this id becomes the player's own membership. Without such a call Self stays null
        // after Reset(), even when a guild was joined.
        if (id == 10022)
            guild.Self = member;
        return member;
    }

    PanelGuild* Open(std::any value = {}) { return OpenPanel<PanelGuild>(PanelGuild::PanelName, value); }
    GuildHandler* RowOf(PanelGuild& panel, std::uint32_t id)
    {
        // Looks the row up by guild id among the shown ones, so the test does not depend on its
        // position in the list.
        return ShownRow<GuildHandler>(*panel.svGuild, [id](GuildHandler& row) { return row.GetGuildID() == id; });
    }
    std::vector<std::uint32_t> ShownIds(PanelGuild& panel)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& guild : panel.ShownGuilds())
            ids.push_back(guild->GuildID);
        return ids;
    }
    // The place a row shows, or none when its number is hidden.
    static std::optional<int> Place(GuildHandler& row) { return ShownPlace(*row.Rank); }
    // The body of the last request 69, after its request id.
    Bytes LastGuildBody() { return session.bodies[ManagerGuild::GuildRequest]; }
    // Calls the object's listener directly and makes no hit test, so it also works on an object
    // that is covered. A click coroutine takes precedence over a plain handler, and with neither
    // only the three frames pass.
    void Click(engine::GameObject& object)
    {
        game::QxEventListener* relay = game::QxEventListener::Get(object);
        if (relay->runClick)
            session.RunTask(relay->runClick(object));
        else if (relay->onClick)
            relay->onClick(object);
        Step(3);
    }
    // An empty result stands for no box at all, which lets a test expect "" where nothing should
    // be shown.
    std::string LastBox() { return boxes->shown.empty() ? std::string() : boxes->shown.back()->title; }
};

} // namespace guild_testing
