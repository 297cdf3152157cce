// The battle commands of single unit actions (move, attack, skill, buying
// and discarding weapons), the checks every client makes before applying a
// peer's command, and the computer's decisions, which take the same road.

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "rules/board/WaitAction.h"
#include "battle/AttackNewPass.h"
#include "battle/BattleChatRelay.h"
#include "battle/BattleMainScreen.h"
#include "battle/BattlePingRelay.h"
#include "battle/FightPassSender.h"
#include "battle/BuyWeaponPass.h"
#include "battle/FightPassPayloadWriter.h"
#include "battle/MovePass.h"
#include "battle/SceneBattle.h"
#include "battle/BattleStoreScreen.h"
#include "battle/SkillPass.h"
#include "battle/ThrowWeaponPass.h"
#include "battle/UnitCommandOwnership.h"
#include "rules/skills/MoveAction.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForComplete.h"
#include "design/SkillDataPacket.h"
#include "effects/EffectObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "net/NetSenderGlobal.h"
#include "panels/PanelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// Declared ahead because ReceiveBuyWeapon uses it before its definition. That definition sits
// further down in a second unnamed namespace block, which within one source file is the same
// namespace as this one.
BattleStoreScreen* StoreScreen();

// Length of the WaitAction that ReceiveBuyWeapon puts on the buying unit.
constexpr float BuyWaitSeconds = 0.3f;

// Without a match instance this is false, so moves are then held to the normal reach and length
// checks.
bool IsTutorial()
{
    const MatchServices* match = MatchServices::Instance();
    return match && match->isTutorial();
}

// Compares positions alone. A node's other marks, such as isPassOnly, play no part, so a caller
// that cares where a unit may stop has to look at the node itself.
bool ContainsCell(const std::vector<MapNode>& nodes, MapVector cell)
{
    return std::any_of(nodes.begin(), nodes.end(), [cell](const MapNode& node) { return node.position == cell; });
}

} // namespace

// ---- checks of a peer's command

CharObject* SceneBattle::CommandedUnit(FightPassType type, std::uint32_t playerID, int unitID)
{
    // The unit is looked up first because the ownership check needs its owner. Null stands for
    // every kind of refusal here: no such unit, a sender who may not command it with this pass
    // type, or a unit under computer control. The On... handlers apply nothing when they get it.
    CharObject* unit = BattleUnit(unitID);
    if (!unit)
        return nullptr;
    if (!UnitCommandOwnership::MayCommand(type, playerID, unitID, unit->ownPlayerID()))
        return nullptr;
    if (unit->isAIControl) {
        // Every client decides for its computer units itself; a pass for one
        // would make it act twice.
        Log::Warn("fight pass type {0} from player {1} commands computer unit {2}; refused", static_cast<int>(type),
                  playerID, unitID);
        return nullptr;
    }
    return unit;
}

// The path holds the steps only, without the cell the unit stands on. Three things must hold: each
// cell is a direct neighbour of the one before, each lies in the unit's reach, and the last is one
// it may stop on. The number of steps is not compared with the move speed here; ApplyMove does
// that.
bool SceneBattle::IsPathWalkable(CharObject& unit, const std::vector<MapVector>& path)
{
    // No steps means nothing to check, and path.back() below must not be called on an empty
    // vector.
    if (path.empty())
        return true;
    const std::vector<MapNode> reachable = chessFactory_.FindMovePosition(unit, unit.moveSpeed());
    MapVector from = unit.chessPosition;
    for (MapVector cell : path) {
        // The sum of both distances must be exactly 1, which rules out diagonals, jumps and
        // repeated cells. From (2, 3) the cell (2, 4) gives 0 + 1 = 1 and passes, (3, 4) gives 1 +
        // 1 = 2 and is refused, and (2, 3) itself gives 0 and is refused.
        if (std::abs(cell.x - from.x) + std::abs(cell.y - from.y) != 1) {
            Log::Warn("move of unit {0}: ({1}, {2}) does not follow ({3}, {4}); refused", unit.objID, cell.x, cell.y,
                      from.x, from.y);
            return false;
        }
        if (!ChessFactory::FindPosNode(reachable, cell)) {
            Log::Warn("move of unit {0}: ({1}, {2}) is out of its reach; refused", unit.objID, cell.x, cell.y);
            return false;
        }
        // The next cell is measured from this one, not from where the unit stands.
        from = cell;
    }
    // Cannot be null: the loop has already found this same cell in the same list. Cells in the
    // middle of the path may be pass-only, so the mark is tested on the last one alone.
    const MapNode* last = ChessFactory::FindPosNode(reachable, path.back());
    if (last->isPassOnly) {
        Log::Warn("move of unit {0}: it may not stop on ({1}, {2}); refused", unit.objID, path.back().x,
                  path.back().y);
        return false;
    }
    return true;
}

