// The headless backend: an in-memory display fed by a scripted key queue.
// Runs in tests, in the fuzzer and behind `vorsa --headless`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "screen/platform.hpp"
#include "screen/script.hpp"

namespace vorsa {

// Exit status of a run whose program asked for a key after the script ran out.
inline constexpr int ScriptRanOutStatus = 3;
// Exit status of a run whose shot handler could not write a snapshot file.
inline constexpr int ShotFailedStatus = 2;

class HeadlessPlatform : public Platform {
 public:
  using ShotHandler = std::function<void(const Screen&, const std::string& name)>;

  explicit HeadlessPlatform(Script items) : items_(std::move(items)) {}

  // Shots go to this handler: the command line writes them to files, tests
  // look at the screen there. A handler may end the run by throwing
  // ProgramExit.
  void on_shot(ShotHandler handler) { shot_handler_ = std::move(handler); }
  // Called on every wait for a key, before the next key is taken.
  void on_wait(std::function<void(const Screen&)> handler) { wait_handler_ = std::move(handler); }

  // Snapshots write the vector texts of the screen.
  bool keeps_vector_texts() const override { return true; }
  std::string wait_key(const Screen& screen) override;
  // The next scripted key, or an empty text once the script has run out.
  std::string poll_key(const Screen& screen) override;

  std::size_t keys_waited() const { return waits_; }

 private:
  Script items_;
  std::size_t next_ = 0;
  std::size_t next_shot_ = 0;
  std::size_t waits_ = 0;
  ShotHandler shot_handler_;
  std::function<void(const Screen&)> wait_handler_;

  // Takes the shots that stand before the next key; false at the end.
  bool take_shots_before_next_key(const Screen& screen);
  // The next item, which is a key or a close request.
  std::string take_key();
};

}  // namespace vorsa
