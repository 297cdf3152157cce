// The timed presentation of the pack opening: button fades, the crafting
// counter, the box, the cards flying out, turning over, decomposing and
// leaving, and the open-all summary with its fan and gauges.
#include "ui/shop/PanelItemPack.h"

#include "core/Log.h"
#include "core/TweenForCoroutine.h"
#include "design/RunesDataPacket.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerRune.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/UIEnergyWater.h"
#include "ui/shop/ItemPackBoxHandler.h"
#include "ui/shop/ItemPackRewardCardsHandler.h"
#include "ui/shop/RewardItemHandler.h"
#include "ui/shop/ShopParts.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>

namespace game {
namespace {

using State = PanelItemPack::eCardPackAnimState;
using Card = RewardItemHandler;

// Tween steps started here are separate from After, so their callbacks mostly hold a Ref and test
// it before touching the object, because the object may be gone when the step runs.
engine::TweenManager& Tweens() { return engine::TweenManager::Default(); }

void PlaySound(int audio) {
    if (audio != 0) PanelBase::PlayAudio(audio);
}

// The counter is read back from its own text, so a new count starts from what is on screen. The
// whole text must be a plain integer in range: "120" gives 120, while "", "1,200" and "12a" give
// 0.
int ShownNumber(const engine::UILabel* label) {
    if (!label) return 0;
    const std::string& text = label->Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// SetButtonActive leaves widgets matched here out of its fade, so their alpha stays as it was. The
// match ignores case and may sit anywhere in the name, as in "Btn_Hover". The lambda takes
// unsigned char because std::tolower is undefined for negative values.
bool IsHover(const engine::UIWidget& widget) {
    std::string name = widget.GetGameObject().Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name.find("_hover") != std::string::npos;
}

const engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color DarkTint{0.25f, 0.25f, 0.25f, 1.0f};

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float v) {
    return {a.r + (b.r - a.r) * v, a.g + (b.g - a.g) * v, a.b + (b.b - a.b) * v, a.a + (b.a - a.a) * v};
}

// A zero vector comes back as zero instead of being divided into NaNs. A card resting exactly at
// the centre therefore also starts its flight there.
glm::vec3 Normalised(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

} // namespace

// ---- fades and counters ---------------------------------------------------

void PanelItemPack::SetButtonActive(engine::GameObject* button, bool isActive, bool immediate,
                                    std::function<void()> onComplete) {
    // The object's own active flag is the state compared here. A fade-in sets it at the start, a
    // fade-out clears it in finish, when the fade is over.
    if (!button || button->ActiveSelf() == isActive) return;
    if (isActive) button->SetActive(true);
    std::vector<engine::Ref<engine::UIWidget>> widgets;
    for (engine::UIWidget* widget : button->GetComponentsInChildren<engine::UIWidget>(false))
        if (!IsHover(*widget)) widgets.emplace_back(widget);
    // Colliders are off for the length of the fade. The ones switched off are remembered, and
    // finish turns exactly those back on, in both directions, so a hidden button is left with its
    // colliders enabled for the next time it is shown.
    std::vector<engine::Ref<engine::UIWidget>> colliders;
    for (engine::UIWidget* widget : button->GetComponentsInChildren<engine::UIWidget>(false))
        if (widget->HasCollider()) {
            widget->SetCollider(false);
            colliders.emplace_back(widget);
        }
    for (engine::ParticleSystem* particles : button->GetComponentsInChildren<engine::ParticleSystem>(false))
        particles->SetEmissionEnabled(isActive);
    engine::Ref<engine::GameObject> held(button);
    // Shared by the immediate path and the end of the tween. It holds Refs because the button or a
    // widget may be destroyed before the fade ends. For a fade-out, this is the step that
    // deactivates the object.
    auto finish = [held, colliders, isActive] {
        for (const auto& widget : colliders)
            if (engine::UIWidget* found = widget.Get()) found->SetCollider(true);
        if (!isActive)
            if (engine::GameObject* object = held.Get()) object->SetActive(false);
    };
    if (immediate) {
        for (const auto& widget : widgets) widget->SetAlpha(isActive ? 1.0f : 0.0f);
        finish();
        if (onComplete) onComplete();
        return;
    }
    // The fade starts from full or zero alpha, whatever the widgets had before: 0 to 1 when
    // showing, 1 to 0 when hiding.
    const float from = isActive ? 0.0f : 1.0f;
    const float to = 1.0f - from;
    for (const auto& widget : widgets) widget->SetAlpha(from);
    Tweens()
        .To(from, to, ButtonFadeTime,
            [widgets](const float& alpha) {
                for (const auto& widget : widgets)
                    if (engine::UIWidget* found = widget.Get()) found->SetAlpha(alpha);
            })
        ->SetTarget(button)
        .OnComplete(finish);
    // The tween's OnComplete slot already carries finish, so the caller's callback runs as a
    // separate step of the same length on the panel's executor. It therefore stops with the panel
    // when that is hidden.
    if (onComplete) After(ButtonFadeTime, std::move(onComplete));
}

// The counter label and the icon go through the same lambda independently, so one can be missing
// or already in the wanted state while the other still animates.
void PanelItemPack::SetCraftingIconActive(bool active) {
    auto scale = [](engine::GameObject* object, bool show) {
        if (!object || object->ActiveSelf() == show) return;
        engine::Transform& transform = object->GetTransform();
        // While a scale is running, LocalScale is a value in between and would be taken for the
        // rest scale, leaving the object at the wrong size for good. A request made during that
        // quarter second is therefore ignored.
        if (Tweens().PlayingTargetCount(&transform) > 0) return;
        const glm::vec3 rest = transform.LocalScale();
        if (show) object->SetActive(true);
        transform.SetLocalScale(show ? glm::vec3(0.0f) : rest);
        engine::Ref<engine::GameObject> held(object);
        auto tween = engine::ObjectTweens::Scale(transform, show ? rest : glm::vec3(0.0f), CraftingIconScaleTime);
        tween->SetEase(show ? engine::Ease::OutCubic : engine::Ease::InCubic).SetTarget(&transform);
        tween->OnComplete([held, rest, show] {
            if (engine::GameObject* found = held.Get()) {
                // After hiding, the rest scale is put back on the now invisible object. Without
                // this the next show would read zero as its rest scale and grow to nothing.
                found->GetTransform().SetLocalScale(rest);
                if (!show) found->SetActive(false);
            }
        });
    };
    scale(_lbCrafingNum ? &_lbCrafingNum->GetGameObject() : nullptr, active);
    scale(_transCrafingIcon.Get(), active);
}

// Runs linearly and rounds down, so a rising count reaches its final number at the very end: from
// 100 to 130 over 0.6 s it shows 115 after 0.3 s. A label that holds no number counts from 0.
void PanelItemPack::SetCraftNumberAnim(int num, float time) {
    engine::UILabel* label = _lbCrafingNum.Get();
    if (!label) return;
    const float start = float(ShownNumber(label));
    engine::Ref<engine::UILabel> held(label);
    Tweens()
        .To(start, float(num), time,
            [held](const float& value) {
                if (engine::UILabel* found = held.Get()) found->SetText(std::to_string(int(std::floor(value))));
            })
        ->SetEase(engine::Ease::Linear);
}

// The crafting icon grows by a tenth over `duration` and stays so until the next bump.
static void BumpIcon(engine::GameObject* icon, float duration) {
    if (!icon) return;
    // Starting from 1 each time keeps bumps from adding up: however many effects land, the icon
    // goes from 1.0 to 1.1 and no further.
    icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
    engine::Ref<engine::GameObject> held(icon);
    Tweens().To(0.0f, 1.0f, duration, [held](const float& v) {
        if (engine::GameObject* found = held.Get()) found->GetTransform().SetLocalScale(glm::vec3(1.0f + 0.1f * v));
    });
}

// Returns null for an empty name or a template that can't be instantiated, so callers must test
// the result or pass it to something that does. Position and rotation are set in world space after
// parenting, while the scale of 1 is local, so the parent's scale still applies. The caller takes
// charge of the object: it stores it for a later cleanup or hands it to FlyToCraftingCounter,
// which destroys it.
engine::GameObject* PanelItemPack::MakeEffect(const std::string& name, const glm::vec3& world,
                                              engine::Transform* parent) {
    if (name.empty()) return nullptr;
    engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate(name, parent);
    if (!made) return nullptr;
    made->GetTransform().SetPosition(world);
    made->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    made->GetTransform().SetLocalScale(glm::vec3(1.0f));
    made->SetActive(true);
    return made;
}

// Takes over the effect: it waits half a second, flies for half a second, bumps the icon on
// landing and then destroys the effect. PlayCardDestoryAnim relies on this total of one second to
// start its count as the first effect lands. The target is fixed at the call; without a counter
// label it is the world origin. A null effect does nothing, not even the bump.
void PanelItemPack::FlyToCraftingCounter(engine::GameObject* effect, float bump) {
    if (!effect) return;
    engine::Transform& transform = effect->GetTransform();
    const glm::vec3 target = _lbCrafingNum ? _lbCrafingNum->GetTransform().Position() : glm::vec3(0.0f);
    engine::Ref<engine::GameObject> held(effect);
    engine::Ref<engine::GameObject> icon(_transCrafingIcon.Get());
    engine::ObjectTweens::Scale(transform, glm::vec3(0.05f), 0.5f)->SetDelay(0.5f);
    // X and y run as two tweens with different eases, which bends the path. Halfway through, y has
    // covered about 29 percent (InSine) and x 12.5 percent (InCubic). Each tween reads the current
    // position and replaces its own axis alone, so neither undoes the other; z stays as it was.
    Tweens()
        .To(0.0f, 1.0f, 0.5f,
            [held, target, from = transform.Position()](const float& v) {
                if (engine::GameObject* found = held.Get()) {
                    glm::vec3 at = found->GetTransform().Position();
                    at.x = from.x + (target.x - from.x) * v;
                    found->GetTransform().SetPosition(at);
                }
            })
        ->SetDelay(0.5f)
        .SetEase(engine::Ease::InCubic);
    Tweens()
        .To(0.0f, 1.0f, 0.5f,
            [held, target, from = transform.Position()](const float& v) {
                if (engine::GameObject* found = held.Get()) {
                    glm::vec3 at = found->GetTransform().Position();
                    at.y = from.y + (target.y - from.y) * v;
                    found->GetTransform().SetPosition(at);
                }
            })
        ->SetDelay(0.5f)
        .SetEase(engine::Ease::InSine)
        .OnComplete([held, icon, bump] {
            // Both axis tweens have the same delay and length, so the landing step hangs on one of
            // them; on both it would run twice.
            BumpIcon(icon.Get(), bump);
            if (engine::GameObject* found = held.Get()) engine::Object::Destroy(found, 1.0);
        });
}

// ---- the box ----------------------------------------------------------------

void PanelItemPack::ResetBoxAnimation() {
    // PlayBoxAnimation switches the renderer off once the box has burst, so it must come back on
    // before the box can be shown again. The box is looked up by buyType, so a box of the other
    // type is not touched.
    if (ItemPackBoxHandler* box = GetItemPackBox(buyType)) {
        box->EnabledRenderer(true);
        box->ResetBox();
        box->Detach();
    }
    for (auto& fx : ins_cardRarityFxGO) engine::Object::Destroy(fx.Get());
    for (auto& fx : ins_cardRarityOpenFxGO) engine::Object::Destroy(fx.Get());
    // Both lists go back to one empty entry per card. The index in them is the card's slot, which
    // PlayOpenCardAnim and PlayCardDestoryAnim depend on.
    ins_cardRarityFxGO.assign(m_cards.size(), nullptr);
    ins_cardRarityOpenFxGO.assign(m_cards.size(), nullptr);
    // The open-all effects are hidden, not destroyed, because PlayOpenAllCardAnimation shows an
    // existing instance again instead of making a new one.
    ShowPart(ins_wpcrdOpAllFx, false);
    ShowPart(ins_runeOpAllFx, false);
    if (ItemPackRewardCardsHandler* fan = ins_openAllCards.Get()) fan->ResetHandler();
}

// Brings in the next box: the flat picture and the box itself rise from 480 units below their
// places over `time`, and the buttons follow when the counter has grown. The current local
// positions are taken as the resting places, so this must be called while nothing is still moving
// those parts; otherwise the box would settle in the wrong spot.
void PanelItemPack::InitialBoxAnimation(float time) {
    PlaySound(audioPackOpen);
    SetCraftingIconActive(true);
    auto reposition = [this] { RepositionButtons(false); };
    // Immediate hiding runs the callback on the spot, so the buttons are laid out again before the
    // box starts to rise. A button that was already hidden triggers no new layout.
    SetButtonActive(TextButton(), false, true, reposition);
    SetButtonActive(DecompButton(), false, true, reposition);
    ShowPart(btnOrvoTimeline, false);
    ShowPart(_lbLimitWarn, false);
    if (engine::GameObject* flat = _btnPackBox.Get()) {
        engine::Transform& transform = flat->GetTransform();
        const glm::vec3 rest = transform.LocalPosition();
        transform.SetLocalPosition(rest - glm::vec3(0.0f, BoxRise, 0.0f));
        engine::ObjectTweens::LocalMove(transform, rest, time)->SetEase(engine::Ease::OutCubic);
        for (engine::UIWidget* widget : flat->GetComponentsInChildren<engine::UIWidget>(true)) {
            widget->SetAlpha(0.0f);
            engine::ObjectTweens::Alpha(*widget, 1.0f, time);
        }
    }
    // Also the target scale of the pack counter below, which grows to the same scale as the box,
    // or to 1 when there is no box.
    glm::vec3 boxScale(1.0f);
    if (ItemPackBoxHandler* box = GetItemPackBox(buyType)) {
        engine::Transform& part = box->GetBoxTransform();
        const glm::vec3 rest = part.LocalPosition();
        boxScale = part.LocalScale();
        part.SetLocalPosition(rest - glm::vec3(0.0f, BoxRise, 0.0f));
        part.SetLocalScale(glm::vec3(0.0f));
        engine::ObjectTweens::LocalMove(part, rest, time)->SetEase(engine::Ease::OutCubic);
        engine::ObjectTweens::Scale(part, boxScale, time)->SetEase(engine::Ease::OutCubic);
    }
    // The text button is offered for lists of more than one pack; with a single pack it stays
    // hidden.
    const bool showText = PackCount() > 1;
    engine::Ref<PanelItemPack> self(this);
    auto buttons = [self, showText] {
        if (PanelItemPack* panel = self.Get()) {
            panel->SetButtonActive(panel->TextButton(), showText);
            ShowPart(panel->_lbLimitWarn, false);
        }
    };
    // The button step hangs on the counter's tween. Without a counter label, a plain timer of the
    // same length runs it, so the buttons appear either way.
    if (engine::UILabel* counter = _lbPackNum.Get()) {
        counter->GetTransform().SetLocalScale(glm::vec3(0.0f));
        engine::ObjectTweens::Scale(counter->GetTransform(), boxScale, time)
            ->SetEase(engine::Ease::OutCubic)
            .OnComplete(buttons);
    } else {
        Tweens().Call(time, buttons);
    }
}

// Runs the opening as timed steps from the tap. With the default times the cards come out after
// 2.0 s, and CardsComeOut moves on to WaitOpenCard 0.8 s later, so 2.8 s after the tap. Without a
// box the card steps still run, which keeps the flow from stopping here.
void PanelItemPack::PlayBoxAnimation() {
    PlaySound(audioPackClick);
    ItemPackBoxHandler* box = GetItemPackBox(buyType);
    // The tag groups the steps of one opening, so a new one can drop those left from the last.
    // CardsComeOut works out the same tag in the same way; the two must stay alike, or its state
    // change would escape the kill.
    const void* tag = box ? static_cast<const void*>(box) : static_cast<const void*>(this);
    Tweens().KillTarget(tag, false);
    ShowCardBacks();
    ShowPart(_cardGroupObj, false);
    ShowPart(_btnPackBox, false);
    SetCraftingIconActive(false);
    ShowPart(btnOrvoTimeline, false);
    if (box) {
        box->OpenBox();
        box->EnabledRenderer(true);
        box->SetupAttach();
        for (const ItemPackBoxHandler::Effect& effect : box->effects) {
            engine::Ref<engine::GameObject> object(effect.GetObject());
            // Each effect goes off when the box's duration is over, but not before it came on.
            // With a duration of 2 s, a delay of 0.5 gives on at 0.51 and off at 2.0, while a
            // delay of 2.5 gives 2.51 for both.
            const float on = effect.delay + DelayPad;
            Tweens().Call(on, [object] { ShowPart(object, true); })->SetTarget(tag);
            Tweens().Call(std::max(on, box->duration), [object] { ShowPart(object, false); })->SetTarget(tag);
        }
        engine::Ref<ItemPackBoxHandler> heldBox(box);
        Tweens().Call(box->boxHideAt, [heldBox] {
            if (ItemPackBoxHandler* found = heldBox.Get()) found->EnabledRenderer(false);
        })->SetTarget(tag);
    }
    engine::Ref<PanelItemPack> self(this);
    Tweens().Call(cardFlyingInTime, [self] {
        if (PanelItemPack* panel = self.Get()) panel->CardsComeOut();
    })->SetTarget(tag);
}

// Sends the cards from outside the screen centre to their slots. Each card's current local
// position is read as its slot, which is why PlayCardsFlyoutAnim puts the cards back there after
// they leave.
void PanelItemPack::CardsComeOut() {
    ShowPart(_cardGroupObj, true);
    ItemPackBoxHandler* box = GetItemPackBox(buyType);
    const void* tag = box ? static_cast<const void*>(box) : static_cast<const void*>(this);
    engine::Ref<PanelItemPack> self(this);
    // This timer is independent of the card tweens below. With the default times the first card
    // flies from 0.01 to 0.81 s and the fifth from 0.61 to 1.41 s, while the state changes at 0.8
    // s. Anything added to WaitOpenCard can't assume that the last cards have landed.
    Tweens().Call(cardFlyingInDuration, [self] {
        if (PanelItemPack* panel = self.Get()) panel->SetCurAnimState(State::WaitOpenCard);
    })->SetTarget(tag);
    const std::vector<std::string>& glows = buyType == BuyType::Rune ? cardRarityFx_rune : cardRarityFx;
    ins_cardRarityFxGO.resize(m_cards.size());
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i].Get();
        if (!card) continue;
        engine::Transform& transform = card->GetTransform();
        const int rarity = card->Rarity();
        // A rarity of -1 or one beyond the table gets no glow. The glow is made as a child of the
        // card before the card is moved out, so it starts on the card and travels with it.
        if (rarity >= 0 && std::size_t(rarity) < glows.size())
            if (engine::GameObject* glow = MakeEffect(glows[std::size_t(rarity)], transform.Position(), &transform))
                ins_cardRarityFxGO[i] = glow;
        const glm::vec3 to = transform.LocalPosition();
        // The start lies on the line from the centre through the slot, 960 units out. A slot at
        // (300, 400, 0) is 500 away, so its card starts at (576, 768, 0).
        const glm::vec3 from = Normalised(to) * CardDistance;
        const glm::vec3 towardCentre = Normalised(-to);
        // The card starts with its z axis pointing at the centre and turns upright on the way.
        // glm::rotation expects unit vectors, so a card in the very centre, which has no
        // direction, starts upright instead.
        const glm::quat turned = glm::length(towardCentre) > 0.0f
                                     ? glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), towardCentre)
                                     : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
        transform.SetLocalPosition(from);
        transform.SetLocalScale(glm::vec3(5.0f));
        engine::Ref<engine::Transform> held(&transform);
        Tweens()
            .To(0.0f, 1.0f, cardFlyingInDuration,
                [held, from, to, turned, upright](const float& v) {
                    engine::Transform* found = held.Get();
                    if (!found) return;
                    found->SetLocalPosition(from + (to - from) * v);
                    found->SetLocalScale(glm::vec3(5.0f + (1.0f - 5.0f) * v));
                    // A component-wise blend of two quaternions is not of unit length, hence the
                    // normalise. glm's quaternion lerp asserts that v lies between 0 and 1, so
                    // cardFlyingEase must be an ease that does not overshoot. The scale shrinks
                    // with the same v, from 5 through 3 at the midpoint to 1.
                    found->SetRotation(glm::normalize(glm::lerp(turned, upright, v)));
                })
            ->SetDelay(float(i) * cardFlyingInOffset + DelayPad)
            .SetEase(cardFlyingEase)
            .SetTarget(&transform);
    }
}

