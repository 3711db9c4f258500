// Work done off the main thread, whose result comes back to it in Phase::Replies, never inside Run.
//
//     const Decoded decoded = co_await Jobs::Run([bytes] { return Decode(bytes); });
#pragma once

#include "engine/core/Future.h"
#include "engine/core/Workers.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Jobs : public Tracked {
public:
    Jobs();
    /// Waits for every job, so that none is lost; their futures no longer resolve.
    ~Jobs() override;

    /// `job` holds and reads nothing that the main thread may touch meanwhile, and neither logs nor awaits. What it
    /// throws is logged on the main thread, and the future then resolves with a value-initialised result.
    template <class Job>
    static Future<std::invoke_result_t<Job>> Run(Job job);

    /// Makes runs repeatable: from now on each frame waits until every job has finished, so that each result arrives
    /// in the frame after it was asked for.
    static void SetLockStep(bool lockStep);
    /// Jobs whose results have not been delivered yet.
    static int InFlight();

private:
    enum class Step { Deliver, WaitAndDeliver, Finish };
    /// Tells whether the job has delivered its result; Finish only waits for the job, and delivers nothing.
    using Delivery = std::function<bool(Step step)>;

    static Jobs& Get();
    static void Report(const std::exception_ptr& fault);
    void Update();

    Workers _workers;
    std::vector<Delivery> _pending; // in the order asked, which is the order of delivery within a frame
    bool _lockStep = false;
};

template <class Job>
Future<std::invoke_result_t<Job>> Jobs::Run(Job job) {
    using Result = std::invoke_result_t<Job>;
    Jobs& jobs = Get();
    auto running = std::make_shared<std::future<Result>>(jobs._workers.Run(std::move(job)));
    Future<Result> future;
    jobs._pending.push_back([running, future](Step step) {
        if (step == Step::Finish) return (running->wait(), false);
        if (step == Step::Deliver && running->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        Result result{};
        try {
            result = running->get();
        } catch (...) {
            Report(std::current_exception());
        }
        future.Resolve(std::move(result));
        return true;
    });
    return future;
}

} // namespace engine
