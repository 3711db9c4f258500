// The desktop's satellite position: walking, keeping the last place, and a gpsd daemon's reports.
#include "phone/desktop/DesktopLocation.h"
#include "tests/support/SceneTest.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace phone {
namespace {

using namespace testing;

/// A daemon that says what the test gives it, to the one client that connects.
class FakeGpsd {
public:
    // The zeroed address asks for port 0, so the system picks a free one and getsockname reads
    // back which it was. Tests running side by side then don't compete for a fixed port.
    FakeGpsd() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 1);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Without this, accept in Say would hang the test when no client has connected; now it
        // fails at once and Say returns false.
        fcntl(_listener, F_SETFL, O_NONBLOCK);
    }
    ~FakeGpsd() {
        if (_client >= 0) close(_client);
        close(_listener);
    }

    // The client is accepted on the first call and kept for later ones. MSG_NOSIGNAL turns a
    // closed connection into a false result, where the default signal would end the test program.
    bool Say(const std::string& lines) {
        if (_client < 0) _client = accept(_listener, nullptr, nullptr);
        return _client >= 0 && send(_client, lines.data(), lines.size(), MSG_NOSIGNAL) == ssize_t(lines.size());
    }

    int port = 0;

private:
    int _listener = -1, _client = -1;
};

class Location : public support::SceneTest {
protected:
    ~Location() override { Phone::Reset(); }

    // The comma runs Reset before Get, so the reference belongs to a fresh phone. It must not be
    // used after another Reset.
    DesktopLocation& location = (Phone::Reset(), Get<DesktopLocation>());
};

TEST_F(Location, WalksThereAtItsPaceAndKeepsTheLastPlace) {
    const std::string kept = (home.path / "position.txt").string();
    location.KeepPositionIn(kept);
    location.Start("", "");
    EXPECT_EQ(location.GetFix().status, "STARTED");
    location.SetPosition(50.7763, 6.0836);
    // A degree of latitude is taken as 111,320 m. The walk must still be going after 5 s and be
    // over after 10.1 s, which puts the pace between about 4 and 8 m/s.
    location.WalkTo(50.7763 + 40 / 111'320.0, 6.0836); // 40 m north
    RunSeconds(5);
    EXPECT_TRUE(location.IsWalking());
    RunSeconds(5.1);
    EXPECT_FALSE(location.IsWalking());
    EXPECT_NEAR(location.GetFix().latitude, 50.7763 + 40 / 111'320.0, 1e-9);
    location.Stop();

    // A new phone stands in for a restart: only the file can carry the place over, and the old
    // reference is replaced by a newly fetched one.
    Phone::Reset();
    auto& later = Get<DesktopLocation>();
    later.KeepPositionIn(kept);
    later.Start("", "");
    EXPECT_NEAR(later.GetFix().latitude, 50.7763 + 40 / 111'320.0, 1e-6);
    later.signal = false;
    EXPECT_EQ(later.GetFix().status, "NO_FIX");
    later.permanentlyDenied = true;
    EXPECT_EQ(later.GetFix().status, "PERMANENTLY_DENIED");
}

TEST_F(Location, TakesTheDaemonsGoodReportsAndPassesOverTheRest) {
    FakeGpsd daemon;
    location.Start("", "");
    ASSERT_FALSE(location.UseGpsd("nonsense"));
    ASSERT_TRUE(location.UseGpsd(fmt::format("127.0.0.1:{}", daemon.port)));
    // The frames let the location connect first, since Say can only accept a connection that is
    // already waiting.
    RunFrames(2);
    ASSERT_TRUE(daemon.Say(R"({"class":"VERSION","release":"3.22"})"
                           "\n"
                           R"({"class":"TPV","mode":3,"lat":51.5,"lon":-0.12,"eph":7.5})"
                           "\n"));
    RunFrames(3);
    EXPECT_EQ(location.GetFix().status, "STARTED");
    EXPECT_DOUBLE_EQ(location.GetFix().latitude, 51.5);
    EXPECT_DOUBLE_EQ(location.GetFix().accuracy, 7.5);

    // Three reports must be passed over: one is not JSON, one has a text for latitude, and one has
    // latitude 191, beyond the pole. The next is good, and its accuracy joins the two errors as
    // the root of 3² + 4², which is 5. The last line is cut off in the middle.
    ASSERT_TRUE(daemon.Say("not json at all\n"
                           R"({"class":"TPV","mode":3,"lat":"north","lon":1})"
                           "\n"
                           R"({"class":"TPV","mode":3,"lat":191,"lon":1})"
                           "\n"
                           R"({"class":"TPV","mode":2,"lat":51.6,"lon":-0.13,"epx":3,"epy":4})"
                           "\n"
                           R"({"class":"TPV","mode":3,"lat":)"));
    RunFrames(3);
    EXPECT_DOUBLE_EQ(location.GetFix().latitude, 51.6);
    EXPECT_DOUBLE_EQ(location.GetFix().accuracy, 5);

    // This completes the cut line, so the reader must keep a partial line between reads to find
    // where the next report starts.
    ASSERT_TRUE(daemon.Say("52}\n"
                           R"({"class":"TPV","mode":1})"
                           "\n"));
    RunFrames(3);
    EXPECT_EQ(location.GetFix().status, "NO_FIX"); // the receiver lost its fix
}

} // namespace
} // namespace phone