// ---- one card, one pack -------------------------------------------------------

void PanelItemPack::PlayOpenCardAnim(int slot) {
    // The slot is not checked: it must be a valid index into both m_cards and _openState.
    Card* card = m_cards[std::size_t(slot)].Get();
    if (!card) return;
    // Emission is stopped instead of destroying the glow, so particles already in the air can
    // finish. The object itself stays in its slot for PlayCardDestoryAnim or ResetBoxAnimation to
    // destroy.
    if (std::size_t(slot) < ins_cardRarityFxGO.size())
        if (engine::GameObject* glow = ins_cardRarityFxGO[std::size_t(slot)].Get())
            for (engine::ParticleSystem* particles : glow->GetComponentsInChildren<engine::ParticleSystem>(true))
                particles->SetEmissionEnabled(false);
    const int rarity = card->Rarity();
    const std::vector<std::string>& opens = buyType == BuyType::Rune ? cardRarityOpenFx_rune : cardRarityOpenFx;
    ins_cardRarityOpenFxGO.resize(m_cards.size());
    if (rarity >= 0 && std::size_t(rarity) < opens.size())
        if (engine::GameObject* fx =
                MakeEffect(opens[std::size_t(rarity)], card->GetTransform().Position(), &card->GetTransform()))
            ins_cardRarityOpenFxGO[std::size_t(slot)] = fx;
    card->FlipCard(false, 0.0f, rarity > 0, false, true);
    if (rarity == 4) PlayAudio(AudioRarity4);
    else if (rarity == 3) PlayAudio(AudioRarity3);
    else if (rarity == 2) PlayAudio(AudioRarity2);
    // Marked before IsOpenFinish is asked, so that this card's own slot is already counted when
    // the panel decides whether to move on.
    _openState[std::size_t(slot)] = true;
    if (IsOpenFinish()) SetCurAnimState(State::WaitDestory);
}

