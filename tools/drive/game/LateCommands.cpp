// What a reply that comes late may not touch: the panel now shown, and the speaker. A script remembers the one and
// counts the sounds that the other starts.
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Tree.h"
#include "tools/drive/game/Commands.h"

#include <fmt/ranges.h>

#include <regex>
#include <set>
#include <sstream>

namespace drive {
namespace {

/// Of the tree's lines for what a player reads: the names, texts, pictures and remarks, without places, which a
/// scroll or a moved figure may change; and without the objects of those names and what lies below them.
std::vector<std::string> ReadPanel(const std::set<std::string>& leftOut) {
    static const std::regex place(R"(  -?\d+,-?\d+( \d+x\d+)?$)");
    std::vector<std::string> lines;
    std::istringstream tree(DescribeScreen());
    std::optional<size_t> outBelow; // the depth of the object whose lines are left out
    for (std::string line; std::getline(tree, line) && line != "(world)";) {
        const size_t depth = line.find_first_not_of(' ');
        if (outBelow && depth > *outBelow) continue;
        outBelow.reset();
        if (leftOut.contains(line.substr(depth, line.find(' ', depth) - depth))) {
            outBelow = depth;
            continue;
        }
        // A bare name only holds the lines below it, which come and go with it.
        line = std::regex_replace(line, place, "");
        if (line.find(' ', depth) != line.npos) lines.push_back(line);
    }
    return lines;
}

struct PanelMemory {
    void Remember(Session&, Words& words) {
        leftOut.clear();
        if (words.Take("but"))
            while (!words.IsEmpty())
                leftOut.insert(words.Word());
        lines = ReadPanel(leftOut);
    }

    void ExpectSame(Session& session, Words& words) const {
        words.End();
        if (!lines) Fail("no panel was remembered");
        session.Wait(Session::frameSeconds);
        const std::vector<std::string> now = ReadPanel(leftOut);
        if (now == *lines) return;
        std::vector<std::string> gone, come;
        std::ranges::set_difference(std::set(lines->begin(), lines->end()), std::set(now.begin(), now.end()),
                                    std::back_inserter(gone));
        std::ranges::set_difference(std::set(now.begin(), now.end()), std::set(lines->begin(), lines->end()),
                                    std::back_inserter(come));
        if (gone.empty() && come.empty()) Fail("the panel's lines changed their order");
        Fail("the panel changed:\n    gone: {}\n    come: {}", fmt::join(gone, "\n          "),
             fmt::join(come, "\n          "));
    }

    void ExpectChanged(Session& session, Words& words) const {
        words.End();
        if (!lines) Fail("no panel was remembered");
        session.Wait(Session::frameSeconds);
        if (ReadPanel(leftOut) == *lines) Fail("the screen shows what it showed at remember-panel");
    }

    std::optional<std::vector<std::string>> lines;
    std::set<std::string> leftOut;
};

struct Sound {
    std::string clip;
    std::string object;
    double second = 0;
};

/// Every clip that starts, with the object that plays it, from the first frame; each check looks at those since the
/// last.
class SoundRecord {
public:
    SoundRecord() {
        engine::AudioSource::OnEachStart([this](const engine::AudioSource& source) {
            _sounds.push_back({source.clip->Name(), source.Object().Name(), engine::Clock::Current().Seconds()});
        });
    }
    SoundRecord(const SoundRecord&) = delete;
    ~SoundRecord() { engine::AudioSource::OnEachStart(nullptr); }

    void Print(Session&, Words& words) {
        words.End();
        for (const Sound& sound : _sounds)
            fmt::print("sound {} {:.2f}s {}\n", sound.clip, sound.second, sound.object);
    }

    void Expect(Session& session, Words& words) {
        const std::string part = words.Text();
        session.Expect([&] { return Find(part).has_value(); },
                       [&] { return fmt::format("no sound {} started{}", part, Since()); });
        _checked = _sounds.size();
    }

    void ExpectNone(Session& session, Words& words) {
        std::set<std::string> allowed;
        if (words.Take("but"))
            while (!words.IsEmpty())
                allowed.insert(words.Word());
        const std::string part = words.IsEmpty() ? std::string() : words.Text();
        session.Wait(Session::frameSeconds);
        if (const auto found = Find(part, allowed)) {
            const Sound& sound = _sounds[*found];
            Fail("the sound {} started at {:.2f}s, from {}", sound.clip, sound.second, sound.object);
        }
        _checked = _sounds.size();
    }

    void Forget(Session&, Words& words) {
        words.End();
        _checked = _sounds.size();
    }

private:
    /// Music counts only where it is named; the allowed are the last parts of a clip's path.
    std::optional<size_t> Find(std::string_view part, const std::set<std::string>& allowed = {}) const {
        for (size_t i = _checked; i < _sounds.size(); ++i) {
            const std::string& clip = _sounds[i].clip;
            if (allowed.contains(clip.substr(clip.rfind('/') + 1))) continue;
            if (part.empty() ? clip.find("/Music/") == clip.npos : clip.find(part) != clip.npos) return i;
        }
        return std::nullopt;
    }

    std::string Since() const {
        if (_sounds.size() == _checked) return ", nor any other";
        std::vector<std::string> others;
        for (size_t i = _checked; i < _sounds.size(); ++i)
            others.push_back(_sounds[i].clip);
        return fmt::format("; there were {}", fmt::join(others, ", "));
    }

    std::vector<Sound> _sounds;
    size_t _checked = 0;
};

} // namespace

void AddLateCommands(CommandTable& table) {
    const auto memory = std::make_shared<PanelMemory>();
    const auto record = std::make_shared<SoundRecord>();
    table.Add({"remember-panel", "[but NAME...]",
               "remembers the names, texts and pictures that the screen shows, not where, and not those objects",
               std::bind_front(&PanelMemory::Remember, memory)});
    table.Add({"expect-same-panel", "", "the screen shows what it showed at the last remember-panel",
               std::bind_front(&PanelMemory::ExpectSame, memory)});
    table.Add({"expect-changed-panel", "", "the screen no longer shows just what it showed at the last remember-panel",
               std::bind_front(&PanelMemory::ExpectChanged, memory)});
    table.Add({"sounds", "", "prints each clip that has started, with its second and the object that plays it",
               std::bind_front(&SoundRecord::Print, record)});
    table.Add({"expect-sound", "CLIP", "a clip whose path holds CLIP starts, or has since the last sound expectation",
               std::bind_front(&SoundRecord::Expect, record)});
    table.Add({"expect-no-sound", "[CLIP | but NAME...]",
               "no such clip, or none but music and the clips of those names, has started since the last sound "
               "expectation",
               std::bind_front(&SoundRecord::ExpectNone, record)});
    table.Add({"forget-sounds", "", "the sounds so far count no more", std::bind_front(&SoundRecord::Forget, record)});
}

} // namespace drive
