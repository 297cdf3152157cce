// The skill information popup: its two layouts, what the lobby and the
// battle show of one skill, the buy buttons that run the opener's purchase,
// and the demonstration button.

#include "ItemsFixture.h"
#include "../hero/SkillOffer.h"

#include "battle/ManagerReplay.h"
#include "design/PanelUiDefine.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/equip/ManagerSkill.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "ui/items/PanelSkillInfo.h"

#include <gtest/gtest.h>

namespace items_testing {
namespace {

using game::MsgboxAck;
using game::PanelSkillInfo;
using game::ShowSkillParam;
using game::SkillShowMode;

// The skill whose popup fills the optional parts: its picture is range_9, its icon skill_9 and its
// built-in log "9".
constexpr int SecondWind = 9;  // a range picture and a demonstration
// The skill that OfferRally puts up for sale, so the buy button tests use it.
constexpr int Rally = game::hero_testing::Rally;  // neither

// A main scene of a given name: the battle's, to see the popup as a battle shows it.
class NamedScene final : public game::SceneBase {
public:
    NamedScene() : SceneBase(game::SceneType::Main) {}
    // Static because AddComponent takes no name for the scene. It must be set before the component
    // is added, since OnSceneAwake copies whatever it holds then.
    static inline std::string nextName;

protected:
    void OnSceneAwake() override { SetSceneName(nextName); }
    void OnSceneStart() override { SetProgress(1.0f); }
    void OnSceneUpdate() override {}
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
};

// A purchase that lasts until the test lets it end.
game::Task WaitFor(const bool* release) {
    while (!*release) co_yield nullptr;
}

// Holds one loaded popup per test. A test builds a parameter with Param, changes the fields it
// cares about, passes it to Open and then reads the popup's parts.
class PanelSkillInfoTest : public ItemsTest {
protected:
    // The panel is loaded by a coroutine, so it does not exist yet when LoadPanel returns.
    // RunUntil steps frames until the manager can find it, and only then is the typed pointer
    // taken.
    PanelSkillInfoTest() {
        game::ManagerSkill::Instance().Init();
        manager->CoroutineWorker() + manager->LoadPanel(PanelSkillInfo::PanelName, root);
        RunUntil([&] { return manager->GetPanel(PanelSkillInfo::PanelName) != nullptr; });
        popup = manager->GetPanel<PanelSkillInfo>(PanelSkillInfo::PanelName);
    }
    // Undoes what a test may have changed in objects that outlive it: the current scene, the
    // return target of the replay manager and Rally's offer. Without this a later test could start
    // in a battle or with Rally still on sale.
    ~PanelSkillInfoTest() override {
        if (battle) {
            engine::Object::Destroy(battle);
            game::SceneController::Instance()->RegisterCurScene(scene);
        }
        game::ManagerReplay::Instance().returnToHeroStatus = -1;
        game::hero_testing::OfferRally(false);
    }
    // A parameter for a skill shown as itself, with originID equal to ID. The callBack stays
    // unset, so a popup opened with it shows no buy buttons unless the test adds one.
    ShowSkillParam Param(int id, SkillShowMode mode) {
        ShowSkillParam param;
        param.ID = id;
        param.originID = id;
        param.title = game::GameData::Instance().GetSkillName(id);
        param.content = "Heals the hero.";
        param.showType = mode;
        return param;
    }
    // The parameter travels as the panel's activation value. The six frames let the popup take it
    // in before the test reads any part.
    void Open(const ShowSkillParam& param) {
        manager->SetPanelActive(PanelSkillInfo::PanelName, true, param);
        Run(6);
    }
    // Makes a second scene named "battle" in addition to the fixture's own. The destructor uses
    // the battle pointer to tell whether there is one to remove, so it must be stored here.
    void InBattle() {
        NamedScene::nextName = "battle";
        battle = engine::GameObject::Create("battle scene");
        battle->AddComponent<NamedScene>();
        Run(1);
    }
    // A reference that is not set counts as not shown. A check that something is hidden therefore
    // also passes when the part is missing, which is why the first test requires MissingParts to
    // be empty.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) { return part && part->GetGameObject().ActiveSelf(); }

