// The hero equipment screen's Story face, its info pop-up and the model
// viewer: what the face shows of a hero, the pop-up's pages, and the
// viewer's opening, entrance and closing on either face.

#include "ui/hero/HeroEquipWorld.h"

#include "rules/board/ModelObject.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "effects/EffectObject.h"
#include "support/ReferenceImage.h"
#include "panels/ListRowBases.h"
#include "panels/PanelTutorial.h"
#include "panels/QxEventListener.h"
#include "panels/WidgetNeighbours.h"
#include "scenes/VyrGlobal.h"
#include "ui/battle/result/BattlePlayerHandler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using hero_testing::HeroId;

// Calls the screen's own handlers, steps the engine with Run so that redraws, fades and coroutines
// advance, and then reads the widgets back. The tests work on the hero and the screen of the
// shared world, and what they write to the hero is drawn at a redraw, which MarkUIDirty asks for.
// The viewer tests go through one cycle: a button opens the backdrop, the model fades in,
// CloseModelPage starts the way out, and the model root ends in its rest position.
class PanelHeroEquipStoryTest : public hero_testing::HeroEquipWorld {
protected:
    // The flags are cleared before the base teardown runs, while the hero that the base fixture
    // provides can still be written to.
    void TearDown() override {
        hero->TypeFlag = EnumHeroTypeFlags::None;
        HeroEquipWorld::TearDown();
    }
    // Both the thing the viewer fades and the object handed to CloseModelPage as its sender.
    engine::GameObject& Backdrop() { return *screen->btnModelBackGround; }
    // Needs a UISprite on the backdrop, as the component is used unchecked.
    float BackdropAlpha() { return Backdrop().GetComponent<engine::UISprite>()->Alpha(); }
    // Returns the live transform by reference, so a read after Run sees the moved model root and
    // not a copy from before.
    const engine::Transform& ModelRoot() { return screen->modelRoot->GetTransform(); }
};

TEST_F(PanelHeroEquipStoryTest, TheStoryFaceShowsTheHerosTypeRatingDifficultyAbilitiesAndStory) {
    // Two kinds are set together because the label has room for one: the check below then shows
    // which of them wins.
    hero->TypeFlag = EnumHeroTypeFlags::eAssassin | EnumHeroTypeFlags::eMages;
    hero->Health = 2;
    hero->OperationDifficulty = "Tricky";
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    EXPECT_EQ(screen->MissingParts(), std::vector<std::string>{});
    EXPECT_TRUE(screen->gpPageStory->ActiveSelf());
    EXPECT_FALSE(screen->FirstPart->ActiveSelf()) << "the Story face hides the header";
    EXPECT_EQ(screen->Label_HeroType->Text(), GameData::GetUIString(PanelUiDefine::PANEL_HERO, 3)) << "the first kind set";
    EXPECT_EQ(screen->Label_Health->Text(), GameData::Instance().GetClassString(2));
    EXPECT_EQ(screen->Label_OperationType->Text(), "Tricky");
    // The expected damage is read from unit 602's row, so a change to the table's numbers does not
    // break the test. The row itself must exist, since the pointer is dereferenced at once.
    const MonsterGameData& unit = *GameData::Instance().GetMonsterData(602);
    EXPECT_EQ(screen->Label_Hero_Ability[0]->Text(), std::to_string(unit.VAttackDamage));
    EXPECT_EQ(screen->Label_Hero_Ability[10]->Text(), "0");
    EXPECT_TRUE(screen->BtnPopInfo->ActiveSelf()) << "a bought hero has the info button";

    // This half builds on the first. The value 16 matches no kind, so the label must still hold
    // string 3 from the earlier draw; on a new screen the same check would mean something else.
    hero->TypeFlag = 16;
    hero->isBought = false;
    // The hero's fields were written directly, which tells the screen nothing, so the redraw has
    // to be asked for.
    screen->MarkUIDirty();
    Run(2);
    EXPECT_EQ(screen->Label_HeroType->Text(), GameData::GetUIString(PanelUiDefine::PANEL_HERO, 3))
        << "no known kind keeps the text";
    EXPECT_FALSE(screen->BtnPopInfo->ActiveSelf()) << "an unowned hero has none";
}

