#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITexture;
}

namespace game {

class DailyBonusData;
class RewardItemHandler;

// One day of a daily-bonus group: its day label, reward card, amount and the
// marks of a claimed day, of tomorrow and of today's selection.
class DailyBonusHandler final : public engine::Component {
public:
    enum class DailyBonusState { Past = 0, Now = 1, Future = 2 };
    // The day label's text (PANEL_DAILY_BONUS).
    static constexpr int DayString = 1;

    engine::Ref<engine::UILabel> _lbItemTitle;
    engine::Ref<engine::UILabel> _lbItemCount;
    engine::Ref<engine::GameObject> _spBonusClear;
    engine::Ref<engine::GameObject> _goBonusNext;
    engine::Ref<engine::UISprite> _spBackGround;
    engine::Ref<engine::UITexture> _teBackGround;
    engine::Ref<RewardItemHandler> _rewardHandler;
    engine::Ref<engine::GameObject> selectIndicator;
    engine::Ref<engine::GameObject> _goDone;

    // Nothing for a null row.
    void SetInfo(const DailyBonusData* data, DailyBonusState state, bool showNextDay);
    void SetSelection(bool selected);
    // The frame sprite of a group's days.
    static const char* BackgroundOf(int group);
};

} // namespace game
