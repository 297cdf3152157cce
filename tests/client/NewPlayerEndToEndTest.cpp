// A new player's first sign-in, as a finger takes it: the fixture account
// newbie signs in at the development server, the naming box asks for a
// commander's name before the lobby starts, Random fills one in from the
// name parts of the player's language and OK sends it; the server takes the
// name and the lobby home follows.

#ifdef TACTICS_DEVELOPMENT

#include "RouteClients.h"

#include <gtest/gtest.h>

namespace {

using end_to_end::RouteTest;
using end_to_end::Tap;

class NewPlayerEndToEnd : public RouteTest {};

TEST_F(NewPlayerEndToEnd, RandomFillsInANameThatOkSendsAndTheLobbyFollows)
{
    Start("newbie", "newbie", {Tap("Panel_Rename/_reNamePageBtnAuto"), Tap("Panel_Rename/_reNamePageBtnCheck")});
    // An empty box would be refused on the client with no request sent, so
    // the server's accepting answer (0) shows that Random filled it in.
    ASSERT_TRUE(ServerLogged("chose a name: answer 0"));
    EXPECT_TRUE(Logged("newbie", "the lobby shows \"home\""));
}

} // namespace

#endif
