// The action history of the battle HUD: the six most recent actions as a
// column of icons, newest on top, with a detail card while a finger holds
// one or a drag passes over it.
#include "ui/battle/hud/PanelBattle.h"

#include "rules/board/RecordManager.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "ui/battle/hud/HistoryHandlers.h"
#include "ui/battle/hud/HudWidgets.h"
#include "panels/QxEventListener.h"

#include <algorithm>

namespace game {

namespace {

using hud_widgets::ParameterOf;

// Slot 0 lies at the parent's origin and each further slot one spacing along HISTORY_DIR. With a
// direction of -1 and a spacing of 50, slot 2 would be at y = -100.
glm::vec3 SlotPosition(int slot)
{
    return {0.0f, static_cast<float>(PanelBattle::HISTORY_DIR * PanelBattle::HISTORY_SPACING * slot), 0.0f};
}

// Events are told apart by their record and their line in it.
bool SameEvent(const ArrangeHEvent& a, const ArrangeHEvent& b)
{
    return a.recordID == b.recordID && a.index == b.index;
}

} // namespace

// Counts how many events are new since the last call, moves the existing rows on by that number
// and adds rows for the new events in the freed slots.
void PanelBattle::UpdateHistory()
{
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene)
        return;
    const RecordManager& records = scene->recordManager();
    if (records.arrangedID() == preHistoryID)
        return;
    preHistoryID = records.arrangedID();
    std::vector<ArrangeHEvent> list = records.GetRecordList();
    // The number of new events at the front, or -1 when the list has become empty. The event that
    // was newest before is looked up in the new list: if C, B, A follows A, it is at index 2, so
    // two are new.
    int n = 0;
    if (!_events.empty()) {
        if (list.empty()) {
            n = -1;
        } else {
            // Stays at the full column when the old newest event is not found within reach, so
            // every row is replaced.
            n = RECORD_NUM;
            const std::size_t reach = std::min<std::size_t>(list.size(), RECORD_NUM);
            for (std::size_t i = 0; i < reach; ++i) {
                if (SameEvent(list[i], _events.front())) {
                    n = static_cast<int>(i);
                    break;
                }
            }
        }
    } else {
        n = static_cast<int>(std::min<std::size_t>(list.size(), RECORD_NUM));
    }
    // Must come after the search, which needs the old front, and before HistoryMoveUp, which fills
    // the rows from the new list.
    _events = std::move(list);
    if (n == 0)
        return;
    HistoryMoveUp(n);
    // The second bound matters when n is the full column but the list is shorter; with -1 nothing
    // is added.
    for (int k = 0; k < n && k < static_cast<int>(_events.size()); ++k)
        HistoryAddNew(_events[static_cast<std::size_t>(k)], k);
}

void PanelBattle::HistoryMoveUp(int newNum)
{
    engine::TweenManager& tweens = engine::TweenManager::Default();
    for (engine::Ref<HistorySmallHandler>& entry : historySmallInstances) {
        HistorySmallHandler* row = entry.Get();
        if (!row || !row->GetGameObject().ActiveSelf())
            continue;
        engine::Transform& transform = row->GetTransform();
        // Ends a move or shrink still under way, so the row starts from its proper place. A row
        // whose shrinking ends here becomes inactive and is skipped.
        tweens.CompleteTarget(&transform);
        if (!row->GetGameObject().ActiveSelf())
            continue; // its shrinking ended just now
        // With a negative count each row is sent past the end. It then shrinks where it is, since
        // the move below is left out.
        const int slot = newNum >= 0 ? row->serialNumber + newNum : RECORD_NUM;
        if (newNum >= 0)
            engine::ObjectTweens::LocalMove(transform, SlotPosition(slot), HistorySmallHandler::ANIM_DURATION)
                ->SetEase(engine::Ease::OutCubic);
        // Only a row that leaves the column now begins to shrink: with six slots, a row at 4 and
        // two new events goes to slot 6. The delay lets the slide finish first.
        if (slot >= RECORD_NUM && row->serialNumber < RECORD_NUM) {
            row->shrinking = true;
            engine::Ref<HistorySmallHandler> shrunk = row;
            transform.SetLocalScale(glm::vec3(1.0f));
            engine::ObjectTweens::Scale(transform, glm::vec3(0.001f), HistorySmallHandler::ANIM_DURATION)
                ->SetDelay(HistorySmallHandler::ANIM_DURATION)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([shrunk] {
                    if (HistorySmallHandler* gone = shrunk.Get()) {
                        gone->SetActive(false);
                        gone->shrinking = false;
                    }
                });
        }
        QxEventListener* events = UIEvent(*row);
        if (slot < RECORD_NUM && slot < static_cast<int>(_events.size())) {
            events->parameter = slot;
            row->SetInfo(slot, _events[static_cast<std::size_t>(slot)]);
        } else {
            row->serialNumber = slot;
            // With -1 OnOverHistory finds no event, so a leaving row opens no card.
            events->parameter = -1;
        }
    }
}

