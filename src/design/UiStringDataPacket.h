#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A UI text: section, number within the section from 1, and the composite format text.
class UiStringGameData : public DesignDataItem {
public:
    std::int32_t ui = 0;
    std::int32_t no = 0;
    DesignString text;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class UiStringDataPacket : public DesignDataTable<UiStringDataPacket, UiStringGameData> {
public:
    static constexpr std::string_view ClassName = "UiStringDataPacket";
    static constexpr std::string_view TagName = "uistring";
    static constexpr bool AutoId = true;

    // Numbers run from 1; a larger one than this is a damaged row, not a text.
    static constexpr std::int32_t MAX_STRING_NO = 4096;

    // The text numbered `strID` of the section, or none.
    const DesignString* GetString(int uiType, int strID) const;
    // The section's whole array (text n at position n - 1), or none.
    const std::vector<DesignString>* GetStrings(int uiType) const;

protected:
    void OnInit() override;
    // Bound at compile time by the decoder, which is a friend for it.
    friend DesignDataTable;
    static std::optional<DesignRowFault> CheckRow(const UiStringGameData& row);

private:
    struct Section {
        // Views of the rows' texts: no copies of them.
        std::vector<DesignString> texts;
        std::vector<bool> filled;
    };
    std::unordered_map<std::int32_t, Section> uiList_;
};

} // namespace game
