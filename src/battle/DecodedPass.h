#pragma once

#include <optional>
#include <string>

namespace game {

// The outcome of decoding one payload that came from a peer: the pass, or
// why it was refused. Refusals are ordinary results, never asserts, since
// the bytes are untrusted.
template <class Pass>
struct DecodedPass {
    std::optional<Pass> pass;
    std::string error;

    explicit operator bool() const { return pass.has_value(); }
};

} // namespace game
