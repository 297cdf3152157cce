/*
 * Holds the helpers that panels share for icons, button captions and sounds. Most of them look up
 * a design row by number and apply it to a UI component or the audio manager. SetRewardIcon only
 * translates a reward into an icon type and number, then leaves the drawing to SetUIIcon.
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
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "scenes/AudioManager.h"
#include "ui/framework/PanelBase.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace game {

// The sign of ID carries the look: -12 shows icon 12 in grey, 12 shows it in colour. The unnamed
// parameters have no effect.
void PanelBase::SetUIIcon(engine::UISprite* sprite, int IconType, int ID, bool resize, bool, int, int) {
    if (!sprite) {
        Log::Error("SetUIIcon: the sprite component is missing");
        return;
    }
    // |INT_MIN| does not fit an int: no icon has that number.
    const IconDefineGameData* icon =
        ID == INT_MIN ? nullptr : GameData::Instance().GetIconDefine(IconType, std::abs(ID));
    // The sprite address joins atlas and name, so atlas "a/b" and sprite "c" give "a/b.json#c". If
    // the row or the sprite is not found, the widget is cleared so that it does not keep showing
    // an earlier icon.
    if (!icon || !sprite->SetSprite(std::string(icon->atlas) + ".json#" + std::string(icon->sprite))) {
        sprite->SetSprite(nullptr, {}, {});
        return;
    }
    // Icons come from the built-in atlases until the asset manager's atlas
    // loader serves them; the grey form is the desaturated sprite.
    sprite->SetDesaturation(ID < 0 ? 1.0f : 0.0f);
    if (resize) sprite->MakePixelPerfect();
}

// Starts from the generic reward icon, numbered by the reward type, and lets the known types
// replace it. A reward whose design row is missing returns early and leaves the sprite as it was,
// unlike an unknown icon, which clears it.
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
            // The numbers cross over: reward 0 takes common icon 1, and reward -1 takes common
            // icon 0.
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
        // A drop can name its own icon type and number; icon type 0 means it has none, and the
        // generic reward icon 10 is used.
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
    // Other types keep the starting values, so type 7 shows reward icon 7.
    default:
        break;
    }
    // The number passes through SetUIIcon's sign rule too, so a negative one from a design row
    // shows grey. The sprite keeps its size.
    SetUIIcon(sprite, type, number, false, false, 0, 0);
}

engine::UILabel* PanelBase::SetButtonText(engine::GameObject* object, const std::string& text) {
    return SetButtonText(object, text, engine::Color::White());
}

engine::UILabel* PanelBase::SetButtonText(engine::GameObject* object, const std::string& text,
                                          const engine::Color& color) {
    if (!object) return nullptr;
    // Looks at direct children only and stops at the first with a label; deeper labels are not
    // found. Null means no text was set.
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
    // An unknown sound number, or a call while no engine exists, is silently ignored.
    if (!audio || !engine::Engine::Exists()) return;
    // The design volume is a percentage: 80 plays at 0.8.
    AudioManager::Instance()->PlaySfx(std::string(audio->sename), static_cast<float>(audio->volume) / 100.0f);
}

int PanelBase::MobileKeyboardHeight() { return engine::UIInput::KeyboardHeight(); }

} // namespace game
