/*
 * Runs a program's named jobs on several threads and writes what they make below the build folder.
 * Each saved path is recorded in a shared set, guarded by a mutex because jobs save at the same
 * time. After a complete and successful run that set is compared with the previous manifest, so
 * that outdated files can be deleted, and becomes the new one. Jobs must be added before Run(),
 * which takes its choice from the command line.
 */
#include "tools/art/Workshop.h"

#include "tools/art/Files.h"
#include "tools/art/Gltf.h"
#include "tools/art/Picture.h"
#include "tools/art/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <span>
#include <thread>

namespace art {

void Workshop::AddJob(std::string name, std::function<void()> job) {
    _jobs.push_back({std::move(name), std::move(job)});
}

void Workshop::Save(const std::string& resourcePath, const Model& model) {
    SaveFile("resources/" + resourcePath + ".glb", ToGlb(model));
}

void Workshop::Save(const std::string& resourcePath, const Picture& picture) {
    SaveFile("resources/" + resourcePath + ".png", picture.ToPng());
}

void Workshop::Save(const std::string& resourcePath, const Svg& svg) {
    SaveFile("resources/" + resourcePath + ".svg", svg.Text());
}

void Workshop::SaveFile(const std::string& path, std::string_view bytes) {
    // The lock lasts only through this check, so files are written in parallel. A path is accepted
    // once, so two threads cannot write the same file.
    if (const std::scoped_lock lock(_mutex); !_saved.insert(path).second)
        throw std::logic_error(path + " is made twice");
    WriteFile(_buildFolder / path, bytes);
}

int Workshop::Run(int argc, const char* const* argv) {
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: art-{} BUILD_FOLDER [TEXT_IN_JOB_NAME...]\n", _subject);
        return 2;
    }
    _buildFolder = argv[1];
    const std::span picks(argv + 2, argv + argc);
    if (!picks.empty())
        std::erase_if(_jobs, [&](const Job& job) {
            return std::ranges::none_of(picks,
                                        [&](const char* pick) { return job.name.find(pick) != std::string::npos; });
        });
    if (!RunJobs()) return 1;
    // After a partial run `_saved` lacks the files of the jobs left out, and updating would delete
    // them as outdated.
    if (picks.empty()) UpdateManifest();
    return 0;
}

bool Workshop::RunJobs() {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        for (size_t i = next++; i < _jobs.size(); i = next++) {
            try {
                _jobs[i].run();
            } catch (const std::exception& error) {
                // An exception that left a helper thread would end the program. Caught here, it
                // fails the run while the remaining jobs go on.
                fmt::print(stderr, "art-{}: {}: {}\n", _subject, _jobs[i].name, error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> helpers;
    // This thread works too, so a count of 8 means 7 helpers. An unknown count is reported as 0
    // and starts none.
    for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i)
        helpers.emplace_back(work);
    work();
    // Joins the helpers; until then `succeeded` may still change.
    helpers.clear();
    return succeeded;
}

void Workshop::UpdateManifest() const {
    const std::filesystem::path folder = _buildFolder / "art", manifest = folder / (_subject + ".files");
    // A file that this subject made before and makes no more goes, unless another subject or a plain resource has taken
    // it over: that one need not be made again, so the file would be lost until it was. (This runs in the source
    // folder.)
    std::set<std::string> others;
    std::error_code absent;
    // With the error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent))
        if (entry.path().extension() == ".files" && entry.path() != manifest) {
            std::ifstream other(entry.path());
            for (std::string path; std::getline(other, path);)
                others.insert(path);
        }
    std::ifstream earlier(manifest);
    // An empty line would name the build folder itself. A listed resources/a.png stays if
    // assets/resources/a.png exists. Without an earlier manifest nothing is read, so nothing is
    // removed.
    for (std::string path; std::getline(earlier, path);)
        if (!path.empty() && !_saved.contains(path) && !others.contains(path) &&
            !(path.starts_with("resources/") && std::filesystem::exists("assets" / std::filesystem::path(path))))
            std::filesystem::remove(_buildFolder / path);

    std::string list;
    for (const std::string& path : _saved)
        list += path + '\n';
    // The build goes by the manifest's date, so it is always written anew.
    std::filesystem::remove(manifest);
    WriteFile(manifest, list);
}

} // namespace art
