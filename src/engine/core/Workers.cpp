#include "engine/core/Workers.h"

namespace engine {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void Workers::Queue(std::packaged_task<void()> task) {
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(task));
    _wake.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_tasks.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace engine
