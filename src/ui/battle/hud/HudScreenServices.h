#pragma once

#include "rules/board/BattleScreenServices.h"

namespace game {

class PanelBattle;

// The battle screens as the units reach them, registered while the HUD is
// shown: dirty marks through the panel manager, the tips on the HUD, the
// floating texts of the texts manager and the bars of the board screen.
class HudScreenServices final : public BattleScreenServices {
public:
    explicit HudScreenServices(PanelBattle& hud) : hud_(hud) {}
    ~HudScreenServices() override { Uninstall(); }

    void Install() { SetInstance(this); }
    void Uninstall()
    {
        if (Instance() == this)
            SetInstance(nullptr);
    }

    void AddText(MapVector pos, int volume, const std::string& text, glm::vec4 colour, UITextType type) override;
    void AddWeaponIcon(MapVector pos, int volume, int weaponID) override;
    void PlayCoinFlyAnimation(const CharObject& killer, glm::vec3 chessPos, int coinCount, int moneyBefore,
                              int moneyAfter) override;
    void AddChatShow(const CharObject& obj, const std::string& content, int emoteID) override;
    void CleanChatShow(const CharObject& obj) override;
    void MarkPanelDirty(const std::string& panelName) override;
    HPHandler* RequestHP() override;
    void SetSkillTip(const std::string& tip, bool show) override;
    void SetBigTip(const std::string& content) override;
    void ShowConfirmBox(const std::string& content) override;

private:
    PanelBattle& hud_;
};

} // namespace game
