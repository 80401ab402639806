#pragma once

#include "db/schema.h"

// Short names for column types, for the files that lay out tables.
namespace schema::types {

constexpr Type T = Type::Text;
constexpr Type M = Type::Memo;
constexpr Type N = Type::Number;
constexpr Type S = Type::Single;
constexpr Type D = Type::Double;
constexpr Type I = Type::Integer;
constexpr Type L = Type::Long;
constexpr Type W = Type::Wide;
constexpr Type Dt = Type::Date;

} // namespace schema::types