// Background and alignment are settled when the screen starts. Trying a second language therefore
// takes a second screen, and opening the existing one again would not do.
TEST_F(PanelHeroEquipStoryTest, TheStartSetsThePopUpOnTheLobbysBackgroundAndTheStoryJustifiedInEnglishOnly) {
    // This setting and the language are shared by the whole program, so their old values are kept
    // and put back in the last lines.
    const int shownBefore = PanelFrame::displaybackGround;
    PanelFrame::displaybackGround = 3;
    const VyrGlobal::eLanguageMode language = VyrGlobal::Instance().languageMode();
    VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::ENG);
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    ASSERT_NE(screen->Infobackground.Get(), nullptr);
    ASSERT_NE(screen->Infobackground->MainTexture(), nullptr);
    // The setting counts from zero and the texture names from one: 3 selects the texture with 04
    // in its name.
    EXPECT_NE(screen->Infobackground->MainTexture()->Name().find("background_04"), std::string::npos)
        << screen->Infobackground->MainTexture()->Name();
    EXPECT_EQ(screen->Infobackground->GetTransform().LocalScale(), glm::vec3(PanelFrame::GetScaleAndFitFactor()));
    EXPECT_EQ(screen->Label_Story->Alignment(), engine::TextAlignment::Justified);

    // A screen started in another language takes the label's own alignment.
    Go("home");
    // Leaving for home only hides the screen. Removing the panel makes the next Open build a new
    // one that runs its start again, this time in BIG5.
    Panels().RemoveAndDestroyPanel(PanelHeroEquip::PanelName);
    VyrGlobal::Instance().SetLanguageMode(VyrGlobal::eLanguageMode::BIG5);
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    ASSERT_NE(screen, nullptr);
    engine::UILabel& story = *screen->Label_Story;
    // The expected alignment follows from the label's pivot, with 0 at the left edge and 1 at the
    // right. An offset of 0 gives Left, 0.5 gives Center and 1 gives Right; exactly 0.25 or 0.75
    // still counts as Center.
    const float column = story.PivotOffset().x;
    EXPECT_EQ(story.Alignment(), column < 0.25f   ? engine::TextAlignment::Left
                                 : column > 0.75f ? engine::TextAlignment::Right
                                                  : engine::TextAlignment::Center);
    VyrGlobal::Instance().SetLanguageMode(language);
    PanelFrame::displaybackGround = shownBefore;
}

TEST_F(PanelHeroEquipStoryTest, ThePopUpClosesFromAnExplanationPageToTheListThenHides) {
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    screen->OnPopInfo(*screen->BtnPopInfo);
    EXPECT_TRUE(screen->InfoPage->ActiveSelf());
    screen->OnShowAbilityInfo(*screen->btnAbility);
    EXPECT_FALSE(screen->TutorialPage->ActiveSelf());
    EXPECT_TRUE(screen->AbilityPage->ActiveSelf());
    // One handler serves both steps and decides by what is showing. With the ability page open it
    // goes back to the list and leaves the pop-up up; with the list showing it hides the pop-up.
    screen->OnClosePop(*screen->BtnClosePop);
    EXPECT_TRUE(screen->InfoPage->ActiveSelf()) << "first back to the list";
    EXPECT_TRUE(screen->TutorialPage->ActiveSelf());
    EXPECT_FALSE(screen->AbilityPage->ActiveSelf());
    screen->OnClosePop(*screen->BtnClosePop);
    EXPECT_FALSE(screen->InfoPage->ActiveSelf());
}

