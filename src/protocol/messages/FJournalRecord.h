// One event of the journal.
#pragma once

#include "protocol/gen/FJournalRecordBase.h"

namespace KorvelithGo {

class FJournalRecord final : public Gen::FJournalRecordBase {
public:
    const OrderedMap<LogDetailsType, std::string>& details() const { return detailsMap; }
};

} // namespace KorvelithGo
