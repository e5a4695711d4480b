#pragma once

#include <string>
#include <string_view>

namespace Velkaro::Core {

enum class eSaveEncodeType { PLAIN, AESEncryption };

/// Between a save's text and the bytes of the local file.
class ISaveDataEncoder {
public:
    virtual ~ISaveDataEncoder() = default;

    virtual std::string EncodeData(std::string_view text) const = 0;
    /// Throws for bytes that this encoder cannot have written.
    virtual std::string DecodeData(std::string_view bytes) const = 0;
};

class PlainDataEncoder : public ISaveDataEncoder {
public:
    std::string EncodeData(std::string_view text) const override { return std::string(text); }
    std::string DecodeData(std::string_view bytes) const override { return std::string(bytes); }
};

/// Bare AES-256-CBC. Key and vector follow from pass phrase and salt alone, so the file needs no header.
class AESDataEncoder : public ISaveDataEncoder {
public:
    AESDataEncoder(std::string_view passPhrase, std::string_view salt);

    std::string EncodeData(std::string_view text) const override;
    std::string DecodeData(std::string_view bytes) const override;

private:
    std::string _key;
    std::string _iv;
};

/// The form of a save on the server: Base64 of raw DEFLATE.
namespace ZipWrapper {

std::string CompressString(std::string_view text);
/// A text that is not in that form comes back as it is.
std::string DecompressToString(std::string_view compressed);

} // namespace ZipWrapper

} // namespace Velkaro::Core
