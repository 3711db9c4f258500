// Ships the client's log to the server: for users that the server has marked, and for everyone after a sign-in error.
#pragma once

#include "engine/core/Logger.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <filesystem>
#include <string>
#include <vector>

namespace KorvelithGo {

/// The boot object makes the one queue and keeps it. Its own troubles go to the standard output, never to the log.
class LogQueue : public Tracked {
public:
    /// In each of its lists; beyond it the oldest go.
    static constexpr size_t maxRecords = 1000;
    static inline Ref<LogQueue> i;

    explicit LogQueue(std::filesystem::path filename);
    const std::filesystem::path& Filename() const { return _filename; }

    void QueueLogMessageToServer(std::string_view logName, std::string_view msg);
    /// For `duration` seconds every message is queued, and saved at once.
    void ForceSendUntil(float duration);
    /// One batch, with what an earlier run left unsent. A batch that fails waits for the next call.
    void SendAll();

private:
    using Records = std::vector<Ptr<FClientLogRecord>>;

    void AddApplicationLogToQueue(const LogEntry& entry);
    void PutBack(const Records& older);
    void Load();
    void Persist();

    std::filesystem::path _filename;
    std::string _appStartTime;
    Records _records;
    Records _recordsBeforeAuth; // they follow if sending is switched on later
    double _sendClientLogTill = 0;
    bool _sendLogQueueLoadedFromDisk = false;
};

} // namespace KorvelithGo
