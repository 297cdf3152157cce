#include "design/IconDefineDataPacket.h"

namespace game {

void IconDefineGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "icon", .isRequired = true}, icon);
    v.Visit({.name = "no", .isRequired = true}, no);
    v.Visit({.name = "sprite"}, sprite);
    v.Visit({.name = "atlas"}, atlas);
}

namespace {
// The key packs the kind into the low byte and the number above it.
constexpr std::int32_t kMaxIconNumber = 0x7fffff;
std::int32_t IconKey(std::int32_t icon, std::int32_t no) { return icon | (no << 8); }
} // namespace

void IconDefineDataPacket::OnInit() {
    MaxDataId = -1;
    iconList_.Reserve(DataList.size());
    // Backwards, so that the first row of the table wins a shared key.
    for (auto row = DataList.rbegin(); row != DataList.rend(); ++row) iconList_.Set(IconKey(row->icon, row->no), &*row);
}

std::optional<DesignRowFault> IconDefineDataPacket::CheckRow(const IconDefineGameData& row) {
    if (row.icon < 0 || row.icon > 0xff)
        return DesignRowFault{"icon", "is " + std::to_string(row.icon) + ", outside 0 to 255"};
    if (row.no < 0 || row.no > kMaxIconNumber)
        return DesignRowFault{"no", "is " + std::to_string(row.no) + ", outside 0 to " + std::to_string(kMaxIconNumber)};
    return std::nullopt;
}

const IconDefineGameData* IconDefineDataPacket::GetIconDefine(int type, int id) const {
    if (type < 0 || type > 0xff || id < 0 || id > kMaxIconNumber) return nullptr;
    return iconList_.Find(IconKey(type, id));
}

} // namespace game
