// Touches on the board: the battle screen hands in a cell and an input code;
// the controlled hero turns allowed ones into its commands.

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "battle/SceneBattle.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "scenes/SceneBase.h"

#include <vector>

namespace game {

namespace {

// Share of the time spent shaking; the rest goes to the move back. With a time of 1 second the
// camera shakes for 0.7 and returns over about 0.3.
constexpr float ShakePart = 0.7f;
constexpr float ShakeStrengthScale = 0.1f;
constexpr int ShakeVibrato = 10;
constexpr float ShakeRandomness = 90.0f;

// Shakes one camera about where it stands, then eases it back to its rest.
void ShakeCamera(engine::Camera* camera, glm::vec3 rest, float time, float strength)
{
    if (!camera)
        return;
    engine::Transform& transform = camera->GetTransform();
    // A shake can be asked for while an earlier one still runs. That one is killed first, so two
    // of them do not move the same transform.
    engine::TweenManager::Default().KillTarget(&transform);
    engine::Ref<engine::GameObject> object(&camera->GetGameObject());
    const float back = time * (1.0f - ShakePart);
    auto shake = engine::ObjectTweens::ShakePosition(transform, time * ShakePart, glm::vec3(strength * ShakeStrengthScale),
                                                     ShakeVibrato, ShakeRandomness, true);
    // The callback runs after the shake, when the camera's object may be gone, so it holds a Ref
    // and tests it before use. It moves to the rest position passed in, not to where the camera
    // stood at the start: a shake that interrupts another would otherwise take a displaced
    // position as its rest.
    shake->OnComplete([object, rest, back] {
        if (engine::GameObject* still = object.Get())
            engine::ObjectTweens::LocalMove(still->GetTransform(), rest, back)->SetEase(engine::Ease::OutSine);
    });
}

} // namespace

bool SceneBattle::IsControlAllowed() const
{
    const CharObject* hero = currentPlayer_;
    return IsInputOpen() && hero && hero->isMyPlayerControl() && !hero->isDead() && hero->IsActionDone();
}

void SceneBattle::onMap(MapVector grid, int type)
{
    // A shown range ends with the next touch of whatever kind. The flag does not say whose range
    // it is, so the selected enemy is taken first and the current hero if there is none.
    if (_showEnemyRange) {
        _showEnemyRange = false;
        if (CharObject* shown = CurrentEnemy ? CurrentEnemy : currentPlayer_)
            shown->ShowOtherAttackRange(false);
    }
    // Every touch counts as the player's activity this turn, allowed or not.
    OnBoardTouched();
    // A long press gives no command, so it is handled before the control test and works while the
    // hero may not be moved.
    if (type == InputLongPress) {
        OnMapLongPress(grid);
        return;
    }
    if (!IsControlAllowed())
        return;
    CharObject& hero = *currentPlayer_;
    switch (type) {
    case InputTap:
        hero.OnClick(grid);
        break;
    case InputDragStart:
        hero.OnDragStart(grid);
        // The flag is set on both the start and each drag step, so it also holds when the start
        // was refused and a later step is let through.
        isDragging = true;
        break;
    case InputDrag:
        hero.OnDrag(grid);
        isDragging = true;
        break;
    case InputDragEnd:
        hero.OnDragEnd(grid);
        isDragging = false;
        break;
    default:
        break;
    }
}

// Keeps the shown ranges in line with the current hero and phase. focusedHeroID_ names the hero
// whose ranges are up, 0 meaning none, so focus starts and ends once per change though this may be
// called again and again.
void SceneBattle::UpdateHeroFocus()
{
    CharObject* hero = currentPlayer_;
    if (_curState <= PhaseState::SetCamera || !hero || isNotMainPlayer())
        return;
    // The ranges are this client's view alone; the battle's generator must
    // stand where every other client's stands whatever they look at.
    const QxRandom::Random before = RandNum_;
    if (focusedHeroID_ != 0 && focusedHeroID_ != hero->objID) {
        // Another hero is shown now: the last one's ranges go.
        if (CharObject* last = BattleUnit(focusedHeroID_))
            last->EndFocusThis(true);
        // Cleared even if the last hero is no longer found; the branch below can then start the
        // new hero's focus in this same call.
        focusedHeroID_ = 0;
    }
    // A selected unit's range shows only while the board stands still.
    if (CurrentEnemy && _showEnemyRange && !isReadyForTurn()) {
        _showEnemyRange = false;
        CurrentEnemy->ShowOtherAttackRange(false);
    }
    // A raised _nextStateDirty counts as the hero phase being over, even though _curState changes
    // with a later step.
    if (_curState != PhaseState::Hero || _nextStateDirty) {
        if (focusedHeroID_ != 0) {
            focusedHeroID_ = 0;
            hero->EndFocusThis(true);
        }
        if (hero->activeSkillIndex > 0)
            hero->CancelUseSkill(true);
    } else if (isReadyForControl() && hero->IsActionDone()) {
        if (focusedHeroID_ == 0) {
            hero->StartFocusThis();
            focusedHeroID_ = hero->objID;
        }
        // Runs on each call while the hero can be controlled, unlike StartFocusThis above.
        hero->UpdateGrid();
    } else if (focusedHeroID_ != 0) {
        focusedHeroID_ = 0;
        hero->EndFocusThis(false);
    }
    // Whatever was drawn above is undone by putting the copy back. Without it, the next shared
    // draw here would differ from that of the other clients.
    if (RandNum_.State() != before.State()) {
        Log::Error("SceneBattle: the range display drew from the battle's generator; the draw is undone");
        RandNum_ = before;
    }
}

void SceneBattle::OnMapLongPress(MapVector pos)
{
    BattleGlobal& global = BattleGlobal::Instance();
    const int myTeam = global.MyPlayerTeamID();
    for (CharObject* unit : chessFactory_.GetCharObjsByPos(pos)) {
        // Units the player may not see are passed over without a sign, and the search goes on to
        // the next unit on the cell.
        if (unit->isDead() || unit->IsStatusHideInfo() || unit->IsInvisible(myTeam, isNotMainPlayer()))
            continue;
        // Owner 0 goes to the enemy side even if this client's own player ID is 0.
        if (unit->ownPlayerID() != global.MyPlayerID() || unit->ownPlayerID() == 0) {
            UpdateCurrentEnemy(unit);
            _showEnemyRange = true;
            unit->ShowOtherAttackRange(true);
        } else {
            UpdateCurrentPlayer(unit);
            unit->ShowOtherAttackRange(true);
            _showEnemyRange = true;
        }
        // The first unit that can be shown ends the search, so one press selects at most one.
        return;
    }
}

bool SceneBattle::isTowerHere(MapVector pos) const
{
    // A cell can hold several units, so the whole list is searched; a dead tower does not count.
    for (const CharObject* unit : chessFactory_.GetCharObjsByPos(pos)) {
        if (unit->isTower() && !unit->isDead())
            return true;
    }
    return false;
}

void SceneBattle::Shake(float time, float strenght)
{
    if (!scene_)
        return;
    scene_->Shake(time, strenght);
    // Each camera has its own rest position to return to, and a missing one is skipped inside
    // ShakeCamera.
    ShakeCamera(frontCamera_.Get(), frontRest_, time, strenght);
    ShakeCamera(backCamera_.Get(), backRest_, time, strenght);
}

} // namespace game
