#!/usr/bin/env python3
"""Packs the page's lexicon stream (written by make_lexicon) with deflate and
writes it as a C++ header of constant bytes, beside the stream's own size,
for the page to unpack the first time a word is looked up.

Usage: deflate_lexicon.py STREAM OUTPUT
"""
import os
import sys
import zlib


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: deflate_lexicon.py STREAM OUTPUT")
    with open(sys.argv[1], "rb") as stream_file:
        stream = stream_file.read()
    # A raw stream, no zlib wrapping: the page's inflater reads just that.
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    packed = packer.compress(stream) + packer.flush()
    lines = [
        "// Made by deflate_lexicon.py from the lexicon's stream: not to be edited.",
        "#pragma once",
        "",
        "namespace vorsa::lexicon_data {",
        "",
        "// clang-format off",
        f"inline constexpr std::size_t StreamBytes = {len(stream)};",
        f"inline constexpr std::array<std::uint8_t, {len(packed)}> Deflated = {{",
    ]
    for at in range(0, len(packed), 24):
        lines.append("    " + " ".join(f"{byte}," for byte in packed[at:at + 24]))
    lines += ["};", "// clang-format on", "", "}  // namespace vorsa::lexicon_data", ""]
    temporary = sys.argv[2] + ".tmp"
    with open(temporary, "w", encoding="ascii") as output:
        output.write("\n".join(lines))
    os.replace(temporary, sys.argv[2])


if __name__ == "__main__":
    main()
