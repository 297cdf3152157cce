/*
 * Sets up the one registry of game tables and answers row lookups from them. The first Instance()
 * call registers 38 table classes under 50 file names; OnLoaded later passes control to a single
 * installed hook. The lookups do not search the registry object: they ask the table class for its
 * own current instance and return nothing when there is none. Callers therefore have to test the
 * pointer they get, before loading as well as for an unknown id.
 */
#include "design/GameData.h"

#include "design/AIStateDataPacket.h"
#include "design/ActivityDataPacket.h"
#include "design/AudioDataPacket.h"
#include "design/AutoRunesDataPacket.h"
#include "design/AutoWeaponDataPacket.h"
#include "design/BuffDataPacket.h"
#include "design/ChallengeDataPacket.h"
#include "design/ChestDataPacket.h"
#include "design/DailyBonusDataPacket.h"
#include "design/DropDataPacket.h"
#include "design/EffectDataPacket.h"
#include "design/FunctionDataPacket.h"
#include "design/GashaponDataPacket.h"
#include "design/HeadWeaponDataPacket.h"
#include "design/HeroDataPacket.h"
#include "design/IconDefineDataPacket.h"
#include "design/LevelExpDataPacket.h"
#include "design/LoadingtipDataPacket.h"
#include "design/MailRewardDataPacket.h"
#include "design/MapEventDataPacket.h"
#include "design/ModelDataPacket.h"
#include "design/MonsterDataPacket.h"
#include "design/NodeaiDataPacket.h"
#include "design/NoticeDataPacket.h"
#include "design/PayitemDataPacket.h"
#include "design/RandomNameDataPacket.h"
#include "design/RewardTypeDataPacket.h"
#include "design/RunesDataPacket.h"
#include "design/ShopDataPacket.h"
#include "design/SkillDataPacket.h"
#include "design/SkinDataPacket.h"
#include "design/SpecialCaseDataPacket.h"
#include "design/StageDataPacket.h"
#include "design/StrFilterDataPacket.h"
#include "design/TutorialDataPacket.h"
#include "design/UiStringDataPacket.h"
#include "design/UseNumDataPacket.h"
#include "design/WeaponDataPacket.h"

