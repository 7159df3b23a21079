// The floor of a table command: a program that writes the same bytes to
// standard output with one write, read ready-made from a file. Built with
// nothing but the C library, as the smallest program that prints them.
// Usage: write_floor FILE
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  static char bytes[1 << 20];
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const ssize_t size = in >= 0 ? ::read(in, bytes, sizeof bytes) : -1;
  if (size < 0 || ::write(STDOUT_FILENO, bytes, static_cast<std::size_t>(size)) != size) {
    return 1;
  }
  return 0;
}
