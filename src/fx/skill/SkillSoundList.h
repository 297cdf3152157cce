#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/QxAssetObject.h"

namespace game {

// The sound names listed per skill, the data asset "asset/skillfx/SkillSoundList"
// (JSON: {"map": [{"skillID": 2101, "list": ["se_hit_blade"]}, ...]}).
struct SkillSoundList {
    static constexpr std::string_view AssetPath = "asset/skillfx/SkillSoundList";

    struct KeyValueMap {
        int skillID = 0;
        std::vector<std::string> list;
    };
    std::vector<KeyValueMap> map;

    // The names listed for a skill (the first entry of a skill listed twice),
    // or none. The asset is loaded on the first call after start-up or
    // ClearDict; a missing asset leaves every answer empty until ClearDict.
    static std::vector<std::string> GetList(int skillID);
    static void ClearDict();

    // Reads the stored form; none for anything else.
    static std::shared_ptr<SkillSoundList> Parse(std::string_view json);

    static std::shared_ptr<SkillSoundList> soundList;
    static std::optional<std::map<int, std::size_t>> orderMap;
};

template <>
struct QxAssetCodec<SkillSoundList> {
    static std::shared_ptr<SkillSoundList> FromResource(std::string_view path);
    static std::shared_ptr<SkillSoundList> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

} // namespace game
