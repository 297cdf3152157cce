#pragma once

namespace game {

struct PanelHeroEqParm;

// What the battle's set-up needs of the hero preparation screen
// ("Panel_hero_prepare"): open it for one hero, close it, tell whether it is
// open, and switch it to waiting for the other players. The screen sends the
// hero's set-up pass itself (SceneBattle::SendHeroInfo) when the player
// confirms or its selection time runs out. The preparation screen is the
// instance while its panel lives (the battle scene loads it); without one
// the set-up cannot go on.
class HeroPrepareScreen {
public:
    virtual ~HeroPrepareScreen() = default;

    static HeroPrepareScreen* Instance();
    static void SetInstance(HeroPrepareScreen* screen);

    virtual void Show(const PanelHeroEqParm& parm) = 0;
    virtual void Hide() = 0;
    virtual bool IsActive() const = 0;
    virtual void ShowWaitOtherPlayers() = 0;

private:
    static HeroPrepareScreen* instance_;
};

} // namespace game
