/*
 * Sends requests through Http to a LocalBackend on this machine and checks the response, the time
 * taken and who gets told. Serve registers a handler and returns the request that reaches it,
 * while the "backend.probe" setting scripts how the probe endpoint answers. Await then steps
 * frames until the transfer is done, since transfers finish as frames advance. The journal tells
 * which requests really reached the backend.
 */
#include "engine/net/Http.h"

#include "desktop/Install.h"
#include "desktop/Journal.h"
#include "desktop/Settings.h"
#include "desktop/backend/LocalBackend.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "support/EngineTest.h"

#include <chrono>
#include <thread>

using namespace desktop;
using namespace engine;

namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() { Install(); }
    // One test calls Shutdown itself, so it runs twice there and has to bear that.
    ~HttpTest() override { Shutdown(); }

    static HttpRequest Probe(float timeout = 3) {
        return {"GET", LocalBackend::Origin() + "/probe", timeout};
    }

    static HttpRequest Serve(const char* method, Endpoint::Handler handler) {
        LocalBackend::Add({"test", method, "/test", Access::Anyone, std::move(handler)});
        return {method, LocalBackend::Origin() + "/test"};
    }

    static HttpRequest RedirectTo(std::string location) {
        // The handler runs after this function has returned, so it holds its own copy of the
        // location.
        return Serve("GET", [location](const BackendRequest&) {
            BackendReply reply{.status = 302};
            reply.headers.Set("Location", location);
            return reply;
        });
    }

    // Not even a request that cannot be sent may be done when Send returns: its failure, too, has
    // to come in a later frame.
    HttpResponse Await(HttpRequest request) {
        const HttpTransfer transfer = Http::Send(std::move(request));
        EXPECT_FALSE(transfer.IsDone());
        EXPECT_TRUE(StepUntil([&] { return transfer.IsDone(); }));
        return transfer.Response();
    }
};

class Listener final : public Component {
public:
    void OnDone(const HttpResponse& response) { status = response.status; }
    // The request is taken by value, so that the coroutine keeps its own copy while it is
    // suspended.
    Task Fetch(HttpRequest request) { OnDone(co_await Http::Fetch(request)); }

    // Static, because it is read after the listener may have been destroyed.
    static inline int status = 0;
};

TEST_F(HttpTest, BodiesHeadersAndFormsArriveAsTheyWereSent) {
    // The length is given because the zero byte would otherwise end the string. The bytes reveal
    // any step that treats a body as text.
    const std::string bytes("\0\xff\r\n", 4);
    const auto echo = [](const BackendRequest& request) {
        const auto file = request.form.find("file");
        // The lower-case name has to find the header that was set as "X-Name". Without that header
        // the echo says "?", as in the form's "POST?".
        return BackendReply::Text(request.method + request.headers.Find("x-name").value_or("?") +
                                  (file == request.form.end() ? request.body : file->second));
    };
    for (const char* method : {"POST", "DELETE"}) {
        HttpRequest request = Serve(method, echo);
        request.headers.Set("X-Name", "value");
        request.body = bytes;
        EXPECT_EQ(Await(request).body, method + ("value" + bytes));
    }
    HttpRequest form = Serve("POST", echo);
    form.form = {{"note", "text"}, {"file", bytes, "shot.png", "image/png"}};
    EXPECT_EQ(Await(form).body, "POST?" + bytes);
    EXPECT_EQ(Await({"HEAD", Probe().url}).status, 204);
    // The location has no host, so it is resolved against the address that redirected.
    EXPECT_EQ(Await(RedirectTo("/probe")).status, 204);
}

TEST_F(HttpTest, EachWayOfFailingHasItsResult) {
    // An error status is still an answer: the response keeps its code and body beside the
    // ProtocolError.
    Settings::Set("backend.probe", R"([{"result": "fail", "code": 600, "body": "closed"}])");
    const HttpResponse maintenance = Await(Probe());
    EXPECT_EQ(maintenance.result, HttpResult::ProtocolError);
    EXPECT_EQ(maintenance.status, 600);
    EXPECT_EQ(maintenance.body, "closed");

    HttpRequest tooLarge = Serve("GET", [](auto&) { return BackendReply::Text("12345"); });
    // Five bytes arrive where four are allowed.
    tooLarge.maxReplyBytes = 4;
    EXPECT_EQ(Await(tooLarge).result, HttpResult::DataProcessingError);

    HttpRequest injected = Probe();
    // The line break would start a second header, so the request has to fail instead of being
    // sent.
    injected.headers.Set("Authorization", "a\r\nX-Other: b");
    for (const HttpRequest& request :
         {injected, HttpRequest("GET", "http://127.0.0.1:1/"), HttpRequest("GET", "no url"),
          HttpRequest("GET", "file:///etc/passwd")}) {
        EXPECT_EQ(Await(request).result, HttpResult::ConnectionError) << request.url;
    }
    Network::Set(Reachability::None);
    EXPECT_EQ(Await(Probe()).result, HttpResult::ConnectionError);
    // The one call is the maintenance reply; the probes with the bad header and without a network
    // never arrived.
    EXPECT_EQ(Journal::Calls("backend", "probe").size(), 1u);
}

