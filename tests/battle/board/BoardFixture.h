#pragma once

#include <memory>

#include "FakeBattleScene.h"
#include "battle/board/BattleGlobal.h"
#include "battle/board/CharObject.h"
#include "battle/board/ChessFactory.h"

namespace game::testing {

// A battle of two teams with one player each (the local player on team 1),
// a seeded scene and an empty board.
class BoardFixture {
public:
    explicit BoardFixture(int seed = 1234) : scene(seed)
    {
        match.AddPlayer(101, 1);
        match.AddPlayer(202, 2);
        BattleGlobal::Instance().EnterBattle(match.players, 0, std::make_unique<BattleEventManager>(20, 0));
    }
    ~BoardFixture() { BattleGlobal::Instance().ClearBattle(); }

    // A unit of the team's computer player (99: without owner).
    CharObject& Unit(MapVector pos, int team = 1, int volume = 1)
    {
        auto unit = std::make_unique<CharObject>(&factory, factory.NextObjectID(), 0, pos);
        unit->volume = volume;
        unit->SetCharType(CharObject::TYPE_MINION);
        unit->SetOwnTeamID(team);
        return *factory.AddCharObject(std::move(unit));
    }

    FakeBattleScene scene;
    FakeMatch match;
    ChessFactory factory;
};

} // namespace game::testing
