// The card screens' mode show: the text fade, the burning sheet, the cards
// flying off and back in.

#include "ui/hero/cards/PanelCardScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "panels/WidgetNeighbours.h"

#include <glm/glm.hpp>

#include <cmath>

namespace game {

namespace {

using engine::Color;
using engine::ObjectTweens;

// Each angle's target as near as possible to where it stands: the turn the
// shortest way round.
glm::vec3 Shortest(const glm::vec3& from, const glm::vec3& to) {
    // Each axis is folded into the range -180 to 180 and added back to the start, so the result
    // may lie outside 0 to 360. From 350 to 10 the difference is -340, which becomes +20 and gives
    // a target of 370: the tween then turns 20 degrees forward instead of 340 back. An exact half
    // turn keeps its sign.
    glm::vec3 target = to;
    for (int axis = 0; axis < 3; ++axis) {
        float delta = std::fmod(to[axis] - from[axis], 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        if (delta < -180.0f) delta += 360.0f;
        target[axis] = from[axis] + delta;
    }
    return target;
}

void ShowCorners(PanelCardScreen& screen, bool shown) {
    for (const auto& corner : {screen.paperCorner, screen.paperCornerBack})
        if (engine::GameObject* found = corner.Get()) found->SetActive(shown);
}

void SetLabelColor(const engine::Ref<engine::UILabel>& label, const Color& color) {
    if (engine::UILabel* found = label.Get()) found->SetColor(color);
}

// A lost label reads as white, so callers can use the colour without a test of their own.
Color LabelColor(const engine::Ref<engine::UILabel>& label) {
    const engine::UILabel* found = label.Get();
    return found ? found->GetColor() : Color::White();
}

// A uniform scale tween to `factor` times the x scale, eased by the swell.
void Swell(engine::Transform& transform, float factor, float duration, float delay, const engine::AnimationCurve& curve) {
    // The target is taken from the scale at the moment of the call, not when the delay ends, so
    // callers must set the resting scale first. Only x is read and it is applied to all three
    // axes.
    const float x = transform.LocalScale().x;
    ObjectTweens::Scale(transform, glm::vec3(x * factor), duration)
        ->SetDelay(delay)
        .SetEase(engine::TweenEase::FromCurve(curve));
}

} // namespace

// Two tweens run back to back: the first fades the old text out and swaps the strings when it
// completes, the second waits out that time and fades the new text in. Both hold the screen
// through a weak reference and look it up on each step, since the panel can be destroyed while
// they run.
void PanelCardScreen::ChangeModeTextAnimation(const std::string& titleText, const std::string& btnComposeText,
                                              Color colorFrom, Color colorTo, std::function<void(float)> otherChange) {
    engine::Ref<PanelCardScreen> self(this);
    const Kind kind = kind_;
    auto first = engine::TweenManager::Default().To(0.0f, 1.0f, TextStepSeconds, [self, kind, colorFrom](float v) {
        PanelCardScreen* screen = self.Get();
        if (!screen) return;
        const Color faded = Color::Lerp(colorFrom, textTransparentWhiteColor, v);
        // The weapon screens fade the title together with the button label. On the rune screens
        // the title keeps its colour and only the label fades.
        if (kind == Kind::WeaponInventory || kind == Kind::WeaponEditor) {
            SetLabelColor(screen->pageTitle, faded);
            SetLabelColor(screen->lbCraft, faded);
        } else {
            SetLabelColor(screen->lbCraft, faded);
        }
    });
    first->SetGuard([self] { return self.IsAlive(); });
    first->OnComplete([self, kind, titleText, btnComposeText] {
        PanelCardScreen* screen = self.Get();
        if (!screen) return;
        // The rune editor's title is left alone here, so titleText has no effect for that kind.
        if (kind != Kind::RuneEditor)
            if (engine::UILabel* title = screen->pageTitle.Get()) title->SetText(titleText);
        if (engine::UILabel* label = screen->lbCraft.Get()) label->SetText(btnComposeText);
    });
    auto second = engine::TweenManager::Default().To(0.0f, 1.0f, TextStepSeconds, [self, kind, colorTo, otherChange](float v) {
        PanelCardScreen* screen = self.Get();
        if (!screen) return;
        const Color shown = Color::Lerp(textTransparentWhiteColor, colorTo, v);
        switch (kind) {
        case Kind::WeaponInventory:
            // A white target gives the weapon inventory the colours that ResetPaperBurnAnimation
            // sets for the normal mode, gold title and white label, at once and without a fade.
            // Any other target fades the title in while the label jumps straight to orange.
            if (colorTo == Color::White()) {
                SetLabelColor(screen->pageTitle, TitleGold);
                SetLabelColor(screen->lbCraft, Color::White());
            } else {
                SetLabelColor(screen->pageTitle, shown);
                SetLabelColor(screen->lbCraft, LabelOrange);
            }
            break;
        case Kind::WeaponEditor:
            SetLabelColor(screen->pageTitle, shown);
            SetLabelColor(screen->lbCraft, shown);
            break;
        case Kind::RuneInventory:
        case Kind::RuneEditor:
            SetLabelColor(screen->lbCraft, shown);
            break;
        }
        // The extra change follows the second half only, with v going from 0 to 1, and runs after
        // the labels are coloured for that step. An empty function is allowed.
        if (otherChange) otherChange(v);
    });
    // The delay equals the first tween's length, so the fade-in begins where the fade-out ends,
    // around the moment the strings change.
    second->SetDelay(TextStepSeconds);
    second->SetGuard([self] { return self.IsAlive(); });
}

// The real sheet is hidden at once and a burning copy sinks, tilts and fades in its place.
// ResetPaperBurnAnimation or CardsFlyinAnimation must follow to bring the sheet back, as nothing
// here shows it again.
void PanelCardScreen::PaperBurnAnimation() {
    Show(originPaper, false);
    ShowCorners(*this, false);
    if (engine::UIWidget* burn = paperBurn.Get()) {
        burn->SetEnabled(true);
        engine::Transform& sheet = burn->GetTransform();
        // The last burn left the copy sunk, tilted and transparent, so its pose and alpha are put
        // back before the new tweens start from them.
        sheet.SetLocalPosition(glm::vec3(0.0f));
        sheet.SetLocalEulerAngles(glm::vec3(0.0f));
        burn->SetAlpha(1.0f);
        ObjectTweens::LocalMove(sheet, {0.0f, -180.0f, 0.0f}, 0.9f)->SetDelay(0.1f).SetEase(engine::Ease::InExpo);
        ObjectTweens::Rotate(sheet, {10.0f, -5.0f, -2.0f}, 0.9f)->SetDelay(0.1f).SetEase(engine::Ease::InCubic);
        // The fade has no delay and lasts 1.0 s, which is when the move and the turn end too: 0.1
        // s of delay plus 0.9 s.
        ObjectTweens::Alpha(*burn, 0.0f, 1.0f);
    }
    for (const auto& flames : particleBurn)
        if (engine::ParticleSystem* system = flames.Get()) system->SetEmissionEnabled(true);
    if (engine::GameObject* holder = particleBurnTrans.Get()) {
        // The flames grow from almost nothing. Emission stops when this growth completes at 0.7 s,
        // while the sheet still has 0.3 s left to fade, so particles already in the air can die
        // out with it.
        holder->GetTransform().SetLocalScale(glm::vec3(0.01f));
        engine::Ref<PanelCardScreen> self(this);
        ObjectTweens::Scale(holder->GetTransform(), {1.0f, 1.35f, 1.0f}, 0.7f)->OnComplete([self] {
            if (PanelCardScreen* screen = self.Get())
                for (const auto& flames : screen->particleBurn)
                    if (engine::ParticleSystem* system = flames.Get()) system->SetEmissionEnabled(false);
        });
    }
    if (kind_ == Kind::RuneEditor) {
        SetLabelColor(pageTitle, textYellowColor);
        SetModeButtonEffects(true);
    }
}

// Puts the normal mode's look back in one step, without tweens. It is the counterpart of
// PaperBurnAnimation and also sets texts and colours that ChangeModeTextAnimation may have
// changed, each kind having its own set.
void PanelCardScreen::ResetPaperBurnAnimation() {
    Show(originPaper, true);
    ShowCorners(*this, true);
    if (engine::UIWidget* burn = paperBurn.Get()) burn->SetEnabled(false);
    // The grid is laid out again so that cards moved by an animation return to their cells.
    if (engine::GameObject* grid = cardsGrid.Get())
        if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    SetModeButtonEffects(false);
    SetGlow(glowColorNormal);
    engine::UILabel* title = pageTitle.Get();
    engine::UILabel* label = lbCraft.Get();
    switch (kind_) {
    case Kind::WeaponInventory:
        if (title) {
            title->SetText(ModeTitle(false));
            title->SetApplyGradient(false);
            title->SetColor(TitleGold);
        }
        if (label) {
            label->SetText(ModeLabel(false));
            label->SetColor(Color::White());
        }
        break;
    case Kind::WeaponEditor:
        if (engine::UISprite* back = craftModeBack.Get()) back->SetColor(Color::Clear());
        if (title) {
            title->SetText(ModeTitle(false));
            title->SetColor(Color::White());
        }
        if (label) {
            label->SetText(ModeLabel(false));
            // The label copies the title's colour, so the title has to be set first. With no title
            // the fallback is the same white.
            label->SetColor(LabelColor(pageTitle));
        }
        break;
    case Kind::RuneInventory:
        if (engine::UISprite* back = craftModeBack.Get()) back->SetColor(Color::Clear());
        if (title) title->SetText(ModeTitle(false));
        if (label) {
            label->SetText(ModeLabel(false));
            label->SetColor(Color::White());
        }
        break;
    case Kind::RuneEditor:
        if (engine::UISprite* back = craftModeBack.Get()) back->SetColor(Color::Clear());
        if (label) {
            label->SetText(ModeLabel(false));
            label->SetColor(Color::White());
        }
        if (title) title->SetColor(Color::White());
        break;
    }
}

void PanelCardScreen::CardsFlyoutAnimation() {
    if (IsWeaponScreen())
        TossCards();
    else
        DropCards();
}

// The cards themselves stay in the list; clones on the flyout layer are thrown to the upper left
// and destroyed at the end. Each card is off only while its clone is made and is on again before
// the next one is handled. Cards already inactive are skipped, and without a layer nothing
// happens.
void PanelCardScreen::TossCards() {
    engine::GameObject* layer = cardsFlyoutParent.Get();
    if (!layer) return;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* card = cards[i].Get();
        if (!card || !card->ActiveSelf()) continue;
        card->SetActive(false);
        engine::GameObject* clone = CloneCard(i, layer->GetTransform());
        if (clone) {
            // The weapon inventory's clones keep the card's place on screen.
            engine::Transform& moved = clone->GetTransform();
            if (kind_ == Kind::WeaponInventory) {
                moved.SetPosition(card->GetTransform().Position());
                moved.SetLocalScale(card->GetTransform().LocalScale());
            }
            // The position in the list staggers the throw, and skipped cards still count. Card 0
            // starts at once, takes 0.2 s and does not swell; card 5 starts after 0.1 s, takes 0.3
            // s and swells by a factor of 1.3.
            const float index = static_cast<float>(i);
            const float delay = 0.02f * index;
            const float duration = 0.2f + 0.02f * index;
            ObjectTweens::LocalMove(moved, {-300.0f, 300.0f, 0.0f}, duration)->SetDelay(delay).SetEase(engine::Ease::InExpo);
            Swell(moved, 1.0f + 0.06f * index, duration, delay, cardScaleCurve);
            engine::Ref<engine::GameObject> gone(clone);
            // The turn starts 0.01 s after the move and the swell and lasts as long, so it is the
            // last to finish. That is why it carries the clean-up: destroying the clone from an
            // earlier tween would cut the others short.
            ObjectTweens::Rotate(moved, Shortest(moved.LocalEulerAngles(), {55.0f, 90.0f, 55.0f}), duration)
                ->SetDelay(delay + 0.01f)
                .SetEase(engine::Ease::InExpo)
                .OnComplete([gone] {
                    if (engine::GameObject* object = gone.Get()) engine::Object::Destroy(object);
                });
            clone->SetActive(true);
        }
        card->SetActive(true);
    }
}

// Clones fall to the bottom of the screen, bounce there and drift sideways while the whole layer
// fades. As in TossCards, the cards themselves stay where they are.
void PanelCardScreen::DropCards() {
    engine::GameObject* layer = cardsFlyoutParent.Get();
    if (!layer) return;
    if (auto* clip = layer->GetComponent<engine::UIPanel>()) {
        // The previous drop left the layer at alpha 0, so it must be made opaque again or the new
        // clones would not be seen.
        clip->SetAlpha(1.0f);
        ObjectTweens::Alpha(*clip, 0.0f, 1.0f)->SetEase(engine::Ease::InExpo);
    }
    engine::Transform& space = layer->GetTransform();
    // The clones are moved in the layer's local space, so the world anchor is converted into that
    // space first.
    const float bottom = space.InverseTransformPoint(PanelFrame::GetWorldBottomAnchor()).y;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* card = cards[i].Get();
        if (!card || !card->ActiveSelf()) continue;
        card->SetActive(false);
        engine::GameObject* clone = CloneCard(i, space);
        if (clone) {
            engine::Transform& moved = clone->GetTransform();
            const glm::vec3 at = moved.LocalPosition();
            // The random shift does not move the start; it picks the side and the landing point. A
            // card at x 50 with a roll of -120 gives -70, so it drifts left to -450 and turns to
            // +90 degrees.
            const float x = at.x + static_cast<float>(Random().Range(-200, 200));
            // The time follows the height at 900 units a second: a card 720 units above the bottom
            // falls for 0.8 s, so lower cards land sooner.
            const float duration = std::abs(bottom - at.y) / 900.0f;
            const bool right = x > 0.0f;
            ObjectTweens::LocalMoveAxis(moved, 0, right ? x + 380.0f : x - 380.0f, duration)->SetEase(engine::Ease::InSine);
            ObjectTweens::LocalMoveAxis(moved, 1, bottom, duration)->SetEase(engine::Ease::OutBounce);
            glm::vec3 turn = moved.LocalEulerAngles();
            turn.z = right ? -90.0f : 90.0f;
            engine::Ref<engine::GameObject> gone(clone);
            // The small delay makes this tween end after both moves, so the clone is destroyed
            // only once it has landed.
            ObjectTweens::Rotate(moved, turn, duration)->SetDelay(0.01f).OnComplete([gone] {
                if (engine::GameObject* object = gone.Get()) engine::Object::Destroy(object);
            });
            clone->SetActive(true);
            // Only the clone loses its text; the card in the list keeps its labels.
            for (engine::UILabel* text : clone->GetComponentsInChildren<engine::UILabel>(true)) text->SetEnabled(false);
        }
        card->SetActive(true);
    }
}

