/*
 * Turns a hero's loadout into a byte record and back, and decides when a hero gets an automatic
 * loadout instead. Save passes Write's bytes to SyncValueSystem; Load fetches them and lets Read
 * fill the hero in place. Write and Read must keep the same field order, since the record holds no
 * tags. The page counts must be set before Load, because Read fills existing pages and adds none.
 * A missing or malformed record raises a flag that AutoEquip later acts on.
 */
#include "player/equip/HeroLoadoutRecord.h"

#include "core/Log.h"
#include "core/SyncValueSystem.h"
#include "design/GameData.h"
#include "player/equip/ManagerHero.h"

#include <string>
#include <string_view>

namespace game {

namespace {

// Appends fields with the lowest byte first. A bad count or index clears `ok` for good but writing
// goes on, so Write needs to test it just once, at the end.
class Writer {
public:
    // False once a count did not fit its byte.
    bool ok = true;
    std::vector<std::uint8_t> bytes;

    void Count(std::size_t n)
    {
        if (n > 0xFF)
            ok = false;
        bytes.push_back(static_cast<std::uint8_t>(n));
    }
    void Index(std::int32_t n)
    {
        if (n < 0 || n > 0xFF)
            ok = false;
        bytes.push_back(static_cast<std::uint8_t>(n));
    }
    void Int(std::int32_t value)
    {
        const auto v = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    // The length goes first in 7-bit groups, lowest first, with the high bit set while more
    // follow: 300 gives 0xAC 0x02. The do loop still writes one zero byte for an empty text.
    void String(std::string_view text)
    {
        std::size_t n = text.size();
        do {
            std::uint8_t group = n & 0x7F;
            n >>= 7;
            if (n != 0)
                group |= 0x80;
            bytes.push_back(group);
        } while (n != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
};

// Reads that never pass the end; a failed read leaves the position at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    bool Byte(std::uint8_t& value)
    {
        if (pos_ >= bytes_.size())
            return false;
        value = bytes_[pos_++];
        return true;
    }
    bool Int(std::int32_t& value)
    {
        if (bytes_.size() - pos_ < 4)
            return false;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        value = static_cast<std::int32_t>(v);
        return true;
    }
    // A length of up to five 7-bit groups, then that many bytes.
    bool String(std::string& text)
    {
        std::uint64_t n = 0;
        for (int group = 0;; ++group) {
            std::uint8_t b = 0;
            // Refusing a sixth group ends a run of set high bits; five groups give at most 35
            // bits, which `n` holds.
            if (group == 5 || !Byte(b))
                return false;
            n |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0)
                break;
        }
        // Compares with what is left instead of adding to `pos_`, so a huge stored length can't
        // overflow the test.
        if (n > bytes_.size() - pos_)
            return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(n));
        pos_ += static_cast<std::size_t>(n);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::vector<std::uint8_t>> HeroLoadoutRecord::Write(const SingleHero& hero)
{
    Writer w;
    w.Count(2);
    w.Int(hero.GetSummonSkill(0));
    w.Int(hero.GetSummonSkill(1));
    w.Count(hero.WeaponPages().size());
    for (const SingleEquipWeapon& page : hero.WeaponPages()) {
        w.String(page.PageName);
        w.Count(page.EquipList.size());
        for (std::int32_t id : page.EquipList)
            w.Int(id);
    }
    w.Count(hero.RunePages().size());
    for (const SingleEquipRune& page : hero.RunePages()) {
        w.String(page.PageName);
        w.Count(SingleEquipRune::SLOT_COUNT);
        for (std::int32_t slot = 0; slot < SingleEquipRune::SLOT_COUNT; ++slot)
            w.Int(page.GetRuneID(slot));
    }
    w.Index(hero.UseWeaponPage);
    w.Index(hero.UseRunePage);
    w.Index(hero.UseSkinIndex);
    if (!w.ok) {
        Log::Error("the loadout of hero {0} has a count or index past 255: not stored", hero.ID());
        return std::nullopt;
    }
    if (w.bytes.size() > MAX_BYTES) {
        Log::Error("the loadout of hero {0} takes {1} bytes, more than the 65535 the synchronisation carries: not stored",
                   hero.ID(), w.bytes.size());
        return std::nullopt;
    }
    // `bytes` is a member, so a plain return would copy it into the optional.
    return std::move(w.bytes);
}

HeroLoadoutRecord::ReadResult HeroLoadoutRecord::Read(SingleHero& hero, std::span<const std::uint8_t> bytes)
{
    Reader r(bytes);
    std::uint8_t count = 0;
    if (!r.Byte(count))
        return ReadResult::Malformed;
    for (int i = 0; i < count; ++i) {
        std::int32_t skill = 0;
        if (!r.Int(skill))
            return ReadResult::Malformed;
        // A skill the skill table does not know would reach the battle.
        if (skill != 0 && GameData::Instance().GetSkillData(skill) == nullptr)
            return ReadResult::Malformed;
        // SetSummonSkill ignores an index past 1, so extra stored skills are read and checked but
        // not kept.
        hero.SetSummonSkill(i, skill);
    }
    if (!r.Byte(count))
        return ReadResult::Malformed;
    // Tested before any page is touched: with 3 pages stored and 2 present, the summon skills are
    // applied while the pages and the values in use stay as they were.
    if (count > hero.GetWeaponPageCount())
        return ReadResult::StoppedAtPages;
    for (int p = 0; p < count; ++p) {
        SingleEquipWeapon& page = *hero.GetWeaponPage(p);
        std::string name;
        std::uint8_t weapons = 0;
        if (!r.String(name))
            return ReadResult::Malformed;
        // An empty stored name keeps the page's present one.
        if (!name.empty())
            page.PageName = std::move(name);
        page.EquipList.clear();
        if (!r.Byte(weapons))
            return ReadResult::Malformed;
        for (int i = 0; i < weapons; ++i) {
            std::int32_t id = 0;
            if (!r.Int(id))
                return ReadResult::Malformed;
            // Ids past the slot limit must still be read, or the next page would start in the
            // middle of this one; with a limit of 5 and 6 stored, the sixth is dropped.
            if (i < page.SlotLimit())
                page.EquipList.push_back(id);
        }
    }
    if (!r.Byte(count))
        return ReadResult::Malformed;
    if (count > hero.RunePageCount())
        return ReadResult::StoppedAtPages;
    for (int p = 0; p < count; ++p) {
        SingleEquipRune& page = *hero.GetRunePage(p);
        std::string name;
        std::uint8_t slots = 0;
        if (!r.String(name))
            return ReadResult::Malformed;
        if (!name.empty())
            page.PageName = std::move(name);
        if (!r.Byte(slots))
            return ReadResult::Malformed;
        for (int slot = 0; slot < slots; ++slot) {
            std::int32_t id = 0;
            if (!r.Int(id))
                return ReadResult::Malformed;
            if (slot < SingleEquipRune::SLOT_COUNT)
                page.SetRuneID(slot, id);
        }
    }
    // Zero passes even when there is no page or skin to point at; with two weapon pages, 1 passes
    // and 2 is malformed.
    std::uint8_t weaponPage = 0;
    std::uint8_t runePage = 0;
    std::uint8_t skin = 0;
    // The pages and skin in use point into what the hero has; a record of
    // other sizes, or with bytes after its end, is not the one written.
    if (!r.Byte(weaponPage) || (weaponPage != 0 && weaponPage >= hero.GetWeaponPageCount()))
        return ReadResult::Malformed;
    hero.UseWeaponPage = weaponPage;
    if (!r.Byte(runePage) || (runePage != 0 && runePage >= hero.RunePageCount()))
        return ReadResult::Malformed;
    hero.UseRunePage = runePage;
    if (!r.Byte(skin) || (skin != 0 && skin >= hero.SkinList().size()) || !r.AtEnd())
        return ReadResult::Malformed;
    hero.UseSkinIndex = skin;
    return ReadResult::Done;
}

void SingleHero::Save()
{
    if (!isEnable())
        return;
    // From here the hero's present state counts, so a later Load without `force` won't replace it,
    // even if Write refuses the record.
    _isLoaded = true;
    const auto record = HeroLoadoutRecord::Write(*this);
    if (!record)
        return;
    SyncValueSystem::SetHeroEquip(_id, *record, static_cast<int>(record->size()));
}

void SingleHero::Load(bool force)
{
    if (_isLoaded && !force)
        return;
    _isLoaded = true;
    const auto record = SyncValueSystem::GetHeroEquip(_id);
    if (!record) {
        _isNeedAutoEquip = true;
        return;
    }
    // StoppedAtPages doesn't count as a failure: what was read stays and no new loadout is asked
    // for.
    if (HeroLoadoutRecord::Read(*this, *record) == HeroLoadoutRecord::ReadResult::Malformed) {
        Log::Warn("the stored loadout of hero {0} is cut or malformed: it gets a new one", _id);
        _isNeedAutoEquip = true;
    }
}

void SingleHero::AutoEquip()
{
    // A hero that is not enabled keeps the flag, so a later call can still equip it.
    if (!_isNeedAutoEquip || !isEnable())
        return;
    // Cleared before the work, so repeated calls don't overwrite what the player changes
    // afterwards.
    _isNeedAutoEquip = false;
    SetSummonSkill(0, 9);
    SetSummonSkill(1, 15);
    // front() on an empty vector is undefined, so a hero without pages gets one first.
    if (_weaponPage.empty())
        SetWeaponPageCount(1);
    _weaponPage.front().AutoEquip(0);
    if (_runePage.empty())
        RunePageCount(1);
    _runePage.front().AutoEquip(0);
    Save();
}

} // namespace game
