#pragma once

#include "QueueFixture.h"
#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/DesignRows.h"
#include "rules/board/FakeBattleScene.h"
#include "battle/BattleExitServices.h"
#include "battle/FightPassType.h"
#include "battle/SceneBattle.h"
#include "rules/skills/SkillFixture.h"
#include "rules/skills/UnitSkills.h"
#include "design/SkillDataPacket.h"
#include "design/StageDataPacket.h"

#include <memory>

namespace game::testing {

// The failed-battle report waits until the test answers it; a refused
// report (another request pending) gives nothing to wait for.
class TestExits : public BattleExitServices {
public:
    class Answer final : public Routine {
    public:
        explicit Answer(const bool& answered) : answered_(answered) {}
        bool Step() override { return !answered_; }

    private:
        const bool& answered_;
    };

    RoutinePtr ReportBattleNG() override
    {
        ++reports;
        if (refuseReport)
            return nullptr;
        return std::make_shared<Answer>(answered);
    }
    void SwitchLobby() override { ++lobbySwitches; }
    int reports = 0;
    int lobbySwitches = 0;
    bool answered = false;
    bool refuseReport = false;
};

// A battle scene of two players (the local player 1 on team 1, player 2 on
// team 2) over an empty board, with one melee skill row to attack with.
class SceneTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t Me = 1;
    static constexpr std::uint32_t Other = 2;
    static constexpr int MeleeAttack = 900;

    explicit SceneTest(bool multiPlayer = true, bool viewMode = false)
    {
        engine::Time::Reset();
        ManagerReplay::Instance().ClearReplayData();
        match.AddPlayer(Me, 1);
        match.AddPlayer(Other, 2);
        match.multiPlayer = multiPlayer;
        stage.turn = 20;
        stage.time = 60;
        BattleGlobal::Instance().EnterBattle(match.players, 0, &stage);
        SceneBattle::Options options;
        options.randSeed = 4321;
        options.viewMode = viewMode;
        scene = std::make_unique<SceneBattle>(sender, &exits, options);
    }
    ~SceneTest() override
    {
        scene.reset();
        BattleGlobal::Instance().ClearBattle();
        ManagerReplay::Instance().ClearReplayData();
    }

    static SkillGameData MeleeRow()
    {
        SkillGameData row = SkillFixture::Row(MeleeAttack);
        row.Type = SkillGameData::FLAG_NORMALATTACK;
        return row;
    }

    // A hero of a player (0: a computer unit of the team), with three move
    // steps and the melee attack.
    CharObject& Hero(MapVector pos, std::uint32_t owner, int team)
    {
        ChessFactory& board = scene->chessFactory();
        auto unit = std::make_unique<CharObject>(&board, board.NextObjectID(), 0, pos);
        unit->SetCharType(TARGET_TYPE::HERO);
        unit->SetOwnTeamID(team);
        if (owner != 0)
            unit->SetBattlePlayer(BattleGlobal::Instance().GetBattlePlayer(owner, 0));
        else
            unit->isAIControl = true;
        unit->Stats().hp = 100;
        unit->Stats().maxHp = 100;
        unit->Stats().moveSpeed = 3;
        unit->Stats().remainMoveSpeed = 3;
        unit->Stats().attackTime = 1;
        unit->Stats().remainAttackTime = 1;
        CharObject& placed = *board.AddCharObject(std::move(unit));
        scene->SkillsOf(placed)->SetOwnSkill(0, MeleeAttack);
        return placed;
    }

    // Steps the board's processor until it is idle.
    void RunActions()
    {
        for (int step = 0; step < 500 && !scene->chessFactory().processor().isIdle(); ++step)
            scene->chessFactory().processor().Update();
    }

    std::vector<std::string> Warnings() const { return log.Lines(engine::LogType::Warning); }

    // The relay echoes every own fight pass sent since the last call at
    // once; with `otherKeepsStep` the other player's sync passes follow each
    // of ours, with their own serials.
    void RelaySentPasses(bool otherKeepsStep)
    {
        constexpr std::uint8_t FightPassCommand = 13;
        for (; relayed_ < sender.sent.size(); ++relayed_) {
            const std::vector<std::uint8_t>& request = sender.sent[relayed_];
            if (request.size() <= 1 || request[0] != FightPassCommand || request[1] != 0)
                continue;
            scene->Queue().AddRecvQueue(TestSender::Relayed(request, Me));
            if (otherKeepsStep && request.size() > FightPassLayout::SentTypeOffset &&
                request[FightPassLayout::SentTypeOffset] == static_cast<std::uint8_t>(FightPassType::Switch)) {
                std::vector<std::uint8_t> theirs = request;
                ++otherSerial_;
                theirs[2] = static_cast<std::uint8_t>(otherSerial_);
                theirs[3] = static_cast<std::uint8_t>(otherSerial_ >> 8);
                scene->Queue().AddRecvQueue(TestSender::Relayed(theirs, Other));
            }
        }
    }

    FakeMatch match;
    StageGameData stage;
    TestSender sender;
    TestExits exits;
    testing_support::LogCapture log;
    DesignRows<SkillDataPacket> skills{{MeleeRow()}};
    std::unique_ptr<SceneBattle> scene;

private:
    std::size_t relayed_ = 0;
    int otherSerial_ = 0;
};

} // namespace game::testing
