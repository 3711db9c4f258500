// The frame of a generator program: it collects jobs, runs them on all cores and keeps the build folder in step.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Model;
class Picture;
class Svg;

class Workshop {
public:
    /// The subject is the name given to korvelith_art.
    explicit Workshop(std::string subject) : _subject(std::move(subject)) {}

    /// A job that makes one resource: `make` returns a Model, a Picture or an Svg. The path has no extension.
    template <class Make>
    void Add(const std::string& path, Make make) {
        AddJob(path, [this, path, make] { Save(path, make()); });
    }
    /// A job that saves any number of files. Jobs run side by side, so they share nothing that changes.
    void AddJob(std::string name, std::function<void()> job);

    void Save(const std::string& resourcePath, const Model& model);
    void Save(const std::string& resourcePath, const Picture& picture);
    void Save(const std::string& resourcePath, const Svg& svg);
    /// Any bytes, by their path in the build folder: "resources/Sounds/tap.wav".
    void SaveFile(const std::string& path, std::string_view bytes);

    /// The whole of main(). The arguments are the build folder and, optionally, texts to pick jobs by name.
    int Run(int argc, const char* const* argv);

private:
    struct Job {
        std::string name;
        std::function<void()> run;
    };

    bool RunJobs();
    /// Lists the files made, and deletes those that an earlier run made and this one did not.
    void UpdateManifest() const;

    std::string _subject;
    std::filesystem::path _buildFolder;
    std::vector<Job> _jobs;
    std::mutex _mutex;
    std::set<std::string> _saved;
};

} // namespace art
