/*
 * Keeps the server's unlock and tutorial bits and works out which unlocked functions still owe a
 * tutorial. New bits, or a function tutorial finished locally, only mark that due set as out of
 * date. CheckFunctionTutorialPlay recomputes it and GetFunctionTutorial reads the stored result,
 * so the check has to come first. Finishing a function tutorial also tells the server and, for
 * some guide steps, the analytics.
 */
#include "player/profile/FunctionStateManager.h"

#include "core/Log.h"
#include "design/DesignText.h"
#include "design/FunctionDataPacket.h"
#include "design/GameData.h"
#include "player/PlayerSender.h"
#include "scenes/QXOrvoGamePlugin.h"

#include <array>

namespace game {

namespace {

// A table row with this level counts as switched off in isFunctionActive.
constexpr int FUNCTION_OFF_LEVEL = 99;
constexpr std::string_view INFLOW_SEQUENTIAL = "INFLOW_SEQUENTIAL";

// Each handler in the set may be empty; its caller tests it and falls back to the platform plugin.
FunctionStateManager::Reports& InstalledReports()
{
    static FunctionStateManager::Reports reports;
    return reports;
}

// Null also while there is no table. The callers then answer level 0, not active, or an empty
// comment.
const FunctionGameData* FunctionRow(int id)
{
    const FunctionDataPacket* table = FunctionDataPacket::Instance();
    return table ? table->GetData(id) : nullptr;
}

// The analytics value of a finished guide step; none for the others.
std::string_view SequentialEventOf(int id)
{
    // An empty result ends SetFunctionTutorial before any report; guide steps 167 and 170 fall in
    // that group.
    switch (id) {
    case FunctionStateManager::FUNCTION_GUIDE_NEW_PLAYER: return "TUT_NEW_PLAYER";
    case FunctionStateManager::FUNCTION_GUIDE_FIRST_GASHA: return "TUT_FIRST_GASHA";
    case FunctionStateManager::FUNCTION_GUIDE_HERO_EQUIP: return "TUT_EDIT_EQUIP";
    case FunctionStateManager::FUNCTION_GUIDE_LOTTERY: return "TUT_ENERGY_SLOT";
    case FunctionStateManager::FUNCTION_GUIDE_1V1_RANK: return "TUT_1V1_RANK";
    default: return {};
    }
}

} // namespace

void FunctionStateManager::SetReports(Reports reports) { InstalledReports() = std::move(reports); }

const FunctionStateManager::Reports& FunctionStateManager::GetReports() { return InstalledReports(); }

FunctionStateManager& FunctionStateManager::Instance()
{
    static FunctionStateManager manager;
    return manager;
}

void FunctionStateManager::SetFunctionStateData(ServerBitArray array)
{
    _FunctionState = std::move(array);
    _NeedCheckFunctionTut = true;
}

void FunctionStateManager::SetFunctionTutData(ServerBitArray array)
{
    _FunctionTutorial = std::move(array);
    _NeedCheckFunctionTut = true;
}

void FunctionStateManager::SetUITutData(ServerBitArray array) { _UITutorial = std::move(array); }

bool FunctionStateManager::CheckFunctionState(int id) const { return _FunctionState && _FunctionState->GetBit(id); }

bool FunctionStateManager::CheckFunctionTutorial(int id) const
{
    return !_FunctionTutorial || _FunctionTutorial->GetBit(id);
}

// Missing data reads as not done here, the opposite of CheckFunctionTutorial.
bool FunctionStateManager::CheckUITutorial(int id) const { return _UITutorial && _UITutorial->GetBit(id); }

bool FunctionStateManager::CheckFunctionTutorialPlay()
{
    if (!_FunctionTutorial)
        return false;
    if (_NeedCheckFunctionTut) {
        // Tutorial bits without unlock bits due nothing yet: the set stays
        // out of date until the unlock bits arrive.
        if (!_FunctionState)
            return false;
        _NeedCheckFunctionTut = false;
        // With functions 8 and 35 unlocked and only the tutorial of 8 done, 35 remains due.
        _FunctionNeedTutorial = _FunctionState->CompareTo(*_FunctionTutorial);
    } else if (!_FunctionNeedTutorial) {
        return false;
    }
    return !_FunctionNeedTutorial->isEmpty();
}

// Doesn't refresh the set: after SetFunctionTutorial(35) it can still return 35 until
// CheckFunctionTutorialPlay has run again.
int FunctionStateManager::GetFunctionTutorial() const
{
    return _FunctionNeedTutorial ? _FunctionNeedTutorial->GetFirstBitIndex() : 0;
}

int FunctionStateManager::GetFunctionLevel(int id) const
{
    const FunctionGameData* row = FunctionRow(id);
    return row ? row->lv : 0;
}

bool FunctionStateManager::isFunctionActive(int id) const
{
    const FunctionGameData* row = FunctionRow(id);
    return row != nullptr && row->lv != FUNCTION_OFF_LEVEL;
}

std::string FunctionStateManager::GetFunctionComment(int id) const
{
    const FunctionGameData* row = FunctionRow(id);
    if (row == nullptr)
        return {};
    const std::array<std::string, 1> args{std::to_string(row->lv)};
    return DesignText::Format(row->comment, args);
}

std::string FunctionStateManager::GetVipName(int level)
{
    // Levels 0 to 5 use strings 21 to 26; any other level, negative ones included, uses 27.
    const int number = (level >= 0 && level <= 5) ? 21 + level : 27;
    return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, number);
}

