#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: one file of key bytes per walk, each
reaching some of the screens from the main menu. A byte 255 and the byte
after it are one extended key, as the fuzz target reads them.

    python3 tools/make_fuzz_corpus.py tests/fuzz/corpus
"""
import os
import sys

ENTER, ESC = "\r", "\x1b"
UP, DOWN, LEFT, RIGHT = "\xffH", "\xffP", "\xffK", "\xffM"

WALKS = {
    "instructions": "2" + "x" * 8,
    "configuration": "5123456789" + "8" + ENTER,
    "noun_rosa": "33rosa" + ENTER + "rosae" + ENTER + "2" + "x" + "4" + "x",
    "noun_genitive_plural": "33pes" + ENTER + "pedis" + ENTER + "5" + "x",
    "noun_three_data": "33bonus" + ENTER + "bona" + ENTER + "bonum" + ENTER + "x",
    "noun_unrecognised": "33xyz" + ENTER + "abc" + ENTER + "x" + "mare" + ENTER + "maris" + ENTER + "x",
    "noun_example": "32" + UP + ENTER + "x" + "2" + DOWN * 3 + ENTER + "x",
    "noun_editing": "33ros" + LEFT + "\x08" + "\xffG" + "\xffO" + "\t" + ESC + "vis" + ENTER + "vis" + ENTER + "1x",
    "verb_example_amo": "421"
    + "2" + RIGHT + RIGHT + LEFT + ESC
    + "3" + DOWN + RIGHT + UP + ESC
    + "4" + (ENTER + "x") * 7 + ESC
    + "5" + DOWN * 2 + RIGHT + ESC
    + "6" + DOWN + RIGHT + ESC
    + "9" + RIGHT * 7 + ESC,
    "verb_deponent": "43sequor" + ENTER + "2" + "secutus" + ENTER + "2" + ESC + "3" + DOWN + ESC + "4" + ENTER + "x" + ESC,
    "verb_mixed": "43capio" + ENTER + "1" + "cepi" + ENTER + "captum" + ENTER + "6" + DOWN + ESC + "2" + ESC,
    "verb_perfect_only": "43" + ENTER + "coepi" + ENTER + ENTER + "2" + ESC + "3" + ENTER + ESC + "4" + ESC,
    "verb_example_gaudeo": "42" + DOWN * 6 + ENTER + "3" + (ENTER + "x") * 4 + ESC + "2" + DOWN + ESC,
    "comparison": "44" + RIGHT * 7 + LEFT + ESC,
}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, keys in WALKS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(keys.encode("latin-1"))


if __name__ == "__main__":
    main()
