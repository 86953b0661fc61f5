// One segment's equation text read into numbers, before any unit is applied:
// the terms of a polynomial text, or the numbers of a vapour-pressure or
// heat-capacity text.  FormattedEquation reads a text into this form and
// scales it into a display unit; a segment read once (by the data compiler,
// for every segment of the built-in database) is scaled without reading its
// text again, with the same result.
#pragma once

#include <cstdint>

struct EquationSegment {
  static constexpr int MAX_NUMBERS = 7;

  /// Why a text could not be read (READ: it could).
  enum Status : std::uint8_t {
    READ = 0,
    EQUALS_SIGN,        ///< the text holds '='
    POWER_TOO_HIGH,
    TOO_MANY_TERMS,
    BAD_HEAT_CAPACITY,  ///< too few numbers, or no molar mass for a specific heat
    UNKNOWN_TYPE,
  };

  Status status = READ;
  std::uint8_t count = 0;                 ///< numbers used
  std::uint8_t constants = 0;             ///< polynomials: bit k set when term k has no x
  std::int8_t powers[MAX_NUMBERS] = {};   ///< polynomials: the power of x of term k
  /// Polynomials: the coefficients; vapour pressure: the numbers; heat
  /// capacity: the four numbers, a specific heat's already divided by its
  /// molar mass.
  double numbers[MAX_NUMBERS] = {};
};
