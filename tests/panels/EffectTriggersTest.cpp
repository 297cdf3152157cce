/*
 * Checks components that start particles, sounds and tweens from widget events. The fixture
 * installs a headless audio system and a short clip; tests put a trigger on a touchable sprite in
 * the middle of the screen, send presses and pointer moves through the camera and read the
 * effect's state afterwards. Several steps repeat an event or change the state in between, to tell
 * a trigger that acts again from one that ignores it. The tween tests instead show an object and
 * run frames past its set time.
 */
#include "WidgetTestScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "panels/UIEffectTriggers.h"

namespace {

using engine::AudioSystem;
using engine::ParticleSystem;
using engine::UISprite;
using game::PlayTween;
using game::QXPlayParticleSystem;
using game::QXUIPlaysound;

class EffectTriggerTest : public widget_testing::WidgetScene {
protected:
    EffectTriggerTest() {
        // The audio system is global, so it is installed before a sound can play, and the
        // destructor takes it out again so that it does not outlive the test.
        AudioSystem::Install(AudioSystem::Open({.headless = true, .frequency = 44100, .effectChannels = 15}));
        // 4410 samples at 44100 Hz last 0.1 s. The sound tests run no frames between their steps,
        // so Plays can add up the effects started so far.
        clip = engine::AudioClip::Create("click", 4410, 1, 44100);
        clip->SetData(std::vector<float>(4410, 0.25f), 0);
    }
    ~EffectTriggerTest() override { AudioSystem::Install(nullptr); }

    // A touchable widget in the middle of the screen.
    UISprite* Widget(const std::string& name = "widget") {
        auto* sprite = MakeWith<UISprite>(name);
        sprite->SetCollider(true);
        return sprite;
    }
    // The particle system is made below the widget, and the trigger kind set, before the frame
    // runs, because the trigger looks for its target when it starts.
    QXPlayParticleSystem* ParticleTrigger(QXPlayParticleSystem::Trigger trigger) {
        UISprite* widget = Widget();
        system = MakeWith<ParticleSystem>("fx", &widget->GetGameObject());
        system->SetEmissionRate(30.0f);
        auto* made = widget->GetGameObject().AddComponent<QXPlayParticleSystem>();
        made->trigger = trigger;
        Run(1);  // starts: finds the system below it
        return made;
    }
    int Plays() const { return AudioSystem::Get().PlayingEffectCount(); }
    void Press() { camera->TouchDown(0, Screen(0, 0)); }
    void Release() { camera->TouchUp(0, Screen(0, 0)); }

