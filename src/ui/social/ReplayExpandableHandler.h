#pragma once

#include "battle/SingleReplay.h"
#include "core/QXTimeCost.h"
#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "panels/UIVariableHeightItemList.h"

#include <string>

namespace engine {
class UIWidget;
}

namespace game {

class ReplayExpandableGroupHandler;

// One replay in a list of rows of different heights: its players in the
// layout for their number, the rounds and views, play and, for the player's
// own replays while in a guild, share with the guild.
class ReplayExpandableHandler : public engine::Component, public IVariableHeightItem {
public:
    enum class ReplayType { MasterFight = 0, ClientReplay = 1, GuildShare = 2 };
    // The master index of a replay that is not a master fight.
    static constexpr int NoMasterIndex = 99;
    static constexpr float ShareCooldownSeconds = 180.0f;

    engine::Ref<ReplayExpandableGroupHandler> group1v1, group2v1, group2v2;

    void SetInfo(int idx, const SingleReplay& data);
    void SetType(ReplayType type);
    ReplayType Type() const { return _replayType; }
    const SingleReplay& Data() const { return _Data; }
    const std::string& GetReplayID() const { return ReplayID; }
    ReplayExpandableGroupHandler* Current() const { return cur; }

    Task OnPlayReplay();
    Task OnShareReplay();

    engine::GameObject& ItemObject() const override { return GetGameObject(); }
    bool IsActive() const override;
    engine::UIWidget* Widget() const override { return outline; }
    engine::Transform& Trans() const override { return GetTransform(); }
    float Height() const override;
    float Pivot() const override;
    bool IsDirty() const override { return isDirty_; }
    void SetDirty(bool dirty) { isDirty_ = dirty; }
    void OnLateUpdate() override { isDirty_ = false; }
    void SetActive(bool active) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int _index = 0;
    ReplayType _replayType = ReplayType::MasterFight;
    SingleReplay _Data;
    std::string ReplayID;
    // The row's own: it outlives refills of the row with other replays.
    QXTimeCost shareCooldown;
    ReplayExpandableGroupHandler* cur = nullptr;
    engine::UIWidget* outline = nullptr;
    bool isDirty_ = true;
};

} // namespace game