// An index past the end or a card that is gone gives null, and CardsFlyinAnimation skips that
// entry.
engine::GameObject* PanelCardScreen::FlyinObject(std::size_t i) const {
    return i < cards.size() ? cards[i].Get() : nullptr;
}

// The sheet slides in from the right and the cards follow, ending in the pose they had when the
// call was made. The poses must therefore be right before this runs.
void PanelCardScreen::CardsFlyinAnimation() {
    if (engine::UIWidget* burn = paperBurn.Get()) burn->SetEnabled(false);
    engine::Ref<PanelCardScreen> self(this);
    if (engine::GameObject* paper = originPaper.Get()) {
        paper->SetActive(true);
        engine::Transform& sheet = paper->GetTransform();
        engine::TweenManager::Default().KillTarget(&sheet, true);
        sheet.SetLocalPosition({740.0f, 0.0f, 0.0f});
        sheet.SetLocalEulerAngles({80.0f, -80.0f, -10.0f});
        auto move = ObjectTweens::LocalMove(sheet, glm::vec3(0.0f), 0.3f);
        // The target is worked out from the angles read back after the start pose is set. If -80
        // reads back as 280, the target becomes 360 and the sheet turns 80 degrees instead of 280.
        auto turn = ObjectTweens::Rotate(sheet, Shortest(sheet.LocalEulerAngles(), glm::vec3(0.0f)), 0.3f);
        auto corners = [self] {
            if (PanelCardScreen* screen = self.Get()) ShowCorners(*screen, true);
        };
        // The corners, hidden by the burn, wait until the sheet has arrived. Both tweens last 0.3
        // s, so the choice changes only which one carries the callback.
        if (kind_ == Kind::RuneEditor)
            turn->OnComplete(corners);
        else
            move->OnComplete(corners);
    }
    const bool rain = !IsWeaponScreen();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::GameObject* object = FlyinObject(i);
        if (!object) continue;
        engine::Transform& moved = object->GetTransform();
        // A fly-in still under way ends first, so its rest pose is the one kept.
        engine::TweenManager::Default().KillTarget(&moved, true);
        // The resting pose has to be read before the start pose overwrites it, because it is what
        // the tweens return to.
        const glm::vec3 rest = moved.LocalPosition();
        const glm::vec3 angles = moved.LocalEulerAngles();
        const float scale = moved.LocalScale().x;
        // Rune cards drop in from above, each in its own column and upside down. Weapon cards all
        // come from one point at the upper right.
        const glm::vec3 start = rain ? glm::vec3(rest.x, 770.0f, rest.z) : glm::vec3(800.0f, 300.0f, 0.0f);
        const glm::vec3 startAngles = rain ? glm::vec3(0.0f, 0.0f, 180.0f) : glm::vec3(45.0f, -90.0f, -45.0f);
        moved.SetLocalPosition(start);
        moved.SetLocalEulerAngles(startAngles);
        const float index = static_cast<float>(i);
        // Later cards start later and take longer: card 5 waits 0.2 s and flies for 0.3 s,
        // arriving at 0.5 s.
        const float delay = 0.1f + 0.02f * index;
        const float duration = 0.2f + 0.02f * index;
        ObjectTweens::LocalMove(moved, rest, duration)->SetDelay(delay).SetEase(engine::Ease::InOutExpo);
        const glm::vec3 back = rain ? angles : Shortest(moved.LocalEulerAngles(), angles);
        ObjectTweens::Rotate(moved, back, duration)->SetDelay(delay).SetEase(engine::Ease::InOutExpo);
        // The scale is made uniform from x before Swell, which reads it to work out its target.
        moved.SetLocalScale(glm::vec3(scale));
        Swell(moved, 1.0f + 0.06f * index, duration, delay, cardScaleCurve);
    }
}

} // namespace game
