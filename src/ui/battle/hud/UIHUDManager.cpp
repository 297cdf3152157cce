/*
 * Shows short floating texts and weapon icons over board cells. A request joins the queue of its
 * footprint's key, and the request at the head takes a pooled unit, which is filled by SetInfo and
 * then run by AnimStart. The unit reports back twice: its delay timer removes the head and starts
 * the next request, and its animation timer returns the unit to the pool. A head thus stays queued
 * until its delay ends, which is how AddUIUnit knows that the cell is busy. SetInfo must come
 * before AnimStart, because it sets the timers and the starting pose.
 */
#include "ui/battle/hud/UIHUDManager.h"

#include "effects/EffectObject.h"
#include "rules/board/Map.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/equip/ManagerWeapon.h"
#include "panels/EquipmentWidgets.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "panels/PanelManager.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <utility>

namespace game {

namespace {

engine::TweenManager& Tweens()
{
    return engine::TweenManager::Default();
}

const char* KindName(UIHUDType kind)
{
    return kind == UIHUDType::Weapon ? "Weapon" : "Text";
}

engine::Color ColourOf(glm::vec4 c)
{
    return {c.r, c.g, c.b, c.a};
}

} // namespace

// Requests.

UIHUDParam::UIHUDParam(MapVector cell, int volume, UIHUDType kind) : type(kind)
{
    SetPos(cell, volume);
}

// Doubling the coordinates keeps the centre of an even-sized footprint a whole number. Cell (3, 2)
// with volume 2 gives (7, 5) and the key 7 + 16 * 5 = 87; with volume 1 it gives (6, 4) and the
// key 70. A volume below 1 counts as 1.
void UIHUDParam::SetPos(MapVector p, int vol)
{
    const int v = vol < 1 ? 1 : vol;
    hashPos = {2 * p.x + v - 1, 2 * p.y + v - 1};
    const float shift = static_cast<float>(v - 1) * 0.5f;
    pos = Map::MapToWorldPoint(p, v) - glm::vec3(shift, shift, shift);
}

// Units.

void UIHUDBase::SetAlpha(float value)
{
    // The value is stored before the hook runs, because the overrides read _alpha to pass it on to
    // their widgets.
    _alpha = value;
    V_SetAlpha();
}

void UIHUDBase::SetInfo(const UIHUDParam& param)
{
    type = param.type;
    // Kept in the unit because the delay timer hands this key back to the manager to find the
    // queue.
    hashPos = param.GetPosHash();
    engine::Transform& transform = GetTransform();
    if (const SceneBattle* scene = SceneBattle::Instance())
        transform.SetPosition(scene->WorldToGridPoint(param.pos));
    // The unit starts at scale zero and V_Anim grows it, so a unit that is set up but not started
    // shows nothing.
    transform.SetLocalScale(glm::vec3(0.0f));
}

void UIHUDBase::AnimStart()
{
    // Units are reused, so tweens and timers left from the previous showing are dropped first;
    // otherwise an old timer could release the unit or advance a queue during the new one.
    Tweens().KillTarget(this);
    GetGameObject().SetActive(true);
    V_Anim();
    engine::Ref<UIHUDBase> self(this);
    // Both timers hold a Ref, not a bare pointer, and do nothing if the unit is gone by then.
    // Filing them under this unit lets KillTarget cancel them together with the movement.
    Tweens().Call(animTime, [self] {
        if (UIHUDBase* unit = self.Get())
            unit->OnAnimTimeUp();
    })->SetTarget(this);
    Tweens().Call(delayTime, [self] {
        if (UIHUDBase* unit = self.Get())
            unit->OnDelayTimeUp();
    })->SetTarget(this);
}

void UIHUDBase::OnDelayTimeUp()
{
    if (onDelayTimeUp)
        onDelayTimeUp(hashPos);
}

void UIHUDBase::OnAnimTimeUp()
{
    // The object is switched off before the callback, since the callback puts the unit back among
    // the free ones, where it may be taken again.
    GetGameObject().SetActive(false);
    if (onAnimTimeUp)
        onAnimTimeUp(*this);
}

void UIHUDBase::OnDestroy()
{
    Tweens().KillTarget(this);
    Tweens().KillTarget(&GetTransform());
}

void UIHUDText::SetInfo(const UIHUDParam& param)
{
    UIHUDBase::SetInfo(param);
    // Text hands its cell on after 0.4 s but stays for 1.0 s, so a following text starts while
    // this one is still up and the two need separate units.
    delayTime = 0.4f;
    animTime = 1.0f;
    const auto* text = dynamic_cast<const UIHUDTextParam*>(&param);
    if (!text)
        return;
    _textType = text->textType;
    // One of the two labels is used per showing. The other is switched off explicitly, because a
    // pooled unit may have shown the other kind last time.
    engine::UILabel* used = _textType == UITextType::Skill ? textSkill.Get() : textNormal.Get();
    engine::UILabel* other = _textType == UITextType::Skill ? textNormal.Get() : textSkill.Get();
    if (used) {
        used->GetGameObject().SetActive(true);
        used->SetColor(ColourOf(text->textColor));
        used->SetText(text->content);
    }
    if (other)
        other->GetGameObject().SetActive(false);
    if (engine::UISprite* back = textBackGround.Get())
        back->GetGameObject().SetActive(_textType == UITextType::Damage);
    // Skill text sits 40 units higher. This has to follow the base SetInfo, which places the unit,
    // and precede V_Anim, which takes the current position as its start.
    if (_textType == UITextType::Skill)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(0.0f, 40.0f, 0.0f));
}

