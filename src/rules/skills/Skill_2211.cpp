/*
 * Lays a trap unit, after which the action object lives on as the handler of its events. Action
 * stores the trap's settings, lists it in magicBox_ and subscribes three handlers. Moves then go
 * through CharPass and UnitsAround to ActiveTrap, while OnTurnEnd counts the trap's life and
 * ObjDestory clears up after its death. Copying the action copies the pointer to the list, so
 * clones of one prototype share their traps.
 */
#include "rules/skills/Skill_2211.h"

#include <algorithm>

#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/WaitForBattleTime.h"
#include "rules/skills/PatternSkillSupport.h"
#include "core/Random.h"
#include "design/SkillDataPacket.h"

namespace game {

Task Skill_2211::Action()
{
    CharObject& caster = *actor();
    monsterID_ = skillData_->SkillParam1;
    maxlife_ = skillData_->SkillParam2;
    trapDamage_ = hurtDmg_;
    tempObj_ = caster.chessFactory()->CreateComObject(monsterID_, targetPos_, caster.ownTeamID(), &caster);
    // Without a trap unit the use ends here, with nothing listed and no handler subscribed.
    if (!tempObj_) {
        co_return;
    }
    magicBox_->push_back(tempObj_);
    auto self = std::static_pointer_cast<Skill_2211>(shared_from_this());
    auto pass = [self](CharObject* mover, MapVector from) { self->CharPass(mover, from); };
    auto destroyed = [self](CharObject* killer) { self->ObjDestory(killer); };
    auto turnEnd = [self] { self->OnTurnEnd(); };
    PatternSkillSupport::SubscribeKept(caster.onOtherMove, self, CharPassHandler, pass);
    PatternSkillSupport::SubscribeKept(tempObj_->onDieAfter, self, DestroyHandler, destroyed);
    PatternSkillSupport::SubscribeKept(tempObj_->onTurnEnd, self, TurnEndHandler, turnEnd);

    WaitForBattleTime arming(1.0f);
    co_yield std::move(arming);
    // The handlers are subscribed before the wait, so a move during that second may already have
    // fired the trap.
    if (!tempObj_->isDead()) {
        const std::vector<CharObject*> units = UnitsAround(*tempObj_);
        if (!units.empty()) {
            ActiveTrap(tempObj_, units);
        }
    }
    WaitForBattleTime settle(0.01f);
    co_yield std::move(settle);
}

std::vector<CharObject*> Skill_2211::UnitsAround(const CharObject& trap) const
{
    // The area is laid around the trap's present cell, not around the cell the use was aimed at.
    std::vector<MapNode> cells = FindAffectPos(trap.chessPosition);
    return FindAffectTarget(cells);
}

void Skill_2211::CharPass(CharObject* /*mover*/, MapVector /*from*/)
{
    // A trap that fires leaves the list; the copy keeps every other trap
    // looked at exactly once.
    const TrapList traps = *magicBox_;
    for (CharObject* trap : traps) {
        if (std::find(magicBox_->begin(), magicBox_->end(), trap) == magicBox_->end() || trap->isDead()) {
            continue;
        }
        const std::vector<CharObject*> units = UnitsAround(*trap);
        if (!units.empty()) {
            ActiveTrap(trap, units);
        }
    }
}

void Skill_2211::ActiveTrap(CharObject* trap, const std::vector<CharObject*>& units)
{
    CharObject& caster = *actor();
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        PatternSkillSupport::HitAndRecord(caster, **it, trapDamage_, recordID);
    }
    std::vector<CharObject*> heroes;
    std::copy_if(units.begin(), units.end(), std::back_inserter(heroes), [](CharObject* u) { return u->isHero(); });
    // Taken off the list before Dead, so handlers run by the death no longer find this trap there.
    magicBox_->erase(std::remove(magicBox_->begin(), magicBox_->end(), trap), magicBox_->end());
    // Kept before the trap dies, as the pull below still needs the cell.
    const MapVector trapCell = trap->chessPosition;
    trap->Dead(nullptr, 0);
    // With two plain units and one hero struck, the pool is the hero alone; with no hero it is all
    // the struck units. Both callers pass a non-empty list, so the pool is never empty.
    const std::vector<CharObject*>& pool = heroes.empty() ? units : heroes;
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    // Without a random source nobody is pulled, but the hits and the trap's death stand.
    if (!random) {
        return;
    }
    CharObject* pulled = pool[static_cast<std::size_t>(random->Next(0, static_cast<int>(pool.size())))];
    PatternSkillSupport::TweenModelTo(*pulled, trapCell, 0.5f);
    pulled->SetPos(trapCell);
}

void Skill_2211::ObjDestory(CharObject* /*killer*/)
{
    // Covers a trap that ended without firing; for one that ActiveTrap already took off the list
    // this does nothing.
    magicBox_->erase(std::remove(magicBox_->begin(), magicBox_->end(), tempObj_), magicBox_->end());
    if (CharObject* caster = actor()) {
        PatternSkillSupport::Unsubscribe(caster->onOtherMove, this, CharPassHandler);
    }
    PatternSkillSupport::Unsubscribe(tempObj_->onDieAfter, this, DestroyHandler);
    PatternSkillSupport::Unsubscribe(tempObj_->onTurnEnd, this, TurnEndHandler);
}

void Skill_2211::OnTurnEnd()
{
    if (!tempObj_) {
        return;
    }
    // Counts turn ends since the trap was laid. With SkillParam2 at 3 the trap dies at the third;
    // 0 or less sets no limit.
    life_ += 1;
    if (maxlife_ > 0 && life_ >= maxlife_) {
        tempObj_->Dead(nullptr, 0);
    }
}

} // namespace game
