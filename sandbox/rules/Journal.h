// The journal of what each player did: the features write a record at each event, and the client reads them back.
#pragma once

#include "sandbox/Call.h"

#include <map>
#include <vector>

namespace sandbox {

struct JournalEntry {
    EventLogType type{};
    int64_t date = 0;
    std::map<LogDetailsType, std::string> details;

    void Fields(auto&& field) {
        field("type", type);
        field("date", date);
        field("details", details);
    }
};

struct Journal {
    static constexpr std::string_view key = "journal";
    /// The newest last.
    std::vector<JournalEntry> records;

    void Fields(auto&& field) { field("records", records); }
};

using JournalDetails = std::map<LogDetailsType, std::string>;

/// Keeps the most recent ones only, as a server would.
void AddJournalRecord(Call& call, EventLogType type, JournalDetails details);
/// All nine loot details of what `loot` gave, each present even when nothing of its kind came.
JournalDetails LootDetails(const FLoot& loot);
/// The journal's update, newest first.
Ptr<FJournalUpdate> BuildJournal(Call& call);

} // namespace sandbox
