#pragma once

#include "support/LogCapture.h"
#include "design/DesignDataTable.h"
#include "design/DesignTableCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace design_test {

// Takes the log's lines while it lives.
class LogCapture {
public:
    std::vector<std::string> Errors() const { return capture_.Lines(engine::LogType::Error); }
    bool HasError(const std::string& part) const {
        for (const auto& line : Errors()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    testing_support::LogCapture capture_;
};

// A row class with the kinds of field that no table of the game has yet:
// texts and floats in arrays of any length, a truth value, fixed texts.
class NotesRow : public game::DesignDataItem {
public:
    game::DesignArray<game::DesignString> tags;
    game::DesignString title;
    game::DesignArray<float> weights;
    bool hidden = false;
    game::DesignFixedArray<game::DesignString, 2> captions;

    void VisitFields(game::DesignFieldVisitor& v) override {
        v.Visit({.name = "tags"}, tags);
        v.Visit({.name = "title"}, title);
        v.Visit({.name = "weights"}, weights);
        v.Visit({.name = "hidden"}, hidden);
        v.Visit({.name = "captions"}, captions);
    }
};

class NotesTable : public game::DesignDataTable<NotesTable, NotesRow> {
public:
    static constexpr std::string_view ClassName = "NotesTable";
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