// The comment number picks both the value and the string, 31 + comment. Level 2 with comment 0
// puts 25 into string 31; with comment 3 it puts 20 into string 34. Level 0 has no text.
std::string FunctionStateManager::GetVipComment(int level, int comment)
{
    if (level == 0)
        return {};
    int value = 0;
    switch (comment) {
    case 0: {
        static constexpr std::array<int, 5> values{10, 25, 50, 100, 150};
        value = (level >= 1 && level <= 5) ? values[static_cast<std::size_t>(level - 1)] : 300;
        break;
    }
    case 1: value = GameData::GetUseNumValue(40, level); break;
    case 2: value = GameData::GetUseNumValue(41, level); break;
    case 3: value = (level >= 1 && level <= 5) ? level * 10 : 60; break;
    case 4:
        value = GameData::GetUseNumValue(42, level);
        // This benefit has no line at level 1 or when its value is 0.
        if (level == 1 || value == 0)
            return {};
        break;
    default: break;
    }
    return GameData::GetUIString(PanelUiDefine::PANEL_LOGIN_BONUS, 31 + comment, std::to_string(value));
}

void FunctionStateManager::SetFunctionTutorial(int id)
{
    // With the bit set below, a second call stops here, so the server is told once. Before the
    // tutorial data arrives the call does nothing at all.
    if (!_FunctionTutorial || _FunctionTutorial->GetBit(id))
        return;
    _FunctionTutorial->SetBit(id, true);
    _NeedCheckFunctionTut = true;
    PlayerSender::Current().SendSimpleCommand2(SIMPLE_CMD_TUTORIAL, SUB_TYPE_FUNCTION_FUN, id);

    const std::string_view event = SequentialEventOf(id);
    if (event.empty())
        return;
    const Reports& reports = GetReports();
    if (reports.trackSequentialEvent)
        reports.trackSequentialEvent(INFLOW_SEQUENTIAL, event);
    else
        QXOrvoGamePlugin::spriglyTrackSequentialEvents(std::string(INFLOW_SEQUENTIAL), std::string(event));
    // Reached only because SequentialEventOf has a name for 172; without that name the return
    // above would skip this report too.
    if (id == FUNCTION_GUIDE_1V1_RANK) {
        if (reports.setUserState)
            reports.setUserState(1);
        else
            QXOrvoGamePlugin::spriglySetUserState(1);
    }
}

void FunctionStateManager::SetUITutorial(int id)
{
    // Only the local bit depends on the data being there. The command below is sent even when the
    // array is missing or the bit is already set.
    if (_UITutorial && !_UITutorial->GetBit(id))
        _UITutorial->SetBit(id, true);
    PlayerSender::Current().SendSimpleCommand2(SIMPLE_CMD_TUTORIAL, SUB_TYPE_FUNCTION_TUT, id);
}

void FunctionStateManager::Clear()
{
    _FunctionState.reset();
    _FunctionTutorial.reset();
    _UITutorial.reset();
    _FunctionNeedTutorial.reset();
    // Nothing is left to compute from; the next unlock or function-tutorial array raises the flag
    // again.
    _NeedCheckFunctionTut = false;
}

} // namespace game
