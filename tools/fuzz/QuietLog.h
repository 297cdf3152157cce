#pragma once
// Included by a fuzz target whose decoders log each refusal: thousands of
// warnings a second would only slow the run, so the log is not echoed. It
// defines the target's libFuzzer set-up, so a target includes it once.
#include "engine/system/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetEcho(false);
    return 0;
}
