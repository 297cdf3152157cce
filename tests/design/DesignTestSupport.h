#pragma once

#include "design/DesignLog.h"
#include "design/DesignTableCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace design_test {

// Takes the design log's lines while it lives.
class LogCapture {
public:
    LogCapture() {
        game::DesignLog::SetSink([this](game::DesignLog::Level level, const std::string& line) {
            (level == game::DesignLog::Level::Error ? errors : others).push_back(line);
        });
    }
    ~LogCapture() { game::DesignLog::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(const std::string& part) const {
        for (const auto& line : errors) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> errors;
    std::vector<std::string> others;
};

// The table asset of `rows`, as the asset maker writes it.
template <class Table>
std::vector<std::uint8_t> EncodeRows(std::vector<typename Table::Item> rows) {
    typename Table::Item prototype;
    std::vector<game::DesignDataItem*> pointers;
    for (auto& row : rows) pointers.push_back(&row);
    return game::DesignTableCodec::Encode(Table::ClassName, prototype, pointers);
}

// Loads `rows` the way the registry loads an asset: decode, install, index.
template <class Table>
std::shared_ptr<Table> LoadRows(std::vector<typename Table::Item> rows) {
    const auto bytes = EncodeRows<Table>(std::move(rows));
    std::string error;
    auto table = Table::Decode(bytes, &error);
    if (!table) return nullptr;
    table->Touch();
    table->Init();
    return table;
}

} // namespace design_test
