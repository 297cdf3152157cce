/*
 * Turns a hero's set-up into request bytes and back. Both directions use the same field order and
 * share a pair of list helpers, so a change to the layout must be made in the writer and the
 * reader together.
 */
#include "battle/HeroSetPass.h"

#include "battle/FightPassPayloadReader.h"
#include "net/FlashBaseRequest.h"
#include "net/FlashResponseBase.h"

namespace game {

namespace {

template <std::size_t N>
void WriteIdList(FlashBaseRequest& request, const std::optional<std::array<std::uint16_t, N>>& ids)
{
    // No list and a list of zeros stay distinct: the first is the single byte 0, the second a
    // count of N followed by N zero ids.
    if (!ids) {
        request.WriteUInt8(0);
        return;
    }
    request.WriteUInt8(static_cast<int>(N));
    for (std::uint16_t id : *ids)
        request.WriteUInt16(id);
}

template <std::size_t N>
std::optional<std::array<std::uint16_t, N>> ReadIdList(FightPassPayloadReader& reader, std::string_view field)
{
    const int count = reader.CheckedCount(field, reader.U8(field), 2);
    if (count == 0)
        return std::nullopt;
    std::array<std::uint16_t, N> ids{};
    for (int i = 0; i < count; ++i) {
        // Surplus ids are still read so that the next field starts at the right byte: with N = 2
        // and a count of 3, the third id is consumed but not stored.
        const std::uint16_t id = reader.U16(field);
        if (static_cast<std::size_t>(i) < N)
            ids[static_cast<std::size_t>(i)] = id;
    }
    return ids;
}

} // namespace

void HeroSetPass::WritePayload(FlashBaseRequest& request) const
{
    request.WriteUInt16(unitID);
    WriteIdList(request, skills);
    WriteIdList(request, weapons);
    request.WriteUInt32(rentWeapon);
    request.WriteUInt32(rentFriend);
    WriteIdList(request, runes);
}

DecodedPass<HeroSetPass> HeroSetPass::Read(FlashResponseBase& frame)
{
    FightPassPayloadReader reader(frame);
    HeroSetPass pass;
    pass.unitID = reader.UnitID("hero set-up unit");
    pass.skills = ReadIdList<SkillCount>(reader, "hero set-up skills");
    pass.weapons = ReadIdList<WeaponCount>(reader, "hero set-up weapons");
    pass.rentWeapon = reader.U32("hero set-up rent weapon");
    pass.rentFriend = reader.U32("hero set-up rent friend");
    pass.runes = ReadIdList<RuneCount>(reader, "hero set-up runes");
    return reader.Finish(std::move(pass));
}

} // namespace game