void UIHUDText::V_SetAlpha()
{
    if (engine::UILabel* label = textNormal.Get())
        label->SetAlpha(_alpha);
    if (engine::UILabel* label = textSkill.Get())
        label->SetAlpha(_alpha);
}

void UIHUDText::V_Anim()
{
    const float t = animTime;
    // Undoes the fade of the previous showing, which left the labels transparent.
    SetAlpha(1.0f);
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.LocalPosition();
    engine::Ref<UIHUDText> self(this);
    auto fade = [self](float delay, float duration) {
        Tweens()
            .To([self] { return self.Get() ? self->alpha() : 0.0f; },
                [self](float value) {
                    if (UIHUDText* unit = self.Get())
                        unit->SetAlpha(value);
                },
                0.0f, duration)
            ->SetDelay(delay)
            .SetEase(engine::TweenEase::Linear)
            .SetTarget(self.Get());
    };
    const bool skill = _textType == UITextType::Skill;
    const float rise = skill ? 30.0f : 20.0f;
    const float pause = skill ? 0.25f * t : 0.0f;
    engine::ObjectTweens::LocalMove(transform, start + glm::vec3(0.0f, rise, 0.0f), 0.1f * t)
        ->SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    engine::ObjectTweens::LocalMove(transform, start, 0.25f * t)
        ->SetDelay(0.1f * t + pause)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    engine::ObjectTweens::Scale(transform, glm::vec3(skill ? 1.5f : 2.0f), 0.1f * t)
        ->SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), 0.25f * t)
        ->SetDelay(0.1f * t + pause)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    fade(0.1f * t + pause, 0.5f * t);
}

void UIHUDWeapon::SetInfo(const UIHUDParam& param)
{
    UIHUDBase::SetInfo(param);
    // Both times are equal, so the next item of the cell is due just as this icon leaves; icons of
    // one cell do not overlap the way texts do.
    delayTime = 0.7f;
    animTime = 0.7f;
    const auto* weapon = dynamic_cast<const UIHUDWeaponParam*>(&param);
    const int id = weapon ? weapon->weaponID : 0;
    // An id without a record counts as not unique and takes the small icon's path below.
    const SingleWeapon* record = ManagerWeapon::Instance().GetItem(id);
    isUnique = record && record->IsUnique();
    if (isUnique) {
        if (WeaponCardHandler* card = weaponIconBig.Get()) {
            card->GetGameObject().SetActive(true);
            card->SetInfo(id, -1, EnumWeaponDisplayMode::Normal, eShowType::EQUIP);
        }
        if (WeaponSmallHandler* icon = weaponIcon.Get())
            icon->GetGameObject().SetActive(false);
        return;
    }
    if (WeaponSmallHandler* icon = weaponIcon.Get()) {
        icon->GetGameObject().SetActive(true);
        icon->SetInfo(id, true);
    }
    if (WeaponCardHandler* card = weaponIconBig.Get())
        card->GetGameObject().SetActive(false);
    // Turned off here because an earlier unique weapon may have left it on; V_Anim turns it on
    // again for unique ones.
    if (engine::GameObject* fx = iconEffect.Get())
        fx->SetActive(false);
}