void PanelBattle::HistoryAddNew(const ArrangeHEvent& e, int offset)
{
    HistorySmallHandler* row = nullptr;
    // Rows are reused once inactive. Those still shrinking are passed over, so the pool can grow
    // beyond RECORD_NUM.
    for (engine::Ref<HistorySmallHandler>& entry : historySmallInstances) {
        HistorySmallHandler* found = entry.Get();
        if (found && !found->GetGameObject().ActiveSelf() && !found->shrinking) {
            row = found;
            break;
        }
    }
    if (!row) {
        engine::GameObject* parent = historySmallParent.Get();
        engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate(
            historySmallTemplate, parent ? &parent->GetTransform() : &GetTransform());
        row = made ? made->GetComponent<HistorySmallHandler>() : nullptr;
        if (!row) {
            Log::Error("PanelBattle: the history row template {0} did not load", historySmallTemplate);
            return;
        }
        made->SetName("History_" + std::to_string(historySmallInstances.size()));
        historySmallInstances.emplace_back(row);
    }
    QxEventListener* events = UIEvent(*row);
    // The parameter is the event's index in _events; HistoryMoveUp keeps it in step as the row
    // moves on.
    events->parameter = offset;
    events->onPress = [this](engine::GameObject& pressed, bool press) { OnPressHistory(pressed, press); };
    events->onDragOver = [this](engine::GameObject& over) { OnOverHistory(over); };
    events->onDragOut = [this](engine::GameObject& out) { OnOutHistory(out); };
    row->SetActive(true);
    row->SetInfo(offset, e);
    engine::Transform& transform = row->GetTransform();
    transform.SetLocalScale(glm::vec3(0.001f));
    engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), HistorySmallHandler::ANIM_DURATION)
        ->SetEase(engine::Ease::OutCubic);
    // A new row is placed directly and grows there, while the older rows slide.
    transform.SetLocalPosition(SlotPosition(offset));
}

void PanelBattle::OnPressHistory(engine::GameObject& obj, bool press)
{
    if (press)
        OnOverHistory(obj);
    else
        OnOutHistory(obj);
}

void PanelBattle::OnOverHistory(engine::GameObject& obj)
{
    const int index = ParameterOf(obj);
    HistoryHandler* card = historyBig.Get();
    if (!card || index < 0 || index >= static_cast<int>(_events.size()))
        return;
    card->SetInfo(_events[static_cast<std::size_t>(index)]);
    engine::Transform& transform = card->GetTransform();
    glm::vec3 position = transform.Position();
    // Only the height is taken from the touched row; the card keeps its own x and z. It is
    // switched on last, so it does not appear at its former place first.
    position.y = obj.GetTransform().Position().y;
    transform.SetPosition(position);
    card->SetActive(true);
}

void PanelBattle::OnOutHistory(engine::GameObject&)
{
    if (HistoryHandler* card = historyBig.Get())
        card->SetActive(false);
}

} // namespace game
