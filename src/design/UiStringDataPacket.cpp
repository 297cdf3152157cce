#include "design/UiStringDataPacket.h"

#include "core/Log.h"

namespace game {

void UiStringGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "ui", .isRequired = true}, ui);
    v.Visit({.name = "no", .isRequired = true}, no);
    v.Visit({.name = "text"}, text);
}

void UiStringDataPacket::OnInit() {
    MaxDataId = -1;
    uiList_.clear();
    // Backwards, so that the first row of the table wins a shared number.
    for (auto row = DataList.rbegin(); row != DataList.rend(); ++row) {
        Section& section = uiList_[row->ui];
        if (section.texts.size() < static_cast<std::size_t>(row->no)) {
            section.texts.resize(row->no);
            section.filled.resize(row->no);
        }
        if (row->no == 0) {
            Log::Error("UIString No is Zero id:" + std::to_string(row->id) + " ui:" + std::to_string(row->ui));
            continue;
        }
        section.texts[row->no - 1] = row->text;
        section.filled[row->no - 1] = true;
    }
}

std::optional<DesignRowFault> UiStringDataPacket::CheckRow(const UiStringGameData& row) {
    // The number sizes the section's array.
    if (row.no < 0 || row.no > MAX_STRING_NO)
        return DesignRowFault{"no", "is " + std::to_string(row.no) + ", outside 1 to " + std::to_string(MAX_STRING_NO)};
    return std::nullopt;
}

const DesignString* UiStringDataPacket::GetString(int uiType, int strID) const {
    if (strID <= 0) return nullptr;
    auto found = uiList_.find(uiType);
    if (found == uiList_.end() || static_cast<std::size_t>(strID) > found->second.texts.size()) return nullptr;
    if (!found->second.filled[strID - 1]) return nullptr;
    return &found->second.texts[strID - 1];
}

const std::vector<DesignString>* UiStringDataPacket::GetStrings(int uiType) const {
    auto found = uiList_.find(uiType);
    return found == uiList_.end() ? nullptr : &found->second.texts;
}

} // namespace game
