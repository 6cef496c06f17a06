#pragma once

#include <functional>

#include "bake/Sources.h"

namespace bake {

/// Runs the slow jobs side by side, and only those whose ingredients it has not seen before.
class Oven {
public:
    explicit Oven(fs::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

    /// `ingredients` is everything that the result depends on, the baking code included.
    void add(const fs::path& file, std::string_view ingredients, std::function<Entries()> work);
    /// Throws a mistake that a job met, or when two make the same entry.
    Entries run();

private:
    struct Job {
        fs::path file;
        fs::path cached;
        std::function<Entries()> work;
    };

    static Entries resultOf(const Job& job);

    fs::path cacheFolder_;
    std::vector<Job> jobs_;
};

}  // namespace bake
