/*
 * Exercises HTTP requests against a local peer whose replies the tests script beforehand,
 * including failed, held and dropped ones. A request finishes in two stages: the transfer ends in
 * the background, and a step of the engine then delivers the result to callbacks and waiting
 * routines. That is why the tests wait for pending requests first and step afterwards.
 */
#include "engine/http/http.h"
#include "tests/engine/support/http_peer.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

struct HttpTest : testing::Test {
    // Expects a request that is still under way, so even an address that can't work must report
    // its failure later and not from the call that starts it. A held reply has to be released, or
    // time out, before this can succeed.
    HttpResponse Await(const HttpRequest& request) {
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(Http::WaitForPending(20));
        engine.Step();
        return request.Response();
    }

    TestEngine engine;
    HttpPeer peer;
};

// The url is taken by value because the routine runs on after the call that made it. The body is a
// reference and must outlive the routine.
Routine Download(std::string url, std::string& body) {
    const HttpRequest request = Http::Get(url);
    co_await request;
    body = request.Response().body;
}

TEST_F(HttpTest, APostSendsItsFormInOrderAndTakesAnyStatus) {
    const FormFields form = {{"data", "{\"a\":\"é +&=%\"}" + std::string(100'000, 'x')}, {"data2", ""}};
    peer.Enqueue({.body = "oops", .status = 500});
    const HttpResponse response = Await(Http::PostForm(peer.Url("/User/Login"), form));

    // For a posted form any status counts as success, even 500; the missing page fetched below
    // ends as a StatusError.
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.body, "oops");
    EXPECT_EQ(peer.Requests().at(0).path, "/User/Login");
    // The é becomes its two UTF-8 bytes, and a space becomes %20, not a plus sign.
    EXPECT_TRUE(peer.Requests().at(0).body.starts_with("data=%7B%22a%22%3A%22%C3%A9%20%2B%26%3D%25"));
    EXPECT_TRUE(peer.Requests().at(0).Form() == form);
}

TEST_F(HttpTest, ARoutineAwaitsADownload) {
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    const std::string bytes("\0\xFFpicture", 9);
    peer.Serve("/a.png", {.body = bytes});
    const Object owner;
    std::string body;
    const RoutineHandle routine = StartRoutine(owner, Download(peer.Url("/a.png"), body));
    ASSERT_TRUE(engine.RunUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(body, bytes);
    EXPECT_EQ(Http::Fetch(peer.Url("/a.png")).body, bytes);
}

TEST_F(HttpTest, FailuresAreToldApart) {
    EXPECT_EQ(Await(Http::Get(peer.Url("/missing"))).outcome, HttpOutcome::StatusError);
    EXPECT_TRUE(Await(Http::Get(HttpPeer::RefusingUrl())).IsNetworkError());
    EXPECT_TRUE(Await(Http::Get("file:///etc/hostname")).IsNetworkError());

    peer.Enqueue({.body = "half of this is lost", .dropped = true});
    const HttpResponse dropped = Await(Http::PostForm(peer.Url(), {}));
    EXPECT_TRUE(dropped.IsNetworkError());
    // The part that did arrive is not passed on.
    EXPECT_EQ(dropped.body, "");

    // The peer never answers, so the timeout of 50 ms ends the request.
    peer.Enqueue({.held = true});
    EXPECT_TRUE(Await(Http::Get(peer.Url(), {.timeoutSeconds = 0.05f})).IsNetworkError());
}

TEST_F(HttpTest, ASlowPeerHoldsUpNoFrame) {
    peer.Enqueue({.body = "late", .held = true});
    const HttpRequest request = Http::Get(peer.Url());
    // Waits until the peer has the request in hand, so that the frames below really run against a
    // held reply.
    while (peer.Requests().empty())
        Http::WaitForPending(0.001f);
    engine.Step(5);
    EXPECT_TRUE(Http::IsAnyPending());
    peer.Release();
    EXPECT_EQ(Await(request).body, "late");
}

TEST_F(HttpTest, OnlyRequestsThatAreStillWantedCallBack) {
    std::string heard;
    const auto send = [&](const Object& owner, char name) {
        const HttpRequest request = Http::Get(peer.Url());
        request.OnDone({&owner, [&heard, name](const HttpResponse&) { heard += name; }});
        return request;
    };
    const Object living;
    auto dying = std::make_unique<Object>();
    // One request is aborted and the other loses its owner, and neither counts as pending
    // afterwards. The handle that send returns may be dropped: the request of the living owner
    // still calls back.
    send(living, 'a').Abort();
    (void)send(*dying, 'd');
    dying.reset();
    EXPECT_FALSE(Http::IsAnyPending());

    (void)send(living, 'l');
    ASSERT_TRUE(Http::WaitForPending(20));
    engine.Step(2);
    EXPECT_EQ(heard, "l");
}

} // namespace
} // namespace Velkaro::Testing