// Everything is timed from this call, with one step of 0.2 s per decomposed card. For two such
// cards out of five slots: they vanish at 0.2 and 0.4 s, the counter runs from 1.2 to 1.6 s, the
// cards leave at 1.4 s and WaitNext follows at 1.9 s. With nothing to decompose the cards leave
// after 1.0 s.
void PanelItemPack::PlayCardDestoryAnim() {
    PlaySound(audioPackRefine);
    std::vector<int> decomposed;
    // A RewardReCount above zero marks a card that became crafting material. Slots and pack
    // entries are matched by index, and the shorter of the two ends the search.
    if (const ManagerGashapon::Pack* pack = CurrentPack())
        for (int i = 0; i < SlotCount() && std::size_t(i) < pack->size(); ++i)
            if ((*pack)[std::size_t(i)].RewardReCount > 0) decomposed.push_back(i);
    const float n = float(decomposed.size());
    const float s = DestoryStep;
    // The first card vanishes after one step and its effect needs a second to reach the counter,
    // so the number starts to move as that effect lands. It then runs for as long as the remaining
    // effects keep arriving.
    After(s + 1.0f, [this, n, s] {
        _oldCraftingNum += _curPackGetCraftNum;
        SetCraftNumberAnim(_oldCraftingNum, s * n);
    });
    After(n * s + 1.0f, [this] { PlayCardsFlyoutAnim(0.25f); });
    // Repeats the length of the flyout started above: its 0.25 s plus one FlyoutStep per slot. The
    // 0.25 in both lines must be changed together, or the next state would begin before the cards
    // are gone or leave a gap.
    After(n * s + 1.0f + 0.25f + float(SlotCount()) * FlyoutStep, [this] { SetCurAnimState(State::WaitNext); });
    const std::string& fxName = buyType == BuyType::Rune ? decompFxRune : decompFx;
    for (std::size_t k = 0; k < decomposed.size(); ++k) {
        const int slot = decomposed[k];
        // The capture copies the effect name out of the reference, so the later step does not
        // depend on the member keeping its value.
        After(float(k + 1) * s, [this, slot, fxName, s] {
            Card* card = m_cards[std::size_t(slot)].Get();
            if (!card) return;
            card->Hide();
            if (std::size_t(slot) < ins_cardRarityFxGO.size()) engine::Object::Destroy(ins_cardRarityFxGO[std::size_t(slot)].Get());
            if (std::size_t(slot) < ins_cardRarityOpenFxGO.size())
                engine::Object::Destroy(ins_cardRarityOpenFxGO[std::size_t(slot)].Get());
            // The effect belongs to the panel, not to the card that was just hidden, so its flight
            // doesn't depend on the card any more.
            FlyToCraftingCounter(MakeEffect(fxName, card->GetTransform().Position(), &GetGameObject().GetTransform()), s);
        });
    }
}