// Measures from the cell the unit stands on now, using the cast range of its attack skill. A unit
// without an attack skill or without action data is refused without a log line; a cell outside the
// range is logged.
bool SceneBattle::IsInAttackRange(CharObject& unit, MapVector cell)
{
    UnitSkills* skills = SkillsOf(unit);
    SkillSlot* slot = skills ? skills->GetAttackSkill() : nullptr;
    if (!slot || !slot->actionData())
        return false;
    if (ContainsCell(slot->actionData()->GetCastRange(unit.chessPosition, false), cell))
        return true;
    Log::Warn("attack of unit {0} on ({1}, {2}) is out of its range; refused", unit.objID, cell.x, cell.y);
    return false;
}

bool SceneBattle::IsInSkillRange(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& posList)
{
    UnitSkills* skills = SkillsOf(unit);
    SkillSlot* slot = skills ? skills->GetOwnSkillState(skillID) : nullptr;
    if (!slot || !slot->actionData()) {
        Log::Warn("unit {0} holds no skill {1}; refused", unit.objID, skillID);
        return false;
    }
    // Without a target cell there is no distance to measure. Whether such a cast goes ahead is
    // left to ApplySkill, which refuses an empty outer list but accepts an empty first list.
    if (posList.empty() || posList.front().empty())
        return true;
    const MapVector cell = posList.front().front();
    if (ContainsCell(slot->actionData()->GetCastRange(unit.chessPosition, false), cell))
        return true;
    Log::Warn("skill {0} of unit {1} on ({2}, {3}) is out of its range; refused", skillID, unit.objID, cell.x, cell.y);
    return false;
}

// ---- passes

void SceneBattle::OnMove(std::uint32_t playerID, const MovePass& pass)
{
    CharObject* unit = CommandedUnit(MovePass::Type, playerID, pass.unitID);
    // Tutorial moves follow the lesson's script, not the unit's reach.
    if (unit && (IsTutorial() || IsPathWalkable(*unit, pass.path)))
        ApplyMove(pass.unitID, pass.path);
}

void SceneBattle::OnAttackNew(std::uint32_t playerID, const AttackNewPass& pass)
{
    // The range is checked here because ApplyAttack does not look at it; ApplyAttack tests whether
    // the slot can be used and pays the cost.
    CharObject* unit = CommandedUnit(AttackNewPass::Type, playerID, pass.unitID);
    if (unit && IsInAttackRange(*unit, pass.target))
        ApplyAttack(pass.unitID, pass.target);
}

void SceneBattle::OnSkill(std::uint32_t playerID, const SkillPass& pass)
{
    CharObject* unit = CommandedUnit(SkillPass::Type, playerID, pass.unitID);
    if (unit && IsInSkillRange(*unit, pass.skillID, pass.targets))
        ApplySkill(pass.unitID, pass.skillID, pass.targets);
}

void SceneBattle::OnBuyWeapon(std::uint32_t playerID, const BuyWeaponPass& pass)
{
    // Only the right to command the unit is checked here. Whether the purchase itself goes through
    // is decided by BuyWeapon on the unit.
    if (CommandedUnit(BuyWeaponPass::Type, playerID, pass.unitID))
        ReceiveBuyWeapon(pass.unitID, pass.weaponID, pass.buyIndex, pass.equipIndex);
}

