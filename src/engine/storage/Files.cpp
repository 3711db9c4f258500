/*
 * Wraps POSIX and std::filesystem calls so that failures come back as an empty optional or false.
 * Reads and writes hold their file through Descriptor, which closes it when the scope ends. Write
 * fills a draft beside the target and renames it into place, while Append writes to the file
 * itself. The data and cache folders come from the redirected root when one is set, and otherwise
 * from the environment.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view folderName = "korvelith";

fs::path& RedirectedRoot() {
    static fs::path root;
    return root;
}

// Owns an open file. A negative number, which a failed open returns, counts as none: ReadAll then
// gives nothing because fstat fails, so Read needs no check of its own.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    bool Sync() const { return fsync(_number) == 0; }

    bool WriteAll(ByteView content) const {
        // One write may take only a part: if 4 of 10 bytes go out, the next round offers the other
        // 6. A call broken off by a signal is repeated.
        while (!content.empty()) {
            const ssize_t written = write(_number, content.data(), content.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) content = content.subspan(size_t(written));
        }
        return true;
    }

    template <class Buffer>
    std::optional<Buffer> ReadAll() const {
        struct stat status{};
        // Only a regular file has a size that tells how much there is to read.
        if (fstat(_number, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        Buffer content(size_t(status.st_size), 0);
        for (size_t done = 0; done < content.size();) {
            const ssize_t got = read(_number, content.data() + done, content.size() - done);
            // An end before the expected size means that the file has shrunk since fstat.
            // Returning the buffer would pass off its zero filling as content.
            if (got == 0 || (got < 0 && errno != EINTR)) return std::nullopt;
            if (got > 0) done += size_t(got);
        }
        return content;
    }

private:
    int _number;
};

template <class Buffer>
std::optional<Buffer> Read(const fs::path& file) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the open.
    return Descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)).ReadAll<Buffer>();
}

fs::path MakeFolderOf(const fs::path& file) {
    // A bare file name has no parent, and Write must have a folder that it can open to sync.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored; // the open that follows reports it
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path UserFolder(const char* variable, std::string_view underHome) {
    // An unset, empty or relative value is passed over in favour of the folder under HOME.
    if (const char* chosen = std::getenv(variable); chosen && *chosen == '/') return fs::path(chosen) / folderName;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / folderName;
}

} // namespace

std::optional<Bytes> Files::ReadBytes(const Path& file) {
    return Read<Bytes>(file);
}

std::optional<std::string> Files::ReadText(const Path& file) {
    return Read<std::string>(file);
}

bool Files::Write(const Path& file, ByteView content) {
    const Path folder = MakeFolderOf(file);
    // The draft lies in the target's folder because rename cannot cross file systems. mkostemp
    // overwrites the X's with the name it chose, and creates the file readable and writable by its
    // owner alone, which the rename keeps.
    std::string draftName = file.string() + ".XXXXXX";
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft) return false;
    // The sync must come before the rename, or a power cut could leave the new name on content
    // that never reached the disk.
    if (!draft.WriteAll(content) || !draft.Sync() || rename(draftName.c_str(), file.c_str()) != 0) {
        unlink(draftName.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last. Its result is not used, as the new content
    // is already in place.
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).Sync();
    return true;
}

bool Files::Append(const Path& file, ByteView content) {
    MakeFolderOf(file);
    // The mode counts only when this call creates the file; an existing log keeps its own.
    const Descriptor log(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return log && log.WriteAll(content);
}

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

void Files::Remove(const Path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::optional<Files::Path> Files::Within(const Path& folder, std::string_view relative) {
    const Path path(relative);
    const bool climbs = std::ranges::any_of(path, [](const Path& step) { return step == ".."; });
    // Joining an absolute path would replace the folder, and a zero byte would cut the path short
    // in system calls. A ".." is refused even where it would stay inside, as in "a/../b".
    if (path.empty() || path.is_absolute() || climbs || relative.find('\0') != relative.npos) return std::nullopt;
    return folder / path;
}

Files::Path Files::DataFolder() {
    return RedirectedRoot().empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : RedirectedRoot() / "data";
}

Files::Path Files::CacheFolder() {
    return RedirectedRoot().empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : RedirectedRoot() / "cache";
}

void Files::Redirect(Path root) {
    RedirectedRoot() = std::move(root);
}

Files::Path Files::InstallFolder() {
    std::error_code ignored;
    // A program at /opt/game/bin/game gives /opt/game. If the link cannot be read, the result is
    // an empty path.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

} // namespace engine
