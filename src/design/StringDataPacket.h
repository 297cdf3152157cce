#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A system string, shown before the design bundle is downloaded.
class StringGameData : public DesignDataItem {
public:
    DesignString text;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class StringDataPacket : public DesignDataTable<StringDataPacket, StringGameData> {
public:
    static constexpr std::string_view ClassName = "StringDataPacket";
    static constexpr std::string_view TagName = "_string";
    static constexpr bool AutoId = false;
};

} // namespace game
