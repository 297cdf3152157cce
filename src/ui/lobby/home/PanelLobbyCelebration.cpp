// The lobby home's celebration of a bought hero: a lightning from the pressed
// button, a flare sweeping from its side, and a copy of the hero's card that
// bounces over the carousel while the carousel holds still.
#include "ui/lobby/home/PanelLobbyScreen.h"

#include "ui/items/HeroBigHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICloneable.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/lobby/home/HeroScroll.h"

namespace game {

namespace {

const engine::Color CardTitleColour(1.0f, 0.9f, 0.0f, 1.0f);
constexpr float LightningSeconds = 0.2f;
constexpr float PanelInSeconds = 0.2f;
constexpr float PanelOutSeconds = 0.7f;
constexpr float CardBounceScale = 1.15f;
// With the delay and the bounce together, the copied card lives for 0.16 + 0.74 = 0.9 seconds, and
// the carousel stays disabled for the same time.
constexpr float CardBounceDelay = 0.16f;
constexpr float CardBounceSeconds = 0.74f;

// What makes a card a card: its touch area, button, card and listeners.
// The copy only shows.
template <typename T>
void RemoveAll(engine::GameObject& copy) {
    for (T* component : copy.GetComponentsInChildren<T>(true)) component->GetGameObject().RemoveComponent(component);
}

void StripToPicture(engine::GameObject& copy) {
    // The copy lies over the carousel, so its widgets give up their colliders as well as their
    // buttons and listeners; otherwise it could still take presses meant for what is below.
    for (engine::UIWidget* widget : copy.GetComponentsInChildren<engine::UIWidget>(true)) widget->SetCollider(false);
    RemoveAll<engine::UIButton>(copy);
    RemoveAll<HeroBigHandler>(copy);
    RemoveAll<engine::UIEventListener>(copy);
}

} // namespace

// There is no flag for this: the effect object's active state is the answer. PlayCelebration
// switches it on and its timed call switches it off. Without the object the result is false.
bool PanelLobbyScreen::Celebrating() const {
    const engine::GameObject* fx = fxBuyHeroOK.Get();
    return fx && fx->ActiveSelf();
}

void PanelLobbyScreen::PlayCelebration() {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Stays 0 when the lightning part is missing, and PlayCelebrationFlare then takes the right
    // flare, since 0 is not below 0.
    float lightningX = 0.0f;
    if (engine::GameObject* lightning = fxBuyHeroOKLightning.Get()) {
        engine::Transform& transform = lightning->GetTransform();
        const float z = transform.Position().z;
        transform.SetPosition({buyBtnPosition.x, buyBtnPosition.y, z});
        // Read after the world position is set and before the move to the centre starts, so it
        // tells on which side of its parent's origin the pressed button lies.
        lightningX = transform.LocalPosition().x;
        transform.SetLocalScale(glm::vec3(0.1f));
        engine::ObjectTweens::LocalMove(transform, glm::vec3(0.0f), LightningSeconds);
        engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), LightningSeconds);
    }
    engine::GameObject* fx = fxBuyHeroOK.Get();
    if (!fx) return;
    // Restarted when it runs already, then hidden after its time.
    tweens.KillTarget(fx);
    // Switching off and on again restarts the effect. The kill before it drops the hide call of an
    // earlier purchase, which would otherwise end this run too soon.
    fx->SetActive(false);
    fx->SetActive(true);
    engine::Ref<engine::GameObject> shown(fx);
    // The call is tied to fx as its target, which is how the next purchase finds and cancels it.
    tweens.Call(CelebrationSeconds, [shown] {
        if (engine::GameObject* found = shown.Get()) found->SetActive(false);
    })->SetTarget(fx);
    PlayCelebrationFlare(lightningX);
    BounceCelebrationCard();
    if (engine::UIPanel* panel = fxBuyHeroOKPanel.Get()) {
        panel->SetAlpha(0.0f);
        auto sequence = tweens.NewSequence();
        sequence->Append(engine::ObjectTweens::Alpha(*panel, 1.0f, PanelInSeconds));
        auto out = engine::ObjectTweens::Alpha(*panel, 0.0f, PanelOutSeconds);
        // The fade-out carries its own 0.2 second delay, so the panel holds its full opacity for a
        // moment before it fades over 0.7 seconds.
        out->SetEase(engine::TweenEase(engine::Ease::InExpo)).SetDelay(PanelInSeconds);
        sequence->Append(out);
    }
}

