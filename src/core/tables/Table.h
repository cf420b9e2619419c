#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Assets.h"

namespace game {

/// One JSON object of a table, for a record's `void Read(Table&)`. Plain values and lists of them are read like a
/// template's attributes, so a misspelt key or a bad value is a `LoadError` with its file and line.
class Table : public AttributeReader {
public:
    using AttributeReader::AttributeReader;

    /// The object in tables/NAME.json.
    static Element Parse(const std::string& name);

    template <class Record>
    static Record ReadRecord(const Element& object) {
        Table table(object);
        Record record;
        record.Read(table);
        table.Finish();
        return record;
    }

    /// A record within this one.
    template <class Record>
    void Nested(std::string_view name, Record& record) {
        const std::vector<const Element*> objects = TakeObjects(name);
        if (objects.size() != 1) Fail(std::string{name} + " must be one object");
        record = ReadRecord<Record>(*objects.front());
    }

    /// A list of records.
    template <class Record>
    void Rows(std::string_view name, std::vector<Record>& rows) {
        for (const Element* object : TakeObjects(name)) rows.push_back(ReadRecord<Record>(*object));
    }

    /// A list of records to draw from: it must have rows, and each a positive `weight`.
    template <class Record>
    void WeightedRows(std::string_view name, std::vector<Record>& rows) {
        for (const Element* object : TakeObjects(name)) {
            rows.push_back(ReadRecord<Record>(*object));
            if (rows.back().weight <= 0) throw LoadError(object->origin, "the weight must be positive");
        }
        if (rows.empty()) Fail(std::string{name} + " has no rows to draw from");
    }

    /// An object whose keys are the names of an enumeration.
    template <class Key, class Value>
    void Dictionary(std::string_view name, std::map<Key, Value>& entries) {
        for (const Element* object : TakeObjects(name)) {
            AttributeReader reader(*object);
            for (const Attribute& entry : object->attributes) {
                if (const auto key = EnumFromName<Key>(entry.name)) reader.Read(entry.name, entries[*key]);
            }
            reader.Finish();
        }
    }

    void Finish() const;

private:
    std::vector<const Element*> TakeObjects(std::string_view name);

    std::vector<std::string> takenLists;
};

/// The record in tables/NAME.json, loaded once.
template <class Record>
const Record& LoadTable(std::string_view name) {
    struct File {
        static File Load(const std::string& file) { return {Table::ReadRecord<Record>(Table::Parse(file))}; }
        Record record;
    };
    return Assets::Instance().Get<File>(name).record;
}

/// For a component's `Bind`: the table that the attribute names.
template <class Record>
void LinkTable(Fields& fields, std::string_view field, const Record*& table) {
    std::string name;
    fields.Require(field, name);
    table = &LoadTable<Record>(name);
}

/// The first row whose `field` has this value, or null.
template <class Record, class Value>
const Record* FindRow(const std::vector<Record>& rows, Value Record::* field, const Value& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace game
