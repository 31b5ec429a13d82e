/*
 * Sends real requests to a small local server and checks that each outcome, good or bad, comes
 * back as a response, while a cancelled request throws from its task. The fixture owns the server
 * and one handler that hangs until the fixture is destroyed, which the tests of timeouts,
 * cancellation and closing rely on. The certificate test starts a second server over TLS, and the
 * browser test needs no server at all.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/net/Browser.h"
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/Serving.h"

namespace Engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;
using Testing::Serving;

class HttpTest : public Testing::EngineTest {
 protected:
  HttpTest() {
    _server.Post("/echo", [](const Request& in, Response& out) { out.body = in.get_header_value("X-Key") + in.body; });
    // 2 << 20 is 2,097,152 bytes, more than a request accepts by default.
    _server.Get("/large", [](const Request&, Response& out) { out.body.assign(2 << 20, 'x'); });
    _server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/large"); });
    _server.Get("/refused", [](const Request&, Response& out) {
      out.status = 401;
      out.body = "No.";
    });
    // The handler has to be copyable, which a shared future is and a plain one is not.
    _server.Get("/hang", [released = _release.get_future().share()](const Request&, Response&) { released.wait(); });
    _serving.emplace(_server);
  }
  // Runs before the members are destroyed: a handler still hanging would keep its server thread
  // from ending.
  ~HttpTest() override { _release.set_value(); }

  std::string Url(std::string_view path) const { return _serving->Url(path); }

 private:
  httplib::Server _server;
  std::promise<void> _release;
  // Declared last and so destroyed first, while the server and the promise that its handlers use
  // still exist.
  std::optional<Serving> _serving;
};

TEST_F(HttpTest, PostsItsHeadersAndEveryByteOfItsBody) {
  // The length is given because the text would otherwise end at the zero byte.
  const std::string body("a\0b", 3);
  const HttpResponse response = Await(SendHttpRequest({Url("/echo"), {{"X-Key", "key:"}}, body}));
  EXPECT_TRUE(response.IsSuccess()) << response.error;
  EXPECT_EQ(response.body, "key:" + body);
}

TEST_F(HttpTest, EveryFailureIsToldInTheResponse) {
  // A status is kept whenever a server answered: 401 with its body, 302 without following it, and
  // 200 for a reply that fails only by its size. A header value with a line break, a scheme other
  // than the web's, a port where nobody listens and an empty URL all give 0.
  const struct {
    HttpRequest request;
    int status;
  } cases[] = {{{Url("/refused")}, 401},
               {{Url("/moved")}, 302},
               {{Url("/large")}, 200},
               {{Url("/echo"), {{"X-Key", "a\r\nX-Other: b"}}, ""}, 0},
               {{"file:///etc/passwd"}, 0},
               {{"http://127.0.0.1:1/"}, 0},
               {{""}, 0}};
  for (const auto& [request, status] : cases) {
    const HttpResponse response = Await(SendHttpRequest(request));
    EXPECT_FALSE(response.IsSuccess()) << request.url;
    EXPECT_EQ(response.status, status) << request.url;
    EXPECT_LE(response.body.size(), request.maxReplyBytes);
    // The reply that was too large is left out here, as only the bound on its size is checked.
    if (status != 200) EXPECT_EQ(response.body, status == 401 ? "No." : "") << request.url;
  }
}

TEST_F(HttpTest, TimesOutWhileTheVirtualClockStandsStill) {
  EXPECT_TRUE(Await(SendHttpRequest({.url = Url("/hang"), .timeoutSeconds = 0.2})).hasTimedOut);
  // The timeout of 0.2 seconds passed while the engine's clock moved by less than 0.1, so it is
  // measured by a clock of its own.
  EXPECT_LT(Clock::RealTime(), 0.1f);
}

TEST_F(HttpTest, AHangingRequestHoldsUpNeitherFramesNorCancellationNorTheExit) {
  const auto start = std::chrono::steady_clock::now();
  SetWaitsForBackgroundWork(false);
  const CancellationSource source;
  const auto cancelled = SendHttpRequest({Url("/hang")}, source.Token());
  const auto abandoned = SendHttpRequest({Url("/hang")});
  RunFrames(5);
  source.Cancel();
  EXPECT_THROW(Await(cancelled), OperationCanceledError);
  // Cancelling one request leaves the other waiting for the same handler.
  EXPECT_FALSE(abandoned.IsDone());
  // One request is still hanging here, and closing must not wait for it.
  Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(HttpTest, RefusesAServerThatSignedItsOwnCertificate) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, and the key below signs its own certificate, so no known
  // authority vouches for it.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago for an hour, so the dates give no reason to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above and has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  const Serving serving(server);
  const HttpResponse response = Await(SendHttpRequest({serving.Url("/", "https")}));
  EXPECT_EQ(response.status, 0);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

using BrowserTest = Testing::EngineTest;

TEST_F(BrowserTest, OpensWebPagesAndNothingElse) {
  for (const char* url : {"https://example.com/terms", "file:///etc/passwd", "--help"}) Browser::Open(url);
  EXPECT_THAT(Browser::OpenedPages(), testing::ElementsAre("https://example.com/terms"));
  // Each of the two that were not opened leaves an error.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

}  // namespace
}  // namespace Engine
