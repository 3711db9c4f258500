#include "engine/net/DiskCache.h"

#include "engine/format/Crypto.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A file's time is when it was last used. The system's own stamp is too coarse to order quick uses.
void Touch(const fs::path& file) {
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

} // namespace

std::optional<Bytes> DiskCache::Read(std::string_view name) const {
    const fs::path file = FileOf(name);
    Touch(file);
    return Files::ReadBytes(file);
}

void DiskCache::Write(std::string_view name, ByteView content) const {
    const fs::path file = FileOf(name);
    if (content.size() > _maxBytes || !Files::Write(file, content)) return Evict(name);
    Touch(file);
    Trim();
}

void DiskCache::Evict(std::string_view name) const {
    Files::Remove(FileOf(name));
}

fs::path DiskCache::FileOf(std::string_view name) const {
    return _folder / crypto::ToHex(crypto::Sha256(AsBytes(name)));
}

void DiskCache::Trim() const {
    struct Entry {
        fs::file_time_type used;
        uintmax_t size;
        fs::path file;
    };
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator at(_folder, error); at != fs::directory_iterator(); at.increment(error))
        if (const uintmax_t size = at->file_size(error); !error)
            entries.push_back({at->last_write_time(error), size, at->path()});

    std::ranges::sort(entries, std::greater(), &Entry::used);
    uintmax_t total = 0;
    for (const Entry& entry : entries) {
        total += entry.size;
        if (total > _maxBytes) Files::Remove(entry.file);
    }
}

} // namespace engine
