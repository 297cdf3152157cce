#pragma once

#include <map>
#include <string>

#include "support/EffectRows.h"

namespace game::testing {

// Effect rows 1 to 9, each an object named after its row ("fx5") that lives
// until it is destroyed, played for real through the effect components.
class FakeEffects : public testing_support::EffectRows {
public:
    FakeEffects() : EffectRows(Rows(), Templates()) {}

private:
    static std::vector<Row> Rows()
    {
        static constexpr DesignString assets[] = {"asset/fx/fx1", "asset/fx/fx2", "asset/fx/fx3",
                                                  "asset/fx/fx4", "asset/fx/fx5", "asset/fx/fx6",
                                                  "asset/fx/fx7", "asset/fx/fx8", "asset/fx/fx9"};
        std::vector<Row> rows;
        for (int id = 1; id <= 9; ++id) {
            rows.push_back({id, assets[id - 1], -1.0f});
        }
        return rows;
    }
    static std::map<std::string, std::string> Templates()
    {
        std::map<std::string, std::string> templates;
        for (int id = 1; id <= 9; ++id) {
            const std::string name = "fx" + std::to_string(id);
            templates["asset/fx/" + name] = R"({"name": ")" + name + R"(", "components": []})";
        }
        return templates;
    }
};

} // namespace game::testing
