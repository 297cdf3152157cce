// The message box's friend request and platform invitation pages draw the
// social screens' own friend row.
#include "SocialTestWorld.h"
#include "panels/MsgboxTestWorld.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextMarkup.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/SceneGlobal.h"
#include "panels/IFriendRow.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/SocialComponents.h"

namespace {

using game::FriendHandler;
using game::MsgboxAck;

// Joins the message box world with the social screens' components, so that a box page can be
// checked through the friend row it holds. Login type, invite list and invite count are shared
// between tests and are reset in the destructor.
class MsgboxFriendRowsTest : public panel_testing::MsgboxTestWorld {
protected:
    MsgboxFriendRowsTest()
    {
        engine::Screen::SetSize(720, 1280);
        game::RegisterSocialComponents(engine::ComponentRegistry::Shared());
        // The player's own id is set apart from the asker's 77, so a row that showed the wrong one
        // would be noticed.
        game::PlayerGlobal::Instance()->playerID(1);
    }
    ~MsgboxFriendRowsTest() override
    {
        game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::NONE;
        game::QXOrvoGamePlugin::inviteFriendsList.clear();
        game::ManagerOrvoGame::Instance().nOrvoInviteCount(0);
    }

    // The name contains colour markup and a brace group on purpose: a row that passed it on as
    // markup would lose or alter those characters.
    static std::shared_ptr<game::SinglePlayer> Asker()
    {
        auto record = std::make_shared<game::SinglePlayer>();
        record->dwPlayerID = 77;
        record->szName = "[ff0000]Ann{1}";
        record->GuildName = "Pathfinders";
        record->nRelationType = game::SinglePlayerBase::FRIEND_RELATION_TYPE_FANS;
        record->nMapSvrID = 2;
        return record;
    }
    // Goes through the row interface and then down to the concrete handler. An empty slot, a page
    // without a row and a row of another class all give null, so the callers assert on the result
    // first.
    static FriendHandler* RowIn(const engine::Ref<engine::GameObject>& slot)
    {
        return slot ? dynamic_cast<FriendHandler*>(game::IFriendRow::Find(*slot)) : nullptr;
    }
};

TEST_F(MsgboxFriendRowsTest, AFriendRequestShowsTheAskersRowAndYesAnswersForThem)
{
    const auto record = Asker();
    // The invitation is in place before the box is requested, since the request itself names no
    // player. Its record is the one the row is expected to show.
    player->invited = game::MsgboxPlayerData::InvitedPlayer{77, record->szName, 3, record};
    auto request = Global().RequestMsgbox_Friend();
    ASSERT_TRUE(RunUntilAsking());
    FriendHandler* row = RowIn(Box()->_friendPageHandler);
    ASSERT_NE(row, nullptr) << "the page holds the friend row";
    EXPECT_EQ(row->GetPlayerID(), 77u);
    // The label holds the name in escaped form; stripping the markup has to give back exactly what
    // was typed.
    EXPECT_EQ(engine::TextMarkup::Strip(row->PlayerName->Text()), "[ff0000]Ann{1}") << "the name as typed";
    EXPECT_EQ(engine::TextMarkup::Strip(row->GuildName->Text()), "Pathfinders");
    Click(Box()->_friendPageBtnYes);
    // The click is only handled in later frames, so the answer is read once the request reports
    // that it is done.
    ASSERT_TRUE(RunUntil([&] { return request->isDone; }));
    EXPECT_EQ(request->ack, MsgboxAck::Yes);
}

TEST_F(MsgboxFriendRowsTest, APlatformInvitationShowsThatFriendsRow)
{
    game::SceneGlobal::LoginType = game::SceneGlobal::eLoginType::ORVO_LOGIN;
    auto entry = std::make_shared<game::QXOrvoGamePlugin::OrvoFriendData>();
    entry->friendProviderKey = "orvo-7";
    entry->friendDisplayName = "Dee";
    game::QXOrvoGamePlugin::inviteFriendsList = {entry};
    // The friend is known in two places under one key: the plugin's invite list and the box's own
    // data. The request passes only that key, so both entries must agree on it.
    player->orvoFriends = {{"orvo-7", "Dee"}};
    auto request = Global().RequestMsgbox_inviteSocial("orvo-7");
    ASSERT_TRUE(RunUntilAsking());
    FriendHandler* row = RowIn(Box()->_socialPageHandler);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetProviderKey(), "orvo-7");
    EXPECT_TRUE(row->gpOrvoInfo->ActiveSelf());
    EXPECT_EQ(row->lbOrvoFriendName->Text(), "Dee");
    Click(Box()->_socialPageBtnNo);
    ASSERT_TRUE(RunUntil([&] { return request->isDone; }));
    EXPECT_EQ(request->ack, MsgboxAck::No);
}

TEST_F(MsgboxFriendRowsTest, TheFriendRequestAtTheDesignSizeMatchesItsReference)
{
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    renderer.Attach(engine);
    auto record = Asker();
    // A plain name replaces the markup one, which the first test already covers.
    record->szName = "Ann";
    player->invited = game::MsgboxPlayerData::InvitedPlayer{77, record->szName, 3, record};
    auto request = Global().RequestMsgbox_Friend();
    ASSERT_TRUE(RunUntilAsking());
    // Lets the box finish appearing, so that the picture is taken at rest.
    Run(30);
    social_testing::ExpectMatchesReference(device->ReadPixels(), "msgbox_friend_request");
    // The renderer and its device are locals while the engine belongs to the fixture, so the
    // engine must let go of them before this scope ends.
    renderer.Detach();
    // Answers the box so that the request finishes instead of staying open into the teardown.
    Click(Box()->_friendPageBtnNo);
    RunUntil([&] { return request->isDone; });
}

} // namespace
