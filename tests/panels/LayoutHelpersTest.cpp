/*
 * Checks helpers that adapt the layout to the window width, the language and the platform. The
 * scale helper waits until it finds a UI root with a panel, adjusts its screen once and then
 * disables itself. The language and placement components act when their object becomes active, so
 * the tests set them up on inactive objects and activate those afterwards. The language mode and
 * the stored setting outlive a single test and have to be put back.
 */
#include "PanelTestWorld.h"

#include "core/ClientPrefs.h"
#include "panels/LayoutHelpers.h"

namespace {

using game::AdjustPanelScale;
using game::eLanguageMode;
using game::LangActiveObject;
using game::LanguageState;
using game::PlatformUILocation;

class LayoutHelpersTest : public panel_testing::PanelTestWorld {
protected:
    // The mode is static, so each test leaves ENG behind for whichever runs next.
    ~LayoutHelpersTest() override { LanguageState::SetLanguageMode(eLanguageMode::ENG); }
};

TEST_F(LayoutHelpersTest, ANarrowDisplayShrinksTheScreenOnceAndAWideOneLeavesIt) {
    uiRoot->SetManualWidth(1280);
    root->AddComponent<engine::UIPanel>();  // the root's panel gives the window width
    struct Case {
        float width;
        float scale;
    };
    // At 1200 of 1280 units the scale is 0.9, not the plain ratio of 0.9375; at or above the
    // manual width it stays 1. Each width gets a new panel because the helper works only once.
    for (const Case& c : {Case{1200.0f, 0.9f}, Case{1280.0f, 1.0f}, Case{1400.0f, 1.0f}}) {
        // The size must be set before the panel is shown, since the helper reads the width once
        // and then stops.
        uiRoot->SetScreenSize({c.width, 1280.0f});
        auto* panel = MakePanel("Panel_wide" + std::to_string(int(c.width)), {10});
        auto* adjust = panel->GetGameObject().AddComponent<AdjustPanelScale>();
        panel->SetActive(true);
        Run(2);
        EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, c.scale) << c.width;
        EXPECT_FALSE(adjust->Enabled()) << "adjusts once";
    }
}

TEST_F(LayoutHelpersTest, AScreenPlacedBeforeItsRootIsAdjustedOnceTheRootIsThere) {
    // The holder has no UI root yet, so the screen starts with nothing to measure against.
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* screen = engine::GameObject::Create("Panel_early", &holder->GetTransform());
    screen->AddComponent<panel_testing::RecordingPanel>();
    auto* adjust = screen->AddComponent<AdjustPanelScale>();
    Run(3);
    EXPECT_TRUE(adjust->Enabled()) << "still waiting for a root";
    auto* lateRoot = holder->AddComponent<engine::UIRoot>();
    lateRoot->SetManualWidth(1280);
    lateRoot->SetScreenSize({1200.0f, 1280.0f});
    Run(1);
    EXPECT_TRUE(adjust->Enabled()) << "the root has no panel yet";
    // The root's panel supplies the window width and is the last thing missing; one frame later
    // the scale is applied.
    holder->AddComponent<engine::UIPanel>();
    Run(1);
    EXPECT_FLOAT_EQ(screen->GetTransform().LocalScale().x, 0.9f);
    EXPECT_FALSE(adjust->Enabled());
    // Without a panel component the helper turns itself off at once, with no frame run, instead of
    // waiting for a root.
    auto* bare = engine::GameObject::Create("not a screen")->AddComponent<AdjustPanelScale>();
    EXPECT_FALSE(bare->Enabled()) << "only screens are adjusted";
}

TEST_F(LayoutHelpersTest, KoreanFalseHidesItsObjectsInKoreanOnly) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    engine::GameObject* badge = engine::GameObject::Create("badge");
    // Inactive while it is being set up, so that the Korean flag is in place before the component
    // first acts.
    holder->SetActive(false);
    auto* lang = holder->AddComponent<LangActiveObject>();
    lang->objects.emplace_back(badge);
    lang->Korean = false;
    struct Case {
        eLanguageMode mode;
        bool shown;
    };
    // Korean comes up twice with another language between, which shows that the badge returns
    // after being hidden and can be hidden again.
    for (const Case& c : {Case{eLanguageMode::KOR, false}, Case{eLanguageMode::BIG5, true}, Case{eLanguageMode::KOR, false},
                          Case{eLanguageMode::ENG, true}, Case{eLanguageMode::ID, true}}) {
        LanguageState::SetLanguageMode(c.mode);
        holder->SetActive(true);
        EXPECT_EQ(badge->ActiveSelf(), c.shown) << int(c.mode);
        holder->SetActive(false);
    }
    // Hidden by hand first: if THAI switched the objects on, the badge would reappear.
    badge->SetActive(false);
    LanguageState::SetLanguageMode(eLanguageMode::THAI);
    holder->SetActive(true);
    EXPECT_FALSE(badge->ActiveSelf()) << "a mode without a flag leaves the objects";
}

TEST_F(LayoutHelpersTest, TheLanguageFollowsTheSettingAmongTheOfferedOnes) {
    // The setting is stored outside the test, so it is kept here and written back at the end.
    const std::string saved = game::ClientPrefs::GameLanguage();
    struct Case {
        const char* code;
        eLanguageMode mode;
        const char* stored;
    };
    LanguageState::SetLanguageMode(eLanguageMode::BIG5);
    // A known language that is not offered, such as ko or jp, becomes English and is stored as
    // "en". An unknown code changes neither the mode nor the setting, so "xx" shows the BIG5 left
    // by the case before it; the order of the cases matters.
    for (const Case& c : {Case{"id", eLanguageMode::ID, "id"}, Case{"ko", eLanguageMode::ENG, "en"},
                          Case{"big5", eLanguageMode::BIG5, "big5"}, Case{"xx", eLanguageMode::BIG5, "xx"},
                          Case{"jp", eLanguageMode::ENG, "en"}}) {
        game::ClientPrefs::SetGameLanguage(c.code);
        LanguageState::SetupLanguage();
        EXPECT_EQ(LanguageState::languageMode(), c.mode) << c.code;
        EXPECT_EQ(game::ClientPrefs::GameLanguage(), c.stored) << c.code;
    }
    game::ClientPrefs::SetGameLanguage(saved);
}

TEST_F(LayoutHelpersTest, ThePhoneRecordIsAppliedAsItIsAnAllZeroOneIncluded) {
    engine::GameObject* object = engine::GameObject::Create("placed");
    object->SetActive(false);
    auto* place = object->AddComponent<PlatformUILocation>();
    // The record holds position, angles and scale in that order, and takes effect when the object
    // is activated below.
    place->setLocation({{10.0f, -20.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, {2.0f, 2.0f, 1.0f}});
    object->SetActive(true);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(10.0f, -20.0f, 0.0f));
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().z, 90.0f, 1e-3);
    EXPECT_EQ(object->GetTransform().LocalScale(), glm::vec3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(place->location().Empty());

    engine::GameObject* zero = engine::GameObject::Create("zero");
    zero->SetActive(false);
    auto* none = zero->AddComponent<PlatformUILocation>();
    EXPECT_TRUE(none->mobile.Empty());
    zero->SetActive(true);
    // An all-zero record is not read as "no record": it sets the scale to 0, so the object has no
    // size.
    EXPECT_EQ(zero->GetTransform().LocalScale(), glm::vec3(0.0f)) << "kept: the record is applied unchanged";
}

} // namespace