void SceneBattle::OnThrowWeapon(std::uint32_t playerID, const ThrowWeaponPass& pass)
{
    if (CommandedUnit(ThrowWeaponPass::Type, playerID, pass.unitID))
        ReceiveThrowWeapon(pass.unitID, pass.equipIndex);
    else
        Log::Warn("{0} Throw weapon_{1} Failed", pass.unitID, pass.equipIndex);
}

// ---- sending

void SceneBattle::SendUnitPass(std::shared_ptr<FlashBaseRequest> request) { queue_.AddSendQueue(std::move(request)); }

// Queues the move without touching the unit. True means the pass was handed to the send queue, not
// that the unit has moved. While the queue is still sending, the command is turned down rather
// than stored, so a caller that still wants it has to ask again. The other Post and Send commands
// for units follow the same rule.
bool SceneBattle::PostMove(int senderID, const std::vector<MapVector>& path)
{
    if (queue_.isSending() || isNotMainPlayer())
        return false;
    SendUnitPass(MakeFightPass(MovePass{static_cast<std::uint16_t>(senderID), path}));
    return true;
}

bool SceneBattle::PostAttack(int senderID, MapVector attackPos)
{
    if (queue_.isSending() || isNotMainPlayer())
        return false;
    SendUnitPass(MakeFightPass(AttackNewPass{static_cast<std::uint16_t>(senderID), attackPos}));
    return true;
}

bool SceneBattle::PostSkill(int senderID, int skillID, const std::vector<std::vector<MapVector>>& posList)
{
    if (queue_.isSending() || isNotMainPlayer())
        return false;
    SendUnitPass(MakeFightPass(SkillPass{static_cast<std::uint16_t>(senderID), skillID, posList}));
    return true;
}

bool SceneBattle::SendBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex)
{
    if (queue_.isSending() || isNotMainPlayer())
        return false;
    // The casts are required, as brace initialization does not allow narrowing an int silently.
    // The equip index goes out signed, so a negative value such as -1 keeps its meaning, while the
    // buy index is unsigned.
    SendUnitPass(MakeFightPass(BuyWeaponPass{static_cast<std::uint16_t>(senderID), static_cast<std::uint16_t>(weaponID),
                                             static_cast<std::uint8_t>(buyIndex),
                                             static_cast<std::int8_t>(equipIndex)}));
    return true;
}

bool SceneBattle::SendThrowWeapon(int senderID, int equipIndex)
{
    if (queue_.isSending() || isNotMainPlayer())
        return false;
    SendUnitPass(
        MakeFightPass(ThrowWeaponPass{static_cast<std::uint16_t>(senderID), static_cast<std::uint8_t>(equipIndex)}));
    return true;
}

// ---- applying

bool SceneBattle::ApplyMove(int senderID, const std::vector<MapVector>& path)
{
    CharObject* unit = BattleUnit(senderID);
    if (!unit)
        return false;
    // One step costs one point of speed: with a speed of 3, a path of 3 cells passes and one of 4
    // is refused. Tutorial moves are exempt, as in OnMove. An empty path passes too and still
    // marks the unit as moved below.
    if (!IsTutorial() && unit->moveSpeed() < static_cast<int>(path.size())) {
        Log::Error("移動失敗");
        return false;
    }
    auto move = MoveAction::GetMoveAction(MoveType::Normal, unit);
    move->SetPath(path);
    move->SetAnimType(MoveAction::WalkAnim);
    unit->SetIsActionMoved(true);
    unit->moveRangeDirty = true;
    unit->AddExclusiveAction(move);
    return true;
}

bool SceneBattle::ApplyAttack(int senderID, MapVector attackPos)
{
    CharObject* unit = BattleUnit(senderID);
    if (!unit)
        return false;
    UnitSkills* skills = SkillsOf(*unit);
    SkillSlot* slot = skills ? skills->GetAttackSkill() : nullptr;
    if (!slot || !slot->CanUseSkill())
        return false;
    // The action is fetched before the cost is deducted, so a slot that yields none leaves the
    // unit's resources as they were.
    std::shared_ptr<SkillAction> action = slot->GetAction(AttackType::Attack);
    if (!action)
        return false;
    action->indexInChar = 0;
    action->SetPos(attackPos);
    slot->DeductSkillCost();
    unit->AddExclusiveAction(action);
    return true;
}

