/*
 * Turns unit values into fill amounts, label text, sprites and anchors of one bar. Hit points and
 * attack are written to the same label, so the later call wins, and neither moves the fills, which
 * only SetHP does.
 */
#include "rules/board/HPHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

namespace {

constexpr engine::Color kOwnLabel{1.0f, 206.0f / 255.0f, 0.0f, 1.0f};
constexpr engine::Color kEnemyLabel{1.0f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kOwnHeroBar{0.25f, 1.0f, 0.25f, 1.0f};

void ShowNumber(engine::UILabel* label, int value)
{
    if (label) {
        label->SetText(std::to_string(value));
    }
}

} // namespace

void HPHandler::SetHP(int maxHP, int curHP, int shield)
{
    float hpFill = 0.0f;
    float shieldFill = 0.0f;
    if (maxHP != 0) {
        const float total = static_cast<float>(curHP) + static_cast<float>(shield);
        // With a maximum of 100, 50 hit points and 20 shield fill 0.5 and 0.7. With 80 and 40 the
        // total of 120 becomes the scale, so the shield fills 1 and the hit points 80 / 120, about
        // 0.67. A zero maximum leaves both empty.
        if (total > static_cast<float>(maxHP)) {
            shieldFill = 1.0f;
            hpFill = static_cast<float>(curHP) / total;
        } else {
            shieldFill = total / static_cast<float>(maxHP);
            hpFill = static_cast<float>(curHP) / static_cast<float>(maxHP);
        }
    }
    if (hpBar) {
        hpBar->SetFillAmount(hpFill);
    }
    if (shieldBar) {
        shieldBar->SetFillAmount(shieldFill);
    }
}

void HPHandler::SetHp(int hp)
{
    ShowNumber(damageLabel, hp);
}

void HPHandler::SetATK(int atk)
{
    ShowNumber(damageLabel, atk);
}

void HPHandler::SetHPTeam(bool isMyTeam, bool isMe)
{
    if (!hpBar) {
        return;
    }
    const std::string atlas = std::string(kAtlas) + "#";
    if (!isMyTeam) {
        hpBar->SetSprite(atlas + "battle_top_back_slide");
        if (damageLabel) {
            damageLabel->SetColor(kEnemyLabel);
        }
        return;
    }
    hpBar->SetSprite(atlas + (isMe ? "battle_butn_back_slide_w" : "battle_butn_back_slide"));
    // White removes the tint that an earlier call for the own hero may have left.
    hpBar->SetColor(isMe ? kOwnHeroBar : engine::Color::White());
    if (damageLabel) {
        damageLabel->SetColor(kOwnLabel);
    }
}

void HPHandler::SetAnchor(engine::Transform* targetObject, int volume)
{
    if (!hpRoot) {
        return;
    }
    const int w = hpRoot->Width();
    const int h = hpRoot->Height();
    // For a frame 60 wide, the left offset is -30 and the right one 30 for one cell or 90 for two,
    // giving widths of 60 and 120.
    const int right = static_cast<int>((static_cast<float>(volume) - 0.5f) * static_cast<float>(w));
    hpRoot->SetAnchor(targetObject, -(w / 2), 0, right, h);
    // Each anchor gets its own copy, so a `project` set later takes effect only at the next
    // SetAnchor.
    for (engine::UIAnchorPoint* anchor :
         {&hpRoot->leftAnchor, &hpRoot->rightAnchor, &hpRoot->bottomAnchor, &hpRoot->topAnchor})
        anchor->project = project;
}

void HPHandler::SetActive(bool active)
{
    if (GetGameObject().ActiveSelf() != active) {
        GetGameObject().SetActive(active);
    }
}

void HPHandler::Destroy()
{
    engine::Object::Destroy(&GetGameObject());
}

} // namespace game
