/*
 * Derives the spreadsheet's schema from the C++ row types themselves. The A/B test table comes
 * first, then each feature of Settings that is marked for the spreadsheet; a row's members become
 * columns, and the tables are written as JSON. Since member names serve as column names, renaming
 * one changes the schema.
 */
#include "app/content/model/database_schema_generator.h"

#include "app/content/model/settings.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

/// A row of the spreadsheet's list of A/B tests.
struct AbTestEntity {
    int id = 0;
    int percentage = 0;
    std::string target;

    static void Members(auto& member) {
        member("id", &AbTestEntity::id);
        member("percentage", &AbTestEntity::percentage);
        member("target", &AbTestEntity::target);
    }
};

// The last two lists run in parallel: each entry of `oneToManyType` is the element type of the
// column at the same index in `oneToMany`. A list column stands in `fields` too.
struct TableSchema {
    std::string name;
    std::vector<std::string> fields;
    std::vector<std::string> oneToMany;
    std::vector<std::string> oneToManyType;

    static void Members(auto& member) {
        member("name", &TableSchema::name);
        member("fields", &TableSchema::fields);
        member("oneToMany", &TableSchema::oneToMany);
        member("oneToManyType", &TableSchema::oneToManyType);
    }
};

// Unwraps a nullable type until a plain one is left, so an optional list is still recorded as a
// list. The dereference is only a type expression and never runs.
template <class Value>
void AddColumn(TableSchema& table, std::string_view column) {
    if constexpr (Nullable<Value>) {
        AddColumn<std::remove_reference_t<decltype(*Value{})>>(table, column);
    } else {
        table.fields.emplace_back(column);
        if constexpr (Jastrel::Shared::Detail::kIsA<Value, std::vector>) {
            table.oneToMany.emplace_back(column);
            // A list of integers is recorded as "number", and so is a list of anything else but
            // strings.
            table.oneToManyType.emplace_back(std::is_same_v<typename Value::value_type, std::string> ? "string"
                                                                                                     : "number");
        }
    }
}

/// A row's own columns come first, and its id after them.
template <class Row>
TableSchema Describe(std::string_view name) {
    TableSchema table;
    table.name = name;
    ForEachMember<Row>([&]<class Value, class Owner>(std::string_view key, Value Owner::*, MemberFlags) {
        // Owner is the class that declares the member, so inherited members are passed over here.
        if constexpr (std::is_same_v<Owner, Row>) AddColumn<Value>(table, key);
    });
    if constexpr (std::is_base_of_v<CarStaticData, Row>) table.fields.emplace_back("id");
    return table;
}

}  // namespace

std::string DatabaseSchemaGenerator::GenerateDatabaseSchema() {
    std::vector<TableSchema> tables = {Describe<AbTestEntity>("AbTests")};
    ForEachFeature([&]<class Member>(std::string_view name, Member Settings::*, MemberFlags markers) {
        using Row = typename FeatureTraits<Member>::Type;
        // Rows that the remote service can send are not authored in the spreadsheet.
        if constexpr (!RemoteRecord<Row>) {
            // Tables made from features end with `testId`, after the row's own columns and its id;
            // the A/B test table does not get it.
            if (markers & kSpreadsheetInclude) tables.emplace_back(Describe<Row>(name)).fields.emplace_back("testId");
        }
    });
    return JSON::Stringify(tables);
}

}  // namespace Vantor