TEST_F(HttpTest, PlainHttpBeyondLoopbackNeedsPermissionEvenAfterARedirect) {
    // This address leads to the same server, but is not a loopback one.
    HttpRequest request("GET", Replace(Probe().url, "127.0.0.1", "0.0.0.0"));
    EXPECT_EQ(Await(request).error, "Insecure connection not allowed");
    // The first hop goes to loopback and is allowed; the check has to be made again for the
    // address it leads to.
    EXPECT_EQ(Await(RedirectTo(request.url)).error, "Insecure connection not allowed");
    EXPECT_TRUE(Journal::Calls("backend", "probe").empty());

    // Keeps a proxy named in the environment from taking this request, whose address is not a
    // loopback one.
    setenv("no_proxy", "*", 1);
    request.allowPlainHttp = true;
    EXPECT_EQ(Await(request).status, 204);
}

TEST_F(HttpTest, OnTheSimulatedClockOnlyScriptedDelaysTakeTime) {
    const struct {
        const char* script;
        double seconds;
        const char* error;
    } cases[] = {
        {"2", 2.0, ""}, {"4", 3.0, "Request timeout"}, {R"("stall")", 3.0, "Request timeout"}};
    // Probe allows 3 seconds: a delay of 2 ends in success after 2, while a delay of 4 and a stall
    // both end in a timeout after 3.
    for (const auto& [script, seconds, error] : cases) {
        Settings::Set("backend.probe", script);
        const double start = Time::Real();
        EXPECT_EQ(Await(Probe()).error, error) << script;
        EXPECT_NEAR(Time::Real() - start, seconds, 1.5 * FrameSeconds) << script;
    }

    // This delay is real and not scripted, so the simulated clock waits for the handler and the
    // answer is there after a single StepFrames.
    const HttpTransfer slow = Http::Send(Serve("GET", [](const BackendRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return BackendReply();
    }));
    StepFrames();
    EXPECT_TRUE(slow.Response().Succeeded());
}

TEST_F(HttpTest, OnTheRealClockAStalledServerHoldsUpNeitherFramesNorQuitting) {
    using Clock = std::chrono::steady_clock;
    Time::Start(false);
    Settings::Set("backend.probe", R"("stall")");
    const auto start = Clock::now();
    const HttpTransfer transfer = Http::Send(Probe(0));
    // Waits until the backend has the request, so that the abort below meets a transfer that is
    // under way.
    while (Journal::Calls().empty()) {
        StepFrames();
    }
    StepFrames(100);
    EXPECT_FALSE(transfer.IsDone());
    transfer.Abort();
    EXPECT_EQ(transfer.Response().result, HttpResult::ConnectionError);
    Shutdown();
    // Covers everything from sending to the end of Shutdown, which must not wait for the stalled
    // handler.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(8));
}

TEST_F(HttpTest, OnTheRealClockALongFrameDoesNotTimeARequestOut) {
    Time::Start(false);
    Settings::Set("backend.probe", R"("stall")");
    const HttpTransfer transfer = Http::Send(Probe(2));
    // One frame of 5 seconds is longer than the timeout of 2, yet must not use it up.
    App().Step(5.0);
    EXPECT_FALSE(transfer.IsDone());
    StepSeconds(2);
    EXPECT_EQ(transfer.Response().error, "Request timeout");
}

TEST_F(HttpTest, AnAnswerReachesOnlyAnOwnerThatIsStillThere) {
    Settings::Set("backend.probe", "1");
    for (const bool awaited : {false, true}) {
        for (const bool survives : {false, true}) {
            Listener::status = 0;
            auto& listener = NewObject().Add<Listener>();
            if (awaited) {
                listener.StartTask(listener.Fetch(Probe()));
            } else {
                Http::Send(Probe(), {&listener, &Listener::OnDone});
            }
            // The request is already sent, but its answer is a second away, so it arrives after
            // the owner has gone. Both the callback and the coroutine must then stay silent and
            // leave the status at 0.
            if (!survives) {
                listener.Owner().Destroy();
            }
            StepSeconds(2);
            EXPECT_EQ(Listener::status, survives ? 204 : 0);
        }
    }
}

TEST(UrlTest, AnyTextSurvivesAQuery) {
    const std::string text = "a b+c&d=é#%?/";
    for (const std::string& escaped : {Url::Escape(text), Url::EscapeForm(text)}) {
        // The valueless "x" before and the fragment behind check that the value is cut out at the
        // right places.
        EXPECT_EQ(Url::Parse("app://host/?x&v=" + escaped + "#end")->QueryValue("v"), text);
    }
    // Neither "%zz" nor the cut-off "%4" is a valid escape, so both stay as they are.
    EXPECT_EQ(Url::Unescape("%zz%4"), "%zz%4");
    // The host is a name that merely begins with the loopback address; in the next line the
    // address is only the user part before the "@".
    EXPECT_FALSE(Url::Parse("http://127.0.0.1.example.org/")->IsLoopback());
    EXPECT_FALSE(Url::Parse("http://127.0.0.1@example.org/")->IsLoopback());
}

} // namespace
