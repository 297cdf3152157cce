#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A unit model on the board and in screens.
class ModelGameData : public DesignDataItem {
public:
    std::string AssetName;
    std::string MaterialName;
    std::int32_t ffBody = 0;
    std::int32_t ffHead = 0;
    std::int32_t ffLHand = 0;
    std::int32_t ffRHand = 0;
    float Scale = 0.0f;
    std::vector<float> Pos = std::vector<float>(3);
    float UIScale = 0.0f;
    std::vector<float> UIPos = std::vector<float>(3);

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ModelDataPacket : public DesignDataTable<ModelDataPacket, ModelGameData> {
public:
    static constexpr std::string_view ClassName = "ModelDataPacket";
    static constexpr std::string_view TagName = "model";
    static constexpr bool AutoId = false;
};

} // namespace game
