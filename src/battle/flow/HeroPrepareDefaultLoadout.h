#pragma once

#include "battle/flow/HeroPrepareScreen.h"

namespace game {

class SceneBattle;

// The preparation step as it stands until the hero screens bring their
// preparation screen: opened for a hero, it confirms the hero's own loadout
// at once (its design row's skills and default equipment, no runes), as the
// screen does when its selection time runs out. Registered while it lives,
// unless a screen is registered already.
class HeroPrepareDefaultLoadout final : public HeroPrepareScreen {
public:
    explicit HeroPrepareDefaultLoadout(SceneBattle& scene);
    ~HeroPrepareDefaultLoadout() override;
    HeroPrepareDefaultLoadout(const HeroPrepareDefaultLoadout&) = delete;
    HeroPrepareDefaultLoadout& operator=(const HeroPrepareDefaultLoadout&) = delete;

    void Show(const PanelHeroEqParm& parm) override;
    void Hide() override { active_ = false; }
    bool IsActive() const override { return active_; }
    void ShowWaitOtherPlayers() override {}

private:
    SceneBattle& scene_;
    bool active_ = false;
};

} // namespace game