// The first list of cells belongs to the skill itself and each further list to one chained skill
// from its ShiftSkill row. The method works in two passes: it collects all slots, then pays once
// and queues the actions. Only the first slot is asked whether it can be used, and only its cost
// is deducted.
bool SceneBattle::ApplySkill(int senderID, int skillID, const std::vector<std::vector<MapVector>>& posList)
{
    CharObject* unit = BattleUnit(senderID);
    if (!unit || posList.empty())
        return false;
    UnitSkills* skills = SkillsOf(*unit);
    SkillSlot* slot = skills ? skills->GetOwnSkillState(skillID) : nullptr;
    if (!slot || !slot->CanUseSkill() || !slot->skillData())
        return false;
    // Every list's slot is found before anything is paid: a chained skill
    // without a row would otherwise leave the cost paid and nothing cast.
    const std::vector<std::int32_t>& shift = slot->skillData()->ShiftSkill;
    std::vector<SkillSlot*> slots{slot};
    for (std::size_t k = 1; k < posList.size(); ++k) {
        // List k takes entry k - 1 of the row, since list 0 is the skill itself. With three lists
        // and a row of two skills, list 1 gets entry 0 and list 2 gets entry 1. A fourth list
        // would find no entry, and the whole cast would be refused.
        SkillSlot* chained = k - 1 < shift.size() ? skills->GetSkillState(shift[k - 1]) : nullptr;
        if (!chained) {
            Log::Warn("skill {0} of unit {1}: chained skill {2} has no slot; nothing cast", skillID, unit->objID, k);
            return false;
        }
        slots.push_back(chained);
    }
    // Chained actions carry the index of the skill that was cast, not the index of their own slot.
    const int index = slot->indexInChar;
    slot->DeductSkillCost();
    unit->onUseSkill.Raise(skillID);
    std::shared_ptr<SkillAction> later;
    // Runs from the last list to the first, so that when an action is made the one that follows it
    // already exists and can be told to wait for it. The test comes before the decrement, so the
    // unsigned counter stops at 0 without wrapping: three lists give 2, 1, 0.
    for (std::size_t k = posList.size(); k-- > 0;) {
        std::shared_ptr<SkillAction> action = slots[k]->GetAction(AttackType::Skill);
        // A slot without an action is left out of the chain. As later is not changed, the
        // following action then waits for the next earlier one that does exist.
        if (!action)
            continue;
        action->indexInChar = index;
        const std::vector<MapVector>& cells = posList[k];
        // A displacing skill needs its whole list of cells; others take the first cell, or
        // MapVector::down when the list is empty.
        if (slots[k]->skillData() && slots[k]->skillData()->IsSkillType(SkillGameData::FLAG_DISPLACE))
            action->SetPosList(cells);
        else
            action->SetPos(cells.empty() ? MapVector::down : cells.front());
        unit->AddExclusiveAction(action);
        // The action of the following list waits until this one is complete, so the skills play in
        // list order although they are added in reverse.
        if (later)
            later->executor.InsertOrderedTask(std::make_shared<QxWaitForComplete>(action->executor));
        later = action;
    }
    return true;
}

bool SceneBattle::ReceiveBuyWeapon(int senderID, int weaponID, int buyIndex, int equipIndex)
{
    CharObject* unit = BattleUnit(senderID);
    if (!unit)
        return false;
    const CharObject::BuyWeaponResult result = unit->BuyWeapon(weaponID, buyIndex, equipIndex);
    // Added whatever the result, so a refused purchase holds the unit for the same 0.3 seconds as
    // a successful one.
    unit->AddExclusiveAction(std::make_shared<WaitAction>(unit, BuyWaitSeconds));
    // The open store follows the local player's purchase into its slot,
    // slot 0 as much as any other.
    if (result.status == CharObject::BuyStatus::Equipped && result.equipIndex >= 0 && unit == CurrentPlayer() &&
        !isNotMainPlayer())
        if (BattleStoreScreen* store = StoreScreen())
            store->SetSelectEquip(result.equipIndex);
    // A purchase counts as done unless it was refused outright, so a status other than Equipped
    // also returns true; only the store's selection above depends on Equipped.
    return result.status != CharObject::BuyStatus::Refused;
}

