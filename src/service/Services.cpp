#include "service/Services.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"

namespace KorvelithGo::Services {
namespace {

struct Listeners : Tracked, Event<RequestStatus> {};

Listeners& AllListeners() {
    return Scene::Current().Service<Listeners>();
}

} // namespace

void Subscribe(RequestListener listener) {
    AllListeners().AddListener(std::move(listener));
}

void Unsubscribe(const RequestListener& listener) {
    AllListeners().RemoveListener(listener);
}

void NotifyAll(RequestStatus status) {
    Guarded([&] { AllListeners().Invoke(status); });
}

} // namespace KorvelithGo::Services
