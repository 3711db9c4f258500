/*
 * Reports on the running game without touching its controls: a picture, the screen in words, the
 * cost of frames and the number of objects. The results go to standard output, and only a shot
 * judges what it sees, by failing on text that spills. Some commands let frames run before they
 * look, so they are not free of effect on the game's time.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"
#include "tools/drive/core/Tree.h"
#include "tools/drive/core/commands/Commands.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <ranges>

namespace drive {

using namespace engine;

namespace {

// Gathers all the spills before it fails, so that one run names every one of them. Hidden elements
// and those without text do not count.
void FailOnSpillingText() {
    const Sight sight;
    std::string spills;
    for (const Element& element : sight.Elements()) {
        const std::string text = TextOf(*element.object);
        if (!element.hidden && !text.empty() && element.object->Get<Text>().Spills())
            spills += fmt::format("\n    {} \"{}\"", element.object->Path(), text);
    }
    if (!spills.empty()) Fail("text spills out of its box:{}", spills);
}

void Shot(Session& session, Words& words) {
    const std::string file = Unquoted(words.Word());
    if (!file.ends_with(".png")) Fail("a shot's name ends in .png");
    if (!words.Take("now")) session.Wait(0.5);
    // The picture is saved and its path printed before the check, so a shot that fails still
    // leaves something to look at.
    fmt::print("{}\n", session.SaveShot(file).string());
    FailOnSpillingText();
}

void Tree(Session& session, Words& words) {
    session.RunFrame();
    fmt::print("{}", DescribeScreen(words.Take("all")));
}

/// The median of a few, since the first drawing also uploads and compiles.
double DrawMilliseconds() {
    std::array<double, 7> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        Renderer::Current().DrawFrame();
        // Waits for the device, so that the time covers the drawing and not just the handing over
        // of commands.
        gpu::Device::Finish();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // Of seven sorted times this is index 3, so one slow first drawing ends up last and is not
    // chosen.
    return times[times.size() / 2];
}

double ResidentMebibytes() {
    double pages = 0, resident = 0;
    // The second figure is the resident size in pages: 25600 pages of 4096 bytes make 100 MiB. If
    // the file cannot be read, both stay 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Stats(Session& session, Words&) {
    const FrameTimes frames = session.TakeFrameTimes();
    const double drawing = DrawMilliseconds();
    // Read after DrawMilliseconds, so the counts belong to the last of the drawings just timed.
    const gpu::Counts& counts = Renderer::Current().LastCounts();
    fmt::print(R"({{"frames":{},"meanFrameMs":{:.3f},"longestFrameMs":{:.3f},"drawMs":{:.3f},"drawCalls":{},)"
               R"("triangles":{},"objects":{},"memoryMiB":{:.1f}}})"
               "\n",
               frames.count, frames.totalMilliseconds / std::max(frames.count, 1), frames.longestMilliseconds, drawing,
               counts.drawCalls, counts.triangles, Scene::Current().ObjectCount(), ResidentMebibytes());
}

void Count(const GameObject& object, std::map<std::string, int>& counts) {
    // A root has no parent and is counted as "/Name". Objects with the same name under parents of
    // the same name share one entry, wherever they are.
    ++counts[fmt::format("{}/{}", object.Parent() ? object.Parent()->Name() : "", object.Name())];
    for (const GameObject& child : object.Children())
        Count(child, counts);
}

/// Which objects there are, by parent and name, the most numerous first: two of them show what grows.
void Census(Session& session, Words& words) {
    session.RunFrame();
    const int shown = words.IsEmpty() ? 30 : engine::RoundToInt(words.Number());
    std::map<std::string, int> counts;
    for (const GameObject* root : Scene::Current().Roots())
        Count(*root, counts);
    std::vector<std::pair<int, std::string>> sorted;
    // The counts are negated so that a plain ascending sort puts the largest first and equal ones
    // by name: -12 comes before -3. Printing turns the sign back.
    for (const auto& [name, count] : counts)
        sorted.emplace_back(-count, name);
    std::ranges::sort(sorted);
    for (const auto& [count, name] : sorted | std::views::take(shown))
        fmt::print("{:6} {}\n", -count, name);
}

} // namespace

void AddInspectCommands(CommandTable& table) {
    table.Add({"shot", "FILE.png [now]", "a screenshot, half a second later or now; fails on spilling text", Shot});
    table.Add({"tree", "[all]", "prints what is shown, each with its middle and its size", Tree});
    table.Add({"stats", "", "prints the frames since the last time, a drawing and the memory, as JSON", Stats});
    table.Add({"census", "[N]", "prints the N most numerous objects by parent and name, inactive ones too", Census});
}

} // namespace drive
