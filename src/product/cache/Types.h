// The codes and values of the data-cache library.
#pragma once

#include <cstdint>
#include <variant>

#include "hv/vek/String.h"
#include "hv/vek/Timestamp.h"

namespace Quellbase {

using hv::vek::String;
using ToTimeDa = hv::vek::Timestamp;

enum class cErrCodeDa {
    Ok = 0,
    FileNotReadable,
    FileNotWritable,
    MalformedFile,
    UnknownEntity,
    UnknownAttribute,
    WrongType,
    IndexOutOfRange,
    BaseCycle,
    DanglingReference,
    InvalidFilter,
};

enum class ValueTypeDa {
    None = 0,
    Byte = 1,
    I16 = 2,
    I32 = 3,
    I64 = 4,
    R32 = 5,
    R64 = 6,
    Time = 7,
    String = 8,
    Instance = 9,
    Blob = 10,
};

// What a criterion compares with: every integer type is held as 64 bits, both real types as double.
using ToValueDa = std::variant<String, std::int64_t, double, ToTimeDa>;

}  // namespace Quellbase
