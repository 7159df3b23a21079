// A long seeded random walk of keys through every screen: after every key
// the program must be waiting for the next one with its text cursor inside
// the grid and every vector text placed on the screen; now and then every
// pixel is checked to hold one of the program's colours.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "app/startup.hpp"
#include "screen/keys.hpp"
#include "screen/platform.hpp"
#include "screen/screen.hpp"

namespace vorsa {
namespace {

// Every pixel the program draws is one of the sixteen colours it names.
constexpr std::uint8_t ProgramColourCount = 16;
constexpr long PixelCheckInterval = 997;

// Keys chosen at random, weighted towards what moves through the menus.
class RandomKeys : public Platform {
 public:
  RandomKeys(std::uint32_t seed, long keys) : random_(seed), keys_left_(keys) {}

  // Every wait looks at where the vector texts stand.
  bool keeps_vector_texts() const override { return true; }

  std::string wait_key(const Screen& screen) override {
    ++waits_;
    const bool inside = screen.current_row() >= 1 && screen.current_row() <= GridRows && screen.current_column() >= 1 &&
                        screen.current_column() <= GridColumns;
    if (!inside) {
      ++faults_;
    }
    for (const VectorTextRecord& text : screen.vector_texts()) {
      if (text.x_px < 0 || text.x_px >= ScreenWidth || text.y_px < 0 || text.y_px >= ScreenHeight) {
        ++faults_;
      }
    }
    if (waits_ % PixelCheckInterval == 0) {
      for (const std::uint8_t pixel : screen.pixels()) {
        if (pixel >= ProgramColourCount) {
          ++faults_;
        }
      }
    }
    if (keys_left_ <= 0) {
      throw ProgramExit{3};
    }
    --keys_left_;
    return next_key();
  }

  long keys_left() const { return keys_left_; }
  long waits() const { return waits_; }
  long faults() const { return faults_; }

 private:
  std::string next_key() {
    static constexpr std::array<unsigned char, 10> Arrows = {key::up,   key::down, key::left, key::right, key::up,
                                                             key::down, key::home, key::end,  key::del,   key::f1};
    const int choice = std::uniform_int_distribution<int>(0, 99)(random_);
    const auto pick = [this](int size) { return std::uniform_int_distribution<int>(0, size - 1)(random_); };
    if (choice < 28) {
      return key::ordinary(static_cast<unsigned char>('2' + pick(8)));  // never "1": keep the walk going
    }
    if (choice < 55) {
      return key::extended_key(Arrows[static_cast<std::size_t>(pick(static_cast<int>(Arrows.size())))]);
    }
    if (choice < 72) {
      return key::ordinary(key::enter);
    }
    if (choice < 76) {
      return key::ordinary(key::escape);
    }
    if (choice < 93) {
      static constexpr std::string_view Letters = "aeiouroimsntcdv";
      return key::ordinary(static_cast<unsigned char>(Letters[static_cast<std::size_t>(pick(15))]));
    }
    static constexpr std::array<unsigned char, 8> Others = {key::backspace, key::tab, '1', '0', ' ', 'P', 255, 0xA4};
    return key::ordinary(Others[static_cast<std::size_t>(pick(static_cast<int>(Others.size())))]);
  }

  std::mt19937 random_;
  long keys_left_;
  long waits_ = 0;
  long faults_ = 0;
};

TEST(Soak, TwoHundredThousandRandomKeysThroughEveryScreen) {
  const char* configured = std::getenv("VORSA_SOAK_KEYS");
  const long keys = configured != nullptr ? std::atol(configured) : 200000;
  RandomKeys platform(20261222, keys);
  int runs = 0;
  while (platform.keys_left() > 0) {
    const int status = run_program(platform);
    ASSERT_TRUE(status == 0 || status == 3) << "status " << status;
    ++runs;
  }
  EXPECT_EQ(platform.faults(), 0);
  // Every key was asked for by a wait, and each run ended in one more wait
  // (the one the walk could not answer) or through the exit option.
  EXPECT_GE(platform.waits(), keys);
  EXPECT_LE(platform.waits(), keys + runs);
  RecordProperty("runs", runs);
}

}  // namespace
}  // namespace vorsa
