// The co-op legend stages end to end, two players side by side, by taps
// from the signed-in lobby: the weapon hunt with a friend (an invitation of
// one guild member from the guild's legend screen, accepted through the
// lobby frame) and the guild legend (an invitation of the whole guild,
// answered from the guild chat's invitation line). Both players stand on
// team 1 against the legend stage's monsters, each sees its first own turn
// (its chosen hero with its HP and skills, the other side's monsters), ends
// it, and both surrender as their second turn begins; both read the result
// and come back to the lobby.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using end_to_end::Expect;
using end_to_end::FirstTurn;
using end_to_end::ResultToLobby;
using end_to_end::RouteStep;
using end_to_end::Steps;
using end_to_end::Surrender;
using end_to_end::Tap;

// Partners take two heroes: the invited player, in the room, taps the legend
// page's Hero and picks Skarn (hero 7, the seventh slot) on the hero page,
// which brings the room back and slides the carousel to Skarn; the lock
// waits for Skarn's name under the carousel's centre. The inviter keeps the
// lobby's Wren (hero 2).
const std::vector<RouteStep> OtherHero = {Tap("Panel_lobby_Legend/btnHero"), Tap("Panel_hero/slot6"),
                                          Expect("Panel_lobby/Hero07/lbName", "*")};

// The battle and the way back, the same for both players of a room: the hero
// locked on the lobby's legend page, the first turn, the surrender.
std::vector<RouteStep> Battle() {
    return Steps({{Tap("Panel_lobby_Legend/btnBattleStart")}, FirstTurn(), Surrender(), ResultToLobby()});
}

class GuildRoutesEndToEnd : public end_to_end::RouteTest {
protected:
    // The checks of one player of the room's battle on the legend stage.
    void ExpectPlayed(const std::string& name, std::uint32_t player, int stage) {
        SCOPED_TRACE(name);
        ExpectEveryStepTaken(name);
        if (HasFatalFailure()) return;
        const auto first = ExpectFirstOwnTurn(name, player);
        ASSERT_TRUE(first);
        // The other side: the stage's monsters, no player's hero.
        EXPECT_FALSE(first->others.empty()) << Log(name);
        EXPECT_TRUE(std::none_of(first->others.begin(), first->others.end(),
                                 [](const std::string& unit) { return unit.starts_with("hero "); }))
            << Log(name);
        EXPECT_TRUE(Logged(name, "--tap: Panel_battle_sub/btnLeave\n[\\s\\S]*the lobby shows \""));
        EXPECT_TRUE(ServerLogged("player " + std::to_string(player) + " reports its match on stage " +
                                 std::to_string(stage) + ": lost"));
    }
};

// hunt1 (Mira) and hunt2 (Nils), members of the guild Falcons: Nils is online
// first; Mira opens the guild's legend screen, its member list and invites
// him; he takes the invitation from the lobby frame.
TEST_F(GuildRoutesEndToEnd, AGuildMemberInvitesAFriendToAWeaponHuntAndBothPlayItToTheEnd) {
    Start("hunt2", "hunt2",
          Steps({{Tap("Panel_frame/btnInvite"), Tap("Panel_Msgbox/invite/yes")}, OtherHero, Battle()}));
    ASSERT_TRUE(ServerLogged("logged in as player 10066"));
    Start("hunt1", "hunt1",
          Steps({{Tap("Panel_frame/btnCmd7"), Tap("Panel_guild/btnGuildLegend"),
                  Tap("Panel_guild_Legend/btnSelectFriendWeaponHunt"), Tap("Panel_guild_Legend/InviteFriendsv/btnInvitePVP")},
                 Battle()}));
    ASSERT_TRUE(ServerLogged("invites player 10066 to fight type 11 on stage 2001"));
    ASSERT_TRUE(ServerLogged("battle dev-room-[0-9]+ of fight type 11 on stage 2001 starts for its room"))
        << "hunt1:\n" << Log("hunt1") << "\nhunt2:\n" << Log("hunt2");
    ExpectPlayed("hunt1", 10065, 2001);
    ExpectPlayed("hunt2", 10066, 2001);
}

// legend1 (Tove) and legend2 (Oda), members of the guild Owls: Oda is online
// and on the guild's chat first; Tove invites the guild from its legend
// screen, and Oda answers the invitation line as it comes.
TEST_F(GuildRoutesEndToEnd, AGuildInvitationLineIsAnsweredAndBothMembersPlayTheLegendStageToTheEnd) {
    Start("legend2", "legend2", Steps({{Tap("Panel_frame/btnCmd7"), Tap("Panel_guild/vhiChat/btnInvite")}, OtherHero, Battle()}));
    ASSERT_TRUE(ServerLogged("logged in as player 10067"));
    Start("legend1", "legend1",
          Steps({{Tap("Panel_frame/btnCmd7"), Tap("Panel_guild/btnGuildLegend"), Tap("Panel_guild_Legend/btnBattleStart")},
                 Battle()}));
    ASSERT_TRUE(ServerLogged("battle dev-room-[0-9]+ of fight type 11 on stage 2001 starts for its room"));
    ExpectPlayed("legend1", 10018, 2001);
    ExpectPlayed("legend2", 10067, 2001);
}

} // namespace

#endif // TACTICS_DEVELOPMENT
