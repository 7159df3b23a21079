// The turtle programs that draw the letters a to z in the three letter
// styles, one program per letter and style.
#pragma once

#include <array>
#include <string_view>

namespace vorsa {

// Entry 26 * style + n is letter n (a = 1 ... z = 26) in that style; entry 0
// is unused. Every program starts at the top-left corner of its character
// cell and ends with the pen at or right of its rightmost pixel.
// clang-format off
inline constexpr std::array<std::string_view, 79> GlyphPrograms{
    "",
    "bd12m+5,-10m+5,10bh3nl5rbr2",            //  1: style 0, a
    "bd2nd10r3f2d2gnl4f2d2gnl5br",            //  2: style 0, b
    "bd2br6l3g3d4f3r3",                       //  3: style 0, c
    "bd2nr4d10r4e3u4nh3",                     //  4: style 0, d
    "bd2nr6d5nr6d5r6",                        //  5: style 0, e
    "bd2nr6d5nd5r6",                          //  6: style 0, f
    "bd2br5l2g3d4f3r3u4nl2",                  //  7: style 0, g
    "bd2d5nd5r7nu5d5",                        //  8: style 0, h
    "bd2d10",                                 //  9: style 0, i
    "bd10f2r2e2u8",                           // 10: style 0, j
    "bd2d5nd5r2ne5f5",                        // 11: style 0, k
    "bd2d10r7",                               // 12: style 0, l
    "bd2nd10f4e4d10",                         // 13: style 0, m
    "bd2nd10f8nd2u8",                         // 14: style 0, n
    "bd5d4f3r4e3u4h3l4g3br10",                // 15: style 0, o
    "bd2nd10r4f2d2g2l4br6",                   // 16: style 0, p
    "bd5d4f3r4e3nf3u4h3l4g3br13",             // 17: style 0, q
    "bd2nd10r4f2d2gl2nl3f5",                  // 18: style 0, r
    "bd2br6l4g2d2m+6,2d2g2l4br6",             // 19: style 0, s
    "bd2r5nd11r5",                            // 20: style 0, t
    "bd2d8f2r3e2u8",                          // 21: style 0, u
    "bd2m+5,10m+5,-10",                       // 22: style 0, v
    "bd2d7f3e4f4e3u7",                        // 23: style 0, w
    "bd2df8dbl8ue8u",                         // 24: style 0, x
    "bd2f4nd6e4",                             // 25: style 0, y
    "bd2r8dg8dr8",                            // 26: style 0, z
    "r2f2m+4,12bl8m+4,-8br4",                 // 27: style 1, a
    "nd14r2f2d2g2nl2f3d3g2nl3br2",            // 28: style 1, b
    "br2nr4g2d5m+2,4f3r2",                    // 29: style 1, c
    "r4f2m+2,4d6g2l4nl2nu14br6",              // 30: style 1, d
    "nr4d6nr4d8r4",                           // 31: style 1, e
    "r2nr6d4nr4d10br6",                       // 32: style 1, f
    "br2nr4g2d10f2r4u3f3",                    // 33: style 1, g
    "r2d6nr6d8br6nr2u14br2",                  // 34: style 1, h
    "r2d14r2",                                // 35: style 1, i
    "r2d14r2",                                // 36: style 1, j
    "d6nd8r2ne4f8",                           // 37: style 1, k
    "r2d14r6",                                // 38: style 1, l
    "f2m+6,12nm+4,-8bl8nm+4,-8br16nm-6,-12",  // 39: style 1, m
    "f2m+6,12nu12bl8e2u8br6",                 // 40: style 1, n
    "br2r2f4d8g2l2h4u8e2br6",                 // 41: style 1, o
    "r6f2d2g2bl4nu6d8nl2r2br4",               // 42: style 1, p
    "br2r2f4d8g2f2nr2h2l2h4u8e2br8",          // 43: style 1, q
    "r4f2d2g2l2nm+6,8nu6d8nl2br6",            // 44: style 1, r
    "br2nr4g2d2f6d2g2nl4br2",                 // 45: style 1, s
    "r4nr4d14br4",                            // 46: style 1, t
    "r2m+4,12f2e2u12r2",                      // 47: style 1, u
    "r2m+4,12f2e2u12r2",                      // 48: style 1, v
    "r2m+4,12f2e2u12r2",                      // 49: style 1, w
    "r2m+8,14nr2bl10r2m+8,-14r2",             // 50: style 1, x
    "m+4,2f4ne6d8nl2r2br4",                   // 51: style 1, y
    "r8m-8,12d2r8",                           // 52: style 1, z
    "bd2r2f10bl12nm+4,-8nm+8,-4br12",         // 53: style 2, a
    "r2nd12r4f2g2nl2f3d2g3nl4br3",            // 54: style 2, b
    "bf2brnr4g3d4f3r4e2bu6nh2",               // 55: style 2, c
    "f8d2g2l4h2u4e2br6",                      // 56: style 2, d
    "bd5e3r2f2bd3l7nu2d2f3r2e2",              // 57: style 2, e
    "bd2nr4d4nr3d8br4",                       // 58: style 2, f
    "bf2nr4g2d6f2r6nd2bu8nh2",                // 59: style 2, g
    "d8nd4e2r3f2d4",                          // 60: style 2, h
    "bd2d10",                                 // 61: style 2, i
    "bd2d10",                                 // 62: style 2, j
    "bd2d5nd5r2ne5f5",                        // 63: style 2, k
    "d10f2r2",                                // 64: style 2, l
    "bd4nd8e2r2f2nd8e2r2f2d8",                // 65: style 2, m
    "bd2nd10f10u10",                          // 66: style 2, n
    "bd5e3r4f3d4g3l4h3u4br10",                // 67: style 2, o
    "bd2nd12r4f2g3nl3br3",                    // 68: style 2, p
    "bf2nr6g2d2f2r4e2nu4d8",                  // 69: style 2, q
    "bd2nd12r4f2g4m+6,4",                     // 70: style 2, r
    "bf2nr4g2f6g2nl4br2",                     // 71: style 2, s
    "bd2r4nr4d8f2br2",                        // 72: style 2, t
    "bd2d7f3r4e2nu8d2",                       // 73: style 2, u
    "bd2d7f3r4e2nu8d2",                       // 74: style 2, v
    "bd2d7f3r4e2nu8d2",                       // 75: style 2, w
    "bd2f10bl10e10",                          // 76: style 2, x
    "bd2m+4,2f2nd6e2m+4,-2",                  // 77: style 2, y
    "bd2r10g10r10",                           // 78: style 2, z
};
// clang-format on
static_assert(GlyphPrograms.size() == 79, "entry 0 and three styles of 26 letters");

}  // namespace vorsa
