/*
 * Starts one thread for each job, makes jobs wait for the ones they depend on, and reruns those
 * that are no longer current. `start` launches a job after the jobs it awaits, `follow` waits for
 * their outcomes and then for a free slot, and `update` hashes the inputs, runs the job and
 * replaces its record. A job's fingerprint includes those of the jobs it awaits, so a change
 * travels down the chain. `outcomes` belongs to the calling thread, while `mutex` guards the
 * report and the slot count that the workers share.
 */
#include "content/frame/job_runner.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>

#include "content/frame/job_record.h"
#include "content/frame/source_files.h"
#include "content/kit/noise.h"
#include "platform/assets/content_error.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::array kSharedInputs{"tools/content/frame", "tools/content/kit"};

/// The fingerprint of a job's inputs once its output is up to date; none when it failed.
using Outcome = std::shared_future<std::optional<std::uint64_t>>;

std::uint64_t withInput(std::uint64_t fingerprint, const fs::path& input) {
    // `filesIn` returns a sorted list, so the hash does not depend on directory order. Hashing the
    // name with the bytes makes a renamed file count as a change.
    for (const fs::path& file : fs::is_regular_file(input) ? std::vector{input} : filesIn(input)) {
        fingerprint = hashText(readBytes(file), hashText(file.filename().string(), fingerprint));
    }
    return fingerprint;
}

/// One run of the content build: a thread for each job, of which only a few work at a time.
class JobRunner {
public:
    // There is at least one slot, since with none every job would wait for ever in `takeThread`.
    JobRunner(const std::vector<Job>& jobs, const ContentFolders& folders, int threads)
        : jobs(jobs), folders(folders), free_threads(std::max(threads, 1)) {
        for (const char* input : kSharedInputs) {
            shared_fingerprint = withInput(shared_fingerprint, folders.source / input);
        }
    }

    BuildReport run() {
        for (const Job& job : jobs) start(job);
        // Once every outcome is ready no worker touches the report, so it is read without the
        // lock. Jobs finish in any order, and sorting makes the report repeatable.
        for (const auto& [name, outcome] : outcomes) outcome.wait();
        std::ranges::sort(report.built);
        std::ranges::sort(report.errors);
        return report;
    }

private:
    Outcome start(const Job& job) {
        if (const auto [known, is_new] = outcomes.try_emplace(job.name); !is_new) {
            // An entry without a valid future belongs to a job whose awaited jobs are still being
            // started, so meeting it again means a cycle.
            if (!known->second.valid()) throw ContentError(job.name + " waits for itself");
            return known->second;
        }
        std::vector<Outcome> awaited;
        for (const Job& other : jobs) {
            const auto names_it = [&](const auto& start) { return other.name.starts_with(start); };
            // A job may match its own prefix, as `routes/index` does with `routes/`, and must not
            // wait for itself.
            if (&other != &job && std::ranges::any_of(job.after, names_it)) {
                awaited.push_back(start(other));
            }
        }
        return outcomes[job.name] =
                   std::async(std::launch::async, &JobRunner::follow, this, &job, awaited);
    }

    std::optional<std::uint64_t> follow(const Job* job, const std::vector<Outcome>& awaited) {
        std::uint64_t fingerprint = shared_fingerprint;
        for (const Outcome& outcome : awaited) {
            // A failed dependency ends this job without an error of its own, so the report names
            // only the cause.
            if (!outcome.get()) return std::nullopt;
            fingerprint = hashText(std::to_string(*outcome.get()), fingerprint);
        }
        std::optional<std::uint64_t> result;
        // Taken only after the waiting is done: with one slot, a job that held it while awaiting
        // another would block both.
        takeThread();
        try {
            result = update(*job, fingerprint);
        } catch (const std::exception& error) {
            note(report.errors, job->name + ": " + error.what());
        }
        releaseThread();
        return result;
    }

    std::uint64_t update(const Job& job, std::uint64_t fingerprint) {
        for (const fs::path& input : job.inputs) {
            fingerprint = withInput(fingerprint, folders.source / input);
        }
        JobRecord record(folders.output, job.name);
        if (!record.isCurrent(fingerprint)) {
            JobOutput output;
            // If this throws, `replace` is not reached, and the earlier files and record stay as
            // they were.
            job.run(output);
            record.replace(fingerprint, output);
            note(report.built, job.name);
        }
        return fingerprint;
    }

    void takeThread() {
        std::unique_lock lock(mutex);
        thread_released.wait(lock, [&] { return free_threads > 0; });
        --free_threads;
    }

    void releaseThread() {
        const std::scoped_lock lock(mutex);
        ++free_threads;
        thread_released.notify_one();
    }

    void note(std::vector<std::string>& list, std::string line) {
        const std::scoped_lock lock(mutex);
        list.push_back(std::move(line));
    }

    const std::vector<Job>& jobs;
    const ContentFolders& folders;
    int free_threads;
    // Set in the constructor and only read by the workers, so it needs no lock.
    std::uint64_t shared_fingerprint = kEmptyHash;
    std::mutex mutex;
    std::condition_variable thread_released;
    BuildReport report;
    // Declared last and so destroyed first: when `start` throws, the futures from `std::async`
    // block there until their threads end, while the mutex and report that those use still exist.
    std::map<std::string, Outcome> outcomes;
};

}  // namespace

BuildReport runJobs(const std::vector<Job>& jobs, const ContentFolders& folders, int threads) {
    // Stale jobs go first; erased after the run, a renamed job's old record could take away files
    // that its new name has just written.
    for (const std::string& name : JobRecord::recordedJobs(folders.output)) {
        if (std::ranges::find(jobs, name, &Job::name) == jobs.end()) {
            JobRecord(folders.output, name).erase();
        }
    }
    return JobRunner(jobs, folders, threads).run();
}

}  // namespace velmora
