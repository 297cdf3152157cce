/*
 * Defines the steps of tutorials and the table that groups them by tutorial. When the table is
 * initialised, it builds an index over `group` that leaves out steps meant for other platforms,
 * and GetTutorial() answers from that index alone.
 */
#pragma once

#include "design/DesignDataTable.h"
#include "design/DesignGroupIndex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One step of a data-driven tutorial.
class TutorialGameData : public DesignDataItem {
public:
    std::int32_t group = 0;
    std::int32_t Platform = 0;
    std::int32_t type = 0;
    std::int32_t cmd = 0;
    DesignString ui;
    DesignFixedArray<std::int32_t, 3> parm;
    DesignString text;
    float direction = 0.0f;
    float posX = 0.0f;
    float posY = 0.0f;
    float scaleX = 0.0f;
    float scaleY = 0.0f;

    // The only platforms whose steps this client keeps.
    static constexpr std::int32_t PLATFORM_ALL = 0;
    // Compared as a whole value, not as a bit: a row with Platform 9 is not kept, although 9
    // contains 8.
    static constexpr std::int32_t PLATFORM_THIS_CLIENT = 8;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class TutorialDataPacket : public DesignDataTable<TutorialDataPacket, TutorialGameData> {
public:
    static constexpr std::string_view ClassName = "TutorialDataPacket";
    static constexpr std::string_view TagName = "tutorial";
    static constexpr bool AutoId = true;

    // The kept steps of a tutorial group in table order, or none.
    const DesignRowGroup<TutorialGameData>* GetTutorial(int id) const { return groups_.Find(id); }

protected:
    void OnInit() override {
        MaxDataId = -1;
        // The filter runs while the groups are built, so a step with Platform 3 never reaches a
        // caller of GetTutorial(), which needs no platform test of its own.
        groups_.Build(DataList, &TutorialGameData::group, [](const TutorialGameData& row) {
            return row.Platform == TutorialGameData::PLATFORM_ALL || row.Platform == TutorialGameData::PLATFORM_THIS_CLIENT;
        });
    }

private:
    DesignGroupIndex<TutorialGameData> groups_;
};

} // namespace game
