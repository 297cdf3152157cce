#pragma once

// The development server's sample player as it is authored
// (content/devserver/sample-player.json), and the faults that both of its
// readers, the client's and the development server's, must refuse and name.

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string SamplePlayerText()
{
    std::ifstream in(std::filesystem::path(TACTICS_SOURCE_DIR) / "content/devserver/sample-player.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One fault: the sample's text `from` replaced by `to`, and what the reader
// must say about it.
struct SampleFault {
    std::string from, to, why;
};

// Faults of the parts of the sample that both readers read.
inline const std::vector<SampleFault>& SharedSampleFaults()
{
    static const std::vector<SampleFault> faults = {
        {"\"money\": 12500", "\"money\": \"lots\"", "\"money\" is not a whole number"},
        {"\"value\": 24", "\"value\": 70000", "\"value\" is out of range"},
        {"\"name\": \"Ayla\",", "", "missing \"name\""},
        {"\"vip\": 1", "\"vip\": 1.5", "\"vip\" is not a whole number"},
        {"\"special\": [2]", "\"special\": [-2]", "\"special\" holds something other than a bit number"},
        {"\"groupStars\": [[1, 6], [6], [6]]", "\"groupStars\": [[1, 6], [6]]", "\"groupStars\" is not three lists"},
        {"\"firstPay\": false", "\"firstPay\": 0", "\"firstPay\" is not true or false"},
        {"\"onSale\": [11, 12, 13]", "\"onSale\": 11", "\"onSale\" is not a list"},
    };
    return faults;
}

// The sample with the fault in place; none when the sample no longer holds
// the fault's `from` text.
inline std::optional<std::string> WithFault(std::string text, const SampleFault& fault)
{
    const auto at = text.find(fault.from);
    if (at == std::string::npos) return std::nullopt;
    text.replace(at, fault.from.size(), fault.to);
    return text;
}

} // namespace testing_support
