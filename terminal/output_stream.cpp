// Standard output through write(2), failures kept with their reason.
#include "terminal/output_stream.hpp"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "tables/messages.hpp"

namespace vorsa {

namespace {

// Writes `count` bytes from `text` to `descriptor` unless `error` is set
// already; sets it to the errno of a write that fails.
void write_whole(int descriptor, const char* text, std::size_t count, int& error) {
  const char* next = text;
  const char* end = text + count;
  while (error == 0 && next < end) {
    const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(end - next));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
      break;
    }
    next += written;
  }
}

// The system's reason for `error`; the table commands leave the locale
// alone until a reason is to be told, in the user's language where the
// system has it.
std::string system_reason(int error) {
  std::setlocale(LC_MESSAGES, "");
  return std::string(std::strerror(error));
}

}  // namespace

bool DescriptorOutput::write_all(const char* text, std::size_t count) {
  write_whole(descriptor_, text, count, error_);
  return error_ == 0;
}

bool DescriptorOutput::drain() {
  write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // What cannot be written is dropped: the stream has failed for good.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count) {
  // A text of a few pages (a table, made in a buffer of its own) is not
  // copied into this buffer's pages as well.
  constexpr std::streamsize DirectWriteBytes = 1 << 12;
  if (count < DirectWriteBytes) {
    return std::streambuf::xsputn(text, count);
  }
  // What the buffer holds goes first, then the text itself, without a copy.
  if (!drain() || !write_all(text, static_cast<std::size_t>(count))) {
    return 0;
  }
  return count;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type character) {
  if (!drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(character, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
  }
  return traits_type::not_eof(character);
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

std::optional<std::string> output_failure(std::ostream& out) {
  out.flush();
  if (out) {
    return std::nullopt;
  }
  if (const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
      descriptor != nullptr && descriptor->error() != 0) {
    return system_reason(descriptor->error());
  }
  return std::string(message::UnknownWriteFailure);
}

void DescriptorSink::write(std::string_view bytes) { write_whole(descriptor_, bytes.data(), bytes.size(), error_); }

std::optional<std::string> DescriptorSink::failure() {
  if (error_ == 0) {
    return std::nullopt;
  }
  return system_reason(error_);
}

}  // namespace vorsa
