/*
 * Keeps one shared record for the whole client, built on first use.
 */
#include "battle/flow/ReportPlayerData.h"

namespace game {

ReportPlayerData& ReportPlayerData::Instance()
{
    static ReportPlayerData data;
    return data;
}

} // namespace game