// Sends the cards up and out, one FlyoutStep after another. With five cards and a time of 0.25 the
// last one is gone at 0.46 s, and onComplete follows at 0.5 s.
void PanelItemPack::PlayCardsFlyoutAnim(float time, std::function<void()> onComplete) {
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i].Get();
        if (!card) continue;
        engine::Transform& transform = card->GetTransform();
        const glm::vec3 rest = transform.LocalPosition();
        engine::Ref<Card> held(card);
        engine::ObjectTweens::LocalMove(transform, rest + glm::vec3(0.0f, CardDistance, 0.0f), time)
            ->SetDelay(float(i) * FlyoutStep + DelayPad)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([held, rest] {
                // Once out of sight the card is put back in its slot and deactivated. CardsComeOut
                // reads the local position as the destination, so without this the next pack's
                // cards would land 960 units too high.
                if (Card* found = held.Get()) {
                    found->GetTransform().SetLocalPosition(rest);
                    found->GetGameObject().SetActive(false);
                }
            });
    }
    if (onComplete) After(float(SlotCount()) * FlyoutStep + time, std::move(onComplete));
}

// ---- all at once ----------------------------------------------------------------

void PanelItemPack::PlayOpenAllCardAnimation() {
    // Starts the summary for all remaining packs as timed steps from here: the ShowAllCard state
    // at 1.5 s, the fan's cards flying in at 1.8 s, and the burst effect hidden at 3.0 s.
    PlaySound(audioPackTen);
    SetCurAnimState(State::OnOpenAllCardAnim);
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    ShowPart(ins_wpcrdOpAllFx, false);
    ShowPart(ins_runeOpAllFx, false);
    // The fan shows the first cards of the whole list that are not bound to a hero.
    std::vector<engine::Ref<Card>> filled;
    ItemPackRewardCardsHandler* fan = ins_openAllCards.Get();
    if (fan) {
        const int count = fan->Count();
        for (const ManagerGashapon::Pack& pack : _packlist) {
            for (const GashaBuyData& entry : pack) {
                // Leaves the loop over this pack; any later pack then stops at its first entry in
                // the same way.
                if (int(filled.size()) >= count) break;
                // Weapons and runes tied to a hero are passed over, and an id without data is
                // logged and passed over. Entries of other types are taken without a check.
                if (entry.nType == ManagerGashapon::RewardTypeWeapon) {
                    const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(entry.nID);
                    if (!weapon) {
                        Log::Error("WeaponGameData is null :{0}", entry.nID);
                        continue;
                    }
                    if (weapon->Hero() > 0) continue;
                } else if (entry.nType == ManagerGashapon::RewardTypeRune) {
                    const SingleRune* rune = ManagerRune::Instance().GetItem(entry.nID);
                    if (!rune) {
                        Log::Error("RunesGameData is null :{0}", entry.nID);
                        continue;
                    }
                    if (rune->UniqueHeroID() > 0) continue;
                }
                // The number of cards filled so far is also the next free fan slot. The fly-in
                // below relies on this when it pairs filled[i] with transforms[i].
                Card* card = fan->items()[filled.size()].Get();
                if (!card) continue;
                card->GetGameObject().SetActive(true);
                card->SetInfo(entry.nType, entry.nID, entry.nCount, IRewardItemHandler::LayoutSize::Big, true);
                filled.emplace_back(card);
            }
        }
        // The cards are filled in advance but stay out of view until the fly-in step activates
        // them again.
        fan->Hide();
    }
    // A reference to the member, so the effect made below is kept there and shown again the next
    // time this type is opened all at once.
    engine::Ref<engine::GameObject>& fx = buyType == BuyType::Rune ? ins_runeOpAllFx : ins_wpcrdOpAllFx;
    if (!fx) {
        const std::string& name = buyType == BuyType::Rune ? runeOpAllFx_mobile : wpcrdOpAllFx_mobile;
        fx = MakeEffect(name, glm::vec3(0.0f), &GetGameObject().GetTransform());
    } else {
        ShowPart(fx, true);
    }
    engine::Ref<PanelItemPack> self(this);
    Tweens().Call(ShowAllCardAt, [self] {
        if (PanelItemPack* panel = self.Get()) panel->SetCurAnimState(State::ShowAllCard);
    });
    engine::Ref<ItemPackRewardCardsHandler> heldFan(fan);
    Tweens().Call(FanFlyInAt, [heldFan, filled] {
        ItemPackRewardCardsHandler* found = heldFan.Get();
        if (!found) return;
        engine::RandomSource& random = engine::RandomSource::Shared();
        for (std::size_t i = 0; i < filled.size() && i < found->transforms.size(); ++i) {
            Card* card = filled[i].Get();
            engine::Transform* transform = found->transforms[i].Get();
            if (!card || !transform) continue;
            card->GetGameObject().SetActive(true);
            // Taken from the stored layout, not from the transform, because the transform is moved
            // around by the flights. transformInfos needs an entry for each transform used here.
            const glm::vec3 rest = found->transformInfos[i].pos;
            transform->SetLocalPosition(Normalised(rest) * CardDistance);
            transform->SetLocalScale(glm::vec3(2.0f));
            const float delay = 0.05f + 0.2f * random.Value();
            engine::ObjectTweens::LocalMove(*transform, rest, 0.4f)->SetDelay(delay).SetEase(engine::Ease::InSine);
            engine::ObjectTweens::Scale(*transform, glm::vec3(1.0f), 0.4f)->SetDelay(delay).SetEase(engine::Ease::InSine);
        }
        std::vector<engine::Ref<engine::UIWidget>> widgets = found->uiwidgets;
        // Darkens the fan to a quarter of its brightness behind the summary.
        // PlayAllPackDestoryEffect runs the same blend the other way.
        Tweens()
            .To(0.0f, 1.0f, 0.6f,
                [widgets](const float& v) {
                    for (const auto& widget : widgets)
                        if (engine::UIWidget* w = widget.Get()) w->SetColor(Lerp(White, DarkTint, v));
                })
            ->SetEase(engine::Ease::InSine);
    });
    engine::Ref<engine::GameObject> heldFx(fx.Get());
    Tweens().Call(OpenAllFxHideAt, [heldFx] { ShowPart(heldFx, false); });
}