// A tutorial entry's replay button closes the pop-up onto the weapon page of
// the Equipment face and plays that entry's tutorial.
TEST_F(PanelHeroEquipStoryTest, ATutorialEntryOfThePopUpReplaysItsTutorialOnTheWeaponPage) {
    // Opened on Skill and Story so that the Weapon page and the Equipment face found at the end
    // must come from the replay button.
    Open(Pram(eheroEqMode::Skill, eEntranceMode::Story));
    ASSERT_EQ(screen->btnTUT.size(), 2u);
    auto* tutorial = Panels().GetPanel<PanelTutorial>("Panel_tutorial");
    ASSERT_NE(tutorial, nullptr);
    screen->OnPopInfo(*screen->BtnPopInfo);
    // The entry at index 1 carries tutorial 3. Place and number differ, so the group that plays
    // must be taken from tutorialID.
    const TutorialHandler* entry = screen->btnTUT[1].Get();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->btnReplay.Get(), nullptr);
    // The click goes through the button's listener instead of a direct handler call, which also
    // proves that the screen wired the button. Calling an empty onClick would throw, hence the
    // assertion before it.
    QxEventListener* replay = entry->btnReplay->GetComponent<QxEventListener>();
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(replay->onClick);
    replay->onClick(*entry->btnReplay);
    Run(3);
    EXPECT_FALSE(screen->InfoPage->ActiveSelf());
    EXPECT_EQ(screen->_entranceMode, eEntranceMode::Equipment);
    EXPECT_EQ(screen->_heroEqMode, eheroEqMode::Weapon);
    EXPECT_TRUE(screen->gpPageEquip->ActiveSelf());
    EXPECT_EQ(tutorial->PlayingGroup(), entry->tutorialID);
    EXPECT_EQ(entry->tutorialID, 3) << "the weapons entry";
}

TEST_F(PanelHeroEquipStoryTest, TheViewerFadesInPlaysTheEntranceAndClosesOnTheEquipmentFace) {
    Open(Pram(eheroEqMode::Weapon));
    EXPECT_FALSE(Backdrop().ActiveSelf()) << "an owned skin opens no viewer";
    // Read before the viewer opens, because the fade changes this same alpha and the designed
    // value could not be recovered from it later.
    const float designed = BackdropAlpha();
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    // Sounds left from opening the screen would be counted too; after this the single effect found
    // below is the entrance sound.
    audio.StopAllEffects();
    screen->OnClickShowModel(*screen->btnShowSkin);
    Run(2);
    ASSERT_TRUE(Backdrop().ActiveSelf());
    ASSERT_NE(screen->skinModel, nullptr);
    EXPECT_LT(BackdropAlpha(), designed) << "fading in";
    // Without a loaded model the root's layer is compared with itself and the check passes, so it
    // tests something only when a model is there.
    EXPECT_EQ(screen->skinModel->Model2D() ? screen->skinModel->Model2D()->Layer() : screen->modelRoot->Layer(),
              screen->modelRoot->Layer());
    // Two updates after the click the fade was still under way. These eight make ten, enough for
    // the 0.25 s.
    Run(8);
    EXPECT_FLOAT_EQ(BackdropAlpha(), designed) << "in after 0.25 s";
    EXPECT_FLOAT_EQ(screen->skinModel->GetAlpha(), 1.0f);
    EXPECT_EQ(audio.PlayingEffectCount(), 1) << "the entrance sound, stepped by the screen's update";
    EXPECT_TRUE(screen->_intoFx) << "unit 602's entrance effect";

    screen->CloseModelPage(Backdrop());
    // Checked before any update runs, so CloseModelPage has to end the effect within the call,
    // while the backdrop stays active until its fade is over.
    EXPECT_FALSE(screen->_intoFx) << "the effect ends with the close";
    Run(3);
    EXPECT_TRUE(Backdrop().ActiveSelf()) << "still fading";
    Run(5);
    EXPECT_FALSE(Backdrop().ActiveSelf());
    EXPECT_EQ(ModelRoot().LocalPosition(), PanelHeroEquip::ModelRestPosition);
    EXPECT_TRUE(screen->storyHero->isSelect());
}