void UIHUDWeapon::SetIconEffectAlpha(float value)
{
    for (engine::Ref<engine::UIWidget>& widget : iconEffectWidgets) {
        if (engine::UIWidget* found = widget.Get())
            found->SetAlpha(value);
    }
}

void UIHUDWeapon::V_SetAlpha()
{
    if (WeaponSmallHandler* icon = weaponIcon.Get())
        if (engine::UIWidget* widget = icon->GetGameObject().GetComponent<engine::UIWidget>())
            widget->SetAlpha(_alpha);
    // The card fades through its colour, which also sets its tint to plain white at each step.
    if (WeaponCardHandler* card = weaponIconBig.Get())
        if (engine::UIWidget* widget = card->GetGameObject().GetComponent<engine::UIWidget>())
            widget->SetColor({1.0f, 1.0f, 1.0f, _alpha});
}

// With animTime 0.7 the icon rises 20 and reaches full size by 0.14 s, then sinks to 10 above its
// start by 0.35 s. It shrinks to 0.6 between 0.42 and 0.56 s. A unique weapon also gets its icon
// effect and a separate effect placed under the battle HUD.
void UIHUDWeapon::V_Anim()
{
    const float t = animTime;
    SetAlpha(1.0f);
    engine::Ref<UIHUDWeapon> self(this);
    if (isUnique) {
        if (engine::GameObject* fx = iconEffect.Get()) {
            fx->SetActive(true);
            SetIconEffectAlpha(1.0f);
            // This delay and duration are plain seconds, so unlike the other tweens they do not
            // follow a change of animTime.
            Tweens()
                .To([] { return 1.0f; },
                    [self](float value) {
                        if (UIHUDWeapon* unit = self.Get())
                            unit->SetIconEffectAlpha(value);
                    },
                    0.0f, 0.25f)
                ->SetDelay(0.5f)
                .SetEase(engine::Ease::InCubic)
                .SetTarget(this);
        }
        // Under the HUD, at the icon effect's place in the HUD's own axes.
        const glm::vec3 at = iconEffect ? iconEffect->GetTransform().Position() : GetTransform().Position();
        // Without the battle HUD panel this effect is left out and the rest of the animation runs
        // as usual.
        if (PanelBase* hud = PanelManager::Instance()->GetPanel("Panel_battle_main")) {
            engine::Transform& parent = hud->GetTransform();
            EffectObject::PlayEffect(UniqueEffectID, glm::vec3(parent.WorldToLocalMatrix() * glm::vec4(at, 0.0f)), &parent);
        }
    }
    engine::Transform& transform = GetTransform();
    const glm::vec3 start = transform.LocalPosition();
    engine::ObjectTweens::LocalMove(transform, start + glm::vec3(0.0f, 20.0f, 0.0f), 0.2f * t)
        ->SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    engine::ObjectTweens::LocalMove(transform, start + glm::vec3(0.0f, 10.0f, 0.0f), 0.3f * t)
        ->SetDelay(0.2f * t)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), 0.2f * t)->SetEase(engine::TweenEase::Linear).SetTarget(this);
    engine::ObjectTweens::Scale(transform, glm::vec3(0.6f), 0.2f * t)
        ->SetDelay(0.2f * t + 0.4f * t)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
    // Starts at 0.75 and lasts 0.25 of animTime: 0.525 to 0.7 s, ending as the unit is due to be
    // released.
    Tweens()
        .To([self] { return self.Get() ? self->alpha() : 0.0f; },
            [self](float value) {
                if (UIHUDWeapon* unit = self.Get())
                    unit->SetAlpha(value);
            },
            0.0f, 0.25f * t)
        ->SetDelay(0.2f * t + 0.55f * t)
        .SetEase(engine::TweenEase::Linear)
        .SetTarget(this);
}

// The manager.

void UIHUDManager::Awake()
{
    instance_ = this;
    // Only text units are made ahead; the first weapon request makes its own through ShowNextUI.
    AddUnuseUI(UIHUDType::Text, 5);
}

