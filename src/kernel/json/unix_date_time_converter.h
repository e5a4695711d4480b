#pragma once

#include "engine/reflect/codec.h"
#include "engine/text/date_time.h"

namespace Velkaro::Engine {

/// Dates travel as whole Unix seconds.
template <>
struct Codec<DateTime> {
    static void Read(DateTime& value, const Json& source, Reader& reader);
    static Json Write(const DateTime& value);
};

} // namespace Velkaro::Engine
