/*
 * Registers a console command that compares the whole line, in lower case, with two fixed forms
 * and reads or sets the mode in ClientPrefs.
 */
#include "core/HighPerformanceCommand.h"

#include <algorithm>
#include <cctype>

#include "core/ClientPrefs.h"
#include "core/Console.h"

namespace game {

void HighPerformanceCommand::Register()
{
    Console::AddCommand("hpm", "(hpm on/hpm off) High Performance Mode",
                        [](const std::string& line) {
                            std::string lower = line;
                            // The lambda takes unsigned char because std::tolower is undefined for
                            // negative values other than EOF, which a plain char can hold for
                            // non-ASCII bytes.
                            std::transform(lower.begin(), lower.end(), lower.begin(),
                                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                            if (lower == "hpm on") {
                                ClientPrefs::SetHighPerformanceMode(true);
                                return ConsoleResult::Ok(lower);
                            }
                            if (lower == "hpm off") {
                                ClientPrefs::SetHighPerformanceMode(false);
                                return ConsoleResult::Ok(lower);
                            }
                            // The comparisons above are exact, so a line such as "hpm on now"
                            // changes nothing and gets this report, as a success.
                            return ConsoleResult::Ok(std::string("Current HighPerformanceMode = ") +
                                                     (ClientPrefs::HighPerformanceMode() ? "On" : "Off"));
                        },
                        "HighPerformanceMode");
}

} // namespace game
