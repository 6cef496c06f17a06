#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Strings.h"

/// The binary form of what the bake hands to the game. A record lists its members once, in
/// `transfer(auto& archive)`, which serves for writing and reading alike. Every host we have is
/// little-endian, so numbers are stored as they lie in memory.
namespace platform {

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Point> ||
    std::is_same_v<T, Rect>;

class ArchiveWriter {
public:
    std::string bytes;

    void operator()(const auto&... values) { (write(values), ...); }

private:
    template <class T>
    void write(const T& value) {
        if constexpr (PlainValue<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            write(static_cast<std::uint32_t>(value.size()));
            bytes += value;
        } else {
            const_cast<T&>(value).transfer(*this);
        }
    }

    template <class T>
    void write(const std::vector<T>& values) {
        write(static_cast<std::uint32_t>(values.size()));
        for (const T& each : values) write(each);
    }

    template <class T>
    void write(const std::optional<T>& value) {
        write(value.has_value());
        if (value) write(*value);
    }
};

/// Bytes that are no record of the kind that is read.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// String views that it reads point into the bytes it was given. It throws `ArchiveError` rather
/// than read past them or make what they cannot hold.
class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : rest_(bytes) {}

    void operator()(auto&... values) { (read(values), ...); }

private:
    std::string_view take(size_t size) {
        if (size > rest_.size()) throw ArchiveError("a baked record ends too early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    template <class T>
    void read(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            const auto byte = next<std::uint8_t>();
            if (byte > 1) throw ArchiveError("a baked flag is neither true nor false");
            value = byte == 1;
        } else if constexpr (PlainValue<T>) {
            std::memcpy(&value, take(sizeof value).data(), sizeof value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = take(next<std::uint32_t>());
        } else {
            value.transfer(*this);
        }
    }

    /// Every element takes a byte at least, so a count beyond the bytes left is no count.
    template <class T>
    void read(std::vector<T>& values) {
        const auto count = next<std::uint32_t>();
        if (count > rest_.size()) throw ArchiveError("a baked list is longer than its record");
        values.resize(count);
        for (T& each : values) read(each);
    }

    template <class T>
    void read(std::optional<T>& value) {
        if (next<bool>()) value = next<T>();
    }

    std::string_view rest_;
};

std::string pack(const auto& record) {
    ArchiveWriter writer;
    writer(record);
    return std::move(writer.bytes);
}

template <class Record>
Record unpack(std::string_view bytes) {
    Record record{};
    ArchiveReader{bytes}(record);
    return record;
}

}  // namespace platform
