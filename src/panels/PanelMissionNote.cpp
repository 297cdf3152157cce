/*
 * Fills the mission note with texts and rewards and runs it from pop-in to hiding. ShowMissionNote
 * checks the activity, has SetMissionNote fill the page, plays the sound, then waits for the close
 * button or the time limit before popping out. The panel may be destroyed during any of its waits,
 * so the task holds a ref to it and stops once that ref is null.
 */
#include "panels/PanelMissionNote.h"

#include "core/Log.h"
#include "core/QxWaitForCondition.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIEventCollector.h"

#include <array>
#include <string>

namespace game {

namespace {

// Maps a note type to the string numbers of its title and sentence.
struct NoteTexts {
    int type;
    int title;
    int sentence;
};
// For example, a note of type 9 takes string 5 as title and string 6 as sentence. A type not
// listed here falls back to the activity's name alone.
constexpr std::array<NoteTexts, 4> Texts{{{6, 1, 2}, {9, 5, 6}, {11, 3, 4}, {13, 7, 8}}};
constexpr int RewardCaption = 9;
// Follow-up kinds that are rewards to show.
constexpr int RewardKind = 4;
constexpr int RewardKind2 = 8;
// The height the text block moves to when no rewards are shown.
constexpr float FlatTextY = -80.0f;

struct FollowUp {
    int kind, type, id, count;
};

} // namespace

void PanelMissionNote::OnPanelAwake() { SetUIStringType(PanelUiDefine::PANEL_MISSION_NOTE); }

// Sets everything that depends on the note, including what an earlier note may have switched off
// or on, so one panel can show notes in succession.
void PanelMissionNote::SetMissionNote(const MissionNoteParam& curNote) {
    const std::string name = GameData::Instance().GetActivityName(curNote.nID);
    bool known = false;
    for (const NoteTexts& texts : Texts) {
        if (texts.type != curNote.type) continue;
        if (lbTitle) lbTitle->SetText(GetUIString(texts.title));
        if (lbContent) lbContent->SetText(GetUIString(texts.sentence, name));
        known = true;
    }
    if (!known) {
        // Kinds without texts of their own: the activity's name alone, so
        // that no earlier note's sentence is left standing.
        if (lbTitle) lbTitle->SetText(name);
        if (lbContent) lbContent->SetText(std::string());
    }

    // Gathers the three groups of flat fields so that one loop can handle them.
    const std::array<FollowUp, 3> followUps{{
        {curNote.thenType, curNote.thenV1, curNote.thenV2, curNote.thenV3},
        {curNote.then2Type, curNote.then2V1, curNote.then2V2, curNote.then2V3},
        {curNote.then3Type, curNote.then3V1, curNote.then3V2, curNote.then3V3},
    }};
    // Counts rewards and also picks the slot, so rewards close up without gaps: kinds 4, 0 and 8
    // fill slots 0 and 1, leave n at 2, and slot 2 is hidden below.
    std::size_t n = 0;
    for (const FollowUp& followUp : followUps) {
        if (followUp.kind != RewardKind && followUp.kind != RewardKind2) continue;
        if (n < rewardItem.size() && rewardItem[n]) {
            engine::GameObject& slot = *rewardItem[n];
            slot.SetActive(true);
            SetRewardIcon(slot.GetComponent<engine::UISprite>(), followUp.type, followUp.id);
            if (auto* count = slot.GetComponentInChildren<engine::UILabel>(true))
                count->SetText(std::to_string(followUp.count));
        }
        // Counted even when its slot is missing, so the reward layout still shows.
        ++n;
    }
    for (std::size_t i = n; i < rewardItem.size(); ++i) {
        if (rewardItem[i]) rewardItem[i]->SetActive(false);
    }

    const bool rewards = n > 0;
    if (lbGet) {
        lbGet->GetGameObject().SetActive(rewards);
        if (rewards) lbGet->SetText(GetUIString(RewardCaption));
    }
    if (rewards && gridLayout) gridLayout->Reposition();
    // Without rewards the reward block is flattened to zero height and the text block moves to
    // FlatTextY; with rewards both return to their normal place.
    if (rewardLayout) rewardLayout->GetTransform().SetLocalScale(rewards ? glm::vec3(1, 1, 1) : glm::vec3(1, 0, 1));
    if (contentLayout) contentLayout->GetTransform().SetLocalPosition({0.0f, rewards ? 0.0f : FlatTextY, 0.0f});
    if (bgReward) bgReward->SetActive(rewards);
    if (bgDefault) bgDefault->SetActive(!rewards);
}

// Takes the note by value, since the task outlives the call that started it.
Task PanelMissionNote::ShowMissionNote(MissionNoteParam curNote) {
    engine::Ref<PanelMissionNote> self(this);
    if (!GameData::Instance().GetActivityData(curNote.nID)) {
        Log::Warn("mission note {0}: no activity {1}; nothing to show", curNote.type, curNote.nID);
        // The panel the queue showed for it goes again, so that it covers nothing.
        HideUI();
        co_return;
    }
    UIEventCollector collector;
    if (btnClose) collector.Attach(*btnClose);
    SetTopPanel(true);
    SetMissionNote(curNote);
    // A set playSound replaces the panel's own sound, even if the template has one.
    if (playSound) {
        playSound();
    } else if (seMissionClear) {
        seMissionClear->Play();
    }
    co_yield coPanelIn(&GetGameObject(), posCurve, scaleCurve);
    if (!self) co_return;
    // Drops a press made during the pop-in, so that the note does not close as soon as it has
    // opened.
    collector.Reset();
    auto closed = [&collector] { return collector.IsTriggered(); };
    co_yield QxWaitForCondition(closed, ShowSeconds);
    if (!self) co_return;
    collector.DetachAll();
    co_yield coPanelOut(&GetGameObject(), posCurve, scaleCurve);
    if (!self) co_return;
    // Both backgrounds go off here; SetMissionNote turns the fitting one on for the next note.
    if (bgReward) bgReward->SetActive(false);
    if (bgDefault) bgDefault->SetActive(false);
    SetTopPanel(false);
    HideUI();
}

// Built once, on the first call. The parts marked Optional may be absent, which is why the code
// tests them before use.
const engine::TemplateParts<PanelMissionNote>& PanelMissionNote::Parts() {
    static const auto parts = engine::TemplateParts<PanelMissionNote>()
        .Component("lbTitle", &PanelMissionNote::lbTitle)
        .Component("lbContent", &PanelMissionNote::lbContent)
        .Component("panelContent", &PanelMissionNote::panelContent, engine::PartNeed::Optional)
        .Component("lbGet", &PanelMissionNote::lbGet)
        .Objects("rewardItem", &PanelMissionNote::rewardItem)
        .Component("gridLayout", &PanelMissionNote::gridLayout, engine::PartNeed::Optional)
        .Object("btnClose", &PanelMissionNote::btnClose)
        .Object("rewardLayout", &PanelMissionNote::rewardLayout)
        .Object("contentLayout", &PanelMissionNote::contentLayout)
        .Object("bgDefault", &PanelMissionNote::bgDefault)
        .Object("bgReward", &PanelMissionNote::bgReward)
        .Component("seMissionClear", &PanelMissionNote::seMissionClear, engine::PartNeed::Optional);
    return parts;
}

std::vector<std::string> PanelMissionNote::MissingParts() const {
    return Parts().Missing(*this);
}

} // namespace game
