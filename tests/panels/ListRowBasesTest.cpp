/*
 * Tests the shared parts of list rows: click and long-press callbacks, button states, menu badges
 * and tutorial entries. A row connects itself to an event relay when it starts, and the relay has
 * to bind to the panel before touches arrive, so the tests run frames before they tap. The state
 * tests instead call the handlers directly and read the widgets straight afterwards. Replays run
 * as coroutines on the manager's worker and need frames to make progress.
 */
#include "PanelTestWorld.h"
#include "TutorialStandIn.h"

#include "core/QxCoroutine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/UILabel.h"
#include "panels/ListRowBases.h"
#include "panels/QxEventListener.h"
#include "panels/TextWidgets.h"

namespace {

using engine::Color;
using game::BaseHandler;
using game::ButtonHandler;
using game::MenuHandler;
using game::TutorialHandler;
using panel_testing::TutorialStandIn;
using game::QxCoroutine;
using game::RoutinePtr;
using game::Task;

class ListRowTest : public panel_testing::PanelTestWorld {
protected:
    // The panel is already active when it is returned, so rows added to it start on the next
    // frame.
    engine::GameObject* ShownPanel() {
        panel = MakePanel("Panel_list", {10});
        panel->SetActive(true);
        Run(1);
        return &panel->GetGameObject();
    }
    panel_testing::RecordingPanel* panel = nullptr;
};

TEST_F(ListRowTest, ARowReportsClicksAndLongPressesToItsCallbacks) {
    engine::GameObject* row = MakeButton("row", ShownPanel());
    auto* handler = row->AddComponent<BaseHandler>();
    std::vector<std::string> seen;
    handler->SetData(7);
    // The parameter is a std::any, and any_cast throws unless the type matches exactly. The int
    // given to SetData has to be read back as an int.
    handler->SetClickCallback([&](BaseHandler& h) { seen.push_back("click " + std::to_string(std::any_cast<int>(h.parameter))); });
    handler->SetPressCallback([&](BaseHandler&) { seen.push_back("long"); });
    Run(2);  // the row starts, then the relay it made binds to the panel
    Tap();
    LongPress();
    // The exact list also shows that a long press does not report a click when the finger lifts.
    EXPECT_EQ(seen, (std::vector<std::string>{"click 7", "long"}));
    handler->SetClickCallback(nullptr);
    Tap();
    EXPECT_EQ(seen.size(), 2u) << "an empty callback is removed";
}

TEST_F(ListRowTest, AClickHandlerSetBeforeTheRowStartsWins) {
    engine::GameObject* row = MakeButton("row", ShownPanel());
    int screen = 0, own = 0;
    // Takes the click slot before the row has started. The row fills only slots that are still
    // free, so its own click callback is not connected while its press callback is.
    game::QxEventListener::Get(*row)->onClick = [&](engine::GameObject&) { ++screen; };
    auto* handler = row->AddComponent<BaseHandler>();
    handler->SetClickCallback([&](BaseHandler&) { ++own; });
    handler->SetPressCallback([&](BaseHandler&) { ++own; });
    // One frame is enough here, because the relay was made above and not by the starting row.
    Run(1);
    Tap();
    EXPECT_EQ(screen, 1);
    EXPECT_EQ(own, 0);
    LongPress();
    EXPECT_EQ(own, 1) << "the long press was free";
}

TEST_F(ListRowTest, ADisabledButtonHidesItsEffectAndGreysAndItsAlphaFadesTheParticleTint) {
    engine::GameObject* object = MakeButton("buy", ShownPanel());
    auto* button = object->AddComponent<ButtonHandler>();
    button->Sprite = object->GetComponent<engine::UISprite>();
    button->label = engine::GameObject::Create("text", &object->GetTransform())->AddComponent<engine::UILabel>();
    engine::GameObject* effect = engine::GameObject::Create("fx", &object->GetTransform());
    engine::GameObject* sparks = engine::GameObject::Create("sparks", &effect->GetTransform());
    sparks->AddComponent<engine::ParticleSystem>();
    auto* renderer = sparks->AddComponent<engine::ParticleSystemRenderer>();
    // The material is shared, so the test looks at both the shared one and the renderer's own to
    // see which the fade changes.
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Tactics/Additive"));
    button->Effect = effect;
    // Red, so that the white seen after enabling cannot be mistaken for a restored colour.
    button->label->SetColor({1, 0, 0, 1});

    button->setEnable(false);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(button->label->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(button->Sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    button->SetAlpha(0.5f);  // the effect was never active: only the widgets fade
    EXPECT_FLOAT_EQ(button->label->Alpha(), 0.5f);
    // The button was disabled before the fade, so its particles were not looked up and the tint is
    // still white.
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_TintColor"), Color::White());
    button->setEnable(true);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(button->label->GetColor(), Color::White()) << "white, not the scene's colour";
    // With the effect active, the fade finds the particle renderer and sets its tint: alpha 1
    // gives 0.5 in all four channels, and alpha 0 below gives 0.
    button->SetAlpha(1.0f);
    EXPECT_EQ(renderer->GetMaterial()->GetColor("_TintColor"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // The effect is inactive again, but the renderer found by the previous fade is remembered and
    // still follows the alpha.
    button->setEnable(false);
    button->SetAlpha(0.0f);
    EXPECT_EQ(renderer->GetMaterial()->GetColor("_TintColor"), (Color{0, 0, 0, 0})) << "kept once found";
    EXPECT_EQ(button->SetButtonText("Buy"), button->label.Get());
    EXPECT_EQ(button->label->Text(), "Buy");
    // Without a label there is nothing to write to, and the null result tells the caller so.
    button->label = nullptr;
    EXPECT_EQ(button->SetButtonText("Buy"), nullptr);
}

TEST_F(ListRowTest, AMenuBadgeShowsPositiveCountsOnlyAndTheLockFollowsTheState) {
    engine::GameObject* object = MakeButton("shop", ShownPanel());
    auto* menu = object->AddComponent<MenuHandler>();
    auto* badge = engine::GameObject::Create("badge", &object->GetTransform())->AddComponent<game::QXLabel>();
    menu->lbShopNotice = badge;
    struct Case {
        const char* value;
        const char* shown;
    };
    // Only text that reads as a number above zero is shown. Zero, negative numbers, "x5" and the
    // empty string all blank the badge.
    for (const Case& c : {Case{"5", "5"}, Case{"0", ""}, Case{"-2", ""}, Case{"12", "12"}, Case{"x5", ""}, Case{"", ""}}) {
        // Old text is put back before each case, so that an empty result proves the badge was
        // cleared and not just left alone.
        badge->SetText("old");
        menu->setNoticeText(c.value);
        EXPECT_EQ(badge->Text(), c.shown) << c.value;
    }
    EXPECT_FALSE(badge->enableUIString) << "the badge no longer follows the UI strings";

    auto* label = engine::GameObject::Create("label", &object->GetTransform())->AddComponent<game::QXLabel>();
    menu->label = label;
    menu->setText("Shop");
    EXPECT_EQ(label->Text(), "Shop");
    EXPECT_FALSE(label->enableUIString);
    menu->setTextColor({1, 0, 0, 1});
    EXPECT_EQ(menu->textColor(), (Color{1, 0, 0, 1}));

    menu->Lock = engine::GameObject::Create("lock", &object->GetTransform());
    menu->Sprite = engine::GameObject::Create("icon", &object->GetTransform());
    // The lock and the icon trade places: disabled shows the lock and hides the icon, enabled does
    // the reverse.
    menu->setEnable(false);
    EXPECT_TRUE(menu->Lock->ActiveSelf());
    EXPECT_FALSE(menu->Sprite->ActiveSelf());
    menu->setEnable(true);
    EXPECT_FALSE(menu->Lock->ActiveSelf());
    EXPECT_TRUE(menu->Sprite->ActiveSelf());
    // SpriteBack is still null here, and the call has to return without touching it.
    menu->setBackSpriteColor(false);  // no back plate: skipped
    menu->SpriteBack = object->GetComponent<engine::UISprite>();
    menu->setBackSpriteColor(false);
    EXPECT_EQ(menu->SpriteBack->GetColor(), (Color{0.3f, 0.3f, 0.3f, 1.0f}));
    menu->SetActive(false);
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(ListRowTest, ATutorialEntryKeepsWhatIsNotGivenAndReplaysItsGroup) {
    engine::GameObject* entry = MakeButton("entry", ShownPanel());
    auto* handler = entry->AddComponent<TutorialHandler>();
    handler->lbTitle = engine::GameObject::Create("title", &entry->GetTransform())->AddComponent<engine::UILabel>();
    handler->lbComment = engine::GameObject::Create("comment", &entry->GetTransform())->AddComponent<engine::UILabel>();
    handler->SetInfo(12, "Moving", "Drag a hero");
    // Zero and empty strings mean "not given", so all three earlier values survive this call.
    handler->SetInfo(0, "", "");
    EXPECT_EQ(handler->tutorialID, 12);
    EXPECT_EQ(handler->lbTitle->Text(), "Moving");
    EXPECT_EQ(handler->lbComment->Text(), "Drag a hero");

    // A copy finds its own labels.
    engine::GameObject* copy = engine::UICloneable::CloneTree(*entry, &entry->GetTransform().Parent()->GetGameObject().GetTransform());
    auto* copied = copy->GetComponent<TutorialHandler>();
    // If the copy still pointed at the original's labels, this title would overwrite "Moving". The
    // empty comment keeps the text that was copied with the label.
    copied->SetInfo(13, "Attacking", "");
    EXPECT_EQ(copied->lbTitle->Text(), "Attacking");
    EXPECT_EQ(handler->lbTitle->Text(), "Moving");
    EXPECT_EQ(copied->lbComment->Text(), "Drag a hero");

    // Without a tutorial panel the replay ends at once.
    QxCoroutine none = manager->CoroutineWorker().AddParalleledTask(RoutinePtr(handler->coReplayTutorial()));
    Run(1);
    EXPECT_TRUE(none.isDone());
    auto* tutorial = MakePanel<TutorialStandIn>("Panel_tutorial", {50});
    // The same routine again, now with a tutorial panel to find. It plays group 12, the id kept
    // from the first SetInfo.
    QxCoroutine replay = manager->CoroutineWorker().AddParalleledTask(RoutinePtr(handler->coReplayTutorial()));
    Run(3);
    EXPECT_EQ(tutorial->played, std::vector<int>{12});
    EXPECT_TRUE(manager->PanelIsActive("Panel_tutorial"));
    // The routine finishes while the tutorial panel is still active, so its end does not mean that
    // the panel has closed.
    EXPECT_TRUE(replay.isDone());
}

} // namespace