// Returns -1 for a type that is neither rune nor weapon and for an id without data. Callers must
// test the range before using the result as an index.
int PanelItemPack::RarityOf(const GashaBuyData& entry, bool) {
    if (entry.nType == ManagerGashapon::RewardTypeRune) {
        const RunesGameData* row = GameData::Instance().GetRunesData(entry.nID);
        return row ? row->Rarity : -1;
    }
    if (entry.nType == ManagerGashapon::RewardTypeWeapon)
        if (const SingleWeapon* weapon = ManagerWeapon::Instance().GetItem(entry.nID)) return weapon->Rarity();
    return -1;
}

// Tallies every pack not yet played and fills the summary. Totals, decomposed counts and the list
// of rare cards are added to and not cleared here, so they must be empty on entry;
// _curPackGetCraftNum is the one that is reset.
void PanelItemPack::OnShowAllCard() {
    HideBoxes();
    ShowPart(_cardGroupObj, false);
    ShowPart(_btnPackBox, false);
    ShowPart(_lbPackNum, false);
    SetCraftingIconActive(true);
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    ShowPart(_lbResult, true);
    if (engine::UILabel* result = _lbResult.Get()) result->SetAlpha(1.0f);
    _curPackGetCraftNum = 0;
    ShowPart(btnOrvoTimeline, false);
    // Starts at the current pack, so packs already passed are not counted again, and leaves the
    // index at PackCount, which means that no pack remains.
    for (; _curPackIndex < PackCount(); ++_curPackIndex) {
        for (const GashaBuyData& entry : _packlist[std::size_t(_curPackIndex)]) {
            const int rarity = RarityOf(entry, true);
            if (rarity == 3 || rarity == 4) _uniqueBuyDataList.push_back(entry);
            if (entry.nType == ManagerGashapon::RewardTypeRune) ManagerRune::Instance().RuneNotice(entry.nID);
            else if (entry.nType == ManagerGashapon::RewardTypeWeapon && rarity >= 0)
                ManagerWeapon::Instance().WeaponNotice(entry.nID);
            // The arrays hold rarity 1 to 4 at index 0 to 3. A rarity-4 card with a RewardReCount
            // of 3 adds one to both arrays at index 3 and 3 to the crafting sum. Rarity 0 and -1
            // appear in no line, yet their material still counts.
            if (rarity >= 1 && rarity <= 4) {
                ++_totalGetRarityNum[std::size_t(rarity - 1)];
                if (entry.RewardReCount >= 1) ++_destoryRarityNum[std::size_t(rarity - 1)];
            }
            _curPackGetCraftNum += entry.RewardReCount;
        }
    }
    // Sorting puts equal ids side by side, and the stable sort keeps them in pack order. From here
    // on entry i belongs to m_uniqueCards[i], which OpenAllCardDestroyFlyEffect needs to tell kept
    // cards from decomposed ones, so the list must not be reordered later.
    std::stable_sort(_uniqueBuyDataList.begin(), _uniqueBuyDataList.end(),
                     [](const GashaBuyData& a, const GashaBuyData& b) { return a.nID < b.nID; });
    for (std::size_t i = 0; i < m_uniqueCards.size(); ++i) {
        Card* card = m_uniqueCards[i].Get();
        if (!card) continue;
        // Entries beyond the last card slot are not shown as cards but remain in the counts; slots
        // beyond the last entry are switched off.
        if (i < _uniqueBuyDataList.size()) {
            card->GetGameObject().SetActive(true);
            const GashaBuyData& entry = _uniqueBuyDataList[i];
            card->SetInfo(entry.nType, entry.nID, 1, IRewardItemHandler::LayoutSize::Big, true);
        } else {
            card->GetGameObject().SetActive(false);
        }
    }
    // The count-up waits a second before its first step, so the entry of WaitShowAllDestory, which
    // runs with the next update, normally lays out the cards first.
    StartSummaryCountUp();
    SetCurAnimState(State::WaitShowAllDestory);
}

