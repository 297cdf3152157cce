// The text lookups of GameData: UI strings, skill texts, reward names, the
// word filter, emoji removal, random names and loading tips.
#include "design/GameData.h"

#include "design/ActivityDataPacket.h"
#include "design/ChestDataPacket.h"
#include "design/DesignText.h"
#include "design/DropDataPacket.h"
#include "design/GameDef.h"
#include "design/GashaponDataPacket.h"
#include "design/LoadingtipDataPacket.h"
#include "design/RandomNameDataPacket.h"
#include "design/RewardTypeDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/StrFilterDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "engine/core/Time.h"

#include <array>
#include <cmath>

namespace game {

namespace {

// Holds the installed name source, null until SetRewardRecordNames is called. As a function-local
// static it is ready whenever the first caller needs it.
std::shared_ptr<const RewardRecordNames>& RecordNames() {
    static std::shared_ptr<const RewardRecordNames> names;
    return names;
}

// The fallback shared by GetSkillName and GetRewardName; GetRewardTypeName and GetActivityName use
// a "no data" text with the id instead.
const std::string kNone = "none";

} // namespace

// Finds the text by section and number, then formats it. A missing table, a missing row and an
// empty text all give an empty string.
std::string GameData::GetUIString(PanelUiDefine uiType, int strID, std::string_view str1, std::string_view str2,
                                  std::string_view str3) {
    const auto* table = UiStringDataPacket::Instance();
    const DesignString* text = table ? table->GetString(static_cast<int>(uiType), strID) : nullptr;
    if (!text || text->empty()) return {};
    // All three arguments are passed even when the caller gave fewer, so {0} to {2} can be filled
    // and an omitted one becomes empty text. A text that uses {3} does not fit and comes back as
    // authored.
    const std::array<std::string, 3> args{std::string(str1), std::string(str2), std::string(str3)};
    return DesignText::Format(*text, args);
}

// The reverse of GetUIString, by a linear search through the rows. The comparison is with the
// authored text, so a string that had arguments filled in is not found. If several rows share a
// text, the first one in the list wins.
std::optional<std::pair<int, int>> GameData::FindUIString(std::string_view text) {
    const auto* table = UiStringDataPacket::Instance();
    // An empty text is refused up front, as it would otherwise match the first row that has no
    // text.
    if (!table || text.empty()) return std::nullopt;
    for (const UiStringGameData& row : table->DataList)
        if (row.text.view() == text) return std::pair<int, int>{row.ui, row.no};
    return std::nullopt;
}

std::string GameData::GetCommonString(int strID, std::string_view str1, std::string_view str2,
                                      std::string_view str3) {
    return GetUIString(PanelUiDefine::COMMON, strID, str1, str2, str3);
}

std::string GameData::GetFailureCodeText(int code)
{
    return "error code [" + std::to_string(code) + "]";
}

// Level 1 maps to common text 14, level 2 to 15. The level is not range-checked: 0 would read text
// 13, which is not a class title.
std::string GameData::GetClassString(int classLevel) const {
    return GetUIString(PanelUiDefine::COMMON, classLevel + 13);
}

std::string GameData::GetSkillName(int skillID) const {
    const SkillGameData* skill = GetSkillData(skillID);
    return skill ? skill->Name : kNone;
}

// Formats with three empty arguments, so {0} to {2} disappear from the description instead of
// showing as braces. GetSkillFormatDes is the variant that fills in numbers.
std::string GameData::GetSkillDescription(int skillID) const {
    const SkillGameData* skill = GetSkillData(skillID);
    if (!skill) return {};
    const std::array<std::string, 3> args{};
    return DesignText::Format(skill->Description, args);
}

// Builds the arguments for the placeholders of a skill description. Only values above 0 add an
// entry, so a placeholder's number is the position among the values the skill really has, not a
// fixed slot for each stat.
std::vector<std::string> GameData::FindSkillAbilityStr(int skillID, const SkillAbilityStats* unit) const {
    std::vector<std::string> list;
    const auto* table = SkillDataPacket::Instance();
    // A RefFireRange chain shows the numbers of the skill at its end.
    const SkillGameData* skill = table ? table->GetFireRangeSkill(skillID) : nullptr;
    if (!skill) return list;

    auto plain = [&](int value) {
        if (value > 0) list.push_back(std::to_string(value));
    };
    // Bonus amounts stand in parentheses, unlike the plain base value above.
    auto flat = [&](int value) {
        if (value > 0) list.push_back("(" + std::to_string(value) + ")");
    };
    // Turns a percentage of a unit's stat into a whole number, rounded to the nearest. The stat is
    // chosen by a pointer to member, so one lambda serves every percentage; bare leaves out the
    // parentheses.
    auto percent = [&](int value, int SkillAbilityStats::*stat, bool bare = false) {
        if (value <= 0) return;
        // Without a unit the entry is still added, as empty text. Skipping it would shift the
        // later values into the wrong placeholders.
        if (!unit) {
            list.emplace_back();
            return;
        }
        // The product wraps like the 32-bit integer it is; the rest is single precision.
        const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(unit->*stat) *
                                                       static_cast<std::uint32_t>(value));
        // Adding 0.5 before floor rounds to nearest: a stat of 167 at 25 percent gives 4175, then
        // 41.75, then 42. A stat of 125 at 33 percent gives 4125, then 41.25, then 41.
        const auto number = static_cast<int>(std::floor(static_cast<float>(product) * 0.01f + 0.5f));
        list.push_back(bare ? std::to_string(number) : "(" + std::to_string(number) + ")");
    };
    // The order of these calls is the numbering of the placeholders, so moving one changes what
    // the authored descriptions show. With RealHurt 50, PAttackDamage 25 and physicalDamage 167 as
    // the only inputs above 0, {0} is "50" and {1} is "(42)".
    plain(skill->RealHurt);
    percent(skill->PRealHurt, &SkillAbilityStats::trueDamage);
    percent(skill->PMaxHp, &SkillAbilityStats::maxHp);
    percent(skill->PHp, &SkillAbilityStats::hpBase);
    flat(skill->VAttackDamage);
    percent(skill->PAttackDamage, &SkillAbilityStats::physicalDamage);
    percent(skill->PAttackResistance, &SkillAbilityStats::physicalResist);
    percent(skill->PAttackPenetration, &SkillAbilityStats::physicalPenetration);
    flat(skill->VMagicDamage);
    percent(skill->PMagicDamage, &SkillAbilityStats::magicDamage);
    percent(skill->PMagicResistance, &SkillAbilityStats::magicResist);
    percent(skill->PMagicPenetration, &SkillAbilityStats::magicPenetration);
    percent(skill->AttackReflect, &SkillAbilityStats::attackReflect);
    // The shield is the one percentage shown without parentheses.
    percent(skill->PShield, &SkillAbilityStats::shield, true);
    return list;
}

