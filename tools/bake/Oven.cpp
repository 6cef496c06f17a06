/*
 * Runs the added jobs on several threads and joins their entries. A job's result is kept in the
 * cache folder under a name made from its ingredients, so an unchanged job is read back instead of
 * run.
 */
#include "bake/Oven.h"

#include <atomic>
#include <future>
#include <thread>

namespace bake {

using platform::Package;

void Oven::add(const fs::path& file, std::string_view ingredients, std::function<Entries()> work) {
    const auto name = platform::cat(file.filename().string(), "-", platform::checksum(ingredients));
    jobs_.push_back({file, cacheFolder_ / name, std::move(work)});
}

Entries Oven::resultOf(const Job& job) {
    Entries entries;
    // A cached file that does not mount counts as missing, and the job runs again.
    if (Package cached; fs::exists(job.cached) && cached.mount(readFile(job.cached))) {
        for (const std::string& name : cached.list("")) entries[name] = cached.get(name);
        return entries;
    }
    entries = whileReading(job.file, job.work);
    replaceFile(job.cached, Package::build(entries));
    return entries;
}

Entries Oven::run() {
    fs::create_directories(cacheFolder_);
    std::vector<Entries> results(jobs_.size());
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        // The shared counter gives each index to one thread, which writes to that slot alone, so
        // results needs no lock.
        for (size_t i = next++; i < jobs_.size(); i = next++) results[i] = resultOf(jobs_[i]);
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, takeJobs);
    // Rethrows what a worker threw.
    for (auto& worker : workers) worker.get();

    Entries all;
    for (size_t i = 0; i < jobs_.size(); ++i) {
        // merge leaves behind the names that are already taken, so anything left over is a twin.
        all.merge(results[i]);
        if (results[i].empty()) continue;
        throw AssetError(jobs_[i].file, 1, "another file also makes " + results[i].begin()->first);
    }
    return all;
}

}  // namespace bake
