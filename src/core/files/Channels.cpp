/*
 * Keeps a map from channel number to an open descriptor and the path it was opened under,
 * canonicalised where possible. `open` closes the channel's previous file and every other channel
 * holding the same path before opening, so later reads and writes through one descriptor never
 * meet a second, stale one. The destructor closes whatever is still open.
 */
#include "core/files/Channels.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/platform/FileError.h"

namespace kestrane {

namespace {
// When canonicalising fails, the path is kept as given, so `closeFile` can still match a channel
// opened with the same text.
std::filesystem::path canonicalOrSelf(const std::filesystem::path& p) {
    std::error_code ec;
    auto c = std::filesystem::weakly_canonical(p, ec);
    return ec ? p : c;
}
}  // namespace

Channels::~Channels() { closeAll(); }

int Channels::open(int channel, const std::filesystem::path& path, bool create) {
    // The channel is closed first, then any other channel on the same file; a failed open below
    // therefore leaves the channel closed rather than still holding its old file.
    close(channel);
    closeFile(path);
    int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0);
    int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) throwErrno(errno, path);
    files_[channel] = OpenFile{fd, canonicalOrSelf(path)};
    return fd;
}

void Channels::close(int channel) {
    auto it = files_.find(channel);
    if (it == files_.end()) return;
    ::close(it->second.fd);
    files_.erase(it);
}

void Channels::closeFile(const std::filesystem::path& path) {
    const auto wanted = canonicalOrSelf(path);
    // `erase` returns the next entry, so the iterator advances only when nothing was erased, and
    // every channel holding the path is closed.
    for (auto it = files_.begin(); it != files_.end();) {
        if (it->second.path == wanted) {
            ::close(it->second.fd);
            it = files_.erase(it);
        } else {
            ++it;
        }
    }
}

void Channels::closeAll() {
    for (auto& [ch, f] : files_) ::close(f.fd);
    files_.clear();
}

int Channels::descriptor(int channel) const {
    auto it = files_.find(channel);
    return it == files_.end() ? -1 : it->second.fd;
}

}  // namespace kestrane