bool SceneBattle::ReceiveThrowWeapon(int senderID, int equipIndex)
{
    CharObject* unit = BattleUnit(senderID);
    if (!unit) {
        Log::Warn("{0} Throw weapon_{1} Failed", senderID, equipIndex);
        return false;
    }
    return unit->RemoveEquipWeapon(equipIndex);
}

namespace {

// The battle screen, when screens are shown at all (the headless tools
// have none).
BattleMainScreen* MainScreen()
{
    if (!PanelManager::IsTouched())
        return nullptr;
    return dynamic_cast<BattleMainScreen*>(PanelManager::Instance()->GetPanel("Panel_battle_main"));
}

// The store, while it is shown.
BattleStoreScreen* StoreScreen()
{
    if (!PanelManager::IsTouched())
        return nullptr;
    // A store panel that exists but is hidden gives null, so a purchase made while it is closed
    // does not change its selection.
    PanelBase* panel = PanelManager::Instance()->GetPanel(BattleStoreScreen::PanelName);
    return panel && panel->IsActive() ? dynamic_cast<BattleStoreScreen*>(panel) : nullptr;
}

} // namespace

// Returns true once the line has passed the checks, even when there is no battle screen to show it
// on.
bool SceneBattle::ReceiveChat(std::uint32_t send, int stringId, int objID)
{
    CharObject* unit = BattleUnit(objID);
    if (!unit || unit->isDead())
        return false;
    // A player speaks through its own units only; computer lines come
    // from the unit's own thinking (sender 0).
    if (send != 0 && unit->ownPlayerID() != send) {
        Log::Warn("SceneBattle: chat line {0} of player {1} names unit {2}, which is not theirs; dropped", stringId,
                  send, objID);
        return false;
    }
    if (BattleMainScreen* screen = MainScreen())
        screen->AddChat(*unit, stringId);
    return true;
}

// Unlike a chat line, a ping has no exception for sender 0: the sender must match the unit's
// owner.
bool SceneBattle::ReceivePingSpot(std::uint32_t send, int stringId, int objID, MapVector pos)
{
    CharObject* unit = BattleUnit(objID);
    if (!unit || unit->isDead())
        return false;
    if (unit->ownPlayerID() != send) {
        Log::Warn("SceneBattle: ping {0} of player {1} names unit {2}, which is not theirs; dropped", stringId, send,
                  objID);
        return false;
    }
    // Pings are shown to the unit's own team only. One from the other team is ordinary traffic, so
    // it is dropped without a warning.
    if (unit->ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID())
        return false;
    if (BattleMainScreen* screen = MainScreen())
        screen->AddPingSpot(*unit, stringId, pos);
    return true;
}

void SceneBattle::SendChat(int stringId, int objID)
{
    // With a single player the line goes straight to the receiving side and passes the same checks
    // as one from a peer. Otherwise it is only sent, with nothing shown here, and without a
    // connected sender it is dropped silently.
    if (IsSinglePlayer()) {
        ReceiveChat(BattleGlobal::Instance().MyPlayerID(), stringId, objID);
        return;
    }
    if (FightPassSender* sender = uploadSender_; sender && sender->IsConnected())
        sender->Send(BattleChatRelay{stringId, objID}.MakeRequest(NetSenderGlobal::Instance()));
}

void SceneBattle::SendPingSpot(int stringId, int objID, int x, int y)
{
    if (IsSinglePlayer()) {
        ReceivePingSpot(BattleGlobal::Instance().MyPlayerID(), stringId, objID, {x, y});
        return;
    }
    if (FightPassSender* sender = uploadSender_; sender && sender->IsConnected())
        sender->Send(BattlePingRelay{stringId, objID, {x, y}}.MakeRequest(NetSenderGlobal::Instance()));
}

void SceneBattle::OnBattleChat(std::uint32_t playerID, const BattleChatRelay& chat)
{
    ReceiveChat(playerID, chat.lineNumber, chat.unitID);
}

void SceneBattle::OnBattlePingSpot(std::uint32_t playerID, const BattlePingRelay& ping)
{
    ReceivePingSpot(playerID, ping.textNumber, ping.unitID, ping.cell);
}

