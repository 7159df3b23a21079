// The type-ahead buffer: keys typed while the program is busy wait here, up
// to 16 of them; a key arriving while 16 wait is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace vorsa {

class KeyBuffer {
 public:
  static constexpr std::size_t Capacity = 16;

  // False when the key was dropped because the buffer was full.
  bool push(std::string key_text) {
    if (count_ == Capacity) {
      return false;
    }
    keys_[(first_ + count_) % Capacity] = std::move(key_text);
    ++count_;
    return true;
  }

  std::optional<std::string> pop() {
    if (count_ == 0) {
      return std::nullopt;
    }
    std::string key_text = std::move(keys_[first_]);
    first_ = (first_ + 1) % Capacity;
    --count_;
    return key_text;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

 private:
  std::array<std::string, Capacity> keys_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace vorsa
