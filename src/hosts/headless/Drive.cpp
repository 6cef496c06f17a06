// The headless host on a pipe: a command a line in, a line of JSON out. docs/architecture.md lists
// the commands.

#include <charconv>
#include <iostream>

#include "hosts/common/FileStorage.h"
#include "hosts/common/Files.h"
#include "hosts/headless/Commands.h"
#include "hosts/headless/Driver.h"

// Reads all options before building the driver from them, then answers commands until the input
// ends.
int main(int argc, char** argv) {
    constexpr auto kUsage = "usage: drive [--store DIR] [--seed N] [--phone] [--debug-controls]";
    Driver::Options options{.packageFolder = programFolder()};
    // Declared before the driver and so destroyed after it, because options.storage may point into
    // it.
    std::optional<FileStorage> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--phone") {
            options.phone = true;
        } else if (option == "--debug-controls") {
            options.debugControls = true;
        } else if (option == "--store" && i + 1 < argc) {
            // A --store without a folder after it fails the test above and ends in the usage
            // message.
            options.storage = &files.emplace(argv[++i]);
        } else if (option == "--seed" && i + 1 < argc) {
            const std::string_view seed = argv[++i];
            // The number must reach the end of the word, so 12x is refused.
            if (std::from_chars(seed.begin(), seed.end(), options.seed).ptr != seed.end()) {
                giveUp(kUsage);
            }
        } else {
            giveUp(kUsage);
        }
    }

    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a caller on a pipe gets each answer before it sends the next
        // command.
        std::cout << runCommand(driver, line) << std::endl;
    }
}
