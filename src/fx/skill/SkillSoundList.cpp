/*
 * Answers which sound names a skill has, from a JSON asset kept in statics along with an index
 * from skill id to list position. The first GetList fills both, and later calls only look up. Both
 * codec entries, resource file and raw bytes, end in Parse, so they share its checks.
 */
#include "fx/skill/SkillSoundList.h"

#include <nlohmann/json.hpp>

#include "assets/QxAssetManager.h"
#include "core/Log.h"
#include "engine/core/ResourceData.h"
#include "engine/core/ResourceStore.h"
#include "engine/system/BoundedJson.h"

namespace game {

std::shared_ptr<SkillSoundList> SkillSoundList::soundList;
std::optional<std::map<int, std::size_t>> SkillSoundList::orderMap;

std::shared_ptr<SkillSoundList> SkillSoundList::Parse(std::string_view text)
{
    const nlohmann::json root = engine::ParseBoundedJson(text);
    if (!root.is_object()) return nullptr;
    auto list = std::make_shared<SkillSoundList>();
    const auto entries = root.find("map");
    // A missing "map" gives a valid empty list, while a wrong type anywhere rejects the whole text
    // with null.
    if (entries == root.end()) return list;
    if (!entries->is_array()) return nullptr;
    for (const nlohmann::json& node : *entries) {
        if (!node.is_object()) return nullptr;
        KeyValueMap& entry = list->map.emplace_back();
        const auto id = node.find("skillID");
        if (id != node.end()) {
            if (!id->is_number_integer()) return nullptr;
            entry.skillID = id->get<int>();
        }
        const auto names = node.find("list");
        // The entry is already in the list here, so it stays with no names, under id 0 if
        // "skillID" was missing too.
        if (names == node.end()) continue;
        if (!names->is_array()) return nullptr;
        for (const nlohmann::json& name : *names) {
            if (!name.is_string()) return nullptr;
            entry.list.push_back(name.get<std::string>());
        }
    }
    return list;
}

std::vector<std::string> SkillSoundList::GetList(int skillID)
{
    if (!orderMap) {
        // Set before the load, so a failed load counts as done and isn't retried on each call.
        orderMap.emplace();
        soundList = QxAssetManager::Instance()->LoadObject<SkillSoundList>(AssetPath);
        if (soundList) {
            for (std::size_t i = 0; i < soundList->map.size(); ++i) {
                // emplace keeps the first index: ids 2101, 2205, 2101 give 2101 -> 0 and 2205 ->
                // 1.
                orderMap->emplace(soundList->map[i].skillID, i);
            }
        }
    }
    const auto found = orderMap->find(skillID);
    if (found == orderMap->end() || !soundList || found->second >= soundList->map.size()) {
        return {};
    }
    return soundList->map[found->second].list;
}

void SkillSoundList::ClearDict()
{
    // Only the index goes; soundList keeps the old list until the next GetList replaces it.
    orderMap.reset();
}

std::shared_ptr<SkillSoundList> QxAssetCodec<SkillSoundList>::FromResource(std::string_view path)
{
    const std::string file = std::string(path) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    if (!store.Exists(file)) return nullptr;
    engine::ResourceData data = store.Load(file);
    auto list = data ? SkillSoundList::Parse(data.Text()) : nullptr;
    if (!list) Log::Warn("the skill sound list {0} cannot be read", file);
    return list;
}

std::shared_ptr<SkillSoundList> QxAssetCodec<SkillSoundList>::FromBytes(QxAssetBytes& bytes, const std::string& name)
{
    // Verify runs only on bytes that start with '{', so even a leading space is refused.
    if (bytes.bytes.empty() || bytes.bytes.front() != '{' || !bytes.Verify()) return nullptr;
    return SkillSoundList::Parse({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
}

} // namespace game
