#pragma once

#include "engine/http/url.h"
#include "engine/routine/routine.h"

#include <memory>

namespace Velkaro::Engine {

enum class HttpOutcome {
    Pending,
    Success,
    /// No whole reply: refused, dropped, timed out, an untrusted peer or a bad address.
    NetworkError,
    /// A download was answered with 4xx or 5xx. For a post any status is a success.
    StatusError,
    Aborted,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Pending;
    /// 0 without a reply.
    int status = 0;
    std::string body;
    /// What went wrong, for the log.
    std::string error;

    bool IsSuccess() const { return outcome == HttpOutcome::Success; }
    bool IsNetworkError() const { return outcome == HttpOutcome::NetworkError; }
};

struct HttpOptions {
    /// For the whole transfer, in real time; 0 for none. A peer that falls silent ends as a network error even so.
    float timeoutSeconds = 0;
    FormFields headers;
};

struct HttpTransfer;

/// A request under way. Copies name the same one, and dropping the last aborts it unless a living owner waits through
/// `OnDone`. It never ends inside the call that made it.
///     const HttpRequest request = Http::Get(url);
///     co_await request;
class [[nodiscard]] HttpRequest {
public:
    /// Names no request, and reads as aborted.
    HttpRequest() = default;
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

    bool IsDone() const { return Response().outcome != HttpOutcome::Pending; }
    const HttpResponse& Response() const;
    /// The share of the body that has come, from 0 to 1.
    float Progress() const;

    /// Runs at the start of the frame in which the request ends, unless that is by `Abort`.
    void OnDone(Action<const HttpResponse&> callback) const;
    void Abort() const;

    Wait operator co_await() const {
        return Until([this] { return IsDone(); });
    }

private:
    std::shared_ptr<HttpTransfer> _transfer;
};

/// Only "http" and "https" addresses are followed, and TLS peers are verified.
namespace Http {

HttpRequest Get(const std::string& url, const HttpOptions& options = {});
HttpRequest PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options = {});
HttpRequest Post(const std::string& url, std::string body, std::string_view contentType,
                 const HttpOptions& options = {});

bool IsAnyPending();
/// Blocks until no request is pending or that much real time has passed; true when none is. The replies are delivered
/// by the next frame. For hosts whose game time must not run ahead of the network.
bool WaitForPending(float maxSeconds);

/// A download that blocks, for tools. Needs no runtime.
HttpResponse Fetch(const std::string& url, const HttpOptions& options = {});

} // namespace Http

} // namespace Velkaro::Engine
