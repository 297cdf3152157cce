#pragma once

#include <memory>
#include <vector>

#include "rules/ai/ComAI_0009.h"

namespace game {

class AIStateGameData;

// The scoring player whose tree is chosen by triggers: AI-state rows decide,
// by chance and by the battle situation, which tree comes into force; the
// tree stays until the first decision that does nothing.
class ComAI_0011 : public ComAI_0009 {
public:
    struct TempAIData {
        std::unique_ptr<AINode> node;
        const AIStateGameData* data = nullptr;
    };

    ComAI_0011(CharObject* obj, int aiIndex);

    bool Think() override;
    // Its emote mask is never cleared: each emote is shown once per battle.
    void Reset() override {}

    const std::vector<TempAIData>& SimAIs() const { return simAIs_; }
    // The trigger whose tree is in force, or null.
    const TempAIData* InForce() const { return inForce_; }

private:
    bool Triggered(const AIStateGameData& data) const;

    std::vector<TempAIData> simAIs_;
    TempAIData* inForce_ = nullptr;
};

} // namespace game
