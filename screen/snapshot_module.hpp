// What the program and the snapshot module agree on: the module's file name
// and the one function it exports, write_snapshot. The program loads it at
// the first snapshot of a headless run, so that no other run maps the PNG
// and compression libraries.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "screen/snapshot.hpp"

namespace vorsa {

inline constexpr const char* SnapshotModuleFile = "vorsa-snapshot.so";
inline constexpr const char* WriteSnapshotSymbol = "vorsa_write_snapshot";

// write_snapshot, as the module exports it. Like every call into a module,
// it lets no exception out: a failure comes back as the file not written.
using WriteSnapshotFunction = std::optional<SnapshotFailure>(const Screen& screen, const std::filesystem::path& folder,
                                                             const std::string& name) noexcept;

}  // namespace vorsa

extern "C" vorsa::WriteSnapshotFunction vorsa_write_snapshot;
