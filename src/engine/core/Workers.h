// A few threads that run jobs in the order given.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Destroying it waits for the jobs that have begun, and drops the others.
class Workers {
public:
    explicit Workers(int count);

    /// `job` holds plain values only. What it throws comes out of the future.
    template <class Job>
    auto Run(Job job) {
        std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
        auto result = task.get_future();
        Queue(std::packaged_task<void()>(std::move(task)));
        return result;
    }

private:
    void Queue(std::packaged_task<void()> task);
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<void()>> _tasks;
    std::vector<std::jthread> _threads; // last, so that they end first
};

} // namespace engine
