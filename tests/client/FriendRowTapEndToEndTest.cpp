// The friend screen's rows take a finger's tap: with dev2 signed in beside
// it, dev1 taps Friends on the lobby home, waits until dev2's row shows its
// function caption (shown only while that friend is connected) and taps the
// row: the private chat opens on dev2. Once no tap of a row reached it.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

namespace {

using end_to_end::Expect;
using end_to_end::Tap;

class FriendRowTapEndToEnd : public end_to_end::RouteTest {};

TEST_F(FriendRowTapEndToEnd, ATapOnAConnectedFriendsRowOpensThePrivateChatWithThatFriend)
{
    Start("dev2", "dev2", {});
    ASSERT_TRUE(ServerLogged("logged in as player 10021"));
    // dev1 lists dev3's friend request first, then its friend dev2.
    Start("dev1", "dev1",
          {Tap("Panel_lobby/btnFriend"), Expect("Panel_friend/svi01/lbFunction", "*"), Tap("Panel_friend/svi01"),
           Expect("Panel_chat/friendName", "Brin")});
    ExpectEveryStepTaken("dev1");
}

} // namespace

#endif // TACTICS_DEVELOPMENT
