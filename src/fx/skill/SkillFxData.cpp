/*
 * Converts skill effect data between its JSON form and the track structures, and loads it as an
 * asset from resources or bundle bytes. Parse walks the document through small field readers that
 * share one rule: an absent key keeps the default, while a present but wrong one throws Refused
 * with the field's path. Parse catches that and returns the reason instead. The asset codec then
 * separates two outcomes: null for an asset that is not there, and an asset holding only an error
 * for one that cannot be read.
 */
#include "fx/skill/SkillFxData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/ResourceData.h"
#include "engine/core/ResourceStore.h"
#include "engine/system/BoundedJson.h"

namespace game {

namespace {

using json = nlohmann::json;

// Raised while reading; the message says which field is wrong.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An absent key leaves `out` untouched, so the defaults in the header apply. A JSON null counts as
// present and is refused. The message carries the full path, such as "start.effects[0].enabled is
// not true or false".
void Bool(const json& node, const char* key, bool& out, const std::string& where)
{
    if (auto it = node.find(key); it != node.end()) {
        if (!it->is_boolean()) throw Refused(where + "." + key + " is not true or false");
        out = it->get<bool>();
    }
}

void Float(const json& node, const char* key, float& out, const std::string& where)
{
    if (auto it = node.find(key); it != node.end()) {
        // Whole numbers pass too: 2 is read as 2.0f.
        if (!it->is_number()) throw Refused(where + "." + key + " is not a number");
        out = it->get<float>();
    }
}

void String(const json& node, const char* key, std::string& out, const std::string& where)
{
    if (auto it = node.find(key); it != node.end()) {
        if (!it->is_string()) throw Refused(where + "." + key + " is not a text");
        out = it->get<std::string>();
    }
}

// An enumeration stored as its number, which must be one of 0..last.
template <typename E>
void Enum(const json& node, const char* key, E& out, int last, const std::string& where)
{
    if (auto it = node.find(key); it != node.end()) {
        // A number written as 2.0 is refused here, since the library stores it as floating point.
        if (!it->is_number_integer()) throw Refused(where + "." + key + " is not a whole number");
        const auto value = it->get<long long>();
        // The range is checked on the wide integer before the cast, so a large number cannot be
        // cut down to a valid enumerator.
        if (value < 0 || value > last) {
            throw Refused(where + "." + key + " " + std::to_string(value) + " is not one of 0.." + std::to_string(last));
        }
        out = static_cast<E>(value);
    }
}

void ReadBase(const json& node, SkillFxData::BaseTrack& track, const std::string& where)
{
    Bool(node, "enabled", track.enabled, where);
    String(node, "name", track.name, where);
    Float(node, "duration", track.duration, where);
    Float(node, "delay", track.delay, where);
    Float(node, "incrementDelay", track.incrementDelay, where);
    // The number passed to Enum is the highest enumerator, to be raised when the enumeration
    // grows. Location ends at HurtPosition = 7, so 7 is read and 8 is refused.
    Enum(node, "incrementDelayType", track.incrementDelayType, 2, where);
    Enum(node, "location", track.location, 7, where);
    Enum(node, "displayScope", track.displayScope, 2, where);
}

// Null means the key is absent, which callers treat as an empty list. The pointer leads into the
// caller's document and is valid only as long as that is.
const json* List(const json& node, const char* key, const std::string& where)
{
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    if (!it->is_array()) throw Refused(where + "." + key + " is not a list");
    return &*it;
}

// The key serves both to find the condition and to begin the paths in messages. A missing
// condition leaves both of its lists empty.
void ReadCondition(const json& root, const char* key, SkillFxData::Condition& condition)
{
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_object()) throw Refused(std::string(key) + " is not an object");
    const std::string where(key);
    if (const json* effects = List(*it, "effects", where)) {
        for (std::size_t i = 0; i < effects->size(); ++i) {
            const json& node = (*effects)[i];
            const std::string at = where + ".effects[" + std::to_string(i) + "]";
            if (!node.is_object()) throw Refused(at + " is not an object");
            // The track joins the list before its fields are read. If a field is refused, a
            // half-filled track stays behind, but Parse then drops the whole data object.
            SkillFxData::EffectTrack& track = condition.effects.emplace_back();
            ReadBase(node, track, at);
            String(node, "prefab", track.prefab, at);
            Enum(node, "hardPoint", track.hardPoint, 4, at);
            Enum(node, "rotationMode", track.rotationMode, 7, at);
            Enum(node, "depth", track.depth, 2, at);
            Enum(node, "motion", track.motion, 3, at);
            Bool(node, "moveChain", track.moveChain, at);
            Float(node, "speed", track.speed, at);
            Bool(node, "forceDel", track.forceDel, at);
        }
    }
    if (const json* audios = List(*it, "audios", where)) {
        for (std::size_t i = 0; i < audios->size(); ++i) {
            const json& node = (*audios)[i];
            const std::string at = where + ".audios[" + std::to_string(i) + "]";
            if (!node.is_object()) throw Refused(at + " is not an object");
            SkillFxData::AudioTrack& track = condition.audios.emplace_back();
            ReadBase(node, track, at);
            String(node, "audioId", track.audioId, at);
            String(node, "assetGUID", track.assetGUID, at);
            Float(node, "volume", track.volume, at);
        }
    }
}

// The keys must match those in ReadBase. Reading ignores unknown keys, so a misspelt one would
// raise no error and its value would fall back to the default on the next load.
json WriteBase(const SkillFxData::BaseTrack& track)
{
    return json{{"enabled", track.enabled},
                {"name", track.name},
                {"duration", track.duration},
                {"delay", track.delay},
                {"incrementDelay", track.incrementDelay},
                {"incrementDelayType", static_cast<int>(track.incrementDelayType)},
                {"location", static_cast<int>(track.location)},
                {"displayScope", static_cast<int>(track.displayScope)}};
}

json WriteCondition(const SkillFxData::Condition& condition)
{
    json effects = json::array();
    for (const SkillFxData::EffectTrack& track : condition.effects) {
        json node = WriteBase(track);
        node["prefab"] = track.prefab;
        node["hardPoint"] = static_cast<int>(track.hardPoint);
        node["rotationMode"] = static_cast<int>(track.rotationMode);
        node["depth"] = static_cast<int>(track.depth);
        node["motion"] = static_cast<int>(track.motion);
        node["moveChain"] = track.moveChain;
        node["speed"] = track.speed;
        node["forceDel"] = track.forceDel;
        effects.push_back(std::move(node));
    }
    json audios = json::array();
    for (const SkillFxData::AudioTrack& track : condition.audios) {
        json node = WriteBase(track);
        node["audioId"] = track.audioId;
        node["assetGUID"] = track.assetGUID;
        node["volume"] = track.volume;
        audios.push_back(std::move(node));
    }
    return json{{"effects", std::move(effects)}, {"audios", std::move(audios)}};
}

// One entry per audio track, in order: disabled tracks, repeated ids and empty ids are all
// included.
std::vector<std::string> Names(const SkillFxData::Condition& condition)
{
    std::vector<std::string> names;
    for (const SkillFxData::AudioTrack& track : condition.audios) {
        names.push_back(track.audioId);
    }
    return names;
}

} // namespace