// The text is that of skillID itself, while the numbers come from the end of its RefFireRange
// chain, so the placeholders have to fit the values of that last skill.
std::string GameData::GetSkillFormatDes(int skillID, const SkillAbilityStats* unit) const {
    const SkillGameData* skill = GetSkillData(skillID);
    if (!skill) return {};
    const auto list = FindSkillAbilityStr(skillID, unit);
    // With no values the description skips the formatter, so any braces stay as authored and
    // nothing is logged.
    if (list.empty()) return skill->Description;
    return DesignText::Format(skill->Description, list);
}

// Replaces the earlier source; passing null goes back to "none" for the names that come from
// records.
void GameData::SetRewardRecordNames(std::shared_ptr<const RewardRecordNames> names) {
    RecordNames() = std::move(names);
}

// Picks the source by reward type: player records for the first six cases, design tables for
// drops, gashapons and chests, and the type's own name for the rest.
std::string GameData::GetRewardName(int rewardType, int rewardID) {
    const GameData& data = Instance();
    const RewardRecordNames* names = RecordNames().get();
    // Takes a pointer to one of the interface's name methods, so the two fallbacks, no source
    // installed and no name for the id, are written once for all six record types.
    auto fromRecord = [&](auto member) -> std::string {
        if (!names) return kNone;
        auto name = (names->*member)(rewardID);
        return name ? *name : kNone;
    };
    switch (rewardType) {
    case GameDef::REWARD_TYPE_HERO: return fromRecord(&RewardRecordNames::HeroName);
    case GameDef::REWARD_TYPE_WEAPON: return fromRecord(&RewardRecordNames::WeaponFullName);
    case GameDef::REWARD_TYPE_RUNE: return fromRecord(&RewardRecordNames::RuneName);
    case GameDef::REWARD_TYPE_SKIN: return fromRecord(&RewardRecordNames::SkinName);
    case GameDef::REWARD_TYPE_SKILL: return fromRecord(&RewardRecordNames::SkillName);
    case GameDef::REWARD_TYPE_STAGE: return fromRecord(&RewardRecordNames::StageName);
    // Both drop types use the same table and show the name of the bundle, not of the rewards in
    // it.
    case GameDef::REWARD_TYPE_DROP:
    case GameDef::REWARD_TYPE_DROP_CHOICE: {
        const DropGameData* drop = data.GetDropData(rewardID);
        return drop ? drop->name : kNone;
    }
    case GameDef::REWARD_TYPE_GASHA: {
        const GashaponGameData* gashapon = data.GetGashaponData(rewardID);
        return gashapon ? gashapon->Name : kNone;
    }
    case GameDef::REWARD_TYPE_CHEST: {
        const ChestGameData* chest = data.GetChestData(rewardID);
        return chest ? chest->Name : kNone;
    }
    // For other types the name depends on the type alone and rewardID is not used. A type without
    // a row gives "no data" and its number.
    default: return data.GetRewardTypeName(rewardType);
    }
}

