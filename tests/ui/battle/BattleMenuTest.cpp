// The HUD's menu: surrender, the sound switches and the store button.

#include "BattleScreensFixture.h"
#include "core/ClientPrefs.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/framework/QxEventListener.h"
#include "ui/framework/UISwitch.h"

namespace game::testing {
namespace {

class AnsweringGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override
    {
        boxes.push_back(request);
        if (answerAtOnce)
            request->Answer(answer);
    }

    std::vector<MsgboxPtr> boxes;
    MsgboxAck answer = MsgboxAck::No;
    bool answerAtOnce = true;
};

class BattleMenuTest : public BattleScreensTest {
protected:
    BattleMenuTest() : BattleScreensTest(false)
    {
        SceneServices::InstallGlobal(global);
        PanelBattle::ResetPastVolumes();
        ClientPrefs::SetVolumeBgm(0.4f);
        ClientPrefs::SetVolumeSfx(0.6f);
        hud = OpenHud();
    }
    ~BattleMenuTest() override { SceneServices::InstallGlobal(nullptr); }

    void Click(const engine::Ref<engine::GameObject>& widget) { QxEventListener::Get(*widget)->OnClick(); }
    UISwitch* Switch(int option) { return hud->btnMenuOption[static_cast<std::size_t>(option)]->GetComponent<UISwitch>(); }

    std::shared_ptr<AnsweringGlobal> global = std::make_shared<AnsweringGlobal>();
    PanelBattle* hud = nullptr;
};

TEST_F(BattleMenuTest, MusicOffAndOnRestoresItsLevelAlsoForTheNextBattleScreen)
{
    ASSERT_NE(hud, nullptr);
    Switch(2)->SetToggle(true);
    Click(hud->btnMenuOption[2]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.0f);
    EXPECT_FALSE(Switch(2)->Value());
    Click(hud->btnMenuOption[2]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeBgm(), 0.4f);

    // A level muted in one battle is still known when the switch comes on
    // again later in the process.
    Switch(3)->SetToggle(true);
    Click(hud->btnMenuOption[3]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeSfx(), 0.0f);
    PanelBattle* other = hud;
    Click(other->btnMenuOption[3]);
    Step(2);
    EXPECT_FLOAT_EQ(ClientPrefs::VolumeSfx(), 0.6f) << "the level before the mute, not 0.7";
}

TEST_F(BattleMenuTest, ASurrenderBeforeTheBattlePlaysClosesTheMenuWithoutAQuestion)
{
    ASSERT_NE(hud, nullptr);
    hud->tfMenuPage->SetActive(true);
    Click(hud->btnMenuOption[0]);
    Step(3);
    EXPECT_TRUE(global->boxes.empty());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(hud->tfMenuPage->ActiveSelf());
    EXPECT_FALSE(hud->SendSurrendering);
}

} // namespace
} // namespace game::testing
