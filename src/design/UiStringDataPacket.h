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
    const DesignArray<DesignString>* GetStrings(int uiType) const;

protected:
    void OnInit() override;
    // Bound at compile time by the decoder, which is a friend for it.
    friend DesignDataTable;
    static std::optional<DesignRowFault> CheckRow(const UiStringGameData& row);

private:
    // A section's texts are a run of texts_ (views of the rows' texts, no
    // copies); all sections share the two arrays, so that building them
    // takes the same few allocations however many sections there are.
    struct Section {
        std::int32_t ui = 0;
        std::uint32_t start = 0;
        DesignArray<DesignString> texts;
    };
    const Section* FindSection(int uiType) const;

    std::vector<Section> uiList_;  // by section number
    std::vector<DesignString> texts_;
    std::vector<bool> filled_;
};

} // namespace game
