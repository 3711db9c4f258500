/*
 * Brings results back to the main thread: Update runs in Phase::Replies and asks each pending
 * delivery, in order, to hand over its result. Those not ready are kept for a later frame.
 */
#include "engine/core/Jobs.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

int WorkerCount() {
    // Half the hardware threads, from 1 to 3: 4 give 2 and 16 give 3. An unknown count is reported
    // as 0 and gives 1.
    return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u));
}

} // namespace

Jobs::Jobs() : _workers(WorkerCount()) {
    Scene::Current().Join(Phase::Replies, Bind(this, &Jobs::Update));
}

Jobs::~Jobs() {
    for (const Delivery& delivery : _pending)
        delivery(Step::Finish);
}

Jobs& Jobs::Get() {
    return Scene::Current().Service<Jobs>();
}

void Jobs::SetLockStep(bool lockStep) {
    Get()._lockStep = lockStep;
}

int Jobs::InFlight() {
    const Jobs* jobs = Scene::Current().FindService<Jobs>();
    return jobs ? int(jobs->_pending.size()) : 0;
}

void Jobs::Report(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& exception) {
        Logger::Error(std::string("A job off the main thread failed: ") + exception.what());
    } catch (...) {
        Logger::Error("A job off the main thread failed");
    }
}

void Jobs::Update() {
    // Taken out first: jobs that the receivers start have their turn in a later frame.
    std::vector<Delivery> pending = std::exchange(_pending, {});
    std::vector<Delivery> waiting;
    for (Delivery& delivery : pending)
        if (!delivery(_lockStep ? Step::WaitAndDeliver : Step::Deliver)) waiting.push_back(std::move(delivery));
    // Unfinished jobs go ahead of those started by receivers during the loop, which keeps the
    // order asked.
    _pending.insert(_pending.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

} // namespace engine
