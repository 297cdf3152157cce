#pragma once

#include <memory>

#include "FakeBattleScene.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/StageDataPacket.h"

namespace game::testing {

// A battle of two teams with one player each (the local player on team 1),
// a seeded scene and an empty board.
class BoardFixture {
public:
    explicit BoardFixture(int seed = 1234) : scene(seed)
    {
        match.AddPlayer(101, 1);
        match.AddPlayer(202, 2);
        stage.turn = 20;
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
    }
    ~BoardFixture() { BattleGlobal::Instance().ClearBattle(); }

    // A unit of the team's computer player (99: without owner).
    CharObject& Unit(MapVector pos, int team = 1, int volume = 1, int dataID = 0)
    {
        auto unit = std::make_unique<CharObject>(&factory, factory.NextObjectID(), dataID, pos);
        unit->volume = volume;
        unit->SetCharType(TARGET_TYPE::MINION);
        unit->SetOwnTeamID(team);
        return *factory.AddCharObject(std::move(unit));
    }

    // A unit with full hit points.
    CharObject& Fighter(MapVector pos, int team, int hp, int dataID = 0)
    {
        CharObject& unit = Unit(pos, team, 1, dataID);
        unit.Stats().maxHp = hp;
        unit.Stats().hp = hp;
        return unit;
    }

    // A hit of true damage.
    static DamageGroup Hit(int value, AttackType type)
    {
        DamageGroup g;
        g.AddInfo(value, DamageType::Real);
        g.attackType = type;
        return g;
    }

    FakeBattleScene scene;
    FakeMatch match;
    StageGameData stage;
    ChessFactory& factory{scene.board};
};

} // namespace game::testing