void PanelItemPack::ShowSummaryLines(const std::array<int, 4>& counts) {
    // Counts are indexed by rarity minus one, so the lines run from rarity 4 at index 3 down to
    // rarity 1 at index 0.
    SetText(_lbResult, GetUIString(UniqueCountString, std::to_string(counts[3])) + "\n" +
                           GetUIString(EpicCountString, std::to_string(counts[2])) + "\n" +
                           GetUIString(RareCountString, std::to_string(counts[1])) + "\n" +
                           GetUIString(CommonCountString, std::to_string(counts[0])));
}

// Gauge 0 holds the rarity-4 cards, full at two; the others are full at sixteen.
static float GaugeLevel(int gauge, const std::array<int, 4>& totals) {
    // Gauge 0 maps to rarity 4 and gauge 3 to rarity 1, so the gauge must lie between 0 and 3.
    // Four rarity-3 cards fill gauge 1 to 0.25; three rarity-4 cards would give 1.5 and are capped
    // at 1.
    const int rarity = 4 - gauge;
    const float perCard = gauge == 0 ? 0.5f : 0.0625f;
    return std::min(1.0f, float(totals[std::size_t(rarity - 1)]) * perCard);
}

void PanelItemPack::StartSummaryCountUp() {
    for (const auto& gauge : _uiResultWaters)
        if (UIEnergyWater* water = gauge.Get()) water->SetValueImmediate(0.0f);
    engine::Ref<PanelItemPack> self(this);
    // A copy, so the whole count-up works with the totals as they are now, even if the panel's own
    // change meanwhile.
    const std::array<int, 4> totals = _totalGetRarityNum;
    Tweens()
        .To(0.0f, 1.0f, 1.0f,
            [self, totals](const float& v) {
                PanelItemPack* panel = self.Get();
                if (!panel) return;
                std::array<int, 4> shown{};
                // Rounding up makes a rarity with at least one card show 1 as soon as the count
                // moves, while zero stays zero. A total of 3 shows 2 at the midpoint and reaches 3
                // at the end.
                for (std::size_t r = 0; r < 4; ++r) shown[r] = int(std::ceil(float(totals[r]) * v));
                panel->ShowSummaryLines(shown);
                for (std::size_t g = 0; g < panel->_uiResultWaters.size() && g < 4; ++g)
                    if (UIEnergyWater* water = panel->_uiResultWaters[g].Get()) {
                        water->SetValue(GaugeLevel(int(g), totals) * v);
                        water->Shake(true);
                    }
            })
        ->SetDelay(1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, totals] {
            PanelItemPack* panel = self.Get();
            if (!panel) return;
            panel->SetText(panel->_lbText, panel->GetUIString(CloseString));
            // Neither fade passes a callback, so the buttons are laid out directly a few lines
            // below.
            panel->SetButtonActive(panel->TextButton(), false);
            panel->SetButtonActive(panel->DecompButton(), true);
            ShowPart(panel->_lbLimitWarn, true);
            panel->RepositionButtons(false);
            for (const auto& gauge : panel->_uiResultWaters)
                if (UIEnergyWater* water = gauge.Get()) water->Shake(false);
            // One sound for the whole summary, chosen by the highest rarity obtained; with nothing
            // above rarity 1 it stays silent.
            if (totals[3] > 0) PlayAudio(AudioRarity4);
            else if (totals[2] > 0) PlayAudio(AudioRarity3);
            else if (totals[1] > 0) PlayAudio(AudioRarity2);
        });
}

