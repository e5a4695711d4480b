/*
 * Turns bytes into hex and Base64 text, reads Base64 back, and packs and unpacks raw DEFLATE
 * streams through zlib. The Base64 functions size their buffer for the most that OpenSSL writes
 * and then trim it. `Inflate` cannot know its size ahead, so it grows the buffer chunk by chunk up
 * to the caller's limit.
 */
#include "engine/crypto/encoding.h"

#include "engine/core/error.h"
#include "engine/text/strings.h"

#include <memory>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Velkaro::Engine {
namespace {

/// Negative, so that zlib neither writes nor expects a header.
constexpr int RawWindowBits = -MAX_WBITS;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the terminator that OpenSSL writes:
    // 5 bytes take 9, and the returned length trims that to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char character) { return Strings::WhiteSpace.find(character) != std::string_view::npos; });

    // OpenSSL would let padding pass anywhere, and skip some foreign characters at the end.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    // Text of nothing but `=` has no digits, since `npos + 1` wraps to 0. Empty text passes and
    // decodes to no bytes.
    const std::size_t padding = packed.size() - digits;
    const auto isDigit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    if (packed.size() % 4 != 0 || padding > 2 || !std::all_of(packed.begin(), packed.begin() + digits, isDigit))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size()));
    // OpenSSL decodes each `=` as zero bits and still writes three bytes for every four
    // characters, so `TWE=` gives 3 bytes, of which 2 are kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string FromBase64(std::string_view text) {
    std::optional<std::string> bytes = TryFromBase64(text);
    if (!bytes)
        throw ParseError("The text is not valid Base64");
    return std::move(*bytes);
}

std::string Deflate(std::string_view bytes) {
    z_stream zlib{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("Cannot start compressing");
    // Made only once the start has succeeded, so zlib's state is freed on every way out,
    // exceptions included.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&zlib, &deflateEnd);

    // The bound leaves room for the worst case, which lets a single call with `Z_FINISH` reach the
    // end of the stream.
    std::string stream(deflateBound(&zlib, bytes.size()), '\0');
    zlib.next_out = WritableBytes(stream);
    zlib.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&zlib, Z_FINISH) != Z_STREAM_END)
        throw Error("Cannot compress {} bytes", bytes.size());
    stream.resize(zlib.total_out);
    return stream;
}

// Output of exactly `maxSize` bytes is still accepted. The limit is tested after each chunk, so
// the buffer never exceeds it by more than one chunk.
std::string Inflate(std::string_view stream, std::size_t maxSize) {
    z_stream zlib{.next_in = Bytes(stream), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit2(&zlib, RawWindowBits) != Z_OK)
        throw Error("Cannot start decompressing");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&zlib, &inflateEnd);

    constexpr uInt chunk = 64 << 10;
    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK) {
        bytes.resize(zlib.total_out + chunk);
        // Worked out anew each round, as the resize may have moved the buffer.
        zlib.next_out = WritableBytes(bytes) + zlib.total_out;
        zlib.avail_out = chunk;
        status = inflate(&zlib, Z_NO_FLUSH);
        if (zlib.total_out > maxSize)
            throw ParseError("The compressed data unpacks to more than {} bytes", maxSize);
    }
    // A stream cut short stops with another status once its input runs out, and bytes after the
    // end of the stream are left in `avail_in`.
    if (status != Z_STREAM_END || zlib.avail_in != 0)
        throw ParseError("The data is not one whole DEFLATE stream");
    bytes.resize(zlib.total_out);
    return bytes;
}

} // namespace Velkaro::Engine
