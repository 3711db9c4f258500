/*
 * Runs the steps registered for a message's class in a fixed order, from one static table that
 * lives until the process ends.
 */
#include "protocol/UpdateHandlers.h"

#include "engine/core/Logger.h"

#include <fmt/format.h>

namespace KorvelithGo {

void UpdateHandlers::Handle(const Ptr<FObject>& message) {
    Run(UpdateStep::Before, message);
    if (!Run(UpdateStep::Main, message)) {
        engine::Logger::Error(fmt::format("No handler is registered for the update {}", message->ClassName()));
    }
    Run(UpdateStep::After, message);
}

bool UpdateHandlers::Run(UpdateStep step, const Ptr<FObject>& message) {
    // Looking up a pair never seen adds an empty slot, so a null pointer here means no steps.
    const Steps* steps = Slot(message->GetClassId(), step).get();
    if (steps) steps->Run(message);
    return steps != nullptr;
}

void UpdateHandlers::Clear() {
    GetTable().clear();
}

UpdateHandlers::Table& UpdateHandlers::GetTable() {
    static Table table;
    return table;
}

} // namespace KorvelithGo
