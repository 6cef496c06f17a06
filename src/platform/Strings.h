#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

/// Joins texts and whole numbers: `cat("HP ", hp, "/", t_hp)`.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece> && !std::is_same_v<Piece, char>) {
            text += std::to_string(piece);
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

/// The characters of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// One line on the error output.
void warn(std::string_view message);

/// Ends the program over something that the code or its own package got wrong.
[[noreturn]] void fail(std::string_view message);

}  // namespace platform
