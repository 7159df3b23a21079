// Standard output written with the system's own calls, so that a write that
// fails keeps the system's reason for the one line that reports it.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace vorsa {

// The exit status of a run whose output, a snapshot or the text it prints,
// could not be written; the same as for input that cannot be used, so that
// a script can tell success from failure by 0 alone.
inline constexpr int NotWrittenStatus = 2;

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~DescriptorOutput() override { sync(); }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // The errno of the first write that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type character) override;
  // A text of a few pages (a table's) goes out in one write, after what the
  // buffer holds.
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  int descriptor_;
  int error_ = 0;
  std::array<char, 1 << 14> buffer_;  // not cleared: only what is written is read

  // Writes out what the buffer holds; false once a write has failed.
  bool drain();
  // Writes `count` bytes from `text`; false once a write has failed.
  bool write_all(const char* text, std::size_t count);
};

// Flushes `out`; when it could not all be written, why: the system's reason
// when the stream writes through a DescriptorOutput.
std::optional<std::string> output_failure(std::ostream& out);

// Where a table command's text goes. A C++ stream costs every run that makes
// one the set-up of its locale, more than a short table's own work: the
// commands run from the command line write without one.
class TextSink {
 public:
  TextSink() = default;
  TextSink(const TextSink&) = delete;
  TextSink& operator=(const TextSink&) = delete;
  virtual ~TextSink() = default;

  virtual void write(std::string_view bytes) = 0;
  // When not all that was written went out, why; nullopt while it all has.
  virtual std::optional<std::string> failure() = 0;
};

// Straight to a descriptor with the system's own calls, unbuffered: a
// table goes out in a few large pieces, a message in one.
class DescriptorSink final : public TextSink {
 public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
  void write(std::string_view bytes) override;
  // The system's reason, in the user's language where it has it.
  std::optional<std::string> failure() override;

 private:
  int descriptor_;
  int error_ = 0;  // the errno of the first write that failed; what follows is dropped
};

// Into a C++ stream: the tests' strings, a DescriptorOutput.
class StreamSink final : public TextSink {
 public:
  explicit StreamSink(std::ostream& stream) : stream_(stream) {}
  void write(std::string_view bytes) override {
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::optional<std::string> failure() override { return output_failure(stream_); }

 private:
  std::ostream& stream_;
};

}  // namespace vorsa
