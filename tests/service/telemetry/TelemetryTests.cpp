#include "engine/format/Strings.h"
#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopDevice.h"
#include "protocol/messages/FClientInfo.h"
#include "protocol/messages/FClientLogRecord.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Identifiers.h"
#include "service/telemetry/ClientTracking.h"
#include "service/telemetry/Funnel.h"
#include "state/UserProfile.h"
#include "tests/service/support/ScriptedTest.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct NamelessDevice : phone::DesktopDevice {
    std::string NativeId() override { return {}; }
};

class DeviceTest : public SceneTest {
protected:
    ~DeviceTest() override { phone::Phone::Reset(); }
};

TEST_F(DeviceTest, CallersWaitInOrderForTheAdvertisingIdWhichAnEarlierRecordNeverGets) {
    const Future<phone::AdvertisingId> answer;
    phone::Get<phone::DesktopDevice>().advertisingAnswer = answer;
    std::string order;
    Identifiers::Initialize([&] { order += '1'; });
    Identifiers::Initialize([&] { order += '2'; });
    const Ptr<FClientInfo> early = Identifiers::ClientInfo();
    EXPECT_EQ(order, "");

    answer.Resolve({.id = "ad", .trackingEnabled = true});
    Identifiers::Initialize([&] { order += '3'; });
    EXPECT_EQ(order, "123");
    EXPECT_EQ(Identifiers::ClientInfo(), early);
    EXPECT_EQ(early->googleAdvertisingId, std::nullopt);
}

TEST_F(DeviceTest, APhoneWithoutAnIdGetsARandomOneThatIsSaved) {
    phone::Phone::Current().Add<NamelessDevice>();
    const std::string id = Identifiers::DeviceId();
    EXPECT_EQ(id.size(), 36u);
    Settings::Reload();
    phone::Phone::Reset();
    EXPECT_EQ(Identifiers::DeviceId(), id);
}

class TelemetryTest : public ScriptedTest {
protected:
    /// The fields of the post, or none when nothing went out.
    std::map<std::string, std::string> Post(FunnelEvent step, const std::optional<Funnel::Params>& extras = {}) {
        Funnel::Fire(step, extras);
        Settle();
        const std::vector<WebRequest> requests = server.TakeRequests();
        return requests.empty() ? WebRequest().fields : requests.at(0).fields;
    }

    /// Each as its name, counter and parameters.
    Lines TakeEvents() {
        Settle();
        Lines events;
        for (const WebRequest& request : server.TakeRequests()) {
            std::vector<WireValue> args = ArgumentsOf(request);
            args.erase(args.begin() + 1, args.begin() + 3);
            events.push_back(CallArguments{args}.ToString());
        }
        return events;
    }

    Lines SendLog(const std::string& logName = "test") {
        logQueue->SendAll();
        Settle();
        Lines messages;
        for (const WebRequest& request : server.TakeRequests())
            for (const auto& record : ArgumentsOf(request).at(0).As<std::vector<Ptr<FClientLogRecord>>>())
                if (record->logName == logName) messages.push_back(record->message);
        return messages;
    }
    void Say(const std::string& message) { logQueue->QueueLogMessageToServer("Test", message); }
};

