#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace velmora::files {
namespace {

namespace fs = std::filesystem;

/// Writes closer together than this make one batch to force to the disk.
constexpr std::chrono::milliseconds kPause{250};
/// Writes that never pause are forced at least this often.
constexpr std::chrono::seconds kLongestDelay{2};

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

/// Forces written files and their folders to the disk on a thread of its own, which a save would
/// otherwise wait for: a few milliseconds, and tens while other programs use the disk. It waits
/// for a pause in the writes first: while it forces a file, a rename on the disk waits for it too,
/// and a save often replaces several files at once.
class Storer {
public:
    Storer() : worker([this] { run(); }) {}
    ~Storer() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        worker.join();
    }
    Storer(const Storer&) = delete;
    Storer& operator=(const Storer&) = delete;

    void store(fs::path file) {
        {
            const std::scoped_lock lock(mutex);
            if (std::ranges::find(waiting, file) == waiting.end())
                waiting.push_back(std::move(file));
            ++requests;
        }
        changed.notify_all();
    }

    void waitUntilStored() {
        std::unique_lock lock(mutex);
        ++hurried;
        changed.notify_all();
        changed.wait(lock, [this] { return waiting.empty() && !storing; });
        --hurried;
    }

    /// What kept a file from being stored since the last call, for the caller's thread to tell:
    /// this one's may outlive the log.
    std::optional<std::string> takeFailure() {
        const std::scoped_lock lock(mutex);
        return std::exchange(failure, std::nullopt);
    }

private:
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty()) return;
            const auto latest = std::chrono::steady_clock::now() + kLongestDelay;
            for (std::uint64_t seen = requests; !stopping && hurried == 0; seen = requests) {
                const auto until = std::min(std::chrono::steady_clock::now() + kPause, latest);
                const bool more = changed.wait_until(
                    lock, until, [&] { return stopping || hurried > 0 || requests != seen; });
                if (!more) break;
            }
            const std::vector<fs::path> files = std::exchange(waiting, {});
            storing = true;
            lock.unlock();
            std::optional<std::string> failed;
            for (const fs::path& file : files) {
                if (auto problem = storeNow(file)) failed = std::move(problem);
            }
            lock.lock();
            if (failed) failure = std::move(failed);
            storing = false;
            changed.notify_all();
        }
    }

    static std::optional<std::string> storeNow(const fs::path& file) {
        try {
            // The file may have been replaced again since; then the newer one is stored.
            Descriptor(file, O_RDONLY).sync();
            Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).sync();
        } catch (const std::system_error& problem) {
            // One that has gone since needs storing no more.
            if (problem.code() != std::errc::no_such_file_or_directory) return problem.what();
        }
        return std::nullopt;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<fs::path> waiting;
    std::uint64_t requests = 0;
    int hurried = 0;
    std::optional<std::string> failure;
    bool storing = false;
    bool stopping = false;
    std::thread worker;
};

/// Made at the first write and stopped, once all is stored, as the process ends. A child process
/// that `fork` makes has no copy of the thread, and starts one of its own.
class StorerHolder {
public:
    StorerHolder() {
        pthread_atfork(nullptr, nullptr, [] { instance().forgetInChild(); });
    }
    ~StorerHolder() = default;
    StorerHolder(const StorerHolder&) = delete;
    StorerHolder& operator=(const StorerHolder&) = delete;

    static StorerHolder& instance() {
        static StorerHolder holder;
        return holder;
    }
    Storer& storer() {
        const std::scoped_lock lock(mutex);
        if (!current) current = std::make_unique<Storer>();
        return *current;
    }
    Storer* running() {
        const std::scoped_lock lock(mutex);
        return current.get();
    }

private:
    void forgetInChild() {
        // The parent's thread, and any lock it held, stay behind: leave them, unfreed.
        new (&mutex) std::mutex;
        static_cast<void>(current.release());
    }

    std::mutex mutex;
    std::unique_ptr<Storer> current;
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
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    Storer& storer = StorerHolder::instance().storer();
    if (const auto problem = storer.takeFailure()) {
        log::warning("a saved file may not have reached the disk: {}", *problem);
    }
    storer.store(fs::absolute(file));
}

void waitUntilStored() {
    if (Storer* const storer = StorerHolder::instance().running()) storer->waitUntilStored();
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
