/*
 * Keeps the registered match implementation as a plain pointer; whoever registers it keeps
 * ownership.
 */
#include "rules/board/MatchServices.h"

namespace game {

MatchServices* MatchServices::instance_ = nullptr;

MatchServices* MatchServices::Instance()
{
    return instance_;
}

void MatchServices::SetInstance(MatchServices* services)
{
    instance_ = services;
}

} // namespace game
