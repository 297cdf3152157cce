#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "player/social/SinglePlayer.h"
#include "panels/RowRefs.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class RankNum;

// One guild of the guild list or of the search results. The guild screen
// fills it and binds its join button; the row draws, and its least-rank
// marks tell which rank the guild asks for. A row is reused for other
// guilds, so every fill sets every part it shows.
class GuildHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<RankNum> Rank;                 // optional
    engine::Ref<engine::UILabel> lbRankChange;
    engine::Ref<engine::UISprite> spRankChange;
    engine::Ref<engine::UIGrid> gridRank;      // optional
    engine::Ref<engine::UISprite> spHero;
    engine::Ref<engine::UILabel> lbGuildName, lbPower, lbMember;
    engine::Ref<engine::GameObject> btnAdd;
    engine::Ref<engine::GameObject> tf;
    // Mark i stands for the rank bit 1 << (i + 3) of the configuration word.
    std::vector<engine::Ref<engine::GameObject>> tf1v1Rank;
    engine::Ref<engine::GameObject> block;

    void SetInfo(const SingleGuildBase& data);
    std::uint32_t GetGuildID() const { return _Data.GuildID; }
    const SingleGuildBase& Data() const { return _Data; }
    // The place number with the change since the last ranking.
    void SetRank(int rank);
    // Search results carry no place.
    void SetSearchRankShow();
    // The click on the marks: which rank grade the guild asks for.
    void OnJoinTip();

    // The rank test of the join rule: a player of rank grade `grade` (0 to
    // 5) is refused when 2^(grade + 4) is below the whole word taken as a
    // number. With one join bit and one rank bit 1 << (j + 3) that refuses
    // exactly the grades below j; the test is kept as the server applies it.
    static bool RankTooLow(std::uint32_t config, int grade);

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Start() override;

private:
    RowRefs clonedRefs_;
    SingleGuildBase _Data;
};

} // namespace game
