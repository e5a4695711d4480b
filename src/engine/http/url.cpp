/*
 * Escapes and unescapes text through libcurl, and builds and reads form bodies on top of that.
 * Names and values are escaped one by one before "=" and "&" join them, and a body is split before
 * its parts are unescaped, so separators inside a value survive the round trip.
 */
#include "engine/http/url.h"

#include "engine/text/strings.h"

#include <curl/curl.h>
#include <memory>

namespace Velkaro::Engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string DecodeFormText(std::string_view text) {
    // Blanks go in before the escapes are decoded; the other way round, a real plus sent as "%2B"
    // would become a blank too.
    return PercentDecode(Strings::Replace(text, "+", " "));
}

} // namespace

// To libcurl a length of 0 means "up to the terminator", which a view does not have.
std::string PercentEncode(std::string_view text) {
    if (text.empty())
        return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!encoded)
        throw std::bad_alloc();
    return encoded.get();
}

std::string PercentDecode(std::string_view text) {
    if (text.empty())
        return {};
    int size = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size), &curl_free);
    if (!decoded)
        throw std::bad_alloc();
    // The size is passed on because "%00" decodes to a zero byte, which would otherwise cut the
    // text short.
    return std::string(decoded.get(), size);
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Strings::Join(pairs, "&");
}

FormFields DecodeForm(std::string_view body) {
    FormFields fields;
    for (const std::string& pair : Strings::Split(body, '&', Strings::Empties::Drop)) {
        const std::size_t equals = pair.find('=');
        // A pair without "=" is a name with an empty value, and only the first "=" splits: "a=1=2"
        // gives "a" and "1=2".
        fields.emplace_back(DecodeFormText(pair.substr(0, equals)),
                            equals == pair.npos ? "" : DecodeFormText(pair.substr(equals + 1)));
    }
    return fields;
}

} // namespace Velkaro::Engine
