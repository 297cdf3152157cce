/*
 * Provides the helpers panels share for icons, button labels, sounds, tint, depth, shaking, sprite
 * alignment and scroll gliding. A reward is first resolved to an icon type and number through the
 * design tables, then handed to SetUIIcon, which finds the atlas and sprite names and draws it;
 * hero sounds reach PlayAudio in a similar way. Shake alone keeps state between calls, a map of
 * rest positions that its completion callback clears. LerpScrollPosition is a coroutine and works
 * across frames, while the others finish within the call.
 */
#include "core/Log.h"
#include "design/AudioDataPacket.h"
#include "design/DropDataPacket.h"
#include "design/GameData.h"
#include "design/IconDefineDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/WeaponDataPacket.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/AudioManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIWidget.h"
#include "panels/PanelBase.h"
#include "panels/PanelManager.h"
#include "panels/QxScrollView.h"

#include <climits>
#include <cmath>
#include <unordered_map>
#include <cstdlib>
#include <string>

namespace game {

// The sign of ID carries the grey state: 12 draws icon 12 in colour, -12 draws the same icon
// desaturated. The unnamed parameters have no effect.
void PanelBase::SetUIIcon(engine::UISprite* sprite, int IconType, int ID, bool resize, bool, int, int) {
    if (!sprite) {
        Log::Error("SetUIIcon: the sprite component is missing");
        return;
    }
    // |INT_MIN| does not fit an int: no icon has that number.
    const IconDefineGameData* icon =
        ID == INT_MIN ? nullptr : GameData::Instance().GetIconDefine(IconType, std::abs(ID));
    // An unknown icon and a failed sprite load end the same way, with the sprite cleared, so the
    // previous icon does not stay on screen.
    if (!icon || !sprite->SetSprite(std::string(icon->atlas) + ".json#" + std::string(icon->sprite))) {
        sprite->SetSprite(nullptr, {}, {});
        return;
    }
    // Icons come from the built-in atlases until the asset manager's atlas
    // loader serves them; the grey form is the desaturated sprite.
    sprite->SetDesaturation(ID < 0 ? 1.0f : 0.0f);
    if (resize) sprite->MakePixelPerfect();
}

// Reward types without a case of their own show the reward icon numbered like the type, and
// rewardID plays no part. When a design row is missing the method returns before SetUIIcon, so the
// sprite keeps what it showed; an icon missing from the icon table clears it instead.
void PanelBase::SetRewardIcon(engine::UISprite* sprite, int rewardType, int rewardID) {
    constexpr int Hero = 2, Weapon = 3, Rune = 4, Drop = 10, Skin = 11;
    const GameData& data = GameData::Instance();
    int type = IconDefineGameData::ICON_DEF_REWARD;
    int number = rewardType;
    switch (rewardType) {
    case Hero: {
        const SkinDataPacket* skins = SkinDataPacket::Instance();
        const SkinGameData* skin = skins ? skins->GetHeroSkin(rewardID, 0) : nullptr;
        if (!skin) return;
        type = IconDefineGameData::ICON_DEF_HERO_SKIN;
        number = skin->Icon;
        break;
    }
    case Weapon:
        // 0 and -1 stand for the weapon kinds' own icons.
        if (rewardID == 0 || rewardID == -1) {
            type = IconDefineGameData::ICON_DEF_COMMON;
            // The numbers cross over: rewardID 0 takes common icon 1 and -1 takes common icon 0.
            number = rewardID == 0 ? 1 : 0;
        } else {
            // The weapon's design row until the player's weapon list serves its record.
            const WeaponGameData* weapon = data.GetWeaponsData(rewardID);
            if (!weapon) return;
            type = IconDefineGameData::ICON_DEF_WEAPON;
            number = weapon->Shape;
        }
        break;
    case Rune: {
        const RunesGameData* rune = data.GetRunesData(rewardID);
        if (!rune) return;
        type = IconDefineGameData::ICON_DEF_RUNE;
        number = rune->Shape;
        break;
    }
    case Drop: {
        const DropGameData* drop = data.GetDropData(rewardID);
        if (!drop) return;
        // A drop row can name its own icon type and number; icontype 0 means it names none, and
        // the general reward icon 10 is used.
        if (drop->icontype != 0) {
            type = drop->icontype;
            number = drop->iconid;
        } else {
            number = Drop;
        }
        break;
    }
    case Skin: {
        const SkinGameData* skin = data.GetSkinData(rewardID);
        if (!skin) return;
        type = IconDefineGameData::ICON_DEF_HERO_SKIN;
        number = skin->Icon;
        break;
    }
    default:
        break;
    }
    SetUIIcon(sprite, type, number, false, false, 0, 0);
}

engine::UILabel* PanelBase::SetButtonText(engine::GameObject* object, const std::string& text) {
    return SetButtonText(object, text, engine::Color::White());
}

// Writes to the first direct child that has a label and returns that label; deeper descendants are
// not searched. Null means there was no object or no such child, so callers must check before
// using the result.
engine::UILabel* PanelBase::SetButtonText(engine::GameObject* object, const std::string& text,
                                          const engine::Color& color) {
    if (!object) return nullptr;
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (auto* label = object->ChildAt(i)->GetComponent<engine::UILabel>()) {
            label->SetText(text);
            label->SetColor(color);
            return label;
        }
    }
    return nullptr;
}

