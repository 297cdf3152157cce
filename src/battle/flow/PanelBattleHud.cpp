/*
 * Drives the battle screen: it shows turn, timer and hero texts, and turns presses and board
 * gestures into calls on the running battle scene. OnPanelAwake finds the parts by path and hooks
 * up their events; Update then refreshes texts and button visibility from the scene. A part that
 * was not found is skipped, and MissingParts names it. The scene is fetched afresh for each event
 * and update, since the panel may exist without one.
 */
#include "battle/flow/PanelBattleHud.h"

#include "battle/board/BattleGlobal.h"
#include "battle/board/CharObject.h"
#include "battle/flow/ManagerReplay.h"
#include "battle/flow/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/QxEventListener.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The board's cells stand on this plane, one world unit apart.
constexpr float BoardPlaneY = 1.0f;

int ClampedRound(float value, int max)
{
    // A NaN would pass through the clamp, and converting it to int is undefined.
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::round(value), 0.0f, static_cast<float>(max)));
}

// Null both when the path is not found and when the object there lacks the component.
template <class T>
T* Part(engine::GameObject& root, const char* path)
{
    engine::Transform* found = root.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

engine::GameObject* PartObject(engine::GameObject& root, const char* path)
{
    engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

} // namespace

// Meets the screen point's ray with the board plane and rounds the hit to a cell. A hit beside the
// board snaps to the nearest edge cell; only a ray that misses the plane gives no cell.
std::optional<MapVector> PanelBattleHud::CellAtScreenPoint(const engine::Camera& camera, glm::vec2 screen,
                                                           bool upsideDown)
{
    const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0.0f});
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-6f)
        return std::nullopt;
    // From height 11 with direction y -0.5 this is (1 - 11) / -0.5 = 20. A negative result means
    // the plane lies behind the ray's origin.
    const float distance = (BoardPlaneY - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f)
        return std::nullopt;
    const glm::vec3 point = ray.GetPoint(distance);
    // The inverse of the cell centres the models stand on: cell (x, y) is at
    // world (x - 5, y - 7), or at (-x, -y) in the upside-down view.
    const float x = upsideDown ? -point.x : point.x + MapVector::MAP_WIDTH - 1;
    // A hit at world x -2.3, z -4.6 gives 2.7 and 2.4, so cell (3, 2); in the upside-down view it
    // gives 2.3 and 4.6, so cell (2, 5).
    const float y = upsideDown ? -point.z : point.z + MapVector::MAP_HEIGHT - 1;
    return MapVector{ClampedRound(x, MapVector::MAP_WIDTH - 1), ClampedRound(y, MapVector::MAP_HEIGHT - 1)};
}

std::string PanelBattleHud::TurnText(const SceneBattle& scene)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    // Tested before the phase, so a finished battle never reads as preparing or as a running turn.
    // A loss and a draw share one text.
    if (scene.isGameResult() || scene.IsBattleOver())
        return scene.MyWinType() == SceneBattle::WIN_TYPE_WIN ? "Victory" : "Battle over";
    // Relies on the order of the PhaseState values: whatever comes before Start counts as
    // preparation.
    if (scene.CurState() < PhaseState::Start)
        return "Preparing the battle";
    return fmt::format("Turn {0}: {1}", global.CurSubTurnNumber(), global.IsMyTurn() ? "your team" : "enemy team");
}

std::string PanelBattleHud::TimerText(const SceneBattle& scene)
{
    // Empty text blanks the label while no player action is being timed.
    if (!scene.isPlayerAction())
        return {};
    return fmt::format("{0} s", scene.GetTurnRemainSeconds());
}

std::string PanelBattleHud::HeroText(const SceneBattle& scene)
{
    const CharObject* shown = scene.CurrentPlayer();
    if (!shown)
        return {};
    return fmt::format("HP {0}/{1}   Mana {2}/{3}", shown->hpBase(), shown->maxHp(), shown->Mana(), shown->maxMana());
}

// Asks for the end of the turn only when it is this player's to end: own team's turn, not a
// watcher, no player sync under way, hero phase and controls ready. Any other press sends nothing,
// and only the pending sync is logged.
void PanelBattleHud::EndTurn(SceneBattle& scene)
{
    const BattleGlobal& global = BattleGlobal::Instance();
    if (!global.IsMyTurn() || scene.isNotMainPlayer())
        return;
    if (global.IsMyPlayerSync()) {
        Log::Warn("over SendPlayerSyncTurn");
        return;
    }
    // While the sync is on its way back a second press sends nothing.
    if (scene.CurState() == PhaseState::Hero && scene.isReadyForControl())
        scene.SendPlayerSyncTurn(false);
}

const char* PanelBattleHud::SpeedText(ReplaySpeed speed)
{
    switch (speed) {
    case ReplaySpeed::Double:
        return "x2";
    case ReplaySpeed::Slow:
        return "slow";
    case ReplaySpeed::Normal:
        break;
    }
    return "x1";
}

// Steps to the next speed, applies it and relabels the button. The speed is applied even if the
// label is missing.
void PanelBattleHud::NextReplaySpeed()
{
    replaySpeed_ = ReplaySpeedControl::Next(replaySpeed_);
    ReplaySpeedControl::Apply(replaySpeed_);
    if (engine::UILabel* label = replaySpeedLabel.Get())
        label->SetText(SpeedText(replaySpeed_));
}