void UIHUDManager::OnDestroy()
{
    // Clears the shared pointer only if it still names this object, so another manager that has
    // since taken the place keeps it.
    if (instance_ == this)
        instance_ = nullptr;
}

// Adds up to n hidden units to the pool of the kind. The kind is used directly as an index into
// two pools, so Max must not be passed. If one unit fails to load the loop stops, and those
// already added stay.
void UIHUDManager::AddUnuseUI(UIHUDType kind, int n)
{
    const std::string& name = kind == UIHUDType::Weapon ? weaponInstance : textInstance;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate(name, &GetTransform());
        UIHUDBase* unit = object ? object->GetComponent<UIHUDBase>() : nullptr;
        if (!unit) {
            Log::Error("UIHUDManager: the unit template {0} did not load", name);
            return;
        }
        // The number runs over both kinds: after TextUnit_0 to TextUnit_4 the first weapon unit is
        // WeaponUnit_5.
        object->SetName(std::string(KindName(kind)) + "Unit_" + std::to_string(index));
        object->SetActive(false);
        unit->type = kind;
        // The callbacks are set once, when the unit is made, and survive its reuse; they hold a
        // bare pointer to this manager.
        unit->onAnimTimeUp = [this](UIHUDBase& done) { OnUIUnitDone(done); };
        unit->onDelayTimeUp = [this](int key) { OnUIDelayDone(key); };
        _unuseList[static_cast<std::size_t>(kind)].push_back(unit);
        ++index;
    }
}

void UIHUDManager::AddText(MapVector pos, int volum, const std::string& text, glm::vec4 c, UITextType type)
{
    AddUIUnit(std::make_unique<UIHUDTextParam>(pos, volum, text, c, type));
}

void UIHUDManager::AddWeaponIcon(MapVector pos, int volum, int id)
{
    AddUIUnit(std::make_unique<UIHUDWeaponParam>(pos, volum, id));
}

void UIHUDManager::AddUIUnit(std::unique_ptr<UIHUDParam> param)
{
    // Read before the request is moved into the queue, which leaves param empty.
    const int key = param->GetPosHash();
    std::deque<std::unique_ptr<UIHUDParam>>& queue = _posShowQueue[key];
    queue.push_back(std::move(param));
    // A size of one means the cell was idle. With more, the head is still within its delay and
    // OnUIDelayDone will reach this request in turn.
    if (queue.size() == 1)
        ShowNextUI(key);
}

void UIHUDManager::ShowNextUI(int key)
{
    auto found = _posShowQueue.find(key);
    if (found == _posShowQueue.end() || found->second.empty())
        return;
    // The request is only read here and stays at the head; removing it now would let the next
    // AddUIUnit for this cell start at once.
    const UIHUDParam& head = *found->second.front();
    std::vector<engine::Ref<UIHUDBase>>& free = _unuseList[static_cast<std::size_t>(head.type)];
    // A unit that went with its object is dropped from the pool.
    while (!free.empty() && !free.back())
        free.pop_back();
    // All units of this kind are in use, so the pool grows by one.
    if (free.empty())
        AddUnuseUI(head.type, 1);
    if (free.empty())
        return;
    UIHUDBase* unit = free.back().Get();
    free.pop_back();
    unit->SetInfo(head);
    unit->AnimStart();
}

void UIHUDManager::OnUIDelayDone(int key)
{
    auto found = _posShowQueue.find(key);
    if (found == _posShowQueue.end() || found->second.empty())
        return;
    // Removes the request whose delay has just ended; its unit may still be on screen, as it no
    // longer needs the request.
    found->second.pop_front();
    ShowNextUI(key);
}

void UIHUDManager::OnUIUnitDone(UIHUDBase& unit)
{
    // The unit's type picks the pool, so a text unit can never be handed out for a weapon request.
    _unuseList[static_cast<std::size_t>(unit.type)].push_back(&unit);
}

void UIHUDManager::SetActive(bool active)
{
    GetGameObject().SetActive(active);
}

std::size_t UIHUDManager::QueuedAt(int key) const
{
    // Looks the key up with find, since operator[] would add an empty queue and is not allowed on
    // a const map.
    auto found = _posShowQueue.find(key);
    return found == _posShowQueue.end() ? 0 : found->second.size();
}

} // namespace game
