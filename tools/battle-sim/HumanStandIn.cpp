#include "battle-sim/HumanStandIn.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/WeaponCatalog.h"
#include "battle/SceneBattle.h"
#include "rules/skills/SkillAction.h"
#include "rules/skills/SkillSlot.h"
#include "rules/skills/UnitSkills.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/SkillDataPacket.h"

namespace game::sim {

namespace {

// The second half of the keys in `tried_`. AttackAfterMove and Throw are no steps of their own:
// the one allows attacking again after the first try, the other limits the decision to throw to
// one per hero and turn.
enum Kind { Shop, Skill, Attack, Move, AttackAfterMove, Throw };

// One hero phase in this many lets a weapon go while there is still room.
constexpr int ThrowOdds = 6;

// Steps on a grid without diagonals: from (1, 2) to (4, 0) it is 3 + 2 = 5.
int Distance(MapVector a, MapVector b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// A weapon the catalogue does not know costs 0 and is thus the first to be thrown away.
int PriceOf(int weaponID)
{
    const WeaponRecord* weapon = WeaponCatalog::Find(weaponID);
    return weapon ? weapon->Price : 0;
}

} // namespace

void HumanStandIn::Step()
{
    BattleGlobal& global = BattleGlobal::Instance();
    if (scene_.CurState() == PhaseState::SetHero) {
        // The phase can last many frames, so the flag keeps the set-up from being sent again.
        if (!heroesSent_)
            heroesSent_ = SetUpHeroes();
        return;
    }
    // With input closed, on another's turn or with the player's sync under way, nothing is
    // requested and the memory of tries stays as it is.
    if (!scene_.IsInputOpen() || !global.IsMyTurn() || global.IsMyPlayerSync())
        return;
    const int turn = global.CurSyncTurnNumber();
    if (turn != tryTurn_) {
        tryTurn_ = turn;
        tried_.clear();
    }
    // Loops over a copy, so that a request which changes the unit list cannot upset the loop.
    // After one accepted action the frame is done, and the next frame starts again from the first
    // hero.
    for (CharObject* unit : std::vector<CharObject*>(scene_.chessFactory().CharList())) {
        if (unit->isHero() && unit->isMyPlayerControl() && !unit->isDead() && Act(*unit))
            return;
    }
    // Nothing left to do: the end-turn button.
    scene_.SendPlayerSyncTurn(false);
}

bool HumanStandIn::SetUpHeroes()
{
    for (int id : std::vector<int>(scene_.HeroesToSet())) {
        auto* hero = dynamic_cast<CharObject*>(scene_.chessFactory().GetObjectByID(id));
        if (!hero || !hero->isMyPlayerControl())
            continue;
        std::vector<int> skills;
        std::vector<int> weapons;
        // Skills and weapons come from the given pages if there are any, else from the hero's
        // design row. With neither, the hero is still sent, with empty lists.
        if (pages_) {
            skills = pages_->skills;
            weapons = pages_->weapons;
        } else if (const MonsterGameData* row = GameData::Instance().GetMonsterData(hero->dataID())) {
            skills.assign(row->SSkill.begin(), row->SSkill.end());
            weapons.assign(row->default_equip.begin(), row->default_equip.end());
        }
        scene_.SendHeroInfo(id, skills, weapons, {});
    }
    return true;
}

bool HumanStandIn::Act(CharObject& hero)
{
    // The order of a turn varies from hero phase to hero phase, as a
    // player's would.
    if (random_.Next(2) == 0 && TryShop(hero))
        return true;
    // Losing the draw does not mark the kind as tried, so a later frame of the same turn may still
    // take it up. If the draw is lost each time, the turn ends without it.
    if (random_.Next(2) == 0 && TrySkill(hero))
        return true;
    if (TryAttack(hero) || TryMove(hero))
        return true;
    // Example: in the first frame no enemy is in reach, which uses up Attack, and the hero moves.
    // In the next frame both Attack and Move are refused, so this mark is set and TryAttack looks
    // again from the new cell.
    return FirstTry(hero, AttackAfterMove) && TryAttack(hero);
}

// Asking already marks the kind as tried, even if the attempt then comes to nothing.
bool HumanStandIn::FirstTry(const CharObject& hero, int kind) { return tried_.insert({hero.objID, kind}).second; }

bool HumanStandIn::TryAttack(CharObject& hero)
{
    if (!FirstTry(hero, Attack) && !tried_.contains({hero.objID, AttackAfterMove}))
        return false;
    UnitSkills* skills = scene_.SkillsOf(hero);
    SkillSlot* slot = skills ? skills->GetAttackSkill() : nullptr;
    if (!slot || !slot->CanUseSkill() || !slot->actionData())
        return false;
    // The weakest enemy in reach, as a player finishing units off would;
    // among equals the stand-in draws.
    std::vector<MapVector> targets;
    int weakest = INT_MAX;
    for (const MapNode& node : slot->actionData()->GetCastRange(hero.chessPosition, false)) {
        for (const CharObject* other : scene_.chessFactory().GetCharObjsByPos(node.position)) {
            if (other->isDead() || other->IsInTeam(hero) || !slot->actionData()->IsCastTarget(*other, false))
                continue;
            // With enemies of 30, 20 and 20 hpBase the list starts with the first, is cleared for
            // the second and gains the third, so the draw is between the two with 20.
            if (other->hpBase() < weakest) {
                weakest = other->hpBase();
                targets.clear();
            }
            if (other->hpBase() == weakest)
                targets.push_back(node.position);
            // Only the first fitting unit of a cell is weighed, so no unit further down adds the
            // same cell again.
            break;
        }
    }
    if (targets.empty())
        return false;
    return scene_.RequestAttack(hero, targets[static_cast<std::size_t>(random_.Next(static_cast<int>(targets.size())))]);
}

bool HumanStandIn::TrySkill(CharObject& hero)
{
    if (!FirstTry(hero, Skill))
        return false;
    UnitSkills* skills = scene_.SkillsOf(hero);
    if (!skills)
        return false;
    for (int index = 1; index < UnitSkills::SlotCount; ++index) {
        SkillSlot* slot = skills->GetOwnSkill(index);
        if (!slot || !slot->CanUseSkill() || !slot->actionData() || !slot->skillData() ||
            !slot->skillData()->ShiftSkill.empty())
            continue;
        std::vector<MapVector> targets;
        // There is no team test here as there is for attacks: IsCastTarget alone decides, so a
        // skill meant for allies finds them.
        for (const MapNode& node : slot->actionData()->GetCastRange(hero.chessPosition, false)) {
            for (const CharObject* other : scene_.chessFactory().GetCharObjsByPos(node.position)) {
                if (!other->isDead() && slot->actionData()->IsCastTarget(*other, false)) {
                    targets.push_back(node.position);
                    break;
                }
            }
        }
        if (targets.empty())
            continue;
        const MapVector cell = targets[static_cast<std::size_t>(random_.Next(static_cast<int>(targets.size())))];
        // The first slot with a target settles it. If the scene refuses the request, later slots
        // are not tried until the next turn.
        return scene_.RequestSkill(hero, slot->skillID(), {{cell}});
    }
    return false;
}

bool HumanStandIn::TryMove(CharObject& hero)
{
    if (!FirstTry(hero, Move) || hero.moveSpeed() < 1 || hero.IsMagicNoMove())
        return false;
    std::vector<MapVector> enemies;
    for (const CharObject* other : scene_.chessFactory().CharList()) {
        if (!other->isDead() && !other->IsInTeam(hero) && !other->isTrap())
            enemies.push_back(other->chessPosition);
    }
    if (enemies.empty())
        return false;
    const std::vector<MapNode> reachable = scene_.chessFactory().FindMovePosition(hero, hero.moveSpeed());
    auto nearest = [&enemies](MapVector cell) {
        int best = INT_MAX;
        for (MapVector enemy : enemies)
            best = std::min(best, Distance(cell, enemy));
        return best;
    };
    // Starting from the hero's own cell means it never moves farther from the nearest enemy,
    // though it may step sideways. Standing at 4 with cells at 5, 4, 3 and 3, it draws between the
    // two at 3.
    int bestScore = nearest(hero.chessPosition);
    std::vector<const MapNode*> best;
    for (const MapNode& node : reachable) {
        // Leaves out the start cell and cells that can be crossed but not stopped on. The path
        // below may still lead through the latter.
        if (node.distance < 1 || node.isPassOnly)
            continue;
        const int score = nearest(node.position);
        if (score < bestScore) {
            bestScore = score;
            best.clear();
        }
        if (score == bestScore)
            best.push_back(&node);
    }
    if (best.empty())
        return false;
    const MapNode* target = best[static_cast<std::size_t>(random_.Next(static_cast<int>(best.size())))];
    // Back from the target along cells one step nearer the start each.
    std::vector<MapVector> path{target->position};
    // For a target at distance 3 this adds a cell at 2 and one at 1; with the hero's own cell and
    // the reversal, the path has four cells from start to target.
    for (int distance = target->distance; distance > 1; --distance) {
        const MapVector from = path.back();
        const auto previous = std::find_if(reachable.begin(), reachable.end(), [&](const MapNode& node) {
            return node.distance == distance - 1 && Distance(node.position, from) == 1;
        });
        // Without an unbroken chain of neighbouring cells there is no path to request, and the
        // move is given up for this turn.
        if (previous == reachable.end())
            return false;
        path.push_back(previous->position);
    }
    path.push_back(hero.chessPosition);
    std::reverse(path.begin(), path.end());
    return scene_.RequestMove(hero, path);
}

bool HumanStandIn::TryShop(CharObject& hero)
{
    if (!FirstTry(hero, Shop))
        return false;
    // Now and then a hero with a few weapons lets the cheapest one go, as a
    // player making room for a better one would.
    std::vector<int> held;
    for (int i = 0; i < static_cast<int>(hero.equipWeapon.size()); ++i) {
        if (hero.equipWeapon[static_cast<std::size_t>(i)] != 0)
            held.push_back(i);
    }
    const bool full = hero.CanBuyEquipWeapon() < 0;
    // Throw is marked only for a hero holding at least two weapons. A full hero always throws and
    // uses no draw. Shop is already marked by then, so the room made can be filled in a later turn
    // at the earliest.
    if (held.size() >= 2 && FirstTry(hero, Throw) && (full || random_.Next(ThrowOdds) == 0)) {
        // `held` contains slot positions, not weapon ids, hence the lookup through equipWeapon.
        // Among equal prices the lowest slot goes.
        const auto cheapest = std::min_element(held.begin(), held.end(), [&hero](int a, int b) {
            return PriceOf(hero.equipWeapon[static_cast<std::size_t>(a)]) <
                   PriceOf(hero.equipWeapon[static_cast<std::size_t>(b)]);
        });
        return scene_.SendThrowWeapon(hero.objID, *cheapest);
    }
    // What the hero's store offers and the hero can pay for; a consumable
    // needs no free slot.
    std::vector<int> slots;
    for (int i = 0; i < CharObject::StoreSlots; ++i) {
        const CharObject::BattleStoreItem& item = hero.storeWeapon[static_cast<std::size_t>(i)];
        const WeaponRecord* weapon = WeaponCatalog::Find(item.weaponID);
        // Passes over unknown weapons, offers already bought and those CheckBuyWeapon turns down;
        // a full hero is left with consumables only.
        if (!weapon || item.isBuy || (full && !weapon->IsConsumable) || !hero.CheckBuyWeapon(item.weaponID, -1))
            continue;
        slots.push_back(i);
    }
    if (slots.empty())
        return false;
    const int slot = slots[static_cast<std::size_t>(random_.Next(static_cast<int>(slots.size())))];
    return scene_.SendBuyWeapon(hero.objID, hero.storeWeapon[static_cast<std::size_t>(slot)].weaponID, slot, -1);
}

} // namespace game::sim
