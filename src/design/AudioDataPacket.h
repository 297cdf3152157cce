/*
 * Pairs a sound row with its table type; the row exposes its fields through VisitFields, so code
 * that handles columns needs no knowledge of the members themselves.
 */
#pragma once

#include "design/DesignDataTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A sound: its asset name and volume.
class AudioGameData : public DesignDataItem {
public:
    DesignString sename;
    std::int32_t volume = 0;

    void VisitFields(DesignFieldVisitor& visitor) override;
};

class AudioDataPacket : public DesignDataTable<AudioDataPacket, AudioGameData> {
public:
    static constexpr std::string_view ClassName = "AudioDataPacket";
    static constexpr std::string_view TagName = "audio";
    static constexpr bool AutoId = false;
};

} // namespace game
