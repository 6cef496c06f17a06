/*
 * Replaces a saved text by writing and syncing a draft, renaming it over the old file and then
 * syncing the folder, so a failure before the rename leaves the old text whole. read() moves a
 * file that exists but cannot be read to a numbered name through setAside(). If that move fails,
 * mustNotWrite_ makes write() refuse, which keeps the unreadable file from being overwritten.
 */
#include "hosts/common/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "hosts/common/Files.h"
#include "platform/Strings.h"

namespace fs = std::filesystem;
using platform::cat;

namespace {

bool writeAndSync(const fs::path& file, std::string_view text) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // One call may take only part of the text, so the loop goes on with the rest and retries after
    // EINTR. Another error leaves text non-empty, which makes the result false.
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) text.remove_prefix(written);
    }
    const bool synced = text.empty() && fsync(descriptor) == 0;
    // close() comes first in the condition so that the descriptor is released even when the sync
    // has failed.
    return close(descriptor) == 0 && synced;
}

/// Makes a rename in the folder outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

fs::path FileStorage::fileOf(std::string_view name) const { return folder_ / cat(name, ".json"); }

std::optional<std::string> FileStorage::read(std::string_view name) {
    auto text = readWholeFile(fileOf(name));
    std::error_code error;
    // A file that does not exist is no damage and just gives an empty result.
    if (!text && fs::exists(fileOf(name), error)) setAside(name);
    return text;
}

bool FileStorage::write(std::string_view name, std::string_view text) {
    if (mustNotWrite_) return false;
    const fs::path file = fileOf(name);
    const fs::path draft = cat(file.string(), ".new");
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!writeAndSync(draft, text) || rename(draft.c_str(), file.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    syncFolder(folder_);
    return true;
}

void FileStorage::setAside(std::string_view name) {
    const std::string file = fileOf(name);
    std::string aside;
    std::error_code error;
    // With .damaged-1 already there, the second pass settles on .damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = cat(file, ".damaged-", number);
    }
    mustNotWrite_ = rename(file.c_str(), aside.c_str()) != 0;
    platform::warn(mustNotWrite_ ? cat(file, " cannot be read or moved; nothing will be saved")
                                 : cat(file, " cannot be read and was moved to ", aside));
}
