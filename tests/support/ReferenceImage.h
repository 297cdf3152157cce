#pragma once

#include "engine/render/Image.h"

#include <string>

namespace testing_support {

// The frame against tests/data/ui/<name>.png: at most one pixel in 200 more
// than 8 levels off in a channel. With TACTICS_UPDATE_REFERENCES=1 the frame
// is written as the reference instead (and the test skipped); a frame that
// differs is saved to the temporary folder as <name>-actual.png to look at.
void ExpectMatchesReference(const engine::Image& frame, const std::string& name);

} // namespace testing_support