void PanelItemPack::OnWaitShowAllDestory() {
    ShowPart(_uniqueCardObj, true);
    // The grid is laid out before the effects are made, because each effect copies its card's
    // world position once and does not follow the card afterwards.
    if (engine::GameObject* unique = _uniqueCardObj.Get())
        if (auto* grid = unique->GetComponent<engine::UIGrid>()) grid->Reposition();
    SetCraftingIconActive(true);
    rarityFxAll.clear();
    for (const auto& slot : m_uniqueCards) {
        Card* card = slot.Get();
        if (!card || !card->GetGameObject().ActiveSelf() || card->Rarity() <= 2) continue;
        const char* name = card->Rarity() == 3 ? "gui/uifx/fx_itempack_all_raritybg_03" : "gui/uifx/fx_itempack_all_raritybg_04";
        if (engine::GameObject* fx = MakeEffect(name, card->GetTransform().Position(), &GetGameObject().GetTransform())) {
            // MakeEffect leaves the effect unrotated, so the card's own tilt is copied over.
            fx->GetTransform().SetRotation(card->GetTransform().Rotation());
            rarityFxAll.emplace_back(fx);
        }
    }
    ShowTimelineButton(!_uniqueBuyDataList.empty());
}

// Runs the decomposition of the summary and its count-down side by side. The coroutine ends when
// the result text has faded, about 1.5 s in, but leaving the page is up to the effect's callback.
// With ten fan cards and at least one kept card the callback comes after 2.75 s and GoBack 1.4 s
// later.
Task PanelItemPack::PlayAllPackDestoryAnim() {
    auto reposition = [this] { RepositionButtons(false); };
    SetButtonActive(TextButton(), false, false, reposition);
    SetButtonActive(DecompButton(), false, false, reposition);
    ShowPart(_lbLimitWarn, false);
    engine::Ref<PanelItemPack> self(this);
    PlayAllPackDestoryEffect([self] {
        PanelItemPack* panel = self.Get();
        if (!panel) return;
        panel->_oldCraftingNum += panel->_curPackGetCraftNum;
        panel->SetCraftNumberAnim(panel->_oldCraftingNum, 0.5f);
        panel->After(LeaveAfterCount, [panel] { panel->GoBack(); });
    });
    std::array<int, 4> kept{};
    for (std::size_t r = 0; r < 4; ++r) kept[r] = _totalGetRarityNum[r] - _destoryRarityNum[r];
    const std::array<int, 4> totals = _totalGetRarityNum;
    // Shared between the tween callbacks and the wait below, so the flag lives as long as any of
    // them still needs it.
    auto done = std::make_shared<bool>(false);
    Tweens()
        .To(1.0f, 0.0f, 1.0f,
            [self, totals, kept](const float& v) {
                PanelItemPack* panel = self.Get();
                if (!panel) return;
                std::array<int, 4> shown{};
                for (std::size_t r = 0; r < 4; ++r)
                    shown[r] = int(std::floor(float(kept[r]) + float(totals[r] - kept[r]) * v));
                panel->ShowSummaryLines(shown);
                for (std::size_t g = 0; g < panel->_uiResultWaters.size() && g < 4; ++g)
                    if (UIEnergyWater* water = panel->_uiResultWaters[g].Get()) {
                        // Unlike the numbers, the gauges drain all the way to zero.
                        water->SetValue(GaugeLevel(int(g), totals) * v);
                        water->Shake(true);
                    }
            })
        ->SetEase(engine::Ease::Linear)
        .OnComplete([self, done] {
            PanelItemPack* panel = self.Get();
            if (!panel) return;
            for (const auto& gauge : panel->_uiResultWaters)
                if (UIEnergyWater* water = gauge.Get()) water->Shake(false);
            // The flag is set when the text has faded, or at once when there is no label; without
            // that second branch the wait would have nothing to end it.
            if (engine::UILabel* result = panel->_lbResult.Get())
                engine::ObjectTweens::Alpha(*result, 0.0f, 0.5f)->OnComplete([done] { *done = true; });
            else *done = true;
        });
    // The condition holds until the flag is set, which ties the end of the coroutine to the fade
    // of the result text.
    const RoutinePtr wait(TweenForCoroutine::WaitAndDo([done] { return !*done; }, [] {}));
    co_yield wait;
}