void SceneBattle::WaitPlayerSync(bool val)
{
    if (BattleMainScreen* screen = MainScreen())
        screen->WaitPlayerSync(val);
}

// Converts a point of the battle world to the matching point in the UI's world by way of screen
// pixels. Without a camera or a UI root there is nothing to convert with, and the point comes back
// unchanged.
glm::vec3 SceneBattle::WorldToGridPoint(glm::vec3 world) const
{
    const engine::Camera* camera = FrontCamera();
    const std::vector<engine::UIRoot*>& roots = engine::UIRoot::All();
    if (!camera || roots.empty())
        return world;
    // The camera counts screen pixels from the bottom-left, the UI root from
    // the top-left.
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec2 size = roots.front()->ScreenSize();
    // On a screen 720 pixels high, a point 100 pixels above the bottom edge becomes 620 pixels
    // below the top edge.
    return engine::UIRoot::ScreenToWorld({screen.x, size.y - screen.y}, size);
}

glm::vec3 SceneBattle::WorldMousePosition() const
{
    // Without the map's camera (a battle without a scene) there is no view
    // to unproject through.
    const engine::Camera* camera = FrontCamera();
    if (!camera)
        return {0.0f, BoardHeight, 0.0f};
    const engine::UICamera::TouchState* touch = engine::UICamera::CurrentTouch();
    // A current touch takes precedence; the mouse position is used only when there is none.
    const glm::vec2 screen = touch ? touch->position : engine::Input::Current().MousePosition();
    const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    glm::vec3 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Down the touch's ray to the board plane; a ray along the plane keeps
    // the unprojected point.
    if (std::abs(ray.direction.y) > 1e-6f) {
        // Solves origin.y + distance * direction.y = BoardHeight. For a plane at height 0, an
        // origin at height 10 and a direction of -0.5, this gives -10 / -0.5 = 20. The test above
        // keeps the divisor away from zero.
        const float distance = (BoardHeight - ray.origin.y) / ray.direction.y;
        // A negative distance means the plane lies behind the ray's origin; the unprojected point
        // is kept then.
        if (distance >= 0.0f)
            point = ray.GetPoint(distance);
    }
    // The height is set in every case, so the result lies on the board plane even when the ray did
    // not meet it.
    return {point.x, BoardHeight, point.z};
}

void SceneBattle::PlayTapEffect()
{
    EffectObject::PlayEffect(TapEffectID, WorldMousePosition());
}

// ---- decisions of computer players and of the local player's stand-in

bool SceneBattle::RequestMove(CharObject& unit, const std::vector<MapVector>& path)
{
    // Here the path begins with the cell the unit stands on, while passes and ApplyMove expect the
    // steps alone. From (2, 3), the path (2, 3), (2, 4), (3, 4) becomes (2, 4), (3, 4); left in,
    // the first cell would fail the neighbour check with a distance of 0. The empty case is
    // handled apart because begin() + 1 is not valid on an empty vector.
    const std::vector<MapVector> steps(path.empty() ? path.begin() : path.begin() + 1, path.end());
    if (!unit.isAIControl && unit.isMyPlayerControl())
        return PostMove(unit.objID, steps);
    // A computer unit acts at once and sends no pass, since every client makes the same decision
    // for itself. A unit that is neither computer controlled nor the local player's gets false,
    // and nothing happens.
    return unit.isAIControl && ApplyMove(unit.objID, steps);
}

bool SceneBattle::RequestAttack(CharObject& unit, MapVector cell)
{
    // The range is checked before posting, so a target out of reach does not take up the send
    // queue with a pass that OnAttackNew would refuse.
    if (!unit.isAIControl && unit.isMyPlayerControl())
        return IsInAttackRange(unit, cell) && PostAttack(unit.objID, cell);
    return unit.isAIControl && ApplyAttack(unit.objID, cell);
}

bool SceneBattle::RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells)
{
    if (!unit.isAIControl && unit.isMyPlayerControl())
        return IsInSkillRange(unit, skillID, cells) && PostSkill(unit.objID, skillID, cells);
    return unit.isAIControl && ApplySkill(unit.objID, skillID, cells);
}

} // namespace game
