/*
 * Keeps the installed player data in a function-local static and hands out a reference to it, or
 * to an empty default while none is installed.
 */
#include "panels/MsgboxPlayerData.h"

namespace game {

namespace {
std::shared_ptr<const MsgboxPlayerData>& Slot() {
    static std::shared_ptr<const MsgboxPlayerData> slot;
    return slot;
}
} // namespace

const MsgboxPlayerData& MsgboxPlayerData::Current() {
    static const MsgboxPlayerData empty;
    const auto& installed = Slot();
    return installed ? *installed : empty;
}

// References from an earlier Current() may dangle after this call.
void MsgboxPlayerData::Install(std::shared_ptr<const MsgboxPlayerData> data) { Slot() = std::move(data); }

} // namespace game
