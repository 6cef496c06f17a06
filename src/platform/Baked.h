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
        Record record = package().read(cat(Record::kFolder, name), unpack<Record>);
        found = records->emplace(name, std::move(record)).first;
    }
    return found->second;
}

}  // namespace platform
