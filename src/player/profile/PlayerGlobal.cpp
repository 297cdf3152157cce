#include "player/profile/PlayerGlobal.h"

#include "core/AsyncOpManager.h"
#include "design/GameData.h"
#include "design/SkinDataPacket.h"
#include "engine/core/Time.h"
#include "player/PlayerSender.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace game {

namespace {

// A new player's provisional name.
constexpr int COMMON_NEW_PLAYER_NAME = 19;
// The hero whose first skin stands in for a portrait that is no hero skin.
constexpr int FALLBACK_PORTRAIT_HERO = 2;

std::function<std::int64_t()>& ServerClock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}

std::int64_t ServerSecondsNow()
{
    if (const auto& clock = ServerClock())
        return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Far beyond any countdown the server means; every whole second below it
// is exact in a double and fits 64 bits.
constexpr double LongestCountdown = 1e15;

bool IsHeroSkin(const SkinGameData* skin) { return skin != nullptr && skin->HeroID > 0 && skin->IndexInHero >= 0; }

} // namespace

std::int64_t PlayerGlobal::WholeSecondsLeft(QXTimeCost& countdown)
{
    const double left = std::min<double>(countdown.GetLifeSeconds(), LongestCountdown);
    return left > 0.0 ? static_cast<std::int64_t>(left) : 0;
}

std::string PlayerGlobal::MinAndSec::ToString() const { return fmt::format("{:02}:{:02}", min, sec); }

PlayerGlobal::PlayerGlobal() = default;

std::string PlayerGlobal::Name() const
{
    if (isNewPlayer())
        return GameData::GetCommonString(COMMON_NEW_PLAYER_NAME);
    return _name;
}

void PlayerGlobal::sPlayerGID(std::string_view text)
{
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    _nPlayerGID = (error == std::errc{} && last == end && !text.empty()) ? value : 0;
}

std::int64_t PlayerGlobal::GetTimeSinceCreate() const
{
    return ServerSecondsNow() - static_cast<std::int64_t>(_CreateTime);
}

void PlayerGlobal::SetServerClock(std::function<std::int64_t()> serverSeconds)
{
    ServerClock() = std::move(serverSeconds);
}

float PlayerGlobal::GetExpPercent() const
{
    // Experience outside the level's span (the server sends the level and
    // the experience apart) reads as the nearer end, never past it.
    if (_expTop <= _expBottom || _exp <= _expBottom)
        return 0.0f;
    if (_exp >= _expTop)
        return 1.0f;
    return static_cast<float>(static_cast<double>(_exp - _expBottom) / static_cast<double>(_expTop - _expBottom));
}

std::int32_t PlayerGlobal::Energy()
{
    if (FullEnergyTime.IsTimeUp()) {
        // Energy above the cap (purchases, rewards) is kept.
        if (_Energy < _MaxEnergy)
            _Energy = _MaxEnergy;
        return _Energy;
    }
    // Without a refill time the countdown cannot be read as points.
    if (_EnergyUpdateTime <= 0)
        return _Energy;
    // The points still to come, never more than the cap: a countdown far
    // longer than the cap's refill reads as no energy, not as a number
    // past what 32 bits hold.
    const double left = std::min<double>(FullEnergyTime.GetLifeSeconds(), LongestCountdown);
    const double missing = std::ceil(left / static_cast<double>(_EnergyUpdateTime));
    const std::int64_t cap = std::max<std::int64_t>(_MaxEnergy, 0);
    const std::int64_t points = missing >= static_cast<double>(cap) ? cap : static_cast<std::int64_t>(missing);
    _Energy = static_cast<std::int32_t>(cap - std::max<std::int64_t>(points, 0));
    return _Energy;
}

PlayerGlobal::MinAndSec PlayerGlobal::GetAddEnergyTime()
{
    if (FullEnergyTime.IsTimeUp() || _EnergyUpdateTime <= 0)
        return {0, 0};
    const std::int64_t left = WholeSecondsLeft(FullEnergyTime);
    const auto rest = static_cast<std::int32_t>(left % _EnergyUpdateTime);
    return {(rest / 60) % 60, rest % 60};
}

void PlayerGlobal::Rank(std::int32_t score)
{
    _Rank = score;
    _Rank_rank = GetRankGrade(score);
    _Rank_level = GetLevel(score);
    _Rank_star = GetStar(score);
}

std::int32_t PlayerGlobal::myShowSkin()
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    if (skins == nullptr)
        return _myShowSkin;
    if (IsHeroSkin(skins->GetData(_myShowSkin)))
        return _myShowSkin;
    const SkinGameData* fallback = skins->GetHeroSkin(FALLBACK_PORTRAIT_HERO, 0);
    if (!IsHeroSkin(fallback))
        return 0;
    _myShowSkin = fallback->id;
    return _myShowSkin;
}

void PlayerGlobal::SetInviteConfig(std::uint32_t type, bool add)
{
    if (add)
        _myInviteConfig |= type;
    else
        _myInviteConfig &= ~type;
}

void PlayerGlobal::TouchServerModule(std::uint32_t mask)
{
    // A stamp of 0 means "not arrived": data of the frame before the first
    // still counts as arrived.
    const std::int64_t frame = std::max<std::int64_t>(engine::Time::FrameCount(), 1);
    for (std::size_t i = 0; i < _serverModuleTime.size(); ++i) {
        if ((mask & (1u << i)) != 0)
            _serverModuleTime[i] = frame;
    }
}

bool PlayerGlobal::IsServerModuleTouched(std::uint32_t mask, std::int64_t t) const
{
    for (std::size_t i = 0; i < _serverModuleTime.size(); ++i) {
        if ((mask & (1u << i)) != 0 && _serverModuleTime[i] <= t)
            return false;
    }
    return true;
}

std::shared_ptr<BindAccRequest> PlayerGlobal::GetBindTokenRequest()
{
    if (_bindAccReq && !_bindAccReq->Finished())
        return _bindAccReq;
    _bindAccReq = AsyncOpManager::Instance()->CreateManagedAsyncOp<BindAccRequest>(BIND_TOKEN_TIMEOUT);
    if (_bindAccReq->Finished()) {
        // The pool refused it; it has already failed and asks nobody.
        auto refused = std::move(_bindAccReq);
        return refused;
    }
    PlayerSender::Current().SendSimpleCommand2(SIMPLE_CMD_BIND_TOKEN, static_cast<std::int32_t>(_playerID), 1);
    return _bindAccReq;
}

void PlayerGlobal::OnReqGetBindToken(std::uint8_t ack, std::uint64_t token)
{
    if (!_bindAccReq)
        return;
    std::shared_ptr<BindAccRequest> request = std::move(_bindAccReq);
    // A request that timed out has failed for its caller: a late answer is
    // as stray as one never asked for.
    if (request->Finished())
        return;
    if (ack == 0) {
        _bindToken = token;
        request->Done(token);
    } else {
        request->Done(std::make_shared<const BindAccException>(ack));
    }
}

} // namespace game
