#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class HeroHandler;
class RankNum;
class SingleGuildMember;
class WyVipMark;

// One member of a guild's member list: portrait, name, rank grade, power,
// grade name and online state. The guild screen binds and shows its
// buttons; every fill sets every part the row shows.
class GuildMemberHandler : public engine::Component, public engine::UICloneable {
public:
    // PANEL_GUILD: the caption of the points.
    static constexpr int PointsCaption = 104;

    engine::Ref<HeroHandler> playerIcon;
    engine::Ref<engine::UILabel> lbPlayerStatus;   // optional
    engine::Ref<engine::UILabel> lbMasterCount;    // optional
    std::vector<engine::Ref<engine::GameObject>> tfRank; // one per rank grade 0 to 5; may be empty
    engine::Ref<RankNum> Rank;                     // optional
    engine::Ref<WyVipMark> gpWyVip;                // optional
    engine::Ref<engine::UILabel> lbPoint1, lbPoint2, lbJob; // optional
    engine::Ref<engine::GameObject> btnAdd, btnAgree, btnDelete;
    engine::Ref<engine::GameObject> btnInvitePVP; // optional: the legend screen's invite button

    void SetInfo(std::shared_ptr<SingleGuildMember> data);
    std::uint32_t GetPlayerID() const;
    const std::shared_ptr<SingleGuildMember>& Data() const { return _Data; }
    // The online look; the screen calls it for its own guild's rows.
    void SetOffline();
    void SetRank(int rank);

    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Start() override;

private:
    RowRefs clonedRefs_;
    std::shared_ptr<SingleGuildMember> _Data;
};

} // namespace game
