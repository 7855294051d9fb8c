#include "tests/support/https_server.h"
#include "tests/support/plugin_host.h"

#include "kit/callback.h"
#include "kit/internet_get.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct Listener {
    std::unique_ptr<hdi::core::InternetGET> request;
    std::string heard;
    void replied() { heard = request->responseBody(); }
    void fail() { throw std::runtime_error("reply handler failed"); }
};

class InternetGetTest : public kyn::test::PluginHostTest {
protected:
    void SetUp() override {
        PluginHostTest::SetUp();
        ASSERT_TRUE(server.running()) << "the test certificates could not be made";
        ASSERT_TRUE(start());
        host::HttpSettings& http = app->background().http();
        http.connectTo = {server.connectTo()};
        http.authorityFile = server.authority();
        http.timeoutSeconds = 5.0;
        server.reply("23.3");
    }
    // Sends a request for the maker's site whose reply runs onReply, and lets it finish.
    void send(Listener& listener, void (Listener::*onReply)()) {
        using Cb = hdi::core::__Callback<Listener>;
        listener.request =
            hdi::core::InternetGET::create("https://" + std::string(kyn::test::kMakerHost) + "/",
                                           Cb(&listener, onReply), Cb(&listener, onReply));
        ASSERT_TRUE(listener.request && listener.request->start());
        ASSERT_TRUE(app->background().waitIdle(10.0));
    }

    kyn::test::TestHttpsServer server;
};

// A reply handler that throws is reported to the host, and the reply queued behind it in the
// same delivery still arrives.
TEST_F(InternetGetTest, AThrowingReplyHandlerIsReportedAndTheNextReplyDelivered) {
    Listener throwing;
    Listener next;
    send(throwing, &Listener::fail);
    send(next, &Listener::replied);
    EXPECT_EQ(app->deliverBackgroundReplies(), 2U);
    EXPECT_EQ(next.heard, "23.3");
    ASSERT_EQ(app->errors().size(), 1U);
    EXPECT_NE(app->errors().front().find("reply handler failed"), std::string::npos)
        << app->errors().front();
}

} // namespace
