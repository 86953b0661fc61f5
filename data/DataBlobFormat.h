// Binary form of one compiled data-definition class.
//
// The data files under data/<Family>/ are turned into this form at build
// time by tools/datagen and embedded into the program; DataSetWriter reads
// it when the database is loaded.  This header is shared by both sides and
// depends on nothing but the standard library.
//
// Layout (all integers little-endian, doubles IEEE-754 little-endian):
//   u32 magic 'VDT2'
//   u32 string count, then per string: u32 length, bytes, one NUL byte
//   u32 name count, then per name: u32 string index of the qualified name
//   u32 text count, then per text: u32 length, u8 shared (used more than
//   once), a text expression
//   code: statements until END
//
// Statements:
//   RECORD                      the next material entry becomes current
//   FIELD u16 field, args       one identity setter of the current entry;
//                               args as the field's signature says
//   CURVE u32 flags, ...        one curve data set (see DataSetFlags)
//   SINGLE u32 flags, ...       one single room-temperature value
//   WEIGHTED 103 f64, u32 m, m x (u32 text, u32 string)
//                               texts worked out when the table was built
//                               for these atomic weights: a class given
//                               exactly these weights reads text `text` as
//                               string `string`; other weights evaluate it
//   END
//
// A curve is encoded as: property(num) phase(num) phaseLabel(text)
//   [orientation(num) orientationLabel(text)] note(text) reference(text)
//   [composition(text)] refT(num) fit(num) u8 n, n+1 breakpoints(num),
//   n equations(text) [extra1(num)] [extra2(num)] [kt(num)]
//   [fatigue: 3 num] [stressStrain: 2 num] [lmp: 4 num]
//   [raw: u32 count, count texts] version(text)
// A single value: property phase phaseLabel [orientation orientationLabel]
//   note reference [composition] value(num) [extra1(num)] version(text)
//
// Every text in the code is a u32 index into the text table, so that each
// distinct text of a class is evaluated once when the class is loaded.
// Text expression (in the table, and inline as a builder's text argument):
//   u8 part count, then parts:
//   'L' u32 string index          a literal
//   'N' u32 name index            a named text
//   'B' u32 name index, u8 argc, argc typed args
//                                 a text returned by a named builder
// A typed arg is 's' text-expression or 'n' number-expression.
// Number expression, by its tag byte:
//   'd' f64       a number
//   'i' u16       a whole number from 0 to 65535 (ids, indices)
//   'c' f64       degrees Celsius, converted to kelvin at load
//   'f' f64       degrees Fahrenheit, converted to kelvin at load
//   'N' u32       a named number
//   'B' u32 u8 .. a number returned by a named builder
//   '+' '-' '*' '/' a b    arithmetic;  'm' a   negation
#pragma once

#include <cstdint>

namespace DataBlobFormat {

constexpr std::uint32_t MAGIC = 0x32544456u;  // "VDT2"

enum Statement : std::uint8_t {
  END = 0,
  RECORD = 1,
  FIELD = 2,
  CURVE = 3,
  SINGLE = 4,
  WEIGHTED = 5,
};

/// The atomic weights a class is handed (index = atomic number - 1).
constexpr int NUM_ATOMIC_WEIGHTS = 103;

enum DataSetFlags : std::uint32_t {
  HAS_ORIENTATION = 1u << 0,
  HAS_COMPOSITION = 1u << 1,
  HAS_EXTRA1 = 1u << 2,
  HAS_EXTRA2 = 1u << 3,
  HAS_KT = 1u << 4,
  HAS_FATIGUE = 1u << 5,
  HAS_STRESS_STRAIN = 1u << 6,
  HAS_LMP = 1u << 7,
  HAS_RAW = 1u << 8,
  // Hints for the data checker, ignored by the program itself.
  CHECK_ALLOW_STEP = 1u << 16,     // the curve may jump at inner breakpoints
  CHECK_NO_RELATION = 1u << 17,    // skip the relation checks for this set
  CHECK_QUOTED = 1u << 18,         // every text is quoted from its source or the catalogue:
                                   // continuity and relations are the source's
};

constexpr std::uint8_t TEXT_LITERAL = 'L';
constexpr std::uint8_t NAMED = 'N';
constexpr std::uint8_t BUILDER = 'B';
constexpr std::uint8_t ARG_TEXT = 's';
constexpr std::uint8_t ARG_NUMBER = 'n';
constexpr std::uint8_t NUM_VALUE = 'd';
constexpr std::uint8_t NUM_SMALL = 'i';  // u16: a whole number 0 to 65535
constexpr std::uint8_t NUM_CELSIUS = 'c';
constexpr std::uint8_t NUM_FAHRENHEIT = 'f';
constexpr std::uint8_t NUM_NEGATE = 'm';

}  // namespace DataBlobFormat
