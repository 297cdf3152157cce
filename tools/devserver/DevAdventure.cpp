/*
 * Decides whether a stage's special reward can be collected and builds the message with a stage's
 * flags. Both read the sample player's fixed lists through Listed and add what Progress holds for
 * the session; the sample is never changed.
 */
#include "devserver/DevAdventure.h"

#include "devserver/DevRecords.h"

#include <algorithm>

namespace devserver {

// Missing or wrongly shaped parts of the sample count as not listed. With a starIndex the key
// holds a list of lists: for "stars" [[1,2],[1],[]], stage 2 is listed at index 0 but not at index
// 1.
bool DevAdventure::Listed(const nlohmann::json& sample, const char* key, std::int32_t stage, int starIndex)
{
    if (!sample.is_object() || !sample.contains("stages") || !sample["stages"].is_object()) return false;
    const nlohmann::json& stages = sample["stages"];
    if (!stages.contains(key)) return false;
    const nlohmann::json* list = &stages[key];
    if (starIndex >= 0) {
        if (!list->is_array() || static_cast<int>(list->size()) <= starIndex) return false;
        list = &(*list)[static_cast<std::size_t>(starIndex)];
    }
    if (!list->is_array()) return false;
    return std::any_of(list->begin(), list->end(), [stage](const nlohmann::json& id) {
        return id.is_number_integer() && id.get<std::int64_t>() == stage;
    });
}

DevAdventure::Code DevAdventure::CollectSpecialReward(const nlohmann::json& sample, bool known, std::int32_t stage,
                                                      Progress& progress)
{
    // The first failing check gives the code, so a closed stage without a star is reported as
    // NotOpen.
    if (!known) return NoStage;
    if (!Listed(sample, "open", stage) && !progress.opened.count(stage)) return NotOpen;
    if (!Listed(sample, "stars", stage, 0)) return NotFinished;
    if (Listed(sample, "special", stage) || progress.collected.count(stage)) return AlreadyCollected;
    progress.collected.insert(stage);
    return Collected;
}

std::vector<std::uint8_t> DevAdventure::StageMessage(const nlohmann::json& sample, std::int32_t stage,
                                                     const Progress& progress)
{
    const auto flag = [](bool on) { return static_cast<std::uint8_t>(on ? 1 : 0); };
    // The flags go out in a fixed order: open, three stars, reward collected. Stage 7 has the key
    // 107.
    return Records(StageModuleMessage)
        .Record(StageKeyBase + stage)
        .Put(flag(Listed(sample, "open", stage) || progress.opened.count(stage)))
        .Put(flag(Listed(sample, "stars", stage, 0)))
        .Put(flag(Listed(sample, "stars", stage, 1)))
        .Put(flag(Listed(sample, "stars", stage, 2)))
        .Put(flag(Listed(sample, "special", stage) || progress.collected.count(stage)))
        .Bytes();
}

} // namespace devserver
