#include "core/SyncValueSystem.h"

#include <algorithm>
#include <limits>

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/SyncRequest.h"
#include "core/Utf8.h"

namespace game {
namespace {

struct State {
    ServerBitArray dirty;
    // Values changed while a request is in flight: their bits must survive the
    // reply even when an older copy of the value was sent.
    ServerBitArray dirtiedInFlight;
    bool inFlight = false;
    std::int64_t updateTicks = 0;
    SyncValueServices services;
    // Open save batches, and whether a save waits for the last to end.
    int batches = 0;
    bool saveDue = false;
};

State& S()
{
    static State state;
    return state;
}

// The player's synchronised-data module counts as received; the heroes are
// then equipped where they have no loadout yet.
void MarkReceived(const State& state)
{
    if (state.services.markReceived) {
        state.services.markReceived();
    }
    if (state.services.autoEquipHeroes) {
        state.services.autoEquipHeroes();
    }
}

void MarkDirty(std::int32_t index)
{
    State& state = S();
    state.dirty.SetBit(index, true);
    if (state.inFlight) {
        state.dirtiedInFlight.SetBit(index, true);
    }
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendI32(std::vector<std::uint8_t>& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

std::optional<std::vector<std::uint8_t>> StoredValue(std::int32_t index)
{
    if (index > SyncValueSystem::HeroEquipStart) {
        return ClientPrefs::GetHeroEquioInfo(index - SyncValueSystem::HeroEquipStart);
    }
    const auto text = ClientPrefs::GetSyncString(std::to_string(index));
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

} // namespace

void SyncValueSystem::SetServices(SyncValueServices services) { S().services = std::move(services); }

const SyncValueServices& SyncValueSystem::Services() { return S().services; }

std::optional<std::vector<std::uint8_t>> SyncValueSystem::GetHeroEquip(int heroID)
{
    return ClientPrefs::GetHeroEquioInfo(heroID);
}

void SyncValueSystem::SetHeroEquip(int heroID, std::span<const std::uint8_t> value, int size)
{
    if (heroID < 1 || heroID > std::numeric_limits<std::int32_t>::max() - HeroEquipStart) {
        Log::Warn("hero id {0} has no synchronised equipment", heroID);
        return;
    }
    // The value stored already is held by the server or due to be sent as it
    // stands: storing it again writes and marks nothing (the hero screen
    // stores its loadout on every redraw; each write is a transaction).
    const auto stored = static_cast<std::size_t>(std::clamp(size, 0, static_cast<int>(value.size())));
    const auto current = ClientPrefs::GetHeroEquioInfo(heroID);
    if (current && std::equal(current->begin(), current->end(), value.begin(), value.begin() + static_cast<std::ptrdiff_t>(stored))) {
        return;
    }
    MarkDirty(heroID + HeroEquipStart);
    ClientPrefs::SetHeroEquipInfo(heroID, value, size);
    SaveSyncData();
}

std::optional<std::string> SyncValueSystem::GetSyncString(std::int32_t index)
{
    return ClientPrefs::GetSyncString(std::to_string(index));
}

void SyncValueSystem::SetSyncString(std::int32_t index, std::string_view value)
{
    if (index < StringStart || index > HeroEquipStart) {
        Log::Warn("synchronised text index {0} is outside 0 to 256", index);
        return;
    }
    MarkDirty(index);
    ClientPrefs::SetSyncString(std::to_string(index), value);
    SaveSyncData();
}

SyncValueSystem::SaveBatch::SaveBatch() { ++S().batches; }

SyncValueSystem::SaveBatch::~SaveBatch()
{
    State& state = S();
    if (--state.batches == 0 && state.saveDue)
        SaveSyncData();
}

void SyncValueSystem::SaveSyncData()
{
    State& state = S();
    if (state.batches > 0) {
        state.saveDue = true;
        return;
    }
    state.saveDue = false;
    ClientPrefs::SetSyncUpdateBin(state.dirty.GetData());
    ClientPrefs::SetSyncUpdateTime(state.updateTicks);
    ClientPrefs::Save();
}

std::vector<std::uint8_t> SyncValueSystem::BuildRequestBody(std::vector<std::int32_t>& sent)
{
    sent.clear();
    std::vector<std::uint8_t> body;
    AppendU16(body, 0);
    std::uint16_t count = 0;
    // Walks a copy: the bits themselves are cleared only once the server has
    // answered, so a failed exchange loses nothing.
    ServerBitArray pending;
    pending.copy(S().dirty);
    for (int index = pending.GetFirstBitIndex(); index >= 0; index = pending.GetFirstBitIndex()) {
        pending.SetBit(index, false);
        sent.push_back(index);
        const auto value = StoredValue(index);
        if (!value) {
            Log::Warn("synchronised value {0} is marked changed but has no stored copy; not sent", index);
            continue;
        }
        if (value->size() > 0xFFFF) {
            Log::Warn("synchronised value {0} has {1} bytes, more than a request entry holds; not sent", index,
                      value->size());
            continue;
        }
        AppendI32(body, index);
        AppendU16(body, static_cast<std::uint16_t>(value->size()));
        body.insert(body.end(), value->begin(), value->end());
        ++count;
    }
    body[0] = static_cast<std::uint8_t>(count);
    body[1] = static_cast<std::uint8_t>(count >> 8);
    return body;
}

int SyncValueSystem::StoreReply(std::span<const std::uint8_t> body)
{
    if (body.size() < 2) {
        Log::Warn("synchronised values reply of {0} bytes has no count", body.size());
        return 0;
    }
    const int count = body[0] | (body[1] << 8);
    std::size_t pos = 2;
    int stored = 0;
    for (; stored < count; ++stored) {
        if (body.size() - pos < 6) {
            break;
        }
        const auto index = static_cast<std::int32_t>(static_cast<std::uint32_t>(body[pos]) |
                                                     (static_cast<std::uint32_t>(body[pos + 1]) << 8) |
                                                     (static_cast<std::uint32_t>(body[pos + 2]) << 16) |
                                                     (static_cast<std::uint32_t>(body[pos + 3]) << 24));
        const std::size_t length = body[pos + 4] | (body[pos + 5] << 8);
        pos += 6;
        if (body.size() - pos < length) {
            break;
        }
        const auto value = body.subspan(pos, length);
        pos += length;
        if (index > HeroEquipStart) {
            // A record under a hero id no hero has would be kept for good:
            // nothing ever reads or deletes it.
            const std::int32_t heroID = index - HeroEquipStart;
            if (ClientPrefs::IsListedHero(heroID))
                ClientPrefs::SetHeroEquipInfo(heroID, value, static_cast<int>(value.size()));
            else
                Log::Warn("synchronised values reply holds a loadout of hero {0}, which is no hero; skipped", heroID);
        } else if (index >= StringStart) {
            ClientPrefs::SetSyncString(std::to_string(index),
                                       Utf8::Sanitize(std::string(value.begin(), value.end())));
        } else {
            Log::Warn("synchronised values reply names index {0}; skipped", index);
        }
    }
    if (stored < count) {
        Log::Warn("synchronised values reply ends after {0} of its {1} entries", stored, count);
    }
    return stored;
}

Task SyncValueSystem::SendSyncDataToServer()
{
    State& state = S();
    std::vector<std::int32_t> sent;
    std::vector<std::uint8_t> body = BuildRequestBody(sent);
    if (!state.services.send) {
        Log::Error("synchronised values: no connection to send request 91 through");
        co_return;
    }
    std::shared_ptr<SyncRequest> request = state.services.send(std::move(body));
    if (!request) {
        co_return;
    }
    state.inFlight = true;
    state.dirtiedInFlight.Clear();
    co_yield RoutinePtr(request);
    state.inFlight = false;
    const auto& reply = request->Reply();
    if (!reply) {
        // No answer: the values stay marked and go again next time.
        co_return;
    }
    for (std::int32_t index : sent) {
        if (!state.dirtiedInFlight.GetBit(index)) {
            state.dirty.SetBit(index, false);
        }
    }
    state.dirtiedInFlight.Clear();
    state.updateTicks = state.services.serverUtcTicks ? state.services.serverUtcTicks() : 0;
    const int count = reply->size() >= 2 ? ((*reply)[0] | ((*reply)[1] << 8)) : 0;
    StoreReply(*reply);
    if (count >= 1) {
        SaveSyncData();
    }
    MarkReceived(state);
}

Task SyncValueSystem::LoadOrUpdate()
{
    State& state = S();
    if (const auto stored = ClientPrefs::SyncUpdateBin()) {
        state.dirty.SetData(*stored);
    }
    const std::int64_t storedTicks = ClientPrefs::SyncUpdateTime();
    state.updateTicks = storedTicks;
    if (storedTicks == 0) {
        // A new device or a new account: nothing local is sent.
        state.dirty.Clear();
    } else if (state.dirty.isEmpty()) {
        // Nothing changed since the last exchange: the stored values are the
        // server's, and the lobby, which waits for them, may go on.
        MarkReceived(state);
        co_return;
    }
    co_yield SendSyncDataToServer();
}

const ServerBitArray& SyncValueSystem::DirtyBits() { return S().dirty; }

std::int64_t SyncValueSystem::LastExchangeTicks() { return S().updateTicks; }

void SyncValueSystem::Reset()
{
    State& state = S();
    state.dirty.Clear();
    state.dirtiedInFlight.Clear();
    state.inFlight = false;
    state.updateTicks = 0;
}

} // namespace game