    PanelSkillInfo* popup = nullptr;
    engine::GameObject* battle = nullptr;
    // The answers the purchase callbacks received, in click order.
    std::vector<MsgboxAck> bought;
};

TEST_F(PanelSkillInfoTest, TheSideLayoutIsNarrowAndClearAndTheCentredOneWideAndOpaque) {
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MissingParts(), std::vector<std::string>{});
    struct Case {
        SkillShowMode mode;
        glm::vec3 root;
        int width;
        float alpha;
        int content;
        bool dark;
    };
    // Skill is the one side layout: 40 to the left, 625 wide, fully clear. The other three share
    // the centred geometry and differ only in which background is active, the dark one for Equip
    // and BattleSkill.
    for (const Case& c : {Case{SkillShowMode::Skill, {-40, 92, -3000}, 625, 0.0f, 590, false},
                          Case{SkillShowMode::Buff, {0, 92, -3000}, 1000, 1.0f, 740, false},
                          Case{SkillShowMode::Equip, {0, 92, -3000}, 1000, 1.0f, 740, true},
                          Case{SkillShowMode::BattleSkill, {0, 92, -3000}, 1000, 1.0f, 740, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Open(Param(SecondWind, c.mode));
        EXPECT_EQ(popup->root->GetTransform().LocalPosition(), c.root);
        EXPECT_EQ(popup->blackBg->Width(), c.width);
        EXPECT_EQ(popup->blackBgDark->Width(), c.width);
        // Read from the plain background even where the dark one is shown: for Equip it must be 1
        // although blackBg is hidden.
        EXPECT_FLOAT_EQ(popup->blackBg->GetColor().a, c.alpha);
        EXPECT_EQ(popup->lbSkillContent->Width(), c.content);
        EXPECT_EQ(Shown(popup->blackBgDark), c.dark);
        EXPECT_EQ(Shown(popup->blackBg), !c.dark);
    }
}

TEST_F(PanelSkillInfoTest, TheCloseHintSaysWhoClosesAndAValueOfAnotherTypeIsIgnored) {
    // With closeType set the hint is message 31; the next parameter leaves the field at its
    // default and gets message 32.
    ShowSkillParam held = Param(SecondWind, SkillShowMode::Skill);
    held.closeType = true;
    Open(held);
    EXPECT_EQ(popup->lbCloseHint->Text(), Msgbox(31));
    // If the message table lacked this text, the comparison above could pass with two empty
    // strings.
    EXPECT_NE(Msgbox(31), "");
    Open(Param(Rally, SkillShowMode::Equip));
    EXPECT_EQ(popup->lbCloseHint->Text(), Msgbox(32));
    EXPECT_EQ(popup->lbSkillName->Text(), "Rally");

    // The activation value here is a plain int instead of a ShowSkillParam. The popup must keep
    // Rally from the previous opening; had it read the id, the name would have changed to that of
    // skill 9.
    manager->SetPanelActive(PanelSkillInfo::PanelName, true, SecondWind);
    Run(4);
    EXPECT_EQ(popup->CurrentParam()->ID, Rally) << "a bare id opens nothing";
    EXPECT_EQ(popup->lbSkillName->Text(), "Rally");
}

TEST_F(PanelSkillInfoTest, ARangePictureStandsTwentyUnderTheTextAndNoneOrABuffHidesTheBlock) {
    Open(Param(SecondWind, SkillShowMode::Equip));
    EXPECT_EQ(popup->spSkillRange->SpriteName(), "range_9");
    ASSERT_TRUE(Shown(popup->manualPage));
    const engine::UILabel& text = *popup->lbSkillContent;
    // The text's y is cut to a whole number before its height and the gap of 20 come off. With y
    // at -100.6 and a height of 60 the block stands at -100 - 60 - 20 = -180, not at -180.6.
    EXPECT_FLOAT_EQ(popup->manualPage->GetTransform().LocalPosition().y,
                    static_cast<float>(static_cast<int>(text.GetTransform().LocalPosition().y) - text.Height() - 20));
    EXPECT_EQ(popup->lbSkillState->Text(), "Healing");
    EXPECT_TRUE(Shown(popup->lbSkillState));

    Open(Param(Rally, SkillShowMode::Equip));
    EXPECT_FALSE(Shown(popup->manualPage)) << "no range picture";
    ShowSkillParam buff = Param(3, SkillShowMode::Buff);
    Open(buff);
    EXPECT_FALSE(Shown(popup->manualPage));
    EXPECT_FALSE(Shown(popup->lbSkillState));
    EXPECT_FALSE(Shown(popup->btnShowSkill)) << "a buff has no demonstration";
}

// In the lobby a buy button needs a price above zero, a skill not yet owned and a callback. The
// steps take these away one at a time, reopening the popup after each change because the buttons
// are decided on opening.
TEST_F(PanelSkillInfoTest, TheLobbyOffersTheShopsPricesOfAnUnownedSkillAndTheBattleNothing) {
    game::hero_testing::OfferRally(true, 2000, 0);
    ShowSkillParam param = Param(Rally, SkillShowMode::Equip);
    // No button is clicked in this test, so the callback only has to exist for the buttons to
    // appear.
    param.callBack = [this](MsgboxAck ack) -> game::RoutinePtr {
        bought.push_back(ack);
        return nullptr;
    };
    Open(param);
    EXPECT_TRUE(Shown(popup->btnMoneyBuy));
    EXPECT_EQ(popup->lbMoneyCost->Text(), "2000");
    EXPECT_FALSE(Shown(popup->btnBuy)) << "sold for money alone";
    EXPECT_FALSE(Shown(popup->btnShowSkill)) << "Rally has no demonstration";

    // The last number is the diamond price: 0 kept btnBuy hidden above, 90 brings it up beside the
    // money button.
    game::hero_testing::OfferRally(true, 2000, 90);
    Open(param);
    EXPECT_TRUE(Shown(popup->btnBuy));
    EXPECT_EQ(popup->lbDiamondCost->Text(), "90");

    game::ManagerSkill::Instance().GetItem(Rally)->State = true;
    Open(param);
    EXPECT_FALSE(Shown(popup->btnBuy)) << "owned";
    EXPECT_FALSE(Shown(popup->btnMoneyBuy));
    // Put back so that the next check fails or passes on the missing callback alone.
    game::ManagerSkill::Instance().GetItem(Rally)->State = false;

    param.callBack = nullptr;
    Open(param);
    EXPECT_FALSE(Shown(popup->btnBuy)) << "no callback, no buy buttons";

    Open(Param(SecondWind, SkillShowMode::Equip));
    EXPECT_TRUE(Shown(popup->btnShowSkill));
    InBattle();
    ShowSkillParam again = Param(SecondWind, SkillShowMode::Equip);
    again.callBack = param.callBack;
    Open(again);
    EXPECT_FALSE(Shown(popup->btnShowSkill)) << "the battle shows no demonstration";
    EXPECT_FALSE(Shown(popup->btnBuy));
    EXPECT_FALSE(Shown(popup->btnMoneyBuy));
    EXPECT_EQ(popup->spSkillIcon->SpriteName(), "skill_9");
}

TEST_F(PanelSkillInfoTest, ABuyButtonRunsThePurchaseToItsEndBeforeThePopupCloses) {
    game::hero_testing::OfferRally(true, 2000, 90);
    bool release = false;
    ShowSkillParam param = Param(Rally, SkillShowMode::Equip);
    // The routine keeps a pointer to the local flag, so the flag must outlive it. Both rounds end
    // with release set and twelve frames run, which lets the routine finish before the test
    // returns.
    param.callBack = [&](MsgboxAck ack) -> game::RoutinePtr {
        bought.push_back(ack);
        return game::RoutinePtr(WaitFor(&release));
    };
    Open(param);
    Click(popup->btnBuy);
    Run(4);
    // The first purchase is still waiting on release, so this click must be dropped: the list
    // holds GoldBuy from btnBuy and no MoneyBuy.
    Click(popup->btnMoneyBuy);
    Run(4);
    EXPECT_EQ(bought, std::vector<MsgboxAck>{MsgboxAck::GoldBuy}) << "one purchase at a time";
    EXPECT_TRUE(popup->IsActive()) << "open while the purchase runs";
    release = true;
    Run(12);
    EXPECT_FALSE(popup->IsActive());

    // The second round shows that a finished purchase frees the buttons again. The flag has to go
    // back to false first, or the new routine would end at its first step.
    release = false;
    Open(param);
    Click(popup->btnMoneyBuy);
    release = true;
    Run(12);
    EXPECT_EQ(bought.back(), MsgboxAck::MoneyBuy);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(PanelSkillInfoTest, WithoutItsDemonstrationLogTheShowButtonChangesNothing) {
    ShowSkillParam param = Param(Rally, SkillShowMode::Status);
    // An origin for which there is no log, so there is nothing to play.
    param.originID = 424242;
    param.openHeroID = 2;
    Open(param);
    // The handler is called directly, so the result does not depend on whether the button is
    // shown.
    popup->OnShowSkill(*popup->btnShowSkill);
    Run(12);
    EXPECT_TRUE(popup->IsActive()) << "stays open";
    EXPECT_EQ(game::ManagerReplay::Instance().returnToHeroStatus, -1) << "no return target";
}

TEST_F(PanelSkillInfoTest, TheShowButtonPlaysTheSkillsLogRemembersTheHeroAndCloses) {
    ShowSkillParam param = Param(SecondWind, SkillShowMode::Status);
    param.openHeroID = 2;
    Open(param);
    ASSERT_TRUE(Shown(popup->btnShowSkill));
    popup->OnShowSkill(*popup->btnShowSkill);
    // Checked before any frame runs: the replay starts and openHeroID is stored inside the call
    // itself, while the closing needs the frames that follow.
    EXPECT_TRUE(game::ManagerReplay::Instance().ReplayMode) << "the built-in log \"9\" plays";
    EXPECT_EQ(game::ManagerReplay::Instance().returnToHeroStatus, 2);
    Run(12);
    EXPECT_FALSE(popup->IsActive());
    // The replay manager is shared and the fixture's destructor resets only its return target, so
    // the loaded replay must be dropped here.
    game::ManagerReplay::Instance().ClearReplayData();
}

TEST_F(PanelSkillInfoTest, TheTutorialsFirstCodeAndTheCloseButtonClose) {
    Open(Param(SecondWind, SkillShowMode::Equip));
    // Code 2 is tried first because it must leave the popup open for code 1 to close it.
    popup->onPanelTutorial({2});
    Run(12);
    EXPECT_TRUE(popup->IsActive());
    popup->onPanelTutorial({1});
    Run(12);
    EXPECT_FALSE(popup->IsActive());
    Open(Param(SecondWind, SkillShowMode::Equip));
    Click(popup->btnClose[1]);
    Run(12);
    EXPECT_FALSE(popup->IsActive());
}

} // namespace
} // namespace items_testing
