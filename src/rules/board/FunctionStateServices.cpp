/*
 * Stores the registered implementation in one static pointer, not owned and null until SetInstance
 * is called.
 */
#include "rules/board/FunctionStateServices.h"

namespace game {

FunctionStateServices* FunctionStateServices::instance_ = nullptr;

FunctionStateServices* FunctionStateServices::Instance()
{
    return instance_;
}

void FunctionStateServices::SetInstance(FunctionStateServices* services)
{
    instance_ = services;
}

} // namespace game