TEST_F(PanelHeroEquipStoryTest, TheStoryButtonOpensTheViewerWhichFliesOntoTheStoryCardWhenClosed) {
    Open(Pram(eheroEqMode::Weapon));
    screen->OnClickHeroStory(*screen->btnHeroStory);
    Run(12);
    ASSERT_EQ(screen->_entranceMode, eEntranceMode::Story);
    ASSERT_TRUE(Backdrop().ActiveSelf());
    screen->CloseModelPage(Backdrop());
    // On the Equipment face the backdrop is gone after eight updates of closing. Here it must
    // still be up and the model larger than at rest, which tells the two ways of closing apart.
    Run(8);
    EXPECT_GT(ModelRoot().LocalScale().x, 1.0f) << "growing on its way to the card";
    EXPECT_TRUE(Backdrop().ActiveSelf());
    Run(12);
    EXPECT_FALSE(Backdrop().ActiveSelf()) << "closed after 0.6 s";
    // The flight moved and scaled the root that the viewer uses again at its next opening, so both
    // values have to be back at rest.
    EXPECT_EQ(ModelRoot().LocalPosition(), PanelHeroEquip::ModelRestPosition);
    EXPECT_EQ(ModelRoot().LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(screen->storyHero->isSelect());
}

TEST_F(PanelHeroEquipStoryTest, AnotherSkinsUnitReloadsTheModel) {
    // An owned skin opens no viewer by itself, so after the skin change the model is loaded by the
    // button press. The skin manager outlives the test, which is why the last line takes the
    // ownership back.
    ManagerHero::Instance().GetSkin(21)->isBought(true);
    Open(Pram(eheroEqMode::Weapon));
    screen->OnClickShowModel(*screen->btnShowSkin);
    Run(12);
    ASSERT_NE(screen->skinModel, nullptr);
    // Kept for comparing addresses alone: the model behind it may be gone once another has been
    // loaded.
    const engine::GameObject* first = screen->skinModel->Model2D();
    screen->CloseModelPage(Backdrop());
    Run(10);
    screen->NextSkin(*screen->BtnSkinNext);
    Run(2);
    screen->OnClickShowModel(*screen->btnShowSkin);
    Run(2);
    EXPECT_NE(screen->skinModel->Model2D(), first) << "unit 612 has its own model";
    if (const engine::GameObject* model = screen->skinModel->Model2D()) {
        EXPECT_EQ(model->Layer(), screen->modelRoot->Layer());
    }
    ManagerHero::Instance().GetSkin(21)->isBought(false);
}

// The three pictures come from one screen in sequence, so each depends on the steps before it. The
// hero's values are fixed first to keep the drawn text the same on every run.
TEST_F(PanelHeroEquipStoryTest, TheStoryFaceAtItsDesignSizeMatchesItsReference) {
    auto device = engine::RenderDevice::Create({.logicalWidth = 720, .logicalHeight = 1280, .headless = true});
    ASSERT_TRUE(device);
    engine::RenderSystem renderer(*device);
    // Attached before the screen opens, so that the updates of Run are drawn to the device, and
    // detached at the end while renderer and device still exist.
    renderer.Attach(engine);
    hero->TypeFlag = EnumHeroTypeFlags::eMarksman;
    hero->Health = 1;
    hero->OperationDifficulty = "Easy";
    Open(Pram(eheroEqMode::None, eEntranceMode::Story));
    Run(30);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_story.png",
                                                 "hero_equip_story");
    screen->OnPopInfo(*screen->BtnPopInfo);
    Run(10);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_info.png",
                                                 "hero_equip_info");
    // One call is enough here, as the pop-up is still on its list and not on an explanation page.
    screen->OnClosePop(*screen->BtnClosePop);
    Run(2);
    screen->OnClickShowModel(*screen->btnShowSkin);
    Run(30);
    testing_support::ExpectMatchesReferenceImage(device->ReadPixels(), testing_support::testDataDir() / "ui" / "hero_equip_model.png",
                                                 "hero_equip_model");
    renderer.Detach();
}

} // namespace
} // namespace game