TEST_F(TelemetryTest, TheFunnelRemembersWhatReachedTheServerAndEndsForGood) {
    using enum FunnelEvent;
    Funnel::Init();
    auto fields = Post(F_01_START_APP);
    EXPECT_EQ(fields["device_id"], Identifiers::DeviceId());
    EXPECT_EQ(fields["step_name"] + fields["first_start"] + fields["first_time_this_event"], "F_01_START_APP11");
    EXPECT_FALSE(fields.contains("user_id") || fields.contains("auth_type"));
    Script("/funnel", {{500}, {500}});
    Post(F_09_LOAD_MAP);
    Post(F_13_READY_TO_PLAY);
    EXPECT_THAT(log.TakeFaults(), testing::Each(HasSubstr("Failed to send funnel event: ")));

    Restart();
    Funnel::Init();
    fields = Post(F_01_START_APP);
    EXPECT_EQ(fields["first_start"] + fields["first_time_this_event"], "00");
    EXPECT_EQ(Post(F_09_LOAD_MAP)["first_time_this_event"], "1");
    EXPECT_THAT(Post(F_13_READY_TO_PLAY), IsEmpty());
    fields = Post(F_18_CREATURE_CAPTURED, Funnel::Params{{"extra_data", "creature_type=X"}});
    EXPECT_EQ(fields["extra_data"] + " " + fields["auth_type"], "creature_type=X DEVICE");

    Funnel::Disable();
    EXPECT_THAT(Post(F_14_TAP_CREATURE), IsEmpty());
    Restart();
    Funnel::Init();
    EXPECT_THAT(Post(F_01_START_APP), IsEmpty());
}

TEST_F(TelemetryTest, TrackingCountsEachEventUntilTheLoadingScreenHasGoneOnce) {
    ClientTracking::AvatarPlayerRoll(3, true).Fire();
    ClientTracking::AvatarPlayerRoll(1, false).Fire();
    ClientTracking::DestroyLoadingScreen().Fire();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("{AvatarPlayerRoll,1,3,True,null,null,null}", "{AvatarPlayerRoll,2,1,False,null,null,null}",
                            "{DestroyLoadingScreen,1,null,null,null,null,null}"));
    Restart();
    ClientTracking::Initialized().Fire();
    ClientTracking::LinkTo(Identifiers::ClientInfo(), nullptr).Fire();
    EXPECT_THAT(TakeEvents(), ElementsAre("{LinkTo,1,DEVICE,null,null,null,null}"));
}

TEST_F(TelemetryTest, LogRecordsGoOutOnlyWhenAskedForAndAFailedBatchWaits) {
    Say("before sign-in");
    UserProfile::userInfo->userId = "user";
    Say("dropped");
    EXPECT_THAT(SendLog(), IsEmpty());

    UserProfile::userInfo->sendClientLog = true;
    Say("wanted");
    Script("clientLogRecords", {{503}});
    logQueue->SendAll();
    Say("meanwhile");
    Settle();
    EXPECT_TRUE(Files::Exists(logQueue->Filename()));
    server.TakeRequests();
    EXPECT_THAT(SendLog(), ElementsAre("meanwhile", "before sign-in", "wanted"));
    EXPECT_FALSE(Files::Exists(logQueue->Filename()));
    Logger::Error("broken");
    EXPECT_THAT(SendLog("error"), ElementsAre(testing::MatchesRegex("broken\n.+")));
    log.TakeFaults();

    UserProfile::userInfo->sendClientLog = false;
    logQueue->ForceSendUntil(30);
    RunSeconds(29.9);
    Say("forced");
    RunSeconds(0.2);
    Say("too late");
    EXPECT_THAT(SendLog(), ElementsAre("forced"));
}

TEST_F(TelemetryTest, TheLogQueueOutlivesHugeRecordsFloodsAndADamagedFile) {
    ASSERT_TRUE(Files::Write(logQueue->Filename(), "damaged"));
    std::string huge = "x";
    for (int i = 0; i < 30000; ++i)
        huge += "😀";
    for (size_t i = 0; i < 2 * LogQueue::maxRecords; ++i)
        Say(std::to_string(i));
    logQueue->ForceSendUntil(30);
    Say(huge);

    Restart();
    const Lines sent = SendLog();
    ASSERT_EQ(sent.size(), LogQueue::maxRecords);
    EXPECT_EQ(sent.front(), std::to_string(LogQueue::maxRecords + 1));
    EXPECT_TRUE(huge.starts_with(sent.back()) && sent.back().size() > 20000 && strings::IsValidUtf8(sent.back()));
}

} // namespace
