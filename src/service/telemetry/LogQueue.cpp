/*
 * Turns log entries into records, holds them in two bounded lists and posts them in batches when
 * SendAll() is called. Records made before a user is known wait in _recordsBeforeAuth and join
 * _records with the first message that arrives while sending is on. Load() merges the file of an
 * earlier run once, and Persist() rewrites that file from _records or removes it when they are
 * empty.
 */
#include "service/telemetry/LogQueue.h"

#include "engine/format/DateTime.h"
#include "engine/format/Strings.h"
#include "engine/storage/Files.h"
#include "protocol/SerializerContext.h"
#include "protocol/messages/FClientLogRecord.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

/// A UTF-16 unit takes three bytes at most, and a text on the wire 65535.
constexpr int longestMessage = 65535 / 3;

// Relies on new records being added at the end: of 1003 the first three go.
void DropOldest(std::vector<Ptr<FClientLogRecord>>& records) {
    if (records.size() > LogQueue::maxRecords) records.erase(records.begin(), records.end() - LogQueue::maxRecords);
}

} // namespace

LogQueue::LogQueue(std::filesystem::path filename)
    : _filename(std::move(filename)), _appStartTime(DateTime::LocalNow().ToString("yyyy-MM-dd HH:mm:ss")) {
    Logger::SetStackTraceDepth(LogKind::Log, StackTraceDepth::None);
    Logger::SetStackTraceDepth(LogKind::Warning, StackTraceDepth::None);
    Logger::SetStackTraceDepth(LogKind::Error, StackTraceDepth::OwnFrames);
    Logger::SetStackTraceDepth(LogKind::Exception, StackTraceDepth::Full);
    Logger::AddListener(Bind(this, &LogQueue::AddApplicationLogToQueue));
    i = this;
}

// The trace follows the text, so when the whole is cut to longestMessage the end of the trace is
// lost first.
void LogQueue::AddApplicationLogToQueue(const LogEntry& entry) {
    QueueLogMessageToServer(ToString(entry.kind),
                            entry.stackTrace.empty() ? entry.text : entry.text + "\n" + entry.stackTrace);
}

void LogQueue::QueueLogMessageToServer(std::string_view logName, std::string_view msg) {
    const double now = Time::Real();
    // ForceSendUntil(30) at second 100 covers a message at 129.9 but not one at 130.
    const bool forced = now < _sendClientLogTill;
    const bool sending = forced || UserProfile::userInfo->sendClientLog;
    // A known user without the mark has the message dropped. With no user yet it is kept, since
    // sending may still be switched on.
    if (!sending && UserProfile::UserId()) return;

    // The early records go in ahead of the new message, which keeps them in order of time.
    if (sending) std::ranges::move(std::exchange(_recordsBeforeAuth, {}), std::back_inserter(_records));
    Records& target = sending ? _records : _recordsBeforeAuth;
    target.push_back(New<FClientLogRecord>(_appStartTime, float(now), strings::ToLower(logName),
                                           strings::Left(msg, longestMessage)));
    // The move can overfill the list: 600 waiting, 700 early and the new one make 1301, so the
    // first 301 go.
    DropOldest(target);
    if (forced) Persist();
}

void LogQueue::ForceSendUntil(float duration) {
    _sendClientLogTill = Time::Real() + duration;
}

void LogQueue::SendAll() {
    // Comes before the test for empty, so that records left by an earlier run are sent even if
    // this run has logged nothing.
    Load();
    if (_records.empty()) return;

    // Emptied before the post, so messages logged while it is under way gather in _records and are
    // not mixed with the batch.
    const Records batch = std::exchange(_records, {});
    Services::clientEvent.ClientLogRecords(batch)
        .OnSuccess(Bind(this, &LogQueue::Persist))
        .OnFail(Bind(this, [this, batch] {
            PutBack(batch);
            Persist();
        }));
}

/// They go behind the waiting records, but being older they are the ones to give way.
void LogQueue::PutBack(const Records& older) {
    // With 900 waiting and 300 older, min(300, 100) = 100, and the last 100 of the older ones go
    // in. _records must not exceed maxRecords, or the unsigned subtraction would wrap around.
    const size_t kept = std::min(older.size(), maxRecords - _records.size());
    _records.insert(_records.end(), older.end() - ptrdiff_t(kept), older.end());
}

void LogQueue::Load() {
    // The flag is set before anything is read, so there is one attempt per run, even if it fails.
    if (std::exchange(_sendLogQueueLoadedFromDisk, true) || !Files::Exists(_filename)) return;
    try {
        const WireValue array = SerializerContext::PORTAL.Deserialize(Files::ReadBytes(_filename).value_or(Bytes()));
        Records stored;
        for (const WireValue& item : array.Items(ClassId::ObjectArray))
            if (const auto record = item.As<Ptr<FClientLogRecord>>()) stored.push_back(record);
        PutBack(stored);
    } catch (const WireError& error) {
        fmt::print("Cannot load {}: {}\n", _filename.string(), error.what());
    }
}

void LogQueue::Persist() {
    // Without this, a save ahead of the first SendAll() would overwrite what an earlier run left
    // in the file.
    Load();
    if (_records.empty()) return Files::Remove(_filename);
    try {
        const WireCollection array{.id = ClassId::ObjectArray,
                                   .items = {_records.begin(), _records.end()},
                                   .elementClass = FClientLogRecord::classId};
        if (!Files::Write(_filename, SerializerContext::PORTAL.Serialize(array)))
            fmt::print("Cannot write {}\n", _filename.string());
    } catch (const WireError& error) {
        fmt::print("Cannot save {}: {}\n", _filename.string(), error.what());
    }
}

} // namespace KorvelithGo
