#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "player/social/ManagerRank.h"
#include "panels/RowRefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class HeroHandler;
class RankNum;
class SinglePlayer;
class WyVipMark;

// One row of a player ranking: portrait, guild, master count, the change of
// position since the last ranking and, on the 1v1 list, the position and
// grade badge.
class RankHandler : public engine::Component, public engine::UICloneable {
public:
    engine::Ref<engine::GameObject> btnSelf;
    engine::Ref<HeroHandler> playerIcon;
    // Not written by the row.
    engine::Ref<engine::UILabel> lbRank;
    // One badge per 1v1 grade 0 to 5.
    std::vector<engine::Ref<engine::GameObject>> tf1v1Rank;
    engine::Ref<RankNum> Rank;
    engine::Ref<engine::UILabel> lbGuild;
    engine::Ref<engine::UILabel> lbMasterCount;
    engine::Ref<engine::UILabel> lbRankChange;
    engine::Ref<engine::UISprite> spArrow;
    engine::Ref<WyVipMark> gpWyVip;

    void SetInfo(std::shared_ptr<SinglePlayer> Data, ManagerRank::RankType type);
    void SetRank(int rank);
    std::uint32_t GetPlayerID() const;
    const std::shared_ptr<SinglePlayer>& Data() const { return _Data; }

    static std::string RankChangeArrowSprite(bool isRankingUp);
    static std::string RankNumSprite(int digit);

    // A list's copy of the row finds its parts again in the copy.
    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Start() override;

private:
    std::shared_ptr<SinglePlayer> _Data;
    RowRefs clonedRefs_;
};

} // namespace game