// Gathers the shown cards and the fan at the centre, then hands over to
// OpenAllCardDestroyFlyEffect. Without a fan the hand-over still happens, after one second.
void PanelItemPack::PlayAllPackDestoryEffect(std::function<void()> onComplete) {
    PlaySound(audioPackTenRefine);
    const glm::vec3 centre = _uniqueCardObj ? _uniqueCardObj->GetTransform().Position() : glm::vec3(0.0f);
    for (const auto& slot : m_uniqueCards)
        if (Card* card = slot.Get())
            engine::ObjectTweens::Move(card->GetTransform(), centre, 0.5f)->SetEase(engine::Ease::OutSine);
    for (const auto& fx : rarityFxAll) {
        engine::GameObject* object = fx.Get();
        if (!object) continue;
        engine::Ref<engine::GameObject> held(object);
        for (engine::UIWidget* widget : object->GetComponentsInChildren<engine::UIWidget>(true))
            engine::ObjectTweens::Alpha(*widget, 0.0f, 0.5f);
        // Destroyed when the half-second fade of its widgets is over. The list can be cleared
        // right after the loop because each pending step holds its own Ref.
        Tweens().Call(0.5f, [held] { engine::Object::Destroy(held.Get()); });
    }
    rarityFxAll.clear();
    int fanCount = 0;
    if (ItemPackRewardCardsHandler* fan = ins_openAllCards.Get()) {
        std::vector<engine::Ref<engine::UIWidget>> widgets = fan->uiwidgets;
        Tweens()
            .To(0.0f, 1.0f, 1.0f,
                [widgets](const float& v) {
                    for (const auto& widget : widgets)
                        if (engine::UIWidget* w = widget.Get()) w->SetColor(Lerp(DarkTint, White, v));
                })
            ->SetEase(engine::Ease::OutSine);
        fanCount = int(fan->gameObjects.size());
        engine::RandomSource& random = engine::RandomSource::Shared();
        for (int k = 0; k < fanCount; ++k) {
            engine::GameObject* object = fan->gameObjects[std::size_t(k)].Get();
            if (!object) continue;
            object->SetActive(true);
            // Counts down from the number of cards to 1, so the last card of the fan leaves first:
            // of ten cards, index 9 starts at 0.05 s and index 0 at 0.5 s.
            const float n = float(fanCount - k);
            const glm::vec3 p1 = centre + glm::vec3(random.Range(-0.5f, 0.75f), random.Range(0.2f, 1.0f), 0.0f);
            // Each card stops a little off the centre, further out the later it starts, which
            // makes the pile look like a stack. For n = 10 the offset is about (0.052, -0.026, 0)
            // in world units.
            const glm::vec3 p2 = centre + glm::vec3(2.0f * n, -n, 0.0f) * 0.0025974f;
            engine::Ref<engine::GameObject> held(object);
            // Out to p1 while turning and shrinking, then onto the stack, then to the centre.
            Tweens().Call(n * 0.05f, [held, p1, p2, centre] {
                engine::GameObject* card = held.Get();
                if (!card) return;
                engine::Transform& t = card->GetTransform();
                engine::ObjectTweens::Move(t, p1, 0.25f)->OnComplete([held, p2, centre] {
                    engine::GameObject* again = held.Get();
                    if (!again) return;
                    engine::Transform& u = again->GetTransform();
                    engine::ObjectTweens::Rotate(u, glm::vec3(0.0f), 0.3f)->SetEase(engine::Ease::OutSine);
                    engine::ObjectTweens::Scale(u, glm::vec3(1.0f), 0.3f);
                    engine::ObjectTweens::Move(u, p2, 0.25f)->SetEase(engine::Ease::OutSine).OnComplete([held, centre] {
                        if (engine::GameObject* last = held.Get())
                            engine::ObjectTweens::Move(last->GetTransform(), centre, 0.1f)->OnComplete([held] {
                                ShowPart(held, false);
                            });
                    });
                });
                engine::ObjectTweens::Rotate(t, t.LocalEulerAngles() + glm::vec3(0.0f, 0.0f, 360.0f), 0.25f);
                engine::ObjectTweens::Scale(t, glm::vec3(0.5f), 0.25f);
            });
        }
    }
    // The three legs of a card take 0.6 s and the last card starts at 0.05 s times the number of
    // cards, so a full second after that start leaves the pile 0.4 s of rest before it bursts.
    After(float(fanCount) * 0.05f + 1.0f,
          [this, centre, onComplete] { OpenAllCardDestroyFlyEffect(centre, onComplete); });
}

// Ends the summary: decomposed cards disappear into one effect that flies to the counter, and kept
// cards fly off the screen.
void PanelItemPack::OpenAllCardDestroyFlyEffect(const glm::vec3& world, std::function<void()> onComplete) {
    bool anyFlew = false;
    for (std::size_t i = 0; i < m_uniqueCards.size(); ++i) {
        Card* card = m_uniqueCards[i].Get();
        if (!card) continue;
        // Slots without an entry and cards turned into material are hidden alike. This reads the
        // list by slot, so it relies on the order set in OnShowAllCard.
        if (i >= _uniqueBuyDataList.size() || _uniqueBuyDataList[i].RewardReCount >= 1) {
            card->Hide();
            continue;
        }
        anyFlew = true;
        engine::ObjectTweens::LocalMoveAxis(card->GetTransform(), 1, 1000.0f, 0.5f)
            ->SetDelay(0.75f)
            .SetEase(engine::Ease::InCubic);
    }
    const std::string& name = buyType == BuyType::Rune ? decompAllFxRune : decompAllFx;
    FlyToCraftingCounter(MakeEffect(name, world, &GetGameObject().GetTransform()), 0.25f);
    // With kept cards the wait covers their 0.75 s delay and 0.5 s flight; without any it is just
    // the 0.75 s.
    if (onComplete) After(anyFlew ? 1.25f : 0.75f, std::move(onComplete));
}

} // namespace game
