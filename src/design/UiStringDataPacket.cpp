#include "design/UiStringDataPacket.h"

#include "core/Log.h"

#include <algorithm>

namespace game {

void UiStringGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "ui", .isRequired = true}, ui);
    v.Visit({.name = "no", .isRequired = true}, no);
    v.Visit({.name = "text"}, text);
}

void UiStringDataPacket::OnInit() {
    MaxDataId = -1;
    uiList_.clear();
    // First the sections and the length of each (its largest number), so
    // that every text can go straight to its place. Rows of one section
    // usually stand together, so the last section found is tried first.
    std::size_t runs = 0;
    for (std::size_t i = 0; i < DataList.size(); ++i) runs += i == 0 || DataList[i].ui != DataList[i - 1].ui;
    uiList_.reserve(runs);
    std::size_t last = 0;
    for (const UiStringGameData& row : DataList) {
        if (last >= uiList_.size() || uiList_[last].ui != row.ui) {
            auto at = std::lower_bound(uiList_.begin(), uiList_.end(), row.ui,
                                       [](const Section& section, std::int32_t ui) { return section.ui < ui; });
            if (at == uiList_.end() || at->ui != row.ui) at = uiList_.insert(at, Section{row.ui, 0, {}});
            last = static_cast<std::size_t>(at - uiList_.begin());
        }
        // The section's length is kept in `start` until the runs are laid out.
        uiList_[last].start = std::max(uiList_[last].start, static_cast<std::uint32_t>(row.no));
    }
    std::uint32_t total = 0;
    for (Section& section : uiList_) {
        const std::uint32_t length = section.start;
        section.start = total;
        total += length;
    }
    texts_.assign(total, DesignString());
    filled_.assign(total, false);
    for (Section& section : uiList_) {
        const std::uint32_t end = &section == &uiList_.back() ? total : (&section + 1)->start;
        section.texts = DesignBlock::View<DesignString>(texts_.data() + section.start, end - section.start);
    }
    // Backwards, so that the first row of the table wins a shared number.
    const Section* section = nullptr;
    for (auto row = DataList.rbegin(); row != DataList.rend(); ++row) {
        if (row->no == 0) {
            Log::Error("UIString No is Zero id:" + std::to_string(row->id) + " ui:" + std::to_string(row->ui));
            continue;
        }
        if (!section || section->ui != row->ui) section = FindSection(row->ui);
        const std::size_t at = section->start + static_cast<std::size_t>(row->no - 1);
        texts_[at] = row->text;
        filled_[at] = true;
    }
}

std::optional<DesignRowFault> UiStringDataPacket::CheckRow(const UiStringGameData& row) {
    // The number sizes the section's array.
    if (row.no < 0 || row.no > MAX_STRING_NO)
        return DesignRowFault{"no", "is " + std::to_string(row.no) + ", outside 1 to " + std::to_string(MAX_STRING_NO)};
    return std::nullopt;
}

const UiStringDataPacket::Section* UiStringDataPacket::FindSection(int uiType) const {
    auto at = std::lower_bound(uiList_.begin(), uiList_.end(), uiType,
                               [](const Section& section, int ui) { return section.ui < ui; });
    return at == uiList_.end() || at->ui != uiType ? nullptr : &*at;
}

const DesignString* UiStringDataPacket::GetString(int uiType, int strID) const {
    if (strID <= 0) return nullptr;
    const Section* section = FindSection(uiType);
    if (!section || static_cast<std::size_t>(strID) > section->texts.size()) return nullptr;
    const std::size_t at = section->start + static_cast<std::size_t>(strID - 1);
    return filled_[at] ? &texts_[at] : nullptr;
}

const DesignArray<DesignString>* UiStringDataPacket::GetStrings(int uiType) const {
    const Section* section = FindSection(uiType);
    return section ? &section->texts : nullptr;
}

} // namespace game