void PanelLobbyScreen::PlayCelebrationFlare(float lightningX) {
    engine::UITexture* flare = lightningX < 0.0f ? fxBuyHeroOKLF_L.Get() : fxBuyHeroOKLF_R.Get();
    if (!flare) return;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    // Ends an earlier sweep of the same flare, which would write the same texture offset as the
    // new one.
    tweens.KillTarget(flare);
    // Holds the bare pointer, so the tween below tests its handle before calling this.
    auto offsetX = [flare](float x) {
        engine::Rect uv = flare->UVRect();
        uv.x = x;
        flare->SetUVRect(uv);
    };
    offsetX(1.0f);
    flare->SetEnabled(true);
    engine::Ref<engine::UITexture> swept(flare);
    tweens.To(1.0f, -1.0f, CelebrationSeconds, [swept, offsetX](float x) {
              if (swept) offsetX(x);
          })
        ->SetTarget(flare)
        .OnComplete([swept] {
            if (engine::UITexture* found = swept.Get()) found->SetEnabled(false);
        });
}

void PanelLobbyScreen::BounceCelebrationCard() {
    HeroScroll* carousel = HeroScroller.Get();
    engine::GameObject* fx = fxBuyHeroOK.Get();
    const HeroBigHandler* card = carousel ? carousel->GetCurHeroHandler() : nullptr;
    if (!card || !fx) return;
    // A purchase during the last one's bounce: the old copy goes first.
    if (engine::GameObject* previous = celebrationCard_.Get()) engine::Object::Destroy(previous);
    // Placed under the celebration at the card's own local placement.
    engine::GameObject* copy = engine::UICloneable::CloneTree(card->GetGameObject(), &fx->GetTransform());
    // Done before the copy is shown to anyone, so no card logic or listener of the original stays
    // on it.
    StripToPicture(*copy);
    if (engine::UILabel* title = copy->GetComponentInChildren<engine::UILabel>(true)) title->SetColor(CardTitleColour);
    for (engine::UISprite* sprite : copy->GetComponentsInChildren<engine::UISprite>(true)) {
        engine::GameObject& owner = sprite->GetGameObject();
        // The copy's root is exempt: destroying it would take the whole picture along. The search
        // ends at the first frame found.
        if (&owner != copy && owner.Name() == "Sprite_Frame") {
            engine::Object::Destroy(&owner);
            break;
        }
    }
    celebrationCard_ = copy;
    // From here the bounce's completion is what enables the carousel again, so the early return
    // above must come before this line.
    carousel->SetEnabled(false);
    engine::Ref<engine::GameObject> bounced(copy);
    engine::Ref<HeroScroll> ring(carousel);
    engine::Ref<PanelLobbyScreen> self(this);
    engine::ObjectTweens::Scale(copy->GetTransform(), glm::vec3(CardBounceScale, CardBounceScale, 1.0f),
                                CardBounceSeconds)
        ->SetEase(engine::TweenEase::FromCurve(bounceUpCurve))
        .SetDelay(CardBounceDelay)
        .OnComplete([bounced, ring, self] {
            if (engine::GameObject* found = bounced.Get()) engine::Object::Destroy(found);
            if (HeroScroll* carousel = ring.Get()) carousel->SetEnabled(true);
            // A newer purchase may have stored its own copy by now, so the field is emptied when
            // it still refers to this bounce's card and left alone otherwise.
            if (PanelLobbyScreen* page = self.Get(); page && page->celebrationCard_.Get() == bounced.Get())
                page->celebrationCard_.Reset();
        });
}

} // namespace game
