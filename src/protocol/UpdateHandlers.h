// The table, by class, of what a message's `Handle` does. Each layer and feature fills it for its own updates.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "protocol/FObject.h"

#include <map>
#include <memory>

namespace KorvelithGo {

/// Where a step stands among those of its message. Steps at one place run in the order in which they were added.
enum class UpdateStep {
    Before, ///< `UserProfile` still holds what the message replaces
    Main,
    Stored, ///< inside the main step of a message that is stored: after storing it, before announcing it
    After,
};

/// Main thread only. An exception in a step ends the handling and reaches the caller.
class UpdateHandlers {
public:
    /// `UpdateHandlers::Add<FChestUpdate>(OnChests);` Adding the same function again changes nothing.
    template <class T>
    static void Add(engine::Callback<void(const Ptr<T>&)> handler, UpdateStep step = UpdateStep::Main) {
        std::unique_ptr<Steps>& slot = Slot(T::classId, step);
        if (!slot) slot = std::make_unique<StepsOf<T>>();
        auto& handlers = static_cast<StepsOf<T>&>(*slot).handlers;
        if (!handlers.HasListener(handler)) handlers.AddListener(std::move(handler));
    }

    /// Runs the steps before, the main ones and those after. A class with no main step is logged as an error.
    static void Handle(const Ptr<FObject>& message);

    /// Runs the steps at one place, and tells whether there were any.
    static bool Run(UpdateStep step, const Ptr<FObject>& message);

    /// Whether a class has steps at that place.
    static bool Has(ClassId id, UpdateStep step) {
        const auto found = GetTable().find({id, step});
        return found != GetTable().end() && found->second;
    }

    static void Clear();

private:
    struct Steps {
        virtual ~Steps() = default;
        virtual void Run(const Ptr<FObject>& message) const = 0;
    };

    template <class T>
    struct StepsOf final : Steps {
        void Run(const Ptr<FObject>& message) const override { handlers.Invoke(message.As<T>()); }

        engine::Event<const Ptr<T>&> handlers;
    };

    using Table = std::map<std::pair<ClassId, UpdateStep>, std::unique_ptr<Steps>>;

    static Table& GetTable();
    static std::unique_ptr<Steps>& Slot(ClassId id, UpdateStep step) { return GetTable()[{id, step}]; }
};

} // namespace KorvelithGo
