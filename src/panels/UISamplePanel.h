#pragma once

#include "panels/PanelBase.h"

#include <string>

namespace game {

// The panel script of the widget samples (ui_sample_widgets, ui_sample_fx,
// ui_sample_dragdrop, ui_sample_infopage): when it first starts it gives the
// widgets below it something to show (switch values, tab states, a filter
// mask, menu items, a notice, a tooltip, the info pages) and reports drops
// on its drop containers in its `status` label.
class UISamplePanel : public PanelBase {
public:
    engine::Ref<engine::UILabel> status;
    // The slot number of the last drop (-2 before any).
    int LastDropped() const { return lastDropped_; }

protected:
    void OnPanelAwake() override {}
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}

private:
    int lastDropped_ = -2;
};

} // namespace game