    ParticleSystem* system = nullptr;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(EffectTriggerTest, PressParticlesEmitWhileHeldAndIgnoreARepeatedState) {
    QXPlayParticleSystem* trigger = ParticleTrigger(QXPlayParticleSystem::Trigger::OnPress);
    EXPECT_EQ(trigger->target.Get(), system);
    EXPECT_FALSE(system->IsPlaying());
    Press();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_TRUE(system->EmissionEnabled());
    Run(10);
    EXPECT_GT(system->ParticleCount(), 0);
    Release();
    EXPECT_FALSE(system->EmissionEnabled());
    EXPECT_TRUE(system->IsPlaying()) << "the particles out die away";
    // The same state again does nothing: emission stays off.
    trigger->OnPress(false);
    EXPECT_FALSE(system->EmissionEnabled());
    trigger->OnPress(true);
    EXPECT_TRUE(system->EmissionEnabled());
    trigger->OnPress(true);
    // Emission is switched off behind the trigger's back, so a repeated OnPress(true) that acted
    // would show as emission turned on again.
    system->SetEmissionEnabled(false);
    trigger->OnPress(true);
    EXPECT_FALSE(system->EmissionEnabled()) << "a repeated press is ignored";
}

TEST_F(EffectTriggerTest, ClickParticlesPlayOnEveryClick) {
    QXPlayParticleSystem* trigger = ParticleTrigger(QXPlayParticleSystem::Trigger::OnClick);
    for (int i = 0; i < 2; ++i) {
        // Stopping first makes each pass prove its own click; otherwise the system could still be
        // playing from the one before.
        system->Stop();
        Press();
        Release();
        EXPECT_TRUE(system->IsPlaying()) << "click " << i;
        EXPECT_TRUE(system->EmissionEnabled());
    }
    // Clicks of the other mouse buttons do not count.
    system->Stop();
    camera->TouchDown(-2, Screen(0, 0));
    camera->TouchUp(-2, Screen(0, 0));
    EXPECT_FALSE(system->IsPlaying());
    trigger->SetEnabled(false);
    Press();
    Release();
    EXPECT_FALSE(system->IsPlaying()) << "a disabled trigger plays nothing";
}

TEST_F(EffectTriggerTest, ToggleAndHoverTriggersFollowTheirValue) {
    QXPlayParticleSystem* trigger = ParticleTrigger(QXPlayParticleSystem::Trigger::OnActivateTrue);
    auto* toggle = trigger->GetGameObject().AddComponent<engine::UIToggle>();
    // The toggle was added after the trigger had been enabled, so the trigger is switched off and
    // on to find it.
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);  // listens to the toggle from its enabling
    toggle->Set(true);
    EXPECT_TRUE(system->IsPlaying());
    system->Stop();
    toggle->Set(false);
    EXPECT_FALSE(system->IsPlaying()) << "only the true value plays";

