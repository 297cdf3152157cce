// The battle invitation box: what it shows of the request and how it answers.
#include "SocialTestWorld.h"
#include "panels/PanelTestWorld.h"

#include "design/DesignAssetSource.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/audio/AudioSystem.h"
#include "scenes/QXTarnMsgbox.h"
#include "support/DesignSource.h"
#include "ui/social/PanelFriendInvite.h"
#include "panels/UIEffectTriggers.h"
#include "ui/social/SocialComponents.h"

namespace {

using game::MsgboxAck;
using game::PanelFriendInvite;

// The fixture builds a request with Invitation, shows it with Open, then reads the box's widgets
// or presses its buttons directly. The request is shared between test and panel, so its ack and
// isDone can be read back after a press. The panel holds the request in the static NowInviteInfo,
// which outlives a test unless the destructor clears it.
class PanelFriendInviteTest : public social_testing::SocialPanelWorld {
protected:
    ~PanelFriendInviteTest() override { PanelFriendInvite::NowInviteInfo = nullptr; }

    PanelFriendInvite* Open(std::shared_ptr<game::QXTarnMsgbox> request)
    {
        // The first call in a test loads the panel. A later call finds it already there and shows
        // it again with the new request, as the second invitation below does.
        if (!manager->PanelIsExist(PanelFriendInvite::TemplateName))
            manager->CoroutineWorker() + manager->LoadPanelAndActive(PanelFriendInvite::TemplateName, root, request);
        else
            manager->SetPanelActive(PanelFriendInvite::TemplateName, true, request);
        // Loading runs as a coroutine, so the world has to run on before GetPanel can find the
        // panel.
        Run(4);
        return manager->GetPanel<PanelFriendInvite>(PanelFriendInvite::TemplateName);
    }
    static std::shared_ptr<game::QXTarnMsgbox> Invitation(std::string inviter, int fightType)
    {
        auto request = std::make_shared<game::QXTarnMsgbox>(game::MsgboxType::Invite);
        request->title = std::move(inviter);
        request->itemValue_1 = fightType;
        return request;
    }
};

TEST_F(PanelFriendInviteTest, AFriendMatchInvitationShowsItsKindIconAndTheInvitersName)
{
    // The braces look like a format placeholder, so a name that went through formatting itself
    // would come out changed.
    auto request = Invitation("Ann{1}", 1);
    PanelFriendInvite* box = Open(request);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PanelFriendInvite::NowInviteInfo, request);
    EXPECT_EQ(box->_InvitePageTitle->Text(), game::GameData::GetUIString(game::PanelUiDefine::FIGHT_MODE, 1));
    EXPECT_EQ(engine::TextMarkup::Strip(box->_InvitePageMsg->Text()),
              game::GameData::GetUIString(game::PanelUiDefine::COMMON, 11, "Ann{1}")) << "the name is not read as a format";
    EXPECT_EQ(box->_InvitePageIcon[0]->GetComponent<engine::UISprite>()->SpriteName(), "fight_1");
    EXPECT_FALSE(box->_InvitePageIcon[1]->ActiveSelf());
    EXPECT_FALSE(box->_InvitePageIcon[2]->ActiveSelf());
}

TEST_F(PanelFriendInviteTest, YesCallsBackBeforeTheWaitEndsNoAnswersOneAndALaterPressFindsNothing)
{
    auto request = Invitation("Ann", 1);
    std::vector<std::pair<MsgboxAck, bool>> heard;
    // Each entry pairs the answer with isDone at the moment of the call, which is how the order of
    // the two is checked.
    request->callBack = [&](MsgboxAck ack) { heard.emplace_back(ack, request->isDone); };
    PanelFriendInvite* box = Open(request);
    ASSERT_TRUE(box->seYesNO);
    ASSERT_TRUE(box->seYesNO->audioClip) << "the answer sound is the template's";
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    // Silences whatever is still playing, so the count after the press belongs to Yes alone.
    audio.StopAllEffects();
    box->btnYes();
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "Yes plays the answer sound";
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(MsgboxAck::Yes, false)) << "the callback hears Yes before the request is done";
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->ack, MsgboxAck::Yes);
    EXPECT_EQ(PanelFriendInvite::NowInviteInfo, nullptr);
    box->btnYes();
    box->btnNo();
    EXPECT_EQ(heard.size(), 1u) << "a press after the answer finds no request";

    // No callBack is assigned to this request, so No is also tried without a listener.
    auto second = Invitation("Bob", 1);
    box = Open(second);
    audio.StopAllEffects();
    box->btnNo();
    EXPECT_EQ(audio.PlayingEffectCount(), 0) << "No is silent";
    EXPECT_EQ(second->ack, MsgboxAck::No);
    EXPECT_TRUE(second->isDone);
}

} // namespace
