/*
 * Declares one row of model data and the table type for such rows. The row shows its members to a
 * visitor through VisitFields, and the table passes itself to its base as the first template
 * argument.
 */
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
    DesignString AssetName;
    DesignString MaterialName;
    std::int32_t ffBody = 0;
    std::int32_t ffHead = 0;
    std::int32_t ffLHand = 0;
    std::int32_t ffRHand = 0;
    // A row that nothing has filled has scale 0, not 1.
    float Scale = 0.0f;
    DesignFixedArray<float, 3> Pos;
    float UIScale = 0.0f;
    DesignFixedArray<float, 3> UIPos;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class ModelDataPacket : public DesignDataTable<ModelDataPacket, ModelGameData> {
public:
    static constexpr std::string_view ClassName = "ModelDataPacket";
    static constexpr std::string_view TagName = "model";
    static constexpr bool AutoId = false;
};

} // namespace game
