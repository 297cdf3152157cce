#pragma once

#include "core/Log.h"
#include "design/DesignBlock.h"
#include "design/DesignGroupIndex.h"
#include "design/DesignIdIndex.h"
#include "design/DesignTableCodec.h"
#include "design/IDesignDataSingleton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace game {

// A value of a row that the code would use as an index, a size, a board cell
// or a link, and that is out of its range: the row is skipped at load.
struct DesignRowFault {
    std::string field;
    std::string why;
};

// The base of every table class: the rows in authoring order, the id index,
// and the single process-wide instance of the class. `Ttable` declares
// `ClassName`, `TagName` and `AutoId` (how the authoring files name the table).
// Tables are read-only once indexed; the rows that lookups hand out stay valid
// until the second load of their class after them.
template <class Ttable, class Titem>
class DesignDataTable : public IDesignDataSingleton, public std::enable_shared_from_this<Ttable> {
public:
    using Item = Titem;

    std::vector<Titem> DataList;
    // What the texts and arrays of the rows point into: rows hold no heap
    // memory of their own, so they are as valid as the table that owns them.
    DesignBlock Block;

    // The loaded table of the class, or none.
    static const Ttable* Instance() { return instance_.get(); }
    // Forgets the loaded tables (tests start from "never loaded" with it).
    static void ClearInstance() {
        instance_.reset();
        previous_.reset();
    }

    // The replaced table is kept until the next load: rows handed out before a
    // reload stay valid while their holders (the player-data catalogues, which
    // are rebuilt after every load) catch up.
    void Touch() override {
        auto self = this->shared_from_this();
        if (instance_ == self) return;
        previous_ = std::move(instance_);
        instance_ = std::move(self);
    }
    void Init() override {
        if (MaxDataId == 0) OnInit();
    }

    // The row with the id, or none.
    const Titem* GetData(int id) const { return DataMap.Find(id); }
    int GetMaxID() const { return MaxDataId; }

    // Reads a table asset: bad rows are skipped with a log line naming table,
    // id and field; a damaged asset gives none and `error` says why.
    static std::shared_ptr<Ttable> Decode(std::span<const std::uint8_t> bytes, std::string* error);

protected:
    // Builds the index; the default is the id map.
    virtual void OnInit() { BuildIdIndex(); }
    // Range checks of the values the code relies on; none by default. A
    // table class hides this with its own (a friend of this class, so that
    // Decode binds it at compile time and a table without checks costs no
    // call per row).
    static std::optional<DesignRowFault> CheckRow(const Titem&) { return std::nullopt; }

    void BuildIdIndex() {
        MaxDataId = 0;
        DataMap.Reserve(DataList.size());
        for (Titem& row : DataList) {
            DataMap.Set(row.id, &row);
            if (row.id > MaxDataId) MaxDataId = row.id;
        }
    }

    // The index of a grouped table: rows by `key`, each group in table order;
    // such a table has no id index and answers GetMaxID with -1.
    void BuildGroups(DesignGroupIndex<Titem>& groups, std::int32_t Titem::*key) {
        MaxDataId = -1;
        groups.Build(DataList, key);
    }

    // Logs each row whose include (`include` gives the group it includes)
    // would come back to a group being expanded, or go past the depth cap,
    // in an expansion from any group. Only rows that include a group can
    // loop, so the walk takes only those: a table without includes costs
    // one pass over its rows.
    template <class Include>
    void ReportIncludeLoops(const DesignGroupIndex<Titem>& groups, const Include& include,
                            std::string_view field) const {
        DesignGroupIndex<Titem> includes;
        includes.Build(DataList, groups.Key(), [&](const Titem& row) { return include(row).has_value(); });
        if (includes.Groups().empty()) return;
        std::vector<std::int32_t> path;
        std::vector<std::int32_t> reported;
        auto walk = [&](auto& self, std::int32_t key) -> void {
            const auto* group = includes.Find(key);
            if (!group) return;
            path.push_back(key);
            for (const Titem* row : *group) {
                const std::int32_t included = *include(*row);
                const bool loops = std::find(path.begin(), path.end(), included) != path.end();
                if (loops || static_cast<int>(path.size()) >= kDesignLinkDepthCap) {
                    if (std::find(reported.begin(), reported.end(), row->id) == reported.end()) {
                        reported.push_back(row->id);
                        LogSkippedLink(row->id, field);
                    }
                    continue;
                }
                self(self, included);
            }
            path.pop_back();
        };
        for (const auto& entry : includes.Groups()) walk(walk, entry.key);
    }

    static void LogSkippedRow(std::int32_t id, std::string_view field, std::string_view why) {
        Log::Error("design data '{0}' row id {1} skipped: field '{2}' {3}", Ttable::ClassName, id, field, why);
    }

    // A link chain (reference, step, include) that loops or runs deeper than
    // the cap: the lookups stop following it at that point.
    static void LogSkippedLink(std::int32_t id, std::string_view field) {
        Log::Error("design data '{0}' row id {1}: field '{2}' starts a link chain that loops or is deeper than {3}; "
                   "the chain is cut there",
                   Ttable::ClassName, id, field, kDesignLinkDepthCap);
    }

    DesignIdIndex<Titem> DataMap;
    std::int32_t MaxDataId = 0;

private:
    inline static std::shared_ptr<Ttable> instance_;
    inline static std::shared_ptr<Ttable> previous_;
};

template <class Ttable, class Titem>
std::shared_ptr<Ttable> DesignDataTable<Ttable, Titem>::Decode(std::span<const std::uint8_t> bytes,
                                                              std::string* error) {
    auto table = std::make_shared<Ttable>();
    DesignTableReader reader(bytes);
    static const DesignRowLayout layout = [] {
        Titem prototype;
        return LayoutOf(prototype);
    }();
    if (!reader.ReadHeader(Ttable::ClassName, layout, error)) return nullptr;
    // Sized by the header, so that all texts and arrays of the table take one allocation.
    reader.TakePools(table->Block);
    // Decoded in place, all rows in one call; skipped rows are taken out
    // afterwards, the others keeping their order.
    const std::uint32_t rowCount = reader.RowCount();
    table->DataList.resize(rowCount);
    if (rowCount > 0) {
        std::uint32_t failedRow = 0;
        if (!reader.ReadRows(table->DataList.front(), sizeof(Titem), rowCount, layout, table->Block, error,
                             &failedRow)) {
            if (error) *error = "row " + std::to_string(failedRow) + " " + *error;
            return nullptr;
        }
    }
    std::erase_if(table->DataList, [](const Titem& row) {
        auto fault = Ttable::CheckRow(row);
        if (fault) LogSkippedRow(row.id, fault->field, fault->why);
        return fault.has_value();
    });
    if (!reader.AtEnd()) {
        if (error) *error = "has bytes after its last row";
        return nullptr;
    }
    return table;
}

} // namespace game
