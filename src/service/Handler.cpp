#include "service/Handler.h"

#include "engine/core/Scene.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

void Handler::Process(Routine action) {
    Handler& handler = Scene::Current().Service<Handler>();
    handler._queue.push_back(std::move(action));
    if (handler._starting || handler._processingCoroutine.IsRunning()) return;
    handler._starting = true;
    handler._processingCoroutine = SmartCoroutine::StartGlobal(handler.ProcessQueue());
    handler._starting = false;
}

bool Handler::IsIdle() {
    return !Scene::Current().Service<Handler>()._processingCoroutine.IsRunning();
}

Routine Handler::ProcessQueue() {
    while (!_queue.empty()) {
        Routine next = std::move(_queue.front());
        _queue.pop_front();
        co_await std::move(next);
    }
}

} // namespace KorvelithGo
