// The developer tool that writes one journal record of every kind, from a data file.

#include "sandbox/Features.h"
#include "sandbox/rules/Journal.h"
#include "sandbox/store/Tables.h"

namespace sandbox {
namespace {

// Reads sample records from a data file and adds them to the calling player's journal, each dated
// a number of minutes before now.
struct SampleRecord {
    EventLogType type{};
    int minutesAgo = 0;
    JournalDetails details;

    void Fields(auto&& field) {
        field("type", type);
        field("minutesAgo", minutesAgo);
        field("details", details);
    }
};

struct SampleJournal {
    static constexpr std::string_view file = "sandbox/journal-samples.json";
    std::vector<SampleRecord> records;

    void Fields(auto&& field) { field("records", records); }
};

} // namespace

void AddSampleJournal(Call& call) {
    constexpr int64_t minute = 60'000;
    auto& records = call.Own<Journal>().records;
    for (const SampleRecord& sample : Table<SampleJournal>().records)
        records.push_back(
            {.type = sample.type, .date = call.now - sample.minutesAgo * minute, .details = sample.details});
    // The samples land behind the records already there, yet may be older, so the whole journal is
    // put back in date order, oldest first. A sample of 90 minutes ago is dated 5,400,000 ms
    // before now.
    std::ranges::sort(records, {}, &JournalEntry::date);
}

} // namespace sandbox
