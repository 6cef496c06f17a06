#pragma once

#include <map>

#include "platform/Archive.h"
#include "platform/Runtime.h"

namespace platform {

/// The record of that name in the package, unpacked on first use and then kept.
template <class Record>
const Record& baked(std::string_view name) {
    static auto* records = new std::map<std::string, Record, std::less<>>;
    auto found = records->find(name);
    if (found == records->end()) {
        const std::string_view bytes = package().get(cat(Record::kFolder, name));
        found = records->emplace(name, unpack<Record>(bytes)).first;
    }
    return found->second;
}

}  // namespace platform
