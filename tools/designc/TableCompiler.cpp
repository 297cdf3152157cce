/*
 * Turns the CSV files of one table into a single encoded block of bytes, or into diagnostics and
 * no bytes. The table's row class supplies the schema: a first visitor walks a prototype row to
 * list its columns, each file's header is matched against that list, and a second visitor walks
 * every new row to fill it from its record. Both visitors rely on the row class visiting its
 * fields in the same order each time, since a field is known only by its position. Rows, ids and
 * stored texts build up over all the files, so numbering and duplicate detection cross file
 * borders. Errors are gathered rather than stopping at the first, and a single one withholds the
 * result.
 */
#include "designc/TableCompiler.h"

#include "designc/CsvFile.h"
#include "design/DesignBlock.h"
#include "design/DesignTableCodec.h"
#include "design/GameDef.h"
#include "design/TutorialDataPacket.h"
#include "design/WeaponDataPacket.h"

#include <charconv>
#include <map>
#include <memory>
#include <unordered_map>

namespace designc {

namespace {

// Where a column's value goes: a field, and for a fixed-size array the element.
struct ColumnTarget {
    // Index into ColumnLister::fields, which is also the index into the per-file `cellOf` table.
    std::size_t field = 0;
    int element = -1;  // -1: the whole field
};

// What the header check needs to know of one field, copied out of the DesignField so that it can
// be used after the visit.
struct FieldColumns {
    std::string name;
    bool isRequired = false;
    bool isFixedArray = false;
    std::string column;  // the column, or the prefix of a fixed array's numbered columns
    int arraySize = 0;
    // Number of the first element's column: prefix "slot", startIndex 1 and arraySize 3 give
    // slot1, slot2 and slot3.
    int startIndex = 0;
};

// Lists the columns of a row class.
class ColumnLister final : public game::DesignFieldVisitor {
public:
    // In visiting order. RowFiller counts through the same order, so entries must not be sorted,
    // skipped or merged.
    std::vector<FieldColumns> fields;
    void Add(const game::DesignField& f, bool array) {
        // An array without a declared size is not fixed: it has one column, whose cell holds the
        // elements separated by semicolons. With a size it takes one numbered column per element,
        // even if the row class holds it as a DesignArray.
        fields.push_back({std::string(f.name), f.isRequired, array && f.arraySize > 0, std::string(f.Column()),
                          f.arraySize, f.startIndex});
    }
    void Visit(const game::DesignField& f, std::int32_t&) override { Add(f, false); }
    void Visit(const game::DesignField& f, float&) override { Add(f, false); }
    void Visit(const game::DesignField& f, bool&) override { Add(f, false); }
    void Visit(const game::DesignField& f, game::DesignString&) override { Add(f, false); }
    void Visit(const game::DesignField& f, game::DesignArray<std::int32_t>&) override { Add(f, true); }
    void Visit(const game::DesignField& f, game::DesignArray<float>&) override { Add(f, true); }
    void Visit(const game::DesignField& f, game::DesignArray<game::DesignString>&) override { Add(f, true); }
    void VisitFixed(const game::DesignField& f, std::span<std::int32_t>) override { Add(f, true); }
    void VisitFixed(const game::DesignField& f, std::span<float>) override { Add(f, true); }
    void VisitFixed(const game::DesignField& f, std::span<game::DesignString>) override { Add(f, true); }
};

// std::from_chars takes no leading plus sign, so it is removed first. The whole text must be used
// up: "12x" stops at the x and is refused, and a number outside 32 bits gives an error code.
bool ParseInt(std::string_view text, std::int32_t& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    return code == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Same rules as ParseInt. std::from_chars ignores the locale, so the decimal separator is a point
// on every machine.
bool ParseFloat(std::string_view text, float& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    return code == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseBool(std::string_view text, bool& value) {
    // The comma expression sets the value and then returns true, so that reading "false" still
    // counts as a success.
    if (text == "1" || text == "true" || text == "TRUE" || text == "True") return value = true, true;
    if (text == "0" || text == "false" || text == "FALSE" || text == "False") return value = false, true;
    return false;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A blank cell gives no parts, but an empty place between or after separators counts as one: "1;
// 2;" gives "1", "2" and "". The parts are views into `cell` and must not outlive it.
std::vector<std::string_view> SplitList(std::string_view cell) {
    std::vector<std::string_view> parts;
    if (Trim(cell).empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(';', start);
        parts.push_back(Trim(cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Fills one row from the cells of one record; its texts and arrays go into
// `block`, which outlives the rows until they are encoded.
class RowFiller final : public game::DesignFieldVisitor {
public:
    // One filler serves one row, because its field counter starts at 0 and is never reset. It
    // keeps references to the column table, the cells and the header names, so these must stay
    // alive and unmoved while the row is visited.
    RowFiller(const std::vector<std::vector<int>>& cellOf, const std::vector<std::string>& cells,
              const std::vector<std::string>& header, std::string where, std::vector<Diagnostic>& out,
              game::DesignBlock& block)
        : cellOf_(cellOf), cells_(cells), header_(header), where_(std::move(where)), out_(out), block_(block) {}

    // Set by the first bad cell and never cleared. The visit goes on after it, so one pass reports
    // the bad cells of all fields.
    bool failed = false;

    void Visit(const game::DesignField&, std::int32_t& v) override { Scalar(v); }
    void Visit(const game::DesignField&, float& v) override { Scalar(v); }
    void Visit(const game::DesignField&, bool& v) override { Scalar(v); }
    // A field whose column is not in the header gets the empty text, as does one with an empty
    // cell.
    void Visit(const game::DesignField&, game::DesignString& v) override {
        std::string text;
        Scalar(text);
        v = block_.Store(text);
    }
    void Visit(const game::DesignField& f, game::DesignArray<std::int32_t>& v) override { v = Stored(f, v); }
    void Visit(const game::DesignField& f, game::DesignArray<float>& v) override { v = Stored(f, v); }
    void Visit(const game::DesignField& f, game::DesignArray<game::DesignString>& v) override {
        std::vector<std::string> texts;
        Array(f, texts);
        v = block_.StoreStrings(texts);
    }
    void VisitFixed(const game::DesignField& f, std::span<std::int32_t> v) override { Fixed(f, v); }
    void VisitFixed(const game::DesignField& f, std::span<float> v) override { Fixed(f, v); }
    // Array() sizes `texts` by f.arraySize, so that number must match the length of the span, or
    // the index runs past the end. Fixed() depends on the same match when it copies.
    void VisitFixed(const game::DesignField& f, std::span<game::DesignString> v) override {
        std::vector<std::string> texts;
        Array(f, texts);
        for (std::size_t k = 0; k < v.size(); ++k) v[k] = block_.Store(texts[k]);
    }

private:
    // A blank cell is a valid zero or false for the number and truth types. Text is taken as it
    // stands, with its outer spaces, though list elements arrive already trimmed by SplitList.
    template <class T>
    bool Parse(int cell, std::string_view text, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = std::string(text);
            return true;
        } else {
            text = Trim(text);
            if (text.empty()) {
                value = T{};
                return true;
            }
            bool ok = false;
            const char* kind = "";
            if constexpr (std::is_same_v<T, std::int32_t>) {
                ok = ParseInt(text, value);
                kind = "a whole number (32-bit)";
            } else if constexpr (std::is_same_v<T, float>) {
                ok = ParseFloat(text, value);
                kind = "a number";
            } else {
                ok = ParseBool(text, value);
                kind = "a truth value (0, 1, true or false)";
            }
            if (!ok) {
                Error(cell, "'" + std::string(text) + "' is not " + kind);
                return false;
            }
            return true;
        }
    }
    // `cell` indexes the header, so callers must have ruled out -1 first.
    void Error(int cell, const std::string& why) {
        out_.push_back({true, where_ + ", column '" + header_[cell] + "': " + why});
        failed = true;
    }
    std::string_view Cell(int column) const {
        return column >= 0 && static_cast<std::size_t>(column) < cells_.size() ? std::string_view(cells_[column])
                                                                                : std::string_view();
    }
    template <class T>
    void Scalar(T& value) {
        // Each visit has to take exactly one entry of cellOf_, also when the column is absent.
        // Skipping the increment would shift every later field onto its neighbour's column.
        const int column = cellOf_[field_++][0];
        // Without a column the value stays as the row class set it up, whereas an empty cell in an
        // existing column overwrites it with zero.
        if (column >= 0) Parse(column, Cell(column), value);
    }
    template <class T>
    game::DesignArray<T> Stored(const game::DesignField& f, const game::DesignArray<T>&) {
        // The unnamed second parameter serves to deduce T; the old content of the array is not
        // read.
        std::vector<T> values;
        Array(f, values);
        return block_.Store(values);
    }
    template <class T>
    void Fixed(const game::DesignField& f, std::span<T> elements) {
        std::vector<T> values;
        Array(f, values);
        std::copy(values.begin(), values.end(), elements.begin());
    }
    template <class T>
    void Array(const game::DesignField& f, std::vector<T>& value) {
        const auto& columns = cellOf_[field_++];
        if (f.arraySize > 0) {
            // Starts with every element at zero, so an optional numbered column left out of the
            // header leaves a zero in its place and the others keep their positions. With slot1 =
            // 5 and slot3 = 7 but no slot2, the result is 5, 0, 7.
            value.assign(f.arraySize, T{});
            for (int k = 0; k < f.arraySize; ++k) {
                if (columns[k] >= 0) Parse(columns[k], Cell(columns[k]), value[k]);
            }
            return;
        }
        value.clear();
        if (columns[0] < 0) return;
        for (auto part : SplitList(Cell(columns[0]))) {
            T element{};
            // Stops at the first bad element with a shortened list. That list never reaches the
            // output, since the error makes Compile drop the row.
            if (!Parse(columns[0], part, element)) return;
            value.push_back(std::move(element));
        }
    }

    const std::vector<std::vector<int>>& cellOf_;
    const std::vector<std::string>& cells_;
    const std::vector<std::string>& header_;
    std::string where_;
    std::vector<Diagnostic>& out_;
    game::DesignBlock& block_;
    std::size_t field_ = 0;
};

// A unique weapon (rarity 4) of id W is held by the client as its nine
// prefixed variants W + 1 to W + 9: a row on one of those ids would stand
// among them and break the catalogue's id order.
void CheckWeaponVariantIds(const std::vector<std::unique_ptr<game::DesignDataItem>>& rows,
                           const std::vector<std::string>& whereOf, std::vector<Diagnostic>& diagnostics,
                           bool& failed) {
    // The map serves two ends: it brings the rows into ascending id order, which the single pass
    // below needs, and it keeps the last row of a repeated id, the one the game finds.
    std::map<std::int32_t, std::size_t> byId;
    for (std::size_t i = 0; i < rows.size(); ++i) byId[rows[i]->id] = i;
    std::int32_t freeUntil = 0;
    std::int32_t unique = 0;
    for (const auto& [id, index] : byId) {
        const auto& weapon = static_cast<const game::WeaponGameData&>(*rows[index]);
        // With a unique weapon on id 100, ids 101 to 109 are refused and 110 is accepted. The test
        // for 0 keeps negative ids from matching before any unique weapon has been met.
        if (unique != 0 && id <= freeUntil) {
            diagnostics.push_back({true, whereOf[index] + ", column 'id': id " + std::to_string(id) +
                                             " is one of the nine variant ids of the unique weapon " +
                                             std::to_string(unique) + " (" + std::to_string(unique + 1) + " to " +
                                             std::to_string(freeUntil) + ")"});
            failed = true;
            // A refused row does not open a range of its own, even if it is unique itself, so
            // later messages still name the weapon that holds the range.
            continue;
        }
        if (weapon.Rarity == game::GameDef::WEAPON_RARITY_UNIQUE) {
            unique = id;
            freeUntil = id + game::GameDef::WEAPON_PREFIX_NUM;
        }
    }
}

// The tutorial player sizes a spotlight by dividing by its scale, and a
// hand pointer has four directions (1 to 4, 0 chosen from the position).
void CheckTutorialSteps(const std::vector<std::unique_ptr<game::DesignDataItem>>& rows,
                        const std::vector<std::string>& whereOf, std::vector<Diagnostic>& diagnostics, bool& failed) {
    constexpr int Spotlight = 1, Finger = 7, FingerClick = 13;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The cast is unchecked: Compile calls this for the tutorial table alone, whose rows are
        // of this class. CheckWeaponVariantIds has the same condition.
        const auto& step = static_cast<const game::TutorialGameData&>(*rows[i]);
        if (step.type == Spotlight && (step.scaleX == 0.0f || step.scaleY == 0.0f)) {
            diagnostics.push_back({true, whereOf[i] + ": a spotlight step needs a scaleX and scaleY other than 0"});
            failed = true;
        }
        if ((step.type == Finger || step.type == FingerClick) && (step.direction < 0.0f || step.direction > 4.0f)) {
            diagnostics.push_back({true, whereOf[i] + ", column 'direction': a finger step's direction is 0 to 4"});
            failed = true;
        }
    }
}

} // namespace

// Files are read in the order given, and that order decides both the automatic ids and which row
// of a repeated id comes later. Warnings do not prevent a result. An empty `files` is no error
// here and encodes a table without rows.
std::optional<std::vector<std::uint8_t>> TableCompiler::Compile(
    const game::DesignDataManager::DesignDataDefine& define, const std::vector<AuthoringFile>& files,
    std::vector<Diagnostic>& diagnostics) {
    // Never filled from a file: it lends its field list to the lister and is handed to the encoder
    // beside the real rows.
    auto prototype = define.makeRow();
    ColumnLister lister;
    prototype->VisitFields(lister);

    // Every known column name and where its value goes.
    std::map<std::string, ColumnTarget, std::less<>> known;
    // With prefix "slot", startIndex 1 and arraySize 3, the entries are slot1 to element 0, slot2
    // to element 1 and slot3 to element 2. The bare prefix is not entered, so a column named
    // "slot" is refused.
    for (std::size_t i = 0; i < lister.fields.size(); ++i) {
        const auto& field = lister.fields[i];
        if (field.isFixedArray) {
            for (int k = 0; k < field.arraySize; ++k)
                known[field.column + std::to_string(field.startIndex + k)] = {i, k};
        } else {
            known[field.column] = {i, -1};
        }
    }

    bool failed = false;
    std::vector<std::unique_ptr<game::DesignDataItem>> rows;
    std::vector<std::string> whereOf; // the authoring place of each row
    // Holds the texts and arrays that the rows refer to, so it has to live until Encode has run at
    // the end.
    game::DesignBlock block;
    // Shared by all files, so an id in a later file is compared with those of the earlier ones.
    std::unordered_map<std::int32_t, std::string> firstRowOfId;
    // Runs on from file to file: if the first file has 3 rows, the second one starts at id 4.
    std::int32_t nextAutoId = 1;

    for (const auto& file : files) {
        auto error = [&](const std::string& text) {
            diagnostics.push_back({true, file.name + ": " + text});
            failed = true;
        };
        CsvFile csv;
        std::string parseError;
        if (!csv.Parse(file.text, &parseError)) {
            error(parseError);
            // A file that can't be used is passed over, but the next ones are still checked, so
            // one run shows the errors of all of them.
            continue;
        }
        if (csv.Records().empty()) {
            error("row 1: the file has no header row");
            continue;
        }
        const auto& header = csv.Records().front();
        std::vector<std::string> names;
        for (const auto& cell : header.cells) names.emplace_back(Trim(cell));

        // Resolve the header: each column known and named once.
        std::vector<std::vector<int>> cellOf(lister.fields.size());
        // One slot per element for a fixed array, else a single slot; -1 means that the header has
        // no such column.
        for (std::size_t i = 0; i < lister.fields.size(); ++i)
            cellOf[i].assign(lister.fields[i].isFixedArray ? lister.fields[i].arraySize : 1, -1);
        int idColumn = -1;
        bool headerFailed = false;
        std::map<std::string, int, std::less<>> seen;
        for (std::size_t c = 0; c < names.size(); ++c) {
            const std::string& name = names[c];
            const std::string where = "row " + std::to_string(header.line) + ", column '" + name + "': ";
            if (name.empty()) {
                // Spreadsheets export empty columns after the last one; such a
                // column is left out, unless a row has a value in it.
                for (std::size_t r = 1; r < csv.Records().size(); ++r) {
                    // Starts at 1 because record 0 is the header itself.
                    const auto& cells = csv.Records()[r].cells;
                    if (c < cells.size() && !Trim(cells[c]).empty()) {
                        error("row " + std::to_string(csv.Records()[r].line) + ", column " + std::to_string(c + 1) +
                              ": the cell has a value but its column has no name");
                        headerFailed = true;
                        break;
                    }
                }
                continue;
            }
            // The first column of a name keeps its place in `seen`; the repeat is reported and not
            // resolved.
            if (!seen.emplace(name, static_cast<int>(c)).second) {
                error(where + "the column is named twice");
                headerFailed = true;
                continue;
            }
            // Handled before the lookup in `known`, because the id is written to the row directly
            // and not through the field visitor.
            if (name == "id") {
                if (define.autoId) {
                    error(where + "the table numbers its rows itself and takes no id column");
                    headerFailed = true;
                }
                idColumn = static_cast<int>(c);
                continue;
            }
            auto found = known.find(name);
            if (found != known.end()) {
                // A whole field has element -1 but still owns slot 0, hence the max.
                cellOf[found->second.field][std::max(found->second.element, 0)] = static_cast<int>(c);
                continue;
            }
            // A numbered column of a fixed-size array past its size.
            std::string reason = "no field of " + define.dataType + " is authored in this column";
            // Looks for a better message than the general one. If slot1 to slot3 exist, "slot4"
            // matches the prefix and the rest reads as a number, so the message names the valid
            // range; "slotx" has no number and keeps the general reason.
            for (const auto& field : lister.fields) {
                if (!field.isFixedArray || name.size() <= field.column.size() ||
                    name.compare(0, field.column.size(), field.column) != 0)
                    continue;
                std::int32_t number = 0;
                if (!ParseInt(std::string_view(name).substr(field.column.size()), number)) continue;
                reason = "array field '" + field.name + "' has " + std::to_string(field.arraySize) +
                         " elements, in the columns " + field.column + std::to_string(field.startIndex) + " to " +
                         field.column + std::to_string(field.startIndex + field.arraySize - 1);
                break;
            }
            error(where + reason);
            headerFailed = true;
        }
        if (!define.autoId && idColumn < 0) {
            error("row " + std::to_string(header.line) + ": the required column 'id' is missing");
            headerFailed = true;
        }
        for (std::size_t i = 0; i < lister.fields.size(); ++i) {
            const auto& field = lister.fields[i];
            if (!field.isRequired) continue;
            // A required fixed array needs the column of every element, not just one of them.
            for (std::size_t k = 0; k < cellOf[i].size(); ++k) {
                if (cellOf[i][k] >= 0) continue;
                const std::string column =
                    field.isFixedArray ? field.column + std::to_string(field.startIndex + static_cast<int>(k))
                                       : field.column;
                error("row " + std::to_string(header.line) + ": the required column '" + column + "' is missing");
                headerFailed = true;
            }
        }
        // The rows are not read under a faulty header: `cellOf` or the id column may be unset, and
        // each row would repeat the same mistake.
        if (headerFailed) continue;
        // Columns without a name after the last named one may be cut off a
        // row; a row that ends before a named column has lost cells.
        std::size_t namedColumns = names.size();
        while (namedColumns > 0 && names[namedColumns - 1].empty()) --namedColumns;

        // For a header of a, b and two unnamed columns, namedColumns is 2 and names.size() is 4:
        // rows of 2 to 4 cells pass, a row of 1 is reported at column 2 ('b'), and a row of 5 at
        // column 5.
        for (std::size_t r = 1; r < csv.Records().size(); ++r) {
            const auto& record = csv.Records()[r];
            const std::string where = file.name + ": row " + std::to_string(record.line);
            if (record.cells.size() > names.size()) {
                error("row " + std::to_string(record.line) + ", column " + std::to_string(names.size() + 1) +
                      ": the row has more cells than the header has columns");
                continue;
            }
            if (record.cells.size() < namedColumns) {
                // The number of cells is also the index of the first one lost. It is below
                // namedColumns here, so names[missing] exists.
                const std::size_t missing = record.cells.size();
                error("row " + std::to_string(record.line) + ", column " + std::to_string(missing + 1) + " ('" +
                      names[missing] + "'): the row has " + std::to_string(record.cells.size()) +
                      " cells, fewer than the header's " + std::to_string(namedColumns) + " columns");
                continue;
            }
            auto row = define.makeRow();
            bool rowFailed = false;
            auto cell = [&](int column) -> std::string_view {
                return static_cast<std::size_t>(column) < record.cells.size() ? std::string_view(record.cells[column])
                                                                              : std::string_view();
            };
            // Has to look at the cells themselves: after the filler has run, an empty cell and a
            // written 0 would be the same value.
            for (std::size_t i = 0; i < lister.fields.size(); ++i) {
                if (!lister.fields[i].isRequired) continue;
                for (int column : cellOf[i]) {
                    if (Trim(cell(column)).empty()) {
                        diagnostics.push_back({true, where + ", column '" + names[column] + "': the column is required"});
                        rowFailed = true;
                    }
                }
            }
            if (define.autoId) {
                // The number is used up even if the row fails below; that leaves no gap in a
                // finished table, since a failed row means no table.
                row->id = nextAutoId++;
            } else {
                std::int32_t id = 0;
                if (!ParseInt(Trim(cell(idColumn)), id)) {
                    diagnostics.push_back({true, where + ", column 'id': '" + std::string(cell(idColumn)) +
                                                     "' is not a whole number (32-bit)"});
                    rowFailed = true;
                } else {
                    row->id = id;
                    // emplace leaves an existing entry alone, so a third row with the same id is
                    // also told the place of the first.
                    auto [first, added] = firstRowOfId.emplace(id, where);
                    // The false marks a warning: `failed` stays untouched and both rows are
                    // encoded, in authoring order.
                    if (!added)
                        diagnostics.push_back({false, where + ", column 'id': id " + std::to_string(id) +
                                                          " is given again (first at " + first->second +
                                                          "); the later row is the one the game finds"});
                }
            }
            // Runs even when the id or a required cell was bad, so that the row's other errors are
            // reported in the same pass.
            RowFiller filler(cellOf, record.cells, names, where, diagnostics, block);
            row->VisitFields(filler);
            if (rowFailed || filler.failed) {
                failed = true;
                continue;
            }
            rows.push_back(std::move(row));
            // Must grow together with `rows`: the table checks below use one index for both.
            whereOf.push_back(where);
        }
    }
    // These checks wait until all files are read, because a weapon in one file can stand on a
    // variant id of a unique weapon in another. Rows that failed are not among those checked.
    if (define.dataType == game::WeaponDataPacket::ClassName) CheckWeaponVariantIds(rows, whereOf, diagnostics, failed);
    if (define.dataType == game::TutorialDataPacket::ClassName) CheckTutorialSteps(rows, whereOf, diagnostics, failed);
    if (failed) return std::nullopt;
    // Plain pointers for the encoder; `rows` keeps the ownership and must not be changed or
    // released before Encode returns.
    std::vector<game::DesignDataItem*> pointers;
    pointers.reserve(rows.size());
    for (auto& row : rows) pointers.push_back(row.get());
    return game::DesignTableCodec::Encode(define.dataType, *prototype, pointers);
}

} // namespace designc
