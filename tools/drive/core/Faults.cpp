/*
 * Listens for logged faults, missing resources and missing texts and keeps each as a text until it
 * is claimed; Check throws one Failure listing those neither forgiven nor foreseen.
 */
#include "tools/drive/core/Faults.h"

#include "engine/core/Logger.h"
#include "engine/storage/Resources.h"
#include "state/LocalizationManager.h"
#include "tools/drive/core/Failure.h"

namespace drive {

using namespace engine;

Faults::Faults(std::vector<std::string> pending) : _pending(std::move(pending)) {
    Logger::AddListener(Bind(this, [this](const LogEntry& entry) {
        if (entry.IsFault()) Add("logged: " + entry.text);
    }));
    Resources::OnMissing().AddListener(
        Bind(this, [this](std::string_view path) { Add(fmt::format("missing resource: {}", path)); }));
    KorvelithGo::LocalizationManager::onMissingKey.AddListener(
        Bind(this, [this](std::string_view key) { Add(fmt::format("missing text: {}", key)); }));
}

void Faults::Add(std::string fault) {
    // A fault that comes back every frame is kept once. After a claim the same text can be added
    // again.
    if (std::ranges::count(_pending, fault) == 0) _pending.push_back(std::move(fault));
}

bool Faults::Claim(std::string_view text) {
    return std::erase_if(_pending, [&](const std::string& fault) { return fault.find(text) != fault.npos; }) > 0;
}

// Drops nothing: a foreseen fault stays pending and is looked at again at the next check, until a
// line claims it.
void Faults::Check() const {
    std::string unforeseen;
    for (const std::string& fault : _pending)
        if (!IsForgiven(fault) && (!isForeseen || !isForeseen(fault)))
            unforeseen += (unforeseen.empty() ? "" : "\n  ") + fault;
    if (!unforeseen.empty()) throw Failure(unforeseen);
}

bool Faults::IsForgiven(const std::string& fault) const {
    return std::ranges::any_of(forgiven, [&](const std::string& text) { return fault.find(text) != fault.npos; });
}

} // namespace drive
