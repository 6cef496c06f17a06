/*
 * Reads, writes and lists files for the bake, and turns a byte offset into a line number.
 */
#include "bake/Sources.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file, 0, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void replaceFile(const fs::path& file, std::string_view bytes) {
    // The thread's id keeps two threads that write the same file from sharing a draft. The draft
    // lies beside the target, so the rename stays within one folder.
    const fs::path draft = platform::cat(file.string(), ".", gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the test below sees a failed write as well.
    out.close();
    if (!out) throw AssetError(file, 0, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int lineAt(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace bake
