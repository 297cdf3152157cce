// Two booted clients, each in a process of its own, in one PvP battle of the
// development server: a chat line chosen in one client's battle screen goes
// through the server and stands as a speech bubble over the speaker's hero
// in both.

#include "TwoClientBattle.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "battle/SceneBattle.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/PanelManager.h"
#include "panels/TextWidgets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using two_client_battle::PlayerOf;
using two_client_battle::Players;

// Each client says another line of the chat list.
int LineOf(int index) { return 2 + index; }

std::string CurrentSceneName()
{
    const SceneBase* scene = SceneController::Instance()->CurScene();
    return scene ? scene->SceneName() : std::string();
}

// Runs in the child process: one client signs in, joins the battle, says
// its line once both are in their first hero phase, and writes what the
// bubbles over the two heroes say ("player <id> <text>" per hero) to `out`.
int RunClient(int port, int index, const std::filesystem::path& out, int entered, int go)
{
    two_client_battle::Client client(entered, go);
    if (const int failed = client.JoinBattle(port, "chat" + std::to_string(index + 1), index))
        return failed;
    auto hero = [](std::uint32_t player) -> CharObject* {
        SceneBattle* battle = SceneBattle::Instance();
        if (!battle)
            return nullptr;
        std::vector<CharObject*> heroes = battle->chessFactory().GetHeroByPID(player);
        return heroes.empty() ? nullptr : heroes.front();
    };
    if (!client.RunUntil([&] {
            SceneBattle* battle = SceneBattle::Instance();
            return battle && battle->CurState() == PhaseState::Hero && hero(PlayerOf(0)) && hero(PlayerOf(1));
        })) {
        const SceneBattle* battle = SceneBattle::Instance();
        std::fprintf(stderr, "client %d: scene %s, battle state %d, heroes %d %d\n", index, CurrentSceneName().c_str(),
                     battle ? static_cast<int>(battle->CurState()) : -1, hero(PlayerOf(0)) != nullptr,
                     hero(PlayerOf(1)) != nullptr);
        if (battle)
            for (const CharObject* unit : const_cast<SceneBattle*>(battle)->chessFactory().CharList())
                std::fprintf(stderr, "  unit %d owner %u hero %d\n", unit->objID, unit->ownPlayerID(), unit->isHero());
        return 17;
    }
    PanelBattle* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName);
    if (!hud || LineOf(index) >= static_cast<int>(hud->lbChatMsg.size()))
        return 18;
    // The player opens the list and picks the line.
    hud->OnClickChatMsg(hud->lbChatMsg[static_cast<std::size_t>(LineOf(index))]->GetGameObject());
    auto said = [&](int player) {
        const CharObject* unit = hero(PlayerOf(player));
        const PanelBattle::UIChatWithHero* bubble = unit ? hud->BubbleOf(*unit) : nullptr;
        return bubble && bubble->lbMsgBubbleText && bubble->MsgBubble->GetGameObject().ActiveInHierarchy()
                   ? bubble->lbMsgBubbleText->Text()
                   : std::string();
    };
    // A bubble stands 1.5 s: both are up together, as both lines were said
    // in the same turn.
    if (!client.RunUntil([&] { return !said(0).empty() && !said(1).empty(); }))
        return 19;
    std::ofstream file(out);
    // The lines as this client's list words them, then the bubbles.
    for (int player = 0; player < Players; ++player) {
        const QXLabel& line = *hud->lbChatMsg[static_cast<std::size_t>(LineOf(player))];
        file << "line " << LineOf(player) << " " << GameData::GetUIString(line.UITypeID, line.UIStringID) << "\n";
    }
    for (int player = 0; player < Players; ++player)
        file << "player " << PlayerOf(player) << " " << said(player) << "\n";
    file.flush();
    if (!file)
        return 20;
    client.MarkDoneAndStay();
    return 20;
}

TEST(ServerChatBattleTest, AChatLineOfOneClientStandsOverItsHeroInTheOther)
{
    devserver::DevServer server{devserver::DevServer::Options{}};
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    ASSERT_TRUE(server.Logic().LoadAccounts(two_client_battle::Accounts("chat"), error)) << error;
    std::vector<std::string> lines;
    server.Logic().SetRequestObserver([&](int session, const devserver::DevRequest& request) {
        // Map passes: u16 sub-type 1 is a chat line.
        if (request.command == 14 && request.body.size() >= 2 && request.body[0] == 1 && request.body[1] == 0)
            lines.push_back("session " + std::to_string(session));
    });
    testing_support::TempDir dir;
    auto outOf = [&](int index) { return dir.path() / ("client" + std::to_string(index)); };
    two_client_battle::RunClients(server, [&](int index, int entered, int go) {
        return RunClient(server.Port(), index, outOf(index), entered, go);
    });
    EXPECT_EQ(lines.size(), 2u) << "each client sent its line once";
    for (int index = 0; index < Players; ++index) {
        std::ifstream in(outOf(index));
        std::vector<std::string> seen;
        for (std::string line; std::getline(in, line);)
            seen.push_back(line);
        ASSERT_EQ(seen.size(), 4u) << "client " << index << " wrote its lines and bubbles";
        const std::string second = seen[0].substr(std::string("line 2 ").size());
        const std::string third = seen[1].substr(std::string("line 3 ").size());
        ASSERT_FALSE(second.empty());
        ASSERT_NE(second, third);
        EXPECT_EQ(seen[2], "player 10001 " + second) << "client " << index;
        EXPECT_EQ(seen[3], "player 10002 " + third) << "client " << index;
    }
}

} // namespace
} // namespace game
