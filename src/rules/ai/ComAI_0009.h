#pragma once

#include <cstdint>

#include "rules/ai/BaseAI.h"

namespace game {

// The full scoring player: in every decision it weighs moving to each
// reachable cell (with what it could do from there), attacking or using a
// skill from where it stands, buying a weapon and showing an emote, and
// carries out the best.
class ComAI_0009 : public BaseAI {
public:
    ComAI_0009(CharObject* obj, int aiIndex);

    bool Think() override;
    // Each emote can be shown once per team turn.
    void Reset() override { emoteUse_ = 0; }

    // Takes the last positive AI group among the first index + 1 entries
    // (at most five) and builds its tree; the title stays.
    void ResetAIIndex(int index);
    std::uint32_t EmoteUse() const { return emoteUse_; }

protected:
    // A player without a tree of its own, for players that choose trees
    // by other rules.
    explicit ComAI_0009(CharObject* obj);
    // One decision scored with `tree`.
    bool ThinkWith(AINode& tree);

private:
    bool CarryOut(const AINode& attack, const AINode* relay, int turn);
    bool MoveTo(const AINode& root, const AINode& choice, int turn);

    std::uint32_t emoteUse_ = 0;
};

} // namespace game