// The id in the fallback makes a missing row recognisable on screen: id 99 gives "no data 99".
std::string GameData::GetRewardTypeName(int id) const {
    const RewardTypeGameData* row = GetRewardTypeData(id);
    return row ? row->name : "no data " + std::to_string(id);
}

std::string GameData::GetRewardComment(int, int) { return {}; }

std::string GameData::GetActivityName(int id) const {
    const ActivityGameData* row = GetActivityData(id);
    return row ? row->name : "no data " + std::to_string(id);
}

// Without the table the answer is false, the same as when CheckFilter itself returns false, so
// this call cannot tell whether the filter is loaded.
bool GameData::CheckStrFilter(std::string_view str) {
    const auto* table = StrFilterDataPacket::Instance();
    return table && table->CheckFilter(str);
}

// Gives -1 when the table is absent; otherwise the table's own result is passed through unchanged.
int GameData::CheckStrFilterType(std::string_view str) {
    const auto* table = StrFilterDataPacket::Instance();
    return table ? table->CheckFilterType(str) : -1;
}

// The tick count is narrowed to int before it is handed over, so the value passed can be negative
// after a long run time. No table gives an empty name.
std::string GameData::GetRandomName(int group) {
    const auto* table = RandomNameDataPacket::Instance();
    return table ? table->GetRandomName(static_cast<int>(engine::Time::TickCount()), group) : std::string();
}

// The fixed text covers both a missing table and a type and level for which the table has no tip.
std::string GameData::GetLoadingTip(int Type, int Lv) const {
    const auto* table = LoadingtipDataPacket::Instance();
    const LoadingtipGameData* tip = table ? table->GetLoadingTip(Type, Lv) : nullptr;
    return tip ? tip->text : "no Loading Tip";
}

std::string GameData::FilterEmoji(std::string_view str) {
    // Characters outside the basic multilingual plane are the four-byte
    // sequences of UTF-8 (a lead byte above 239 and its three following bytes).
    std::string out;
    // The result can only be as long as the input or shorter, so one reservation is enough.
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (static_cast<unsigned char>(str[i]) > 239) {
            // Skips the three following bytes, and the loop's own increment passes the lead byte:
            // from i = 5 the next byte read is 9. If the text ends inside a sequence, i moves past
            // the size and the loop stops without reading further.
            i += 3;
            continue;
        }
        // Sequences of one to three bytes are copied byte by byte, so symbols inside the basic
        // multilingual plane stay in the text, including those often drawn as emoji.
        out += str[i];
    }
    return out;
}

} // namespace game