    // The kind is changed in place and applies from the next pointer move, without enabling the
    // trigger again.
    trigger->trigger = QXPlayParticleSystem::Trigger::OnHover;
    camera->MouseMove(Screen(0, 0));
    EXPECT_TRUE(system->EmissionEnabled());
    camera->MouseMove(Screen(300, 500));
    EXPECT_FALSE(system->EmissionEnabled());
}

TEST_F(EffectTriggerTest, FinishNotificationsReachTheCallbacksAndTheReceiverOnce) {
    // Being both a component and a message receiver, it can be found on the object set as
    // eventReceiver. The vector keeps repeated messages visible.
    struct Receiver : engine::Component, game::UIMessageReceiver {
        std::vector<std::string> messages;
        void OnUIMessage(std::string_view message) override { messages.emplace_back(message); }
    };
    QXPlayParticleSystem* trigger = ParticleTrigger(QXPlayParticleSystem::Trigger::OnClick);
    auto* receiver = Make("receiver")->AddComponent<Receiver>();
    Make("silent");
    trigger->eventReceiver = &receiver->GetGameObject();
    trigger->callWhenFinished = "OnBurstDone";
    int calls = 0;
    // The callback calls OnFinished while the outer call is still sending. If nested calls were
    // let through, this would recurse without end; calls staying at 1 shows they are dropped.
    trigger->onFinished.Add([&] {
        ++calls;
        EXPECT_EQ(QXPlayParticleSystem::current, trigger);
        trigger->OnFinished();  // nested: ignored while sending
    });
    trigger->OnFinished();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(receiver->messages, std::vector<std::string>{"OnBurstDone"});
    // The receiver is cleared once it has its message, so it must be set again for another one, as
    // the next step does with the silent object.
    EXPECT_EQ(trigger->eventReceiver.Get(), nullptr);
    EXPECT_EQ(QXPlayParticleSystem::current, nullptr);
    trigger->eventReceiver = engine::GameObject::Find("silent");
    trigger->OnFinished();  // an object without a handler is no error
}

TEST_F(EffectTriggerTest, AMouseOverSoundWaitsForThePointerToLeave) {
    UISprite* widget = Widget();
    auto* sound = widget->GetGameObject().AddComponent<QXUIPlaysound>();
    sound->audioClip = clip;
    sound->trigger = QXUIPlaysound::Trigger::OnMouseOver;
    camera->MouseMove(Screen(0, 0));
    EXPECT_EQ(Plays(), 1);
    // Still inside the widget, so neither this move nor the direct OnHover(true) plays. Leaving
    // arms the sound again, and the next entry brings the count to 2.
    camera->MouseMove(Screen(5, 5));
    sound->OnHover(true);
    EXPECT_EQ(Plays(), 1) << "still over";
    camera->MouseMove(Screen(300, 500));
    EXPECT_EQ(Plays(), 1);
    camera->MouseMove(Screen(0, 0));
    EXPECT_EQ(Plays(), 2);
}

TEST_F(EffectTriggerTest, SoundsPlayOnTheirEventsAndNeverForADisabledButton) {
    UISprite* widget = Widget();
    auto* button = widget->GetGameObject().AddComponent<engine::UIButton>();
    auto* sound = widget->GetGameObject().AddComponent<QXUIPlaysound>();
    sound->audioClip = clip;
    // No trigger was set, so this tests the default one, which plays on a click.
    Press();
    Release();
    EXPECT_EQ(Plays(), 1) << "a click";
    button->SetIsEnabled(false);
    Press();
    Release();
    EXPECT_EQ(Plays(), 1) << "a disabled button is silent";
    button->SetIsEnabled(true);
    sound->trigger = QXUIPlaysound::Trigger::OnRelease;
    Press();
    EXPECT_EQ(Plays(), 1);
    Release();
    EXPECT_EQ(Plays(), 2);
    // Deactivating the object disables the sound component with it, which takes the count from 2
    // to 3.
    sound->trigger = QXUIPlaysound::Trigger::OnDisable;
    widget->GetGameObject().SetActive(false);
    EXPECT_EQ(Plays(), 3) << "disabling plays, button or not";
    // Stops the three effects counted so far and starts one, even though the object is inactive by
    // now.
    sound->PlaySingle();
    EXPECT_EQ(Plays(), 1) << "the others stop first";
}

class PlayTweenTest : public EffectTriggerTest {};

TEST_F(PlayTweenTest, RestartsTheTweensAtEachShowingAndHidesAfterItsTime) {
    engine::GameObject* object = Make("banner");
    // Built while inactive, so the first SetActive(true) finds both tweens and the time in place.
    object->SetActive(false);
    auto* sprite = object->AddComponent<UISprite>();
    auto* fade = object->AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.5f;
    auto* late = MakeWith<engine::TweenAlpha>("late", object);
    late->startDelay = 0.3f;
    auto* play = object->AddComponent<PlayTween>();
    play->time = 2.0f;
    // The second showing proves the restart: the first one left alpha at 1, and it must be 0 again
    // at once. The list must also still hold two tweens, not four.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        object->SetActive(true);
        ASSERT_EQ(play->tweeners.size(), 2u);
        EXPECT_EQ(play->tweeners.front().Get(), late) << "longest delay first";
        EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f) << "reset to the beginning";
        Run(30);  // 1 s
        EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
        EXPECT_TRUE(object->ActiveSelf());
        // 30 + 31 frames are about 2.03 s, just over the 2 s after which the object hides itself.
        Run(31);  // past 2 s
        EXPECT_FALSE(object->ActiveSelf());
    }
}

TEST_F(PlayTweenTest, ANegativeTimeKeepsTheObjectAndNoTweensDisableTheComponent) {
    auto* stay = MakeWith<engine::TweenAlpha>("stay");
    auto* play = stay->GetGameObject().AddComponent<PlayTween>();
    // 120 frames are about 4 s. The time keeps its default here, and the object must still be
    // active at the end.
    Run(120);
    EXPECT_TRUE(stay->GetGameObject().ActiveSelf());
    auto* bare = MakeWith<PlayTween>("bare");
    // With no tween to play, PlayTween switches itself off, while the one beside a tween stays on.
    EXPECT_FALSE(bare->Enabled());
    EXPECT_TRUE(play->Enabled());
}

} // namespace
