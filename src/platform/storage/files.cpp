#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace velmora::files {
namespace {

namespace fs = std::filesystem;

/// An open file or folder whose failures throw.
class Descriptor {
public:
    Descriptor(fs::path file, int flags)
        : path(std::move(file)), number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (number < 0) fail();
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void readAll(std::span<std::uint8_t> rest) const { transfer(rest, ::read); }
    void writeAll(ByteView rest) const { transfer(rest, ::write); }
    void sync() const {
        if (fsync(number) != 0) fail();
    }

private:
    template <class Span, class Call>
    void transfer(Span rest, Call call) const {
        while (!rest.empty()) {
            const ssize_t count = call(number, rest.data(), rest.size());
            if (count > 0) {
                rest = rest.subspan(static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                fail(count == 0 ? EIO : errno);
            }
        }
    }

    [[noreturn]] void fail(int code = errno) const {
        throw std::system_error(code, std::generic_category(), path.string());
    }

    fs::path path;
    int number;
};

}  // namespace

bool exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

Bytes read(const fs::path& file, std::size_t largest) {
    const Descriptor in(file, O_RDONLY);
    const std::uintmax_t size = fs::file_size(file);
    if (size > largest) {
        throw TooLarge(fmt::format("{} holds {} bytes, more than the {} it can", file.string(),
                                   size, largest));
    }
    Bytes bytes(static_cast<std::size_t>(size));
    in.readAll(bytes);
    return bytes;
}

void write(const fs::path& file, ByteView bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    // Named after the process, as two copies of the game may save at once.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    fs::create_directories(folder);
    try {
        const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        out.writeAll(bytes);
        out.sync();
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
}

void setAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int i = 2; fs::exists(aside); ++i) aside = fmt::format("{}.damaged{}", file.string(), i);
    fs::rename(file, aside);
}

std::optional<fs::path> inside(const fs::path& folder, std::string_view relative) {
    const fs::path path(relative);
    const bool escapes = path.is_absolute() || relative.find('\0') != std::string_view::npos ||
                         std::find(path.begin(), path.end(), "..") != path.end();
    if (escapes) return std::nullopt;
    return folder / path;
}

}  // namespace velmora::files