std::vector<std::string> SkillFxData::GetSFXNamesStart() const
{
    return Names(start);
}

std::vector<std::string> SkillFxData::GetSFXNamesHit() const
{
    return Names(hit);
}

std::vector<std::string> SkillFxData::GetSFXNames() const
{
    std::vector<std::string> names = GetSFXNamesStart();
    // The temporary list lives until the loop ends, so its strings can be moved out. Start ids a,
    // b and hit ids b, c give a, b, b, c.
    for (std::string& name : GetSFXNamesHit()) {
        names.push_back(std::move(name));
    }
    return names;
}

// `error` is written only on failure, so callers should judge by the returned pointer and not by
// the text.
std::shared_ptr<SkillFxData> SkillFxData::Parse(std::string_view text, std::string& error)
{
    const json root = engine::ParseBoundedJson(text);
    if (root.is_discarded()) {
        error = "not JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "not an object";
        return nullptr;
    }
    auto data = std::make_shared<SkillFxData>();
    try {
        ReadCondition(root, "start", data->start);
        ReadCondition(root, "hit", data->hit);
        // The root has no key of its own, so "the data" stands in its place: "the data.description
        // is not a text".
        String(root, "description", data->description, "the data");
    } catch (const Refused& refused) {
        error = refused.what();
        return nullptr;
    } catch (const json::exception& failure) {
        // Exceptions from the JSON library end as a reason as well, just like Refused.
        error = failure.what();
        return nullptr;
    }
    return data;
}

std::string SkillFxData::ToJson() const
{
    const json root{{"start", WriteCondition(start)}, {"hit", WriteCondition(hit)}, {"description", description}};
    // Keys come out in alphabetical order, because the library's default object is sorted:
    // description, hit, start. Floats are widened to double, so 0.1f is written as
    // 0.10000000149011612 and reads back as the same float.
    return root.dump(1, '\t');
}

namespace {

// The result is never null: it holds either the data or a non-empty error.
std::shared_ptr<SkillFxAsset> Read(std::string_view text)
{
    auto asset = std::make_shared<SkillFxAsset>();
    std::string error;
    asset->data = SkillFxData::Parse(text, error);
    if (!asset->data) asset->error = error.empty() ? "unreadable" : error;
    return asset;
}

} // namespace

std::shared_ptr<SkillFxAsset> QxAssetCodec<SkillFxAsset>::FromResource(std::string_view path)
{
    const std::string file = std::string(path) + ".json";
    engine::ResourceStore& store = engine::ResourceStore::Shared();
    if (!store.Exists(file)) return nullptr;
    // `data` is kept in a local so that the text stays valid while Read parses it; the parsed
    // tracks own copies of their strings.
    engine::ResourceData data = store.Load(file);
    if (!data) return nullptr;
    return Read(data.Text());
}

// The first byte must be '{', so even leading white space makes this null. The empty check has to
// come before front(), and Verify runs only for bytes that pass both. Bytes that get through but
// fail to parse give an asset with an error, not null.
std::shared_ptr<SkillFxAsset> QxAssetCodec<SkillFxAsset>::FromBytes(QxAssetBytes& bytes, const std::string& name)
{
    // Bytes that are not JSON are not effect data (a bundle may hold others).
    if (bytes.bytes.empty() || bytes.bytes.front() != '{' || !bytes.Verify()) return nullptr;
    return Read({reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()});
}

} // namespace game