void PanelBase::PlayAudio(int audioID) {
    const AudioGameData* audio = GameData::Instance().GetAudioData(audioID);
    if (!audio || !engine::Engine::Exists()) return;
    // The table holds volume as a percentage: 80 plays at 0.8.
    AudioManager::Instance()->PlaySfx(std::string(audio->sename), static_cast<float>(audio->volume) / 100.0f);
}

void PanelBase::PlayHeroAudio(int heroID, int skinIndex) {
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    const SkinGameData* skin = skins ? skins->GetHeroSkin(heroID, skinIndex) : nullptr;
    // A ChooseSound of 0 or less means the skin has no sound.
    if (skin && skin->ChooseSound > 0) PlayAudio(skin->ChooseSound);
}

void PanelBase::SetColor(engine::GameObject* object, const engine::Color& color) {
    if (!object) return;
    // Searches from the last child backwards, so with several labels the last one is tinted,
    // whereas SetButtonText picks the first. The index is unsigned, hence the test before the
    // decrement.
    for (std::size_t i = object->ChildCount(); i-- > 0;) {
        if (auto* label = object->ChildAt(i)->GetComponent<engine::UILabel>()) {
            label->SetColor(color);
            break;
        }
    }
    for (engine::UISprite* sprite : object->GetComponentsInChildren<engine::UISprite>(true)) sprite->SetColor(color);
}

// Moves the whole group so that its first widget lands on the given depth and the order inside it
// is kept. With depths 3, 5, 4 and a target of 10 the shift is 7, giving 10, 12, 11.
void PanelBase::SetDepth(engine::GameObject* object, int depth) {
    if (!object) return;
    const std::vector<engine::UIWidget*> widgets = object->GetComponentsInChildren<engine::UIWidget>(true);
    if (widgets.empty()) return;
    const int d = depth - widgets.front()->Depth();
    if (d == 0) return;
    for (engine::UIWidget* widget : widgets) widget->SetDepth(widget->Depth() + d);
}

namespace {

// The rest positions of the panels being shaken, by panel.
std::unordered_map<const PanelBase*, glm::vec3>& ShakeRests() {
    static std::unordered_map<const PanelBase*, glm::vec3> rests;
    return rests;
}

} // namespace

void PanelBase::Shake(const std::string& panelName, float duration, float strength) {
    PanelBase* panel = PanelManager::Instance()->GetPanel(panelName);
    if (!panel) return;
    engine::TweenManager& tweens = engine::TweenManager::Default();
    engine::Transform& transform = panel->GetTransform();
    auto& rests = ShakeRests();
    if (auto running = rests.find(panel); running != rests.end()) {
        // The running shake stops where it is; the new one shakes about the
        // same rest, not about the displaced spot.
        tweens.KillTarget(panel, false);
        transform.SetLocalPosition(running->second);
    } else {
        // With no shake running the panel is at rest, so its present position is the one to return
        // to.
        rests[panel] = transform.LocalPosition();
    }
    // Copied by value, because the completion callback erases the map entry before it uses the
    // position.
    const glm::vec3 rest = rests[panel];
    engine::Ref<PanelBase> target(panel);
    auto shake = tweens.Shake([target] { return target ? target->GetTransform().LocalPosition() : glm::vec3(0.0f); },
                              [target](const glm::vec3& p) {
                                  if (target) target->GetTransform().SetLocalPosition(p);
                              },
                              duration, glm::vec3(strength, strength, 0.0f), 20, 90.0f, true);
    shake->SetTarget(panel);
    // The raw pointer serves only as the map key and is not dereferenced, so the entry can be
    // erased even when the panel is gone; the Ref decides whether there is still a panel to move.
    shake->OnComplete([target, rest, key = panel] {
        ShakeRests().erase(key);
        if (target) target->GetTransform().SetLocalPosition(rest);
    });
}

