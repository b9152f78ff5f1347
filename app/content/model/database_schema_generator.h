#pragma once

#include <string>

namespace Vantor {

namespace DatabaseSchemaGenerator {

/// The tables, columns and list columns of the designers' spreadsheet, as compact JSON.
std::string GenerateDatabaseSchema();

}  // namespace DatabaseSchemaGenerator

}  // namespace Vantor
