#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A visual effect: its asset, life time and whether it takes the caster's rotation.
class EffectGameData : public DesignDataItem {
public:
    DesignString AssetName;
    float LifeTime = 0.0f;
    bool SetRot = false;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class EffectDataPacket : public DesignDataTable<EffectDataPacket, EffectGameData> {
public:
    static constexpr std::string_view ClassName = "EffectDataPacket";
    static constexpr std::string_view TagName = "effect";
    static constexpr bool AutoId = false;
};

} // namespace game
