/*
 * Draws a rank by naming, showing and placing one sprite per digit, from the ones upward. SetInfo
 * and SetSpRankActive both resolve a copy's sprites first, so either may be called on a fresh
 * copy.
 */
#include "ui/social/RankNum.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"

#include <cmath>

namespace game {

std::string RankNum::RankNumSprite(int digit) { return "rank_" + std::to_string(digit); }

engine::Component* RankNum::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<RankNum>();
    copy->clonedRefs_.Copy(GetTransform(), spRank, copy->spRank);
    return copy;
}

void RankNum::SetSpRankActive(bool active)
{
    clonedRefs_.Resolve(GetTransform());
    for (const engine::Ref<engine::UISprite>& sprite : spRank)
        if (engine::UISprite* digit = sprite.Get())
            digit->GetGameObject().SetActive(active);
}

void RankNum::SetInfo(int rank)
{
    clonedRefs_.Resolve(GetTransform());
    const int count = static_cast<int>(spRank.size());
    // Three sprites give a limit of 1000, so 999 shows and 1000 hides all. No sprites give a limit
    // of 1, which refuses every rank. The power is a double because a long sprite row would
    // overflow an int.
    if (rank < 1 || static_cast<double>(rank) >= std::pow(10.0, count)) {
        SetSpRankActive(false);
        return;
    }
    // Wide enough for any sprite count: past an int's range no digit shows.
    long long place = 1;
    for (int i = 0; i < count; ++i, place = place > (1LL << 40) ? place : place * 10) {
        engine::UISprite* digit = spRank[static_cast<std::size_t>(i)].Get();
        if (!digit)
            continue;
        // For rank 42, place 1 gives digit 2 and place 10 gives digit 4; at place 100 the rank is
        // smaller, so that sprite is hidden instead of showing a leading zero.
        const bool shown = rank >= place;
        std::string name = RankNumSprite(static_cast<int>((rank / place) % 10));
        // Ranks 1 to 3 have their own images, such as rank_1S.
        if (i == 0 && rank <= 3)
            name += "S";
        digit->SetSprite(std::string(Atlas) + "#" + name);
        digit->GetGameObject().SetActive(shown);
        digit->SetEnabled(shown);
    }
    if (engine::UISprite* ones = spRank.empty() ? nullptr : spRank[0].Get()) {
        // A single digit sits at x -11, raised to y 0 for the top three. From 10 on, the ones
        // digit moves right to 6 to make room for the tens at -35.
        const glm::vec3 at = rank <= 3 ? glm::vec3(-11, 0, 0) : rank <= 9 ? glm::vec3(-11, -10, 0) : glm::vec3(6, -10, 0);
        ones->GetTransform().SetLocalPosition(at);
        ones->MakePixelPerfect();
    }
    if (count >= 2)
        if (engine::UISprite* tens = spRank[1].Get())
            tens->GetTransform().SetLocalPosition({-35, -10, 0});
    if (count >= 3)
        if (engine::UISprite* hundreds = spRank[2].Get())
            hundreds->GetTransform().SetLocalPosition({-75, -10, 0});
}

} // namespace game
