#pragma once

#include "rules/board/MapVector.h"
#include "battle/DecodedPass.h"
#include "battle/FightPassType.h"

#include <cstdint>
#include <vector>

namespace game {

class FlashBaseRequest;
class FlashResponseBase;

// Passes 8 (SkillPos) and 16 (SkillNew): a unit uses a skill.
//
//   u16 unit id; skill id (i32 in pass 8, u16 in pass 16); u8 list count;
//   per list u8 cell count, then per cell u8 x, u8 y.
//
// List 0 holds the skill's own targets, list k the targets of the skill's
// k-th chained skill, so at least one list is needed. Every cell must lie on
// the board. This client sends pass 8 only; pass 16 is read as pass 8 with a
// narrower skill id.
struct SkillPass {
    static constexpr FightPassType Type = FightPassType::SkillPos;

    std::uint16_t unitID = 0;
    std::int32_t skillID = 0;
    std::vector<std::vector<MapVector>> targets;

    void WritePayload(FlashBaseRequest& request) const;
    static DecodedPass<SkillPass> Read(FlashResponseBase& frame);
    static DecodedPass<SkillPass> ReadSkillNew(FlashResponseBase& frame);

    friend bool operator==(const SkillPass&, const SkillPass&) = default;
};

} // namespace game
