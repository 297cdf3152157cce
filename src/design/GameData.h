#pragma once

#include "design/DesignDataManager.h"
#include "design/PanelUiDefine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace game {

class ActivityGameData;
class AIStateGameData;
class AudioGameData;
class AutoRunesGameData;
class AutoWeaponGameData;
class BuffGameData;
class ChallengeGameData;
class ChestGameData;
class DropGameData;
class EffectGameData;
class FunctionGameData;
class GashaponGameData;
class HeadWeaponGameData;
class HeroGameData;
class IconDefineGameData;
class MailRewardDataGameData;
class ModelGameData;
class MonsterGameData;
class NoticeGameData;
class PayitemGameData;
class RewardTypeGameData;
class RunesGameData;
class ShopGameData;
class SkillGameData;
class SkinGameData;
class StageGameData;
class WeaponGameData;

// The stats of a battle unit that a skill description shows next to its
// percentages. The battle layer fills it from its unit.
struct SkillAbilityStats {
    int trueDamage = 0;
    int maxHp = 0;
    int hpBase = 0;  // current hit points
    int physicalDamage = 0;
    int physicalResist = 0;
    int physicalPenetration = 0;
    int magicDamage = 0;
    int magicResist = 0;
    int magicPenetration = 0;
    int attackReflect = 0;
    int shield = 0;
};

// The names of the player's own records that reward names come from. The
// player-data layer installs it; without it such rewards are named "none".
class RewardRecordNames {
public:
    virtual ~RewardRecordNames() = default;
    virtual std::optional<std::string> HeroName(int id) const = 0;
    virtual std::optional<std::string> WeaponFullName(int id) const = 0;
    virtual std::optional<std::string> RuneName(int id) const = 0;
    virtual std::optional<std::string> SkinName(int id) const = 0;
    virtual std::optional<std::string> SkillName(int id) const = 0;
    virtual std::optional<std::string> StageName(int id) const = 0;
};

// The registry of every game table and the place through which the rest of
// the system reads design data. Lookups find nothing (none) until the design
// bundle is loaded; text lookups give their fixed fallbacks instead.
class GameData : public DesignDataManager {
public:
    // The registry; the first read creates it and registers the 38 tables.
    static GameData& Instance();

    const SkillGameData* GetSkillData(int id) const;
    const ChestGameData* GetChestData(int id) const;
    const GashaponGameData* GetGashaponData(int id) const;
    const FunctionGameData* GetFunctionData(int id) const;
    const ActivityGameData* GetActivityData(int id) const;
    const AudioGameData* GetAudioData(int id) const;
    const StageGameData* GetStageData(int id) const;
    const EffectGameData* GetEffectData(int id) const;
    const RunesGameData* GetRunesData(int id) const;
    const WeaponGameData* GetWeaponsData(int id) const;
    const HeadWeaponGameData* GetHeadWeaponsData(int id) const;
    const SkinGameData* GetSkinData(int id) const;
    const HeroGameData* GetHeroData(int id) const;
    const MonsterGameData* GetMonsterData(int id) const;
    const BuffGameData* GetBuffData(int id) const;
    const PayitemGameData* GetPayItemData(int id) const;
    const RewardTypeGameData* GetRewardTypeData(int id) const;
    const MailRewardDataGameData* GetMailRewardData(int id) const;
    const ModelGameData* GetModelData(int id) const;
    const ShopGameData* GetShopData(int id) const;
    const DropGameData* GetDropData(int id) const;
    const NoticeGameData* GetNoticeData(int id) const;
    const AIStateGameData* GetAIStateData(int id) const;
    // The loadout row of an equipment case; none while the table has no row above 0.
    const AutoRunesGameData* GetAutoRuneData(int equipCase) const;
    const AutoWeaponGameData* GetAutoWeaponData(int equipCase) const;

    // The section and number of the UI string whose text is `text` as it
    // stands (a text without arguments); none for any other text.
    static std::optional<std::pair<int, int>> FindUIString(std::string_view text);
    // UI strings: the text formatted with the arguments, or the empty string.
    static std::string GetUIString(PanelUiDefine uiType, int strID, std::string_view str1 = {},
                                   std::string_view str2 = {}, std::string_view str3 = {});
    static std::string GetCommonString(int strID, std::string_view str1 = {}, std::string_view str2 = {},
                                       std::string_view str3 = {});
    // The text of a failure known only by its code, where no string of the
    // design data names it: "error code [" + the code + "]".
    static std::string GetFailureCodeText(int code);
    // The class titles are the common texts from number 14 on.
    std::string GetClassString(int classLevel) const;

    // Skill texts.
    std::string GetSkillName(int skillID) const;
    std::string GetSkillDescription(int skillID) const;
    // The description with its ability numbers; `unit` may be none.
    std::string GetSkillFormatDes(int skillID, const SkillAbilityStats* unit) const;
    std::vector<std::string> FindSkillAbilityStr(int skillID, const SkillAbilityStats* unit) const;

    // Reward and activity names.
    static std::string GetRewardName(int rewardType, int rewardID);
    std::string GetRewardTypeName(int id) const;
    static std::string GetRewardComment(int rewardType, int rewardID);
    std::string GetActivityName(int id) const;
    static void SetRewardRecordNames(std::shared_ptr<const RewardRecordNames> names);
    // Runs after every load of the tables: the player data's records re-read
    // their rows. Empty: nothing runs.
    static void SetLoadedHook(std::function<void()> hook);

    // Word filter and emoji.
    static bool CheckStrFilter(std::string_view str);
    static int CheckStrFilterType(std::string_view str);
    // The text without characters outside the basic multilingual plane.
    static std::string FilterEmoji(std::string_view str);

    // Random names and loading tips (local choices, never battle draws).
    static std::string GetRandomName(int group);
    std::string GetLoadingTip(int Type, int Lv) const;

    // Costs, icons and challenges.
    static int GetUseNumValue(int nType, int nNum);
    const IconDefineGameData* GetIconDefine(int type, int id) const;
    const ChallengeGameData* GetChallengeData(int group, int index) const;

protected:
    void OnInit() override;
    void OnLoaded() override;

private:
    GameData() = default;
};

} // namespace game
