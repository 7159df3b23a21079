// The headless backend: an in-memory display fed by a scripted key queue.
// Runs in tests, in the fuzzer and behind `vorsa --headless`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen/platform.hpp"
#include "screen/script.hpp"
#include "screen/snapshot.hpp"

namespace vorsa {

// Exit status of a run whose program asked for a key after the script ran out.
inline constexpr int ScriptRanOutStatus = 3;
// Exit status of a run that could not write a snapshot file.
inline constexpr int ShotFailedStatus = 2;

class HeadlessPlatform : public Platform {
 public:
  using ShotHandler = std::function<void(const Screen&, const std::string& name)>;

  explicit HeadlessPlatform(Script items) : items_(std::move(items)) {}

  // Shots go to files in this folder; the first file that cannot be
  // written ends the run with status 2.
  void write_shots_to(std::filesystem::path folder) { folder_ = std::move(folder); }
  // Shots go to this handler (tests look at the screen there).
  void on_shot(ShotHandler handler) { shot_handler_ = std::move(handler); }
  // Called on every wait for a key, before the next key is taken.
  void on_wait(std::function<void(const Screen&)> handler) { wait_handler_ = std::move(handler); }

  std::string wait_key(const Screen& screen) override;
  // The next scripted key, or an empty text once the script has run out.
  std::string poll_key(const Screen& screen) override;

  std::size_t keys_waited() const { return waits_; }
  const std::optional<SnapshotFailure>& shot_failure() const { return shot_failure_; }

 private:
  Script items_;
  std::size_t next_ = 0;
  std::size_t next_shot_ = 0;
  std::size_t waits_ = 0;
  std::optional<std::filesystem::path> folder_;
  ShotHandler shot_handler_;
  std::function<void(const Screen&)> wait_handler_;
  std::optional<SnapshotFailure> shot_failure_;

  // Takes the shots that stand before the next key; false at the end.
  bool take_shots_before_next_key(const Screen& screen);
  // The next item, which is a key or a close request.
  std::string take_key();
};

}  // namespace vorsa
