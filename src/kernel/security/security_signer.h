#pragma once

#include "engine/container/injected.h"

#include <string>
#include <string_view>

namespace Velkaro::Core {

class CoreServerSettings;

class ISecuritySigner {
public:
    virtual ~ISecuritySigner() = default;

    virtual std::string Sign(std::string_view text) const = 0;
    /// 32 lowercase hexadecimal digits.
    virtual std::string Md5(std::string_view text) const = 0;
    virtual bool Check(std::string_view sourceString, std::string_view sign) const = 0;
};

/// What client and server both compute over a request.
std::string CallSignature(std::string_view text, std::string_view signingHash);

/// Signs with the hash of the server settings.
class CallSecuritySigner : public ISecuritySigner {
public:
    static void Describe(Type<CallSecuritySigner>& type);

    std::string Sign(std::string_view text) const override;
    std::string Md5(std::string_view text) const override;
    bool Check(std::string_view sourceString, std::string_view sign) const override;

private:
    Injected<CoreServerSettings> _serverSettings;
};

} // namespace Velkaro::Core
