// The battle unit's sounds: presentation only, played through the client's
// audio when one is installed.
#include "rules/board/BattleSoundServices.h"
#include "rules/board/CharObject.h"
#include "rules/board/MatchServices.h"
#include "design/AudioDataPacket.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"

#include <optional>

namespace game {

namespace {

constexpr int ShowState = 10;
constexpr int IntoState = 5;

// The audio row of an id, or null (no row, or no client audio to play it on).
const AudioGameData* PlayableRow(int audioID)
{
    if (audioID < 1 || !BattleSoundServices::Instance()) {
        return nullptr;
    }
    return GameData::Instance().GetAudioData(audioID);
}

// Plays an audio row's clip at its volume, at once or queued on a channel.
void PlayRow(int audioID, std::optional<int> channel)
{
    const AudioGameData* row = PlayableRow(audioID);
    if (!row) {
        return;
    }
    const float volume = static_cast<float>(row->volume) / 100.0f;
    if (channel) {
        BattleSoundServices::Instance()->PlaySfx(row->sename, *channel, volume);
    } else {
        BattleSoundServices::Instance()->PlaySfx(row->sename, volume);
    }
}

} // namespace

void CharObject::PlaySoundFx(const std::string& sname, float volume)
{
    BattleSoundServices* sounds = BattleSoundServices::Instance();
    if (!sounds || sname.empty()) {
        return;
    }
    sounds->PlaySfx("asset/soundfx/" + sname, volume);
}

void CharObject::PlaySound(int audioID)
{
    PlayRow(audioID, std::nullopt);
}

void CharObject::PlaySound(CharSoundType type) const
{
    const MonsterGameData* unitRow = GameData::Instance().GetMonsterData(BaseObject::dataID());
    const auto index = static_cast<std::size_t>(type);
    if (!unitRow || index >= unitRow->charsound.size()) {
        return;
    }
    // Entrances queue on their channel, so that several units' entrances
    // are heard one after another.
    const bool entrance = type == CharSoundType::charSound2;
    PlayRow(unitRow->charsound[index], entrance ? std::optional<int>(EntrySoundChannel) : std::nullopt);
}

void CharObject::PlayAnimStateSound(int animHash) const
{
    if (animHash == GetAnimHash(ShowState)) {
        const MatchServices* match = MatchServices::Instance();
        if (!(match && match->isTutorial())) {
            PlaySound(CharSoundType::charSound3);
        }
    } else if (animHash == GetAnimHash(IntoState)) {
        PlaySound(CharSoundType::charSound2);
    }
}

} // namespace game
