/*
 * Sends HTTP requests with libcurl, either in the background or blocking. `Get` and `Post` build
 * an `HttpTransfer` and give it to the `HttpClient`, which moves all its transfers along without
 * blocking. libcurl's verdict is first only noted in `result`; the poll phase then turns it into a
 * response and runs the callbacks. `Fetch` does without the client and waits on the calling
 * thread. A request and the client share the transfer, and its outcome, pending or not, decides
 * whether it is still worked on.
 */
#include "engine/http/http.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/runtime/runtime.h"

#include <chrono>
#include <curl/curl.h>

namespace Velkaro::Engine {
namespace {

constexpr long ConnectSeconds = 15;
// A transfer that averages less than one byte a second for this long is given up.
constexpr long SilenceSeconds = 30;
constexpr long MaxRedirects = 8;
constexpr std::size_t MaxBodySize = std::size_t{256} << 20;

// The static runs the setup once, and a failure is remembered and thrown again at each later call.
void StartLibrary() {
    static const CURLcode status = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (status != CURLE_OK)
        throw Error("HTTP is not available: {}", curl_easy_strerror(status));
}

} // namespace

// All that one request needs while libcurl works on it. libcurl holds pointers to this object, its
// error buffer, its body and its headers, so it must stay where it was built.
struct HttpTransfer {
    HttpTransfer(const std::string& url, const HttpOptions& options) {
        StartLibrary();
        handle.reset(curl_easy_init());
        if (!handle)
            throw std::bad_alloc();
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A proxy named in the environment could never reach a server on this device.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // Keeps libcurl from using signals for its timeouts, which does not go well with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
        // Rounded up, because libcurl takes 0 for no limit at all: 0.0004 seconds become 1 ms, and
        // only an exact 0 stays unlimited.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(options.timeoutSeconds * 1000.0)));
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        for (const auto& [name, value] : options.headers)
            AddHeader(name + ": " + value);
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    void AddHeader(const std::string& line) {
        // A line break would end this header and begin another.
        if (line.find_first_of("\r\n") != line.npos)
            throw Error("A header cannot hold a line break");
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
        // The first append creates the list, so the handle has to be told its head. libcurl does
        // not copy the list.
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void MakePost(std::string body, std::string_view contentType) {
        // Stored first, since libcurl reads the body from here while sending. The explicit size
        // lets it hold zero bytes.
        postBody = std::move(body);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        Set(CURLOPT_POSTFIELDS, postBody->c_str());
        // On a reused connection that dies, libcurl would send the post a second time without telling anyone.
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
        AddHeader(fmt::format("Content-Type: {}", contentType));
        // A header without a value is removed, so libcurl does not wait for the server's go-ahead
        // before a larger body.
        AddHeader("Expect:");
    }

    // Returning fewer bytes than were given makes libcurl break off, and the request ends as a
    // `NetworkError`. The limit applies to the body after decompression.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& received = static_cast<HttpTransfer*>(transfer)->received;
        if (received.size() + size > MaxBodySize)
            return 0;
        received.append(data, size);
        return size;
    }

    // Text in the error buffer is more exact than the general message for the code, so it goes
    // first.
    void Conclude(CURLcode code) {
        if (code != CURLE_OK) {
            response = {.outcome = HttpOutcome::NetworkError,
                        .error = *errorText ? errorText : curl_easy_strerror(code)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        response = {HttpOutcome::Success, static_cast<int>(status), std::move(received)};
        // A GET answered with 404 becomes a `StatusError` and keeps its body. A POST answered the
        // same way stays a `Success`, so its caller has to look at the status.
        if (!postBody && status >= 400) {
            response.outcome = HttpOutcome::StatusError;
            response.error = fmt::format("HTTP status {}", status);
        }
    }

    void Abort() { response = {.outcome = HttpOutcome::Aborted, .error = "Request aborted"}; }
    bool IsPending() const { return response.outcome == HttpOutcome::Pending; }

    // Also marks the transfer as a post, even if the body is empty.
    std::optional<std::string> postBody;
    std::string received;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    // Declared after the body, the error buffer and the headers, so that it is destroyed before
    // the things it points to.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, &curl_easy_cleanup};
    /// Set once the network is done; the game hears of it at the start of a frame.
    std::optional<CURLcode> result;
    HttpResponse response;
    Signal<const HttpResponse&> done;
};

namespace {

class HttpClient : public Object {
public:
    HttpClient() {
        StartLibrary();
        _multi = curl_multi_init();
        Runtime::Current().On(Phase::Poll).Add({this, &HttpClient::Deliver});
    }

    // Whoever still holds a request sees it aborted rather than pending forever. The handles have
    // to leave the multi handle before that is cleaned up.
    ~HttpClient() override {
        for (const std::shared_ptr<HttpTransfer>& transfer : _transfers) {
            transfer->Abort();
            Release(*transfer);
        }
        curl_multi_cleanup(_multi);
    }

    HttpRequest Send(const std::shared_ptr<HttpTransfer>& transfer) {
        // A failure here is delivered like any other, at the next poll, so the caller still has
        // time to add a callback.
        if (curl_multi_add_handle(_multi, transfer->handle.get()) != CURLM_OK)
            transfer->result = CURLE_FAILED_INIT;
        _transfers.push_back(transfer);
        Pump();
        return HttpRequest(transfer);
    }

    // Looks at the network only: a transfer with its result counts as finished even though its
    // callbacks have yet to run.
    bool IsAnyPending() const {
        return std::ranges::any_of(_transfers,
                                   [](const auto& transfer) { return IsWanted(transfer) && !transfer->result; });
    }

    // Runs no callbacks; they come with the next `Deliver`. With 0 seconds it pumps once and
    // returns at once.
    bool Wait(float maxSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
        for (Pump(); IsAnyPending(); Pump()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            curl_multi_poll(_multi, nullptr, 0, 10, nullptr);
        }
        return true;
    }

private:
    // The client's own pointer counts as one. If nobody else holds the transfer and no callback
    // waits, nobody could learn the result, so the next `Pump` drops it.
    static bool IsWanted(const std::shared_ptr<HttpTransfer>& transfer) {
        return transfer->IsPending() && (transfer.use_count() > 1 || !transfer->done.IsEmpty());
    }

    void Release(HttpTransfer& transfer) {
        curl_multi_remove_handle(_multi, transfer.handle.get());
        transfer.handle.reset();
    }

    // Lets go of unwanted transfers first, then moves the others along. Results are only noted, so
    // no callback runs inside this loop.
    void Pump() {
        std::erase_if(_transfers, [this](const std::shared_ptr<HttpTransfer>& transfer) {
            if (IsWanted(transfer))
                return false;
            Release(*transfer);
            return true;
        });
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
            for (const std::shared_ptr<HttpTransfer>& transfer : _transfers)
                if (transfer->handle.get() == message->easy_handle)
                    transfer->result = message->data.result;
    }

    void Deliver() {
        if (_transfers.empty())
            return;
        Pump();
        // A copy, because a callback may send a new request and so change `_transfers`.
        std::vector<std::shared_ptr<HttpTransfer>> finished;
        std::ranges::copy_if(_transfers, std::back_inserter(finished),
                             [](const auto& transfer) { return transfer->result.has_value(); });
        for (const std::shared_ptr<HttpTransfer>& transfer : finished) {
            // An earlier callback may have aborted it.
            if (!transfer->IsPending())
                continue;
            transfer->Conclude(*transfer->result);
            // The callbacks are taken out before they run, so each is called once and what they
            // hold is freed afterwards.
            std::exchange(transfer->done, {}).ForEach([&](const Action<const HttpResponse&>& callback) {
                Guarded([&] { callback(transfer->response); });
            });
        }
    }

    CURLM* _multi;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

} // namespace

// A request that was never sent reads as aborted.
const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse none{.outcome = HttpOutcome::Aborted};
    return _transfer ? _transfer->response : none;
}

float HttpRequest::Progress() const {
    // Must come first, as the handle of a finished transfer may already be gone.
    if (IsDone())
        return 1;
    curl_off_t received = 0, expected = 0;
    curl_easy_getinfo(_transfer->handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(_transfer->handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The expected size is not positive when the server did not tell it, and progress then stays
    // 0. 50 bytes of 200 give 0.25.
    return expected > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(expected)) : 0;
}

// A callback added once the request is done is dropped, not called.
void HttpRequest::OnDone(Action<const HttpResponse&> callback) const {
    if (!IsDone())
        _transfer->done.Add(std::move(callback));
}

// Only marks the transfer and drops its callbacks, which never hear of it; the next `Pump` takes
// it off the network.
void HttpRequest::Abort() const {
    if (IsDone())
        return;
    _transfer->Abort();
    _transfer->done.Clear();
}

HttpRequest Http::Get(const std::string& url, const HttpOptions& options) {
    return Runtime::Get<HttpClient>().Send(std::make_shared<HttpTransfer>(url, options));
}

HttpRequest Http::PostForm(const std::string& url, const FormFields& fields, const HttpOptions& options) {
    return Post(url, EncodeForm(fields), "application/x-www-form-urlencoded", options);
}

HttpRequest Http::Post(const std::string& url, std::string body, std::string_view contentType,
                       const HttpOptions& options) {
    const auto transfer = std::make_shared<HttpTransfer>(url, options);
    // Must precede `Send`, which starts the transfer right away.
    transfer->MakePost(std::move(body), contentType);
    return Runtime::Get<HttpClient>().Send(transfer);
}

bool Http::IsAnyPending() {
    return Runtime::Get<HttpClient>().IsAnyPending();
}

bool Http::WaitForPending(float maxSeconds) {
    return Runtime::Get<HttpClient>().Wait(maxSeconds);
}

// Blocks until the transfer ends, at most for the timeout in `options` if there is one.
HttpResponse Http::Fetch(const std::string& url, const HttpOptions& options) {
    HttpTransfer transfer(url, options);
    transfer.Conclude(curl_easy_perform(transfer.handle.get()));
    return std::move(transfer.response);
}

} // namespace Velkaro::Engine
