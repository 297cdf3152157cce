#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/QxAssetObject.h"
#include "rules/skills/HardPoints.h"

namespace game {

// A skill's look and sound as data, one asset per effect number
// ("asset/skillfx/0052"): two conditions, each a list of effect tracks
// (a template to place, where, when, how turned, at what height, how it
// moves, for how long) and a list of audio tracks. The stored form is JSON
// (docs/skillfx-format.md); every enumeration keeps its number there.
struct SkillFxData {
    enum class Location {
        Caster = 0,
        Target = 1,
        GroundCenter = 2,
        GroundGrid = 3,
        GroundGridExceptCaster = 4,
        GroundGridExceptCenter = 5,
        DistanceToGroundCenter = 6,
        HurtPosition = 7,
    };
    enum class RotationMode {
        Default = 0,
        Identity = 1,
        Parent = 2,
        FaceTowardGroundCenter = 3,
        FaceTowardCaster = 4,
        FaceTowardPrevTarget = 5,
        FaceTowardNextTarget = 6,
        RandomY = 7,
    };
    enum class Depth { None = 0, MostTop = 1, MostBottom = 2 };
    enum class Motion { Static = 0, Parent = 1, Move = 2, Jump = 3 };
    enum class IncrementDelayType { Default = 0, DistanceFromCaster = 1, DistanceFromGroundCenter = 2 };
    enum class DisplayScope { All = 0, CasterTeam = 1, CasterOnly = 2 };

    struct BaseTrack {
        bool enabled = true;
        // The base of the names of the instances the track places.
        std::string name;
        // Seconds each instance lives; 0 or less: until the playback stops;
        // negative: the playback's globalDuration.
        float duration = 0.0f;
        // Negative: the playback's globalDelay (effect tracks only).
        float delay = 0.0f;
        // The stagger of a series; negative: the playback's globalIncrementDelay.
        float incrementDelay = 0.0f;
        IncrementDelayType incrementDelayType = IncrementDelayType::Default;
        Location location = Location::Caster;
        DisplayScope displayScope = DisplayScope::All;
    };

    struct EffectTrack : BaseTrack {
        // The object template's asset path ("asset/fx/..."); it also keys
        // the instance pool.
        std::string prefab;
        HardPointLocation hardPoint = HardPointLocation::Root;
        RotationMode rotationMode = RotationMode::Default;
        Depth depth = Depth::MostTop;
        Motion motion = Motion::Static;
        bool moveChain = false;
        float speed = 0.0f;
        bool forceDel = false;
    };

    struct AudioTrack : BaseTrack {
        // Handed to the playback's sound callback; empty plays nothing.
        std::string audioId;
        // The sound's reference for authoring tools.
        std::string assetGUID;
        float volume = 1.0f;
    };

    struct Condition {
        std::vector<EffectTrack> effects;
        std::vector<AudioTrack> audios;
    };

    Condition start;
    Condition hit;
    std::string description;

    // The audioId of every audio track, the start's first.
    std::vector<std::string> GetSFXNames() const;
    std::vector<std::string> GetSFXNamesStart() const;
    std::vector<std::string> GetSFXNamesHit() const;

    // Reads the stored form. Anything else (not JSON, a field of the wrong
    // kind, an enumeration number outside its list) gives none and the
    // reason in `error`.
    static std::shared_ptr<SkillFxData> Parse(std::string_view json, std::string& error);
    // The stored form of the data (every field, defaults included).
    std::string ToJson() const;
};

// The asset as the asset manager hands it out: the data, or, for an asset
// that is there but cannot be read, the reason (so that the player can say
// which asset is damaged while a missing one stays silent).
struct SkillFxAsset {
    std::shared_ptr<const SkillFxData> data;
    std::string error;
};

// Among the built-in resources the asset P is the file P + ".json"; in a
// bundle, the object holding the same JSON.
template <>
struct QxAssetCodec<SkillFxAsset> {
    static std::shared_ptr<SkillFxAsset> FromResource(std::string_view path);
    static std::shared_ptr<SkillFxAsset> FromBytes(QxAssetBytes& bytes, const std::string& name);
};

} // namespace game
