#pragma once

#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class UILabel;
}

namespace game {

// What the blocking loading overlay is shown with.
struct LoadingBlockPram {
    std::string LoadingTip;
};

// The blocking loading overlay "Panel_loading_block": a full-screen cover
// that takes every touch while the client waits (for the server, say), with
// a tip text; the current scene's own screens take none while it shows. The
// global scene's overlay queue shows and hides it.
class PanelLoadingBlock final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_loading_block";
    // The common text an empty tip shows.
    static constexpr int EmptyTipString = 76;

    engine::Ref<engine::UILabel> lbtip;

    const std::string& Tip() const { return tip_; }
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLoadingBlock>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    std::string tip_;
};

} // namespace game
