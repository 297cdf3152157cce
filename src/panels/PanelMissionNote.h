#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "scenes/MissionNoteParam.h"
#include "panels/PanelAnimate.h"

#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class UIGrid;
class UILabel;
class UIPanel;
} // namespace engine

namespace game {

class QXUIPlaysound;

// The note that pops up when the server reports a completed mission or
// activity, "Panel_mission_note": the activity's name in a sentence chosen by
// the kind of the note and, for completed missions, up to three rewards. It
// closes on its button or 3 seconds after its pop-in.
//
// Each reward slot is an object with a sprite for the reward's icon and a
// label below it for the count (until the reward cards of the shop screens
// take the slots over).
class PanelMissionNote final : public PanelAnimate {
public:
    static constexpr const char* PanelName = "Panel_mission_note";
    static constexpr float ShowSeconds = 3.0f;

    engine::Ref<engine::UILabel> lbTitle;
    engine::Ref<engine::UILabel> lbContent;
    engine::Ref<engine::UIPanel> panelContent;
    engine::Ref<engine::UILabel> lbGet;
    std::vector<engine::Ref<engine::GameObject>> rewardItem;
    engine::Ref<engine::UIGrid> gridLayout;
    engine::Ref<engine::GameObject> btnClose;
    engine::Ref<engine::GameObject> rewardLayout;
    engine::Ref<engine::GameObject> contentLayout;
    engine::Ref<engine::GameObject> bgDefault, bgReward;
    engine::Ref<QXUIPlaysound> seMissionClear;

    // Shows one note and ends once it has closed; a note of an unknown
    // activity shows nothing and hides the panel at once.
    Task ShowMissionNote(MissionNoteParam curNote);
    void SetMissionNote(const MissionNoteParam& curNote);

    // Hears the note's sound in place of playing it; none plays it.
    std::function<void()> playSound;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelMissionNote>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override {}
    void OnPanelDisable() override {}
    void OnPanelDestroy() override {}
};

} // namespace game
