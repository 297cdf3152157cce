#include "design/UseNumDataPacket.h"

#include <algorithm>

namespace game {

void UseNumGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "num"}, num);
    v.Visit({.name = "value", .column = "v"}, value);
}

void UseNumDataPacket::OnInit() {
    BuildIdIndex();
    // -1 carries the last value given, -2 stands for 999999999; either fills
    // this row and every later one up to position 50.
    constexpr int kLastPosition = UseNumGameData::MAX_USE_NUM - 1;
    const int lastPosition = std::min<int>(kLastPosition, static_cast<int>(DataList.size()) - 1);
    // Once a column is filled, every later row up to that position holds
    // the fill, which is carried on as its last value: a column is done in
    // one pass over the rows.
    const int rows = static_cast<int>(DataList.size());
    for (int j = 0; j < UseNumGameData::MAX_USETYPE_NUM; ++j) {
        std::int32_t last = 0;
        for (int k = 0; k < rows; ++k) {
            const std::int32_t value = DataList[k].value[j];
            if (value >= 0) {
                last = value;
            } else if ((value == -1 || value == -2) && k <= lastPosition) {
                const std::int32_t fill = value == -1 ? last : UseNumGameData::ERROR_GOLD_USE_NUM;
                for (int p = k; p <= lastPosition; ++p) DataList[p].value[j] = fill;
                last = fill;
                k = lastPosition;
            }
        }
    }
}

int UseNumDataPacket::GetUseNumValue(int nType, int nNum) const {
    if (nType < 0 || nType >= UseNumGameData::MAX_USETYPE_NUM) return UseNumGameData::ERROR_GOLD_USE_NUM;
    const int uses = std::clamp(nNum, 0, UseNumGameData::MAX_USE_NUM - 1);
    const UseNumGameData* row = GetData(uses);
    return row ? row->value[nType] : UseNumGameData::ERROR_GOLD_USE_NUM;
}

} // namespace game
