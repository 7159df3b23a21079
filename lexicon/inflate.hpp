// Unpacking a raw deflate stream: how the page carries its lexicon, packed
// by the build, and unpacks it the first time a word is looked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vorsa {

// The bytes a raw deflate stream (no zlib or gzip wrapping) holds, or
// nullopt for a stream that is damaged, ends before its last block, or
// would unpack to more than most_bytes. Bytes after the last block are
// left alone.
std::optional<std::string> inflate(std::span<const std::uint8_t> deflated, std::size_t most_bytes);

}  // namespace vorsa
