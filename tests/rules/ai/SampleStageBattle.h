#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/ai/AIRequestServices.h"
#include "rules/board/BoardFixture.h"
#include "rules/skills/UnitSkills.h"

namespace game::testing {

// A sample stage fought by the computer players on both sides, headless:
// the stage script places the units, every unit gets the slots of its row,
// and each team turn asks the computer players in the battle's order
// (normal units and towers of the team one after another, each until it
// answers false; then every computer hero on the board, shuffled with the
// battle's generator, until none acts). Decisions are carried out by real
// battle actions on the board's processor, stepped frame by frame.
class SampleStageBattle : public BoardFixture, private AIRequestServices {
public:
    SampleStageBattle(int seed, int stageID, int subTurnLimit);
    ~SampleStageBattle();

    static void LoadSampleData();

    // Plays team turns until the stage decides or `subTurns` have passed.
    void Play(int subTurns);
    // One line per question asked and per request carried out, in order.
    const std::vector<std::string>& Decisions() const { return decisions_; }
    // Every unit's id, cell and hit points, and the generator's state.
    std::uint32_t CheckValue() const;
    int Attacks() const { return attacks_; }

    // The battle's receive handlers as the computer players see them.
    bool RequestMove(CharObject& unit, const std::vector<MapVector>& path) override;
    bool RequestAttack(CharObject& unit, MapVector cell) override;
    bool RequestSkill(CharObject& unit, int skillID, const std::vector<std::vector<MapVector>>& cells) override;
    bool ReceiveChat(std::uint32_t send, int stringId, int objID) override;

    // Asks one unit until it answers false (at most `limit` times).
    void AskUntilDone(CharObject& unit, int limit);
    // One hero phase: the computer heroes asked in a drawn order.
    void HeroPhase();
    void GiveSlots();
    void PlaceLocalHero();

    static constexpr int LocalHero = 602;
    void RunFrames(int limit);

private:
    void TeamTurn();

    std::vector<std::string> decisions_;
    int attacks_ = 0;
};

} // namespace game::testing