namespace game {

// The function-local static runs the lambda once, even when several threads make the first call
// together. OnInit runs inside that initialisation, so nothing it calls may come back to
// Instance(): re-entering a static that is still being initialised is undefined behaviour.
GameData& GameData::Instance() {
    // A plain object for the life of the process, never destroyed.
    static GameData* instance = [] {
        auto* registry = new GameData();
        // Called on the finished object rather than from a constructor, so the virtual call
        // reaches this class's override.
        registry->OnInit();
        return registry;
    }();
    return *instance;
}

namespace {

// Holds the one hook slot. Being a function-local static, it exists from its first use, so a hook
// can be installed before the registry has been created.
std::function<void()>& LoadedHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

// Replaces the hook set before; there is no list of listeners. Passing an empty function removes
// it.
void GameData::SetLoadedHook(std::function<void()> hook) { LoadedHook() = std::move(hook); }

// The condition tests whether the slot holds a callable, because calling an empty std::function
// throws std::bad_function_call. The hook is called through a reference to the slot, so it must
// not replace itself by calling SetLoadedHook while it runs.
void GameData::OnLoaded() {
    if (const auto& hook = LoadedHook()) hook();
}

// Registration only ties file names to table classes. Several files may feed one class, which is
// why 50 names give 38 tables. When adding a file for a class already listed, its position here
// does not move the class; a new class takes its place in the loading order from where its line
// stands.
void GameData::OnInit() {
    DesignDataManager::OnInit();
    // The file names are those of the authoring files; a class named again
    // keeps its first place, and this order is the loading order.
    for (auto name : {"nodeai.xml", "nodeai_1.xml", "nodeai_2.xml", "nodeai_3.xml", "nodeai_4.xml"})
        RegistDesignData<NodeaiDataPacket>(name);
    RegistDesignData<SpecialCaseDataPacket>("specialcase.xml");
    RegistDesignData<StageDataPacket>("stage.xml");
    // Five files share one table class, which takes its place in the order from the first of them.
    for (auto name : {"mapevent.xml", "mapevent_1.xml", "mapevent_2.xml", "mapevent_3.xml", "mapevent_4.xml"})
        RegistDesignData<MapEventDataPacket>(name);
    RegistDesignData<EffectDataPacket>("effect.xml");
    RegistDesignData<AudioDataPacket>("audio.xml");
    RegistDesignData<UiStringDataPacket>("uistring.xml");
    RegistDesignData<StrFilterDataPacket>("strfilter.xml");
    RegistDesignData<RandomNameDataPacket>("randomname.xml");
    RegistDesignData<IconDefineDataPacket>("icondefine.xml");
    RegistDesignData<LevelExpDataPacket>("level.xml");
    RegistDesignData<RunesDataPacket>("runes.xml");
    RegistDesignData<WeaponDataPacket>("weapon.xml");
    RegistDesignData<HeadWeaponDataPacket>("headweapon.xml");
    RegistDesignData<SkillDataPacket>("skill.xml");
    // Adds a second file to the skill table; the class keeps the place it got from skill.xml,
    // ahead of the buffs and heroes.
    RegistDesignData<SkillDataPacket>("skill_1.xml");
    RegistDesignData<BuffDataPacket>("buff.xml");
    RegistDesignData<HeroDataPacket>("hero.xml");
    for (auto name : {"monster.xml", "monster_1.xml", "monster_2.xml"}) RegistDesignData<MonsterDataPacket>(name);
    RegistDesignData<PayitemDataPacket>("payitem.xml");
    RegistDesignData<SkinDataPacket>("skin.xml");
    RegistDesignData<RewardTypeDataPacket>("rewardtype.xml");
    RegistDesignData<UseNumDataPacket>("usenum.xml");
    RegistDesignData<AutoRunesDataPacket>("autorune.xml");
    RegistDesignData<AutoWeaponDataPacket>("autoweapon.xml");
    RegistDesignData<ModelDataPacket>("model.xml");
    RegistDesignData<TutorialDataPacket>("tutorial.xml");
    RegistDesignData<TutorialDataPacket>("tutorial_1.xml");
    RegistDesignData<LoadingtipDataPacket>("loadingtip.xml");
    RegistDesignData<FunctionDataPacket>("function.xml");
    RegistDesignData<GashaponDataPacket>("gashapon.xml");
    RegistDesignData<ShopDataPacket>("shop.xml");
    RegistDesignData<ActivityDataPacket>("activity.xml");
    RegistDesignData<ChestDataPacket>("chest.xml");
    RegistDesignData<DropDataPacket>("drop.xml");
    RegistDesignData<MailRewardDataPacket>("mailreward.xml");
    RegistDesignData<NoticeDataPacket>("notice.xml");
    RegistDesignData<DailyBonusDataPacket>("dailybonus.xml");
    RegistDesignData<ChallengeDataPacket>("challenge.xml");
    RegistDesignData<AIStateDataPacket>("aistate.xml");
}

namespace {

// The common path of the plain id lookups below. Table has to offer an Item type, a static
// Instance() that may be null, and GetData(id). A null result does not tell a missing table from a
// missing row.
template <class Table>
const typename Table::Item* Find(int id) {
    const Table* table = Table::Instance();
    return table ? table->GetData(id) : nullptr;
}

} // namespace

// In each of these one-line lookups the template argument picks the table and the declared return
// type has to match its row type, so pairing a getter with an unrelated table does not compile.
// That check needs the packet headers included above, since GameData.h only forward-declares the
// row classes.
const SkillGameData* GameData::GetSkillData(int id) const { return Find<SkillDataPacket>(id); }
const ChestGameData* GameData::GetChestData(int id) const { return Find<ChestDataPacket>(id); }
const GashaponGameData* GameData::GetGashaponData(int id) const { return Find<GashaponDataPacket>(id); }
const FunctionGameData* GameData::GetFunctionData(int id) const { return Find<FunctionDataPacket>(id); }
const ActivityGameData* GameData::GetActivityData(int id) const { return Find<ActivityDataPacket>(id); }
const AudioGameData* GameData::GetAudioData(int id) const { return Find<AudioDataPacket>(id); }
const StageGameData* GameData::GetStageData(int id) const { return Find<StageDataPacket>(id); }
const EffectGameData* GameData::GetEffectData(int id) const { return Find<EffectDataPacket>(id); }
const RunesGameData* GameData::GetRunesData(int id) const { return Find<RunesDataPacket>(id); }
const WeaponGameData* GameData::GetWeaponsData(int id) const { return Find<WeaponDataPacket>(id); }
const HeadWeaponGameData* GameData::GetHeadWeaponsData(int id) const { return Find<HeadWeaponDataPacket>(id); }
const SkinGameData* GameData::GetSkinData(int id) const { return Find<SkinDataPacket>(id); }
const HeroGameData* GameData::GetHeroData(int id) const { return Find<HeroDataPacket>(id); }
const MonsterGameData* GameData::GetMonsterData(int id) const { return Find<MonsterDataPacket>(id); }
const BuffGameData* GameData::GetBuffData(int id) const { return Find<BuffDataPacket>(id); }
const PayitemGameData* GameData::GetPayItemData(int id) const { return Find<PayitemDataPacket>(id); }
const RewardTypeGameData* GameData::GetRewardTypeData(int id) const { return Find<RewardTypeDataPacket>(id); }
const MailRewardDataGameData* GameData::GetMailRewardData(int id) const { return Find<MailRewardDataPacket>(id); }
const ModelGameData* GameData::GetModelData(int id) const { return Find<ModelDataPacket>(id); }
const ShopGameData* GameData::GetShopData(int id) const { return Find<ShopDataPacket>(id); }
const DropGameData* GameData::GetDropData(int id) const { return Find<DropDataPacket>(id); }
const NoticeGameData* GameData::GetNoticeData(int id) const { return Find<NoticeDataPacket>(id); }
const AIStateGameData* GameData::GetAIStateData(int id) const { return Find<AIStateDataPacket>(id); }

// Needs more than a loaded table: the highest id must be at least 1. If row 0 is the only one, the
// result is null even for equipCase 0.
const AutoRunesGameData* GameData::GetAutoRuneData(int equipCase) const {
    const auto* table = AutoRunesDataPacket::Instance();
    return table && table->GetMaxID() >= 1 ? table->GetData(equipCase) : nullptr;
}

// Applies the same test on the highest id as GetAutoRuneData, but to the weapon table, so one of
// the two can give a row while the other gives null.
const AutoWeaponGameData* GameData::GetAutoWeaponData(int equipCase) const {
    const auto* table = AutoWeaponDataPacket::Instance();
    return table && table->GetMaxID() >= 1 ? table->GetData(equipCase) : nullptr;
}

// Returns a number, so a missing table cannot show as null; it shows as ERROR_GOLD_USE_NUM.
// Compare with that constant before using the result as a cost.
int GameData::GetUseNumValue(int nType, int nNum) {
    const auto* table = UseNumDataPacket::Instance();
    return table ? table->GetUseNumValue(nType, nNum) : UseNumGameData::ERROR_GOLD_USE_NUM;
}

// The row is found by type and id together, so the search is left to the table's own method
// instead of Find, which takes a single id.
const IconDefineGameData* GameData::GetIconDefine(int type, int id) const {
    const auto* table = IconDefineDataPacket::Instance();
    return table ? table->GetIconDefine(type, id) : nullptr;
}

// Looks up by group and index, not by a row id; null when the table is absent.
const ChallengeGameData* GameData::GetChallengeData(int group, int index) const {
    const auto* table = ChallengeDataPacket::Instance();
    return table ? table->GetChallengeData(group, index) : nullptr;
}

} // namespace game
