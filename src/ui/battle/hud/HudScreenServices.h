#pragma once

#include "battle/board/BattleScreenServices.h"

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
    void MarkPanelDirty(const std::string& panelName) override;
    HPHandler* RequestHP() override;
    void SetSkillTip(const std::string& tip, bool show) override;
    void SetBigTip(const std::string& content) override;

private:
    PanelBattle& hud_;
};

} // namespace game