// Reports parts by the same paths that OnPanelAwake looks up, so the two lists must be changed
// together. A label path whose object has no UILabel counts as missing too.
std::vector<std::string> PanelBattleHud::MissingParts() const
{
    std::vector<std::string> missing;
    if (!turn)
        missing.push_back("turn");
    if (!timer)
        missing.push_back("timer");
    if (!hero)
        missing.push_back("hero");
    if (!endTurn)
        missing.push_back("end_turn");
    if (!replaySpeed)
        missing.push_back("replay_speed");
    if (!replaySpeedLabel)
        missing.push_back("replay_speed/label");
    if (!board)
        missing.push_back("board");
    return missing;
}

void PanelBattleHud::OnPanelAwake()
{
    engine::GameObject& root = GetGameObject();
    turn = Part<engine::UILabel>(root, "turn");
    timer = Part<engine::UILabel>(root, "timer");
    hero = Part<engine::UILabel>(root, "hero");
    endTurn = PartObject(root, "end_turn");
    replaySpeed = PartObject(root, "replay_speed");
    replaySpeedLabel = Part<engine::UILabel>(root, "replay_speed/label");
    board = PartObject(root, "board");
    if (engine::GameObject* button = endTurn.Get()) {
        // Captures no scene: the one running at the time of the press is used, and without one the
        // press does nothing.
        UIEvent(*button)->onClick = [](engine::GameObject&) {
            if (SceneBattle* scene = SceneBattle::Instance())
                EndTurn(*scene);
        };
    }
    if (engine::GameObject* button = replaySpeed.Get())
        UIEvent(*button)->onClick = [this](engine::GameObject&) { NextReplaySpeed(); };
    // Every replay starts at x1: the pause of the battle queue outlives the
    // replay screen that set it.
    if (ManagerReplay::Instance().ReplayMode)
        ReplaySpeedControl::Apply(replaySpeed_);
    // Stays last in this method, because a missing board returns here and would skip anything
    // placed after it.
    engine::GameObject* area = board.Get();
    if (!area)
        return;
    QxEventListener* events = UIEvent(*area);
    events->onClick = [this](engine::GameObject&) { OnBoardInput(SceneBattle::InputTap); };
    events->onDragStart = [this](engine::GameObject&) { OnBoardInput(SceneBattle::InputDragStart); };
    // The drag distance is ignored; OnBoardInput works the cell out again from the touch's current
    // position.
    events->onDrag = [this](engine::GameObject&, glm::vec2) { OnBoardInput(SceneBattle::InputDrag); };
    events->onDragEnd = [this](engine::GameObject&) { OnBoardInput(SceneBattle::InputDragEnd); };
    events->onLongPress = [this](engine::GameObject&) { OnBoardInput(SceneBattle::InputLongPress); };
}

// Common end of all board gestures: it maps the current touch to a cell and passes cell and
// gesture type to the scene. Without a scene, touch, front camera or cell the gesture is dropped.
void PanelBattleHud::OnBoardInput(int type)
{
    SceneBattle* scene = SceneBattle::Instance();
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    // A gesture of two fingers is not a board input.
    const engine::UICamera* ui = engine::UICamera::Current();
    if (!scene || !touch || (ui && ui->TouchCount() > 1))
        return;
    const engine::Camera* camera = scene->FrontCamera();
    if (!camera)
        return;
    if (std::optional<MapVector> cell =
            CellAtScreenPoint(*camera, touch->position, BattleGlobal::Instance().IsUpsideDown()))
        scene->onMap(*cell, type);
}

// Hides the end-turn button from watchers and shows the speed button only in replays.
void PanelBattleHud::ShowControlsOf(const SceneBattle& scene)
{
    const bool watcher = scene.isNotMainPlayer();
    // The wanted state is the opposite of watcher, so equality means the button is in the wrong
    // state. SetActive is thus called only on a change, though this runs on every update.
    if (engine::GameObject* button = endTurn.Get(); button && button->ActiveSelf() == watcher)
        button->SetActive(!watcher);
    const bool replay = scene.IsReplayMode();
    if (engine::GameObject* button = replaySpeed.Get(); button && button->ActiveSelf() != replay)
        button->SetActive(replay);
}

void PanelBattleHud::Update()
{
    PanelBase::Update();
    SceneBattle* scene = SceneBattle::Instance();
    if (!scene)
        return;
    ShowControlsOf(*scene);
    // The board shakes once when the player's time runs out.
    const int remain = scene->isPlayerAction() ? scene->GetTurnRemainSeconds() : -1;
    // Needs a step from above zero to zero: 2, 1, 0, 0 shakes once. A turn ended early goes from,
    // say, 3 to -1 and does not shake, nor does an action that starts at 0.
    if (remain == 0 && lastRemain_ > 0)
        scene->Shake(TimeOutShakeSeconds, 1.0f);
    // Must follow the test above, which compares with the value of the previous update.
    lastRemain_ = remain;
    if (engine::UILabel* label = turn.Get())
        label->SetText(TurnText(*scene));
    if (engine::UILabel* label = timer.Get())
        label->SetText(TimerText(*scene));
    if (engine::UILabel* label = hero.Get())
        label->SetText(HeroText(*scene));
}

} // namespace game
