/*
 * Reads dates from JSON integers that count Unix seconds and writes them back the same way; other
 * kinds, strings and fractions included, throw `ParseError`.
 */
#include "kernel/json/unix_date_time_converter.h"

namespace Velkaro::Engine {

void Codec<DateTime>::Read(DateTime& value, const Json& source, Reader&) {
    if (!source.IsInteger()) {
        // In the order of `Json::Kind`.
        constexpr std::array kinds{"Null", "Boolean", "Integer", "Float", "String", "StartArray", "StartObject"};
        throw ParseError("Unexpected token parsing date. Expected Integer, got {}.",
                         kinds[static_cast<std::size_t>(source.GetKind())]);
    }
    value = DateTime::FromUnixSeconds(source.AsDouble());
}

Json Codec<DateTime>::Write(const DateTime& value) {
    // A default `DateTime` is the lower limit and still passes.
    if (value < DateTime())
        throw Error("Unix epoc starts January 1st, 1970");
    return value.UnixSeconds();
}

} // namespace Velkaro::Engine