// Offsets the sprite locally by distances measured in its frame and scaled to its drawn size.
// Modes 1 and 2 shift it vertically from the inner area's height or the bottom border, 3 and 4 add
// a horizontal shift, and any other mode centres the inner area vertically.
void PanelBase::SetInnerPadding(engine::UISprite* sprite, int mode) {
    if (!sprite) return;
    const engine::SpriteFrame& frame = sprite->Frame();
    if (!(frame.width > 0.0f) || !(frame.height > 0.0f)) return;
    // The kit's atlas frames carry no trim padding.
    constexpr float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    const float hi = frame.height - frame.borderBottom - frame.borderTop;
    const float wi = frame.width - frame.borderRight - frame.borderLeft;
    const float wo = frame.width + paddingLeft + paddingRight;
    const float ho = frame.height + paddingTop + paddingBottom;
    const glm::vec3 scale = sprite->GetTransform().LocalScale();
    const float ky = static_cast<float>(sprite->Height()) * scale.y / ho;
    const float kx = static_cast<float>(sprite->Width()) * scale.x / wo;
    // Height of the inner area's centre above the frame's middle. A frame 100 high with borders 20
    // below and 10 above has hi 70, so m is 35 + 20 - 50 = 5; drawn 200 high at scale 1, ky is 2
    // and the sprite moves down by 10.
    const float m = hi * 0.5f + frame.borderBottom - static_cast<float>(static_cast<int>(frame.height) / 2);
    glm::vec3 position(0.0f, -ky * m, 0.0f);
    switch (mode) {
    case 1: position = {0.0f, -ky * (paddingBottom + hi), 0.0f}; break;
    case 2: position = {0.0f, -ky * (frame.borderBottom + paddingBottom), 0.0f}; break;
    case 3: position = {-kx * (frame.borderLeft + paddingLeft), -ky * m, 0.0f}; break;
    case 4: position = {-kx * (paddingLeft + wi), -ky * m, 0.0f}; break;
    default: break;
    }
    // A zero-sized frame side would divide by zero: the sprite stays put.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    sprite->GetTransform().SetLocalPosition(position);
}

Task PanelBase::LerpScrollPosition(engine::Ref<QxScrollView> svc, float duration, int oldIndex, int newIndex,
                                   int count, int scrollRateOffset) {
    const float n = static_cast<float>(count);
    const float r = static_cast<float>(scrollRateOffset);
    // Turns an index into a scroll fraction, with the offset shrinking the divisor as the index
    // grows. For 10 items, offset 5 and index 4 the divisor is 10 - 5 * 4 / 10 = 8, giving 0.5;
    // with offset 0 it is simply index / count.
    const float a = static_cast<float>(oldIndex) / (n - r * static_cast<float>(oldIndex) / n);
    const float b = static_cast<float>(newIndex) / (n - r * static_cast<float>(newIndex) / n);
    // No items, or an end the rate offset makes infinite: nowhere to glide.
    if (count == 0 || !std::isfinite(a) || !std::isfinite(b)) co_return;
    float t = 0.0f;
    // The Ref is tested again after each yield, so the glide ends by itself if the view is
    // destroyed meanwhile.
    while (svc) {
        // OutCubic, unclamped: above 1 once the time has passed.
        const float u = duration > 0.0f ? t / duration - 1.0f : 1.0f;
        // Fast at first, then slowing: halfway through, u is -0.5 and v is 0.875. A duration of 0
        // or less sets u to 1 and v to 2, which jumps to the end in the first pass.
        const float v = u * u * u + 1.0f;
        const bool done = v > 1.0f;
        const float value = done ? b : std::lerp(a, b, std::clamp(v, 0.0f, 1.0f));
        svc->SetDragAmount(0.0f, value, false);
        if (svc->verticalScrollBar) svc->verticalScrollBar->SetValue(value);
        if (done) co_return;
        t += engine::Time::DeltaTime();
        co_yield nullptr;
    }
}

int PanelBase::MobileKeyboardHeight() { return engine::UIInput::KeyboardHeight(); }

} // namespace game
