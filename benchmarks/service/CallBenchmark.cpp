/*
 * Times a service call to a sandbox server that runs on this machine and keeps its data in a
 * scratch folder. The client must be pointed at the server's address before it signs in, and
 * signing in comes before the loop, so only the repeated item calls are measured.
 */
#include "benchmarks/support/Target.h"
#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "protocol/messages/AuthData.h"
#include "protocol/messages/FAccount.h"
#include "protocol/messages/FBagUpdate.h"
#include "protocol/messages/FClientInfo.h"
#include "sandbox/Server.h"
#include "service/Services.h"
#include "state/Options.h"
#include "tests/support/ScratchFolder.h"
#include "util/SmartCoroutine.h"

using namespace KorvelithGo;

namespace {

/// Runs frames back to back until the call has ended, so the figure holds no wait for the next frame.
template <class T>
void Await(Async<T> call) {
    // Empty while the call is under way, then true or false. The callbacks refer to this local,
    // which is sound because the function does not return before one of them has run.
    std::optional<bool> succeeded;
    call.OnSuccess([&] { succeeded = true; }).OnFail([&] { succeeded = false; });
    while (!succeeded)
        Scene::Current().Tick();
    if (!*succeeded) throw std::runtime_error("the sandbox refused the call");
}

void RoundTrip(benchmark::State& state) {
    const support::ScratchHome home;
    sandbox::Server server({.dataFolder = home.path / "sandbox"});
    server.Command("player");
    Scene scene;
    GameObject::Create("Root").Add<SmartCoroutineInitializer>();
    Options::SetTestHost(server.Url());
    Http::SetLockStep([] { return 0; });
    Await(Services::auth.SignIn(AuthData::Device(), New<FClientInfo>(), ""));

    const bench::Stopwatch stopwatch;
    for (auto _ : state)
        Await(Services::Item.GetUserItems());
    bench::AtMost("a call to the sandbox, there and back", stopwatch.MillisecondsEach(state), 2, "ms");
}
BENCHMARK(RoundTrip)->Iterations(2000)->UseRealTime();

} // namespace
