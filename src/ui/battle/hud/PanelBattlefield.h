#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <string>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
}

namespace game {

class HPHandler;

// "Panel_battlefield", the container of the units' overhead bars, which also
// carries the floating battle texts. Each unit asks it for one bar when it
// sets up its bar; the panel owns the bars it makes and never reuses them.
class PanelBattlefield final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_battlefield";

    // The bar template (a template asset with an HPHandler on its root) and
    // the object the bars are made under.
    std::string _hpInstance = "gui/hud/HPBar";
    engine::Ref<engine::GameObject> _hpContainer;

    // A new bar under the container with unit scale and zero local position;
    // null when the template does not load.
    HPHandler* RequestHP();
    int BarsMade() const { return barsMade_; }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattlefield>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    int barsMade_ = 0;
};

} // namespace game
