/*
 * Covers two hero cards: the big one with its frame, bones, effects and carousel, and the small
 * portrait that can also show a picture fetched over HTTP. Both depend on the ManagerHero
 * singleton, which each fixture reloads before building its widget and clears in its destructor.
 * Setting a skin on the big card swaps only the decorations that differ, so object addresses are
 * compared as well as names. Portrait downloads run on the panel's worker, so those tests step
 * frames with RunDownloads before looking at the result.
 */
#include "ItemsFixture.h"

#include "devserver/DevContentServer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "player/equip/ManagerHero.h"
#include "support/TestSupport.h"
#include "panels/QXGridFillBones.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroHandler.h"

#include <chrono>
#include <thread>

namespace items_testing {
namespace {

using game::HeroBigHandler;
using game::HeroHandler;

class HeroBigHandlerTest : public ItemsTest {
protected:
    HeroBigHandlerTest() {
        game::ManagerHero::Instance().Reload();
        card = Part<HeroBigHandler>("HeroBigCard");
        Run(1);
    }
    ~HeroBigHandlerTest() override { game::ManagerHero::Instance().Clear(); }

    HeroBigHandler* card = nullptr;
};

TEST_F(HeroBigHandlerTest, RanksZeroToFiveShowTheirFrameAndOthersChangeNothing) {
    ASSERT_NE(card, nullptr);
    card->SetRank(0);
    EXPECT_EQ(card->_spFrame->SpriteName(), "hero_frame_big_1");
    card->SetRank(3);
    EXPECT_EQ(card->_spFrame->SpriteName(), "hero_frame_big_4");
    // -1 and 6 lie just outside 0 to 5. Rank 3 was set last, so the frame must remain number 3 + 1
    // = 4.
    for (int rank : {-1, 6}) {
        card->SetRank(rank);
        EXPECT_EQ(card->_spFrame->SpriteName(), "hero_frame_big_4") << rank;
    }
}

TEST_F(HeroBigHandlerTest, HeroTwosFirstSkinBringsItsDecorationsAndKeepsThemWhenSetAgain) {
    // Skin ids in this data run as hero times ten plus slot: hero 2, slot 0 is skin 20 and slot 1
    // is 21.
    card->SetHero(2, 0);
    EXPECT_EQ(card->SkinID(), 20);
    EXPECT_EQ(card->HeroID(), 2);
    EXPECT_EQ(card->_lbHeroName->Text(), "Wren");
    EXPECT_EQ(card->_spHero2DIcon->SpriteName(), "head_20");
    EXPECT_EQ(card->_spFrame->SpriteName(), "hero_frame_big_1") << "a skin shows rank 0";
    ASSERT_NE(card->BoneGroup(), nullptr) << "gui/uifx/h2dbones_0002_01";
    EXPECT_EQ(card->BoneGroup()->GetGameObject().Name(), "h2dbones_0002_01");
    EXPECT_EQ(card->_spHero2DIcon->Type(), engine::SpriteType::Grid) << "the bones bend the picture";
    ASSERT_NE(card->Effect(), nullptr);
    EXPECT_EQ(card->Effect()->Name(), "h2dfx_0002_01");
    ASSERT_NE(card->FrameEffect(), nullptr) << "gui/uifx/uifx_hero_frame_big_1";
    EXPECT_FALSE(card->FrameEffect()->ActiveSelf()) << "selecting the card shows it";

    // These addresses are compared after the second call; an equal name would not tell a kept
    // object from a rebuilt one.
    game::QXGridFillBones* bones = card->BoneGroup();
    engine::GameObject* effect = card->Effect();
    engine::GameObject* frame = card->FrameEffect();
    card->SetHero(2, 0);
    EXPECT_EQ(card->BoneGroup(), bones);
    EXPECT_EQ(card->Effect(), effect);
    EXPECT_EQ(card->FrameEffect(), frame);
    // Equal pointers do not rule out a destruction already asked for, so one frame is run and the
    // bones are asked whether they are being destroyed.
    Run(1);
    EXPECT_FALSE(bones->IsDestroying());

    card->SetHero(2, 1);
    EXPECT_EQ(card->SkinID(), 21);
    EXPECT_EQ(card->BoneGroup(), nullptr) << "the autumn skin has no bones: the first skin's go";
    EXPECT_EQ(card->Effect(), nullptr);
    EXPECT_EQ(card->FrameEffect(), frame) << "the frame is the same";

    // Back and forth: the first skin's decorations come back, and the second
    // skin's missing ones (remembered as missing) still take them away.
    for (int round = 0; round < 2; ++round) {
        card->SetHero(2, 0);
        ASSERT_NE(card->Effect(), nullptr) << round;
        EXPECT_EQ(card->Effect()->Name(), "h2dfx_0002_01");
        ASSERT_NE(card->BoneGroup(), nullptr) << round;
        card->SetHero(2, 1);
        EXPECT_EQ(card->BoneGroup(), nullptr) << round;
        EXPECT_EQ(card->Effect(), nullptr) << round;
    }
}

TEST_F(HeroBigHandlerTest, ASkinWithoutARecordClearsTheNameAndKeepsThePicture) {
    card->SetSkin(10);
    card->SetSkin(999);
    EXPECT_EQ(card->SkinID(), 10);
    EXPECT_EQ(card->HeroID(), 1);
    EXPECT_EQ(card->_lbHeroName->Text(), "");
    EXPECT_EQ(card->_spHero2DIcon->SpriteName(), "head_10");
    card->SetHero(1, 9);
    EXPECT_EQ(card->SkinID(), 10) << "no such slot: nothing";
}

TEST_F(HeroBigHandlerTest, DepthsFollowThePictureAndTheEffectWidgetsStackOnIt) {
    card->SetHero(2, 0);
    card->isSelect(true);
    // Depths are read before SetDepth because the frame is checked by its shift: it moves by the
    // same 20 - pictureBefore as the picture.
    const int frameDepth = card->_spFrame->Depth();
    const int nameDepth = card->_lbHeroName->Depth();
    const int pictureBefore = card->_spHero2DIcon->Depth();
    card->SetDepth(10);
    // The argument is not the picture's depth itself: 10 lands it on 20, and the three effect
    // widgets then take 20, 21 and 22.
    EXPECT_EQ(card->_spHero2DIcon->Depth(), 20);
    EXPECT_EQ(card->_spFrame->Depth(), frameDepth + 20 - pictureBefore) << "the others keep their distance";
    EXPECT_EQ(card->_lbHeroName->Depth(), nameDepth) << "labels are not sprites";
    ASSERT_EQ(card->EffectWidgets().size(), 3u);
    EXPECT_EQ(card->EffectWidgets()[0]->Depth(), 20);
    EXPECT_EQ(card->EffectWidgets()[1]->Depth(), 21);
    EXPECT_EQ(card->EffectWidgets()[2]->Depth(), 22);
    EXPECT_EQ(card->EffectWidgets()[0]->GetGameObject().Name(), "bone_shine") << "sorted by their template depth";
    ASSERT_NE(card->FrameEffectTexture(), nullptr);
    EXPECT_EQ(card->FrameEffectTexture()->Depth(), card->_spFrame->Depth() + 1);
}

TEST_F(HeroBigHandlerTest, TheTypeLineFollowsTheNameOnTheCardAndLeadsItInTheCarousel) {
    card->isShowType = true;
    card->SetSkin(10);
    // Card and carousel compose the same two parts differently: name, line break, type here, and
    // type, space, name after heroEquipSetSkin.
    EXPECT_EQ(card->_lbHeroName->Text(), "Alden\n(Tank)");
    card->heroEquipSetSkin(10);
    EXPECT_EQ(card->_lbHeroName->Text(), "(Tank) Alden");
    EXPECT_EQ(HeroBigHandler::GetTypeString(0), "");
    EXPECT_EQ(HeroBigHandler::GetTypeString(2 | 8), "(Assassin)") << "the first flag set";
}

TEST_F(HeroBigHandlerTest, FreeUseLockAndSelectionMarks) {
    card->SetHero(2, 0);
    card->isFreeUse(2);
    EXPECT_TRUE(card->_spFreeUse->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->_spFreeUse->SpriteName(), "PVE FREE");
    card->isFreeUse(0);
    EXPECT_FALSE(card->_spFreeUse->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->_spFreeUse->SpriteName(), "PVE FREE") << "0 keeps the sprite";

    card->isLock(true);
    EXPECT_TRUE(card->_Lock->ActiveSelf());
    EXPECT_TRUE(Same(card->_lbHeroName->GetColor(), HeroBigHandler::LockedNameColour));
    EXPECT_TRUE(Same(card->_spSelect->GetColor(), HeroBigHandler::LockedSelectColour));
    card->isLock(false);
    EXPECT_FALSE(card->_Lock->ActiveSelf());
    EXPECT_TRUE(Same(card->_spSelect->GetColor(), HeroBigHandler::SelectColour));

    card->isSelect(true);
    EXPECT_TRUE(card->_spSelect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->Effect()->ActiveSelf());
    EXPECT_TRUE(card->FrameEffect()->ActiveSelf());
    // Deselecting only deactivates the decorations; BoneGroup and FrameEffect still return their
    // objects, so both can be dereferenced here.
    card->isSelect(false);
    EXPECT_FALSE(card->BoneGroup()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->FrameEffect()->ActiveSelf());
}

TEST_F(HeroBigHandlerTest, AHiddenFrameGetsNoFrameEffect) {
    // Hidden before SetHero, because visibility counts during that call. The second call names the
    // same skin, so setting an unchanged skin must still add a frame effect that is absent.
    card->_spFrame->GetGameObject().SetActive(false);
    card->SetHero(2, 0);
    EXPECT_EQ(card->FrameEffect(), nullptr);
    card->_spFrame->GetGameObject().SetActive(true);
    card->SetHero(2, 0);
    EXPECT_NE(card->FrameEffect(), nullptr) << "shown again: the frame gets its effect";
}

TEST_F(HeroBigHandlerTest, ColoursAndNameAlphaCarryTheExtraOpacity) {
    card->SetHero(2, 0);
    card->isSelect(true);
    // The extra opacity multiplies the alpha of each colour: 1 * 0.5 = 0.5 for the picture, 0.8 *
    // 0.5 = 0.4 for the frame and the free mark. It is set first, so SetColor already finds it.
    // The name below fades the same way, 0.5 * 0.5 = 0.25.
    card->SetExtraOpacity(0.5f);
    card->SetColor(engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 0.8f));
    EXPECT_TRUE(Same(card->_spHero2DIcon->GetColor(), engine::Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(Same(card->_spFrame->GetColor(), engine::Color(0, 1, 0, 0.4f)));
    EXPECT_TRUE(Same(card->_spFreeUse->GetColor(), engine::Color(0, 1, 0, 0.4f)));
    for (const auto& widget : card->EffectWidgets()) {
        // rfind with position 0 tests whether the name starts with "hero". Such a widget gets the
        // picture's tint with its alpha of 1 unscaled; the others are checked for alpha alone, 1 *
        // 0.5.
        if (widget->GetGameObject().Name().rfind("hero", 0) == 0)
            EXPECT_TRUE(Same(widget->GetColor(), engine::Color(1, 0, 0, 1))) << "the hero-tinted widget takes the tint as it is";
        else
            EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
    }
    card->SetNameAlpha(0.5f);
    EXPECT_FLOAT_EQ(card->_lbHeroName->Alpha(), 0.25f);
}

TEST_F(HeroBigHandlerTest, TheCarouselShowsTheNeighboursAndTheStepsPicture) {
    engine::GameObject* object = card->_spHero2DIcon->GetGameObject().Parent();
    ASSERT_NE(object, nullptr);
    auto side = [&](const char* name) {
        engine::GameObject* made = engine::GameObject::Create(name, &card->GetTransform());
        return made->AddComponent<engine::UISprite>();
    };
    card->_spHero2DIconSkinR = side("right");
    card->_spHero2DIconSkinL = side("left");
    // Neighbours are the ids on either side: 20 + 1 = 21 exists, 20 - 1 = 19 does not, so the left
    // side falls back to skin 20. Both side sprites must be assigned before this call fills them.
    card->heroEquipSetSkin(20);
    EXPECT_EQ(card->_spHero2DIconSkinR->SpriteName(), "head_21") << "skin 21 is next";
    EXPECT_EQ(card->_spHero2DIcon->SpriteName(), "head_20");
    EXPECT_EQ(card->_spHero2DIconSkinL->SpriteName(), "head_20") << "no skin 19: the current one";
    EXPECT_FALSE(card->_spHero2DIconSkinR->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->_spHero2DIcon->GetGameObject().ActiveSelf());
    // true picks the right side and shows skin 10 there in place of head_21, leaving it the only
    // active picture of the three.
    card->heroEquipShowSkin(true, 10);
    EXPECT_TRUE(card->_spHero2DIconSkinR->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->_spHero2DIconSkinL->GetGameObject().ActiveSelf());
    EXPECT_FALSE(card->_spHero2DIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(card->_spHero2DIconSkinR->SpriteName(), "head_10");
    EXPECT_EQ(card->SkinID(), 0) << "the carousel leaves the data object";
}

// A small portrait on a screen, with a loopback server for player pictures.
class HeroHandlerTest : public ItemsTest {
protected:
    HeroHandlerTest() : server(folder.path()) {
        game::ManagerHero::Instance().Reload();
        // An uneven 3 by 2 picture, so the width of 3 read back later points to this file.
        engine::Image(3, 2, engine::Color{1, 0, 0, 1}).SavePng(folder.path() / "pic.png");
        std::string error;
        // Kept rather than asserted, since a fatal gtest assertion cannot be used in a
        // constructor. Tests that fetch from the server check it first; the others run without it.
        started = server.Start(error);
        // The portrait has to hang under a panel whose worker does the downloads; RunDownloads
        // watches that same worker.
        panel = MakePanel("Panel_news", {10});
        panel->SetActive(true);
        engine::GameObject* object = engine::GameObject::Create("portrait", &panel->GetTransform());
        icon = object->AddComponent<HeroHandler>();
        auto part = [object](const char* name) { return engine::GameObject::Create(name, &object->GetTransform()); };
        icon->Sprite_heroicon = part("icon")->AddComponent<engine::UISprite>();
        icon->Sprite_frame = part("frame")->AddComponent<engine::UISprite>();
        icon->Name = part("name")->AddComponent<engine::UILabel>();
        icon->FreePVP = part("free");
        icon->FreePVP->AddComponent<engine::UISprite>();
        icon->FreePVP->SetActive(false);
        icon->texture_playericon = part("picture")->AddComponent<engine::UITexture>();
        Run(1);
    }
    ~HeroHandlerTest() override {
        server.Stop();
        game::ManagerHero::Instance().Clear();
    }

    // Steps frames (real loopback time) until the worker has nothing left, at most 5 s.
    void RunDownloads() {
        // The bound counts steps, each sleeping at least 1 ms, so a download that never finishes
        // ends the loop and shows up in the assertions after it.
        for (int i = 0; i < 5000 && !panel->GetWorker().isIdle(); ++i) {
            Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Must stay above server, which is constructed from its path. Members are built in declaration
    // order and destroyed in reverse, so the folder also outlives the server.
    testing_support::TempDir folder;
    devserver::DevContentServer server;
    bool started = false;
    panel_testing::RecordingPanel* panel = nullptr;
    HeroHandler* icon = nullptr;
};

TEST_F(HeroHandlerTest, ASortAboveFortyShowsTheComingMark) {
    icon->SetHero(3, 41);
    EXPECT_EQ(icon->GetHeroSort(), 41);
    EXPECT_TRUE(icon->FreePVP->ActiveSelf());
    EXPECT_EQ(icon->FreePVP->GetComponent<engine::UISprite>()->SpriteName(), "coming");
    EXPECT_EQ(icon->Name->Text(), "Isolde");
    EXPECT_EQ(icon->Sprite_heroicon->SpriteName(), "head_30");
    EXPECT_EQ(icon->Sprite_frame->SpriteName(), "hero_frame_small_1");
    // 40 is not above forty: the sort reads back as 0 instead of 40 and the sprite changes from
    // the coming mark to the free one.
    icon->SetHero(3, 40);
    EXPECT_EQ(icon->GetHeroSort(), 0);
    EXPECT_EQ(icon->FreePVP->GetComponent<engine::UISprite>()->SpriteName(), "PVP-FREE-s");
    EXPECT_TRUE(icon->FreePVP->ActiveSelf()) << "its visibility is left alone";
}

TEST_F(HeroHandlerTest, ASkinWithoutARecordOnlyClearsTheName) {
    icon->SetSkin(21);
    EXPECT_EQ(icon->Name->Text(), "Wren (Autumn)");
    icon->SetSkin(999);
    EXPECT_EQ(icon->Name->Text(), "");
    // parameter holds the last skin that had a record, as an int; any_cast would throw if another
    // type were stored.
    EXPECT_EQ(std::any_cast<int>(icon->parameter), 21);
}

TEST_F(HeroHandlerTest, TheSameAddressTwiceDownloadsOnce) {
    ASSERT_TRUE(started);
    const std::string address = server.BaseUrl() + "pic.png";
    icon->SetWebSkin(address);
    // Waiting here finishes the first download, so the second call meets a completed picture
    // rather than one still on its way.
    RunDownloads();
    icon->SetWebSkin(address);
    RunDownloads();
    EXPECT_EQ(server.GetCount("/pic.png"), 1);
    ASSERT_NE(icon->texture_playericon->MainTexture(), nullptr);
    EXPECT_EQ(icon->texture_playericon->MainTexture()->Width(), 3);
    icon->SetWebSkin("");
    EXPECT_FALSE(icon->texture_playericon->GetGameObject().ActiveSelf()) << "no address: no picture";
}

TEST_F(HeroHandlerTest, AnAddressSetWhileInactiveIsFetchedOnActivation) {
    ASSERT_TRUE(started);
    icon->GetGameObject().SetActive(false);
    icon->SetWebSkin(server.BaseUrl() + "pic.png");
    EXPECT_TRUE(icon->IsWebSkinPending());
    // With nothing queued the worker is idle and this returns without a step; had a fetch been
    // queued, it would run here and be counted.
    RunDownloads();
    EXPECT_EQ(server.GetCount("/pic.png"), 0) << "stored, not fetched";
    icon->GetGameObject().SetActive(true);
    EXPECT_FALSE(icon->IsWebSkinPending());
    RunDownloads();
    EXPECT_EQ(server.GetCount("/pic.png"), 1);
    ASSERT_NE(icon->texture_playericon->MainTexture(), nullptr);
}

TEST_F(HeroHandlerTest, AnAddressThatIsNoWebAddressIsRefused) {
    icon->SetWebSkin("file:///etc/passwd");
    // Gives a load that was queued after all time to finish, so a null texture means the address
    // was refused and not merely late.
    RunDownloads();
    EXPECT_EQ(icon->texture_playericon->MainTexture(), nullptr);
}

TEST_F(HeroHandlerTest, TheColourTintsIconFrameAndNameAndMakesEverySpriteOpaque) {
    // 0.2 becomes 1 although the tint's own alpha is 0.5: sprites take full opacity, while the
    // name keeps 0.5.
    icon->FreePVP->GetComponent<engine::UISprite>()->SetAlpha(0.2f);
    icon->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Same(icon->Name->GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FLOAT_EQ(icon->Sprite_heroicon->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(icon->FreePVP->GetComponent<engine::UISprite>()->Alpha(), 1.0f);
}

} // namespace
} // namespace items_testing
