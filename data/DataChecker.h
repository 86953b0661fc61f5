// Checks the built-in data sets for the faults a transcription or a fit
// makes: breakpoints that do not rise, equation texts the program cannot
// read, segments that do not meet, a resistivity that is not positive, and
// curves that break a relation their note states (expansion coefficients from dL/L, density from expansion or
// expansion from density, specific heat from heat capacity, thermal
// diffusivity from conductivity, specific heat and density, conductivity
// stored as the resistivity curve), and web addresses in notes and
// references written without their scheme.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Material;
class BlockOfData;

class DataChecker {
public:
  /// Checker hints of one data set (see DataBlobFormat's CHECK_ flags).
  typedef std::uint32_t (*HintLookup)(long index, int property, int phase, int orientation);

  /// Appends one line per problem of the record at `index`.
  static void check(const Material& m, long index, HintLookup hints, std::vector<std::string>& problems);

  /// Value of a data set's piecewise curve at x (the segment holding x,
  /// the nearest end segment outside); NaN when it cannot be evaluated.
  static double value(const BlockOfData& d, int property, double x);

  /// Relative tolerances of the checks.
  static constexpr double CONTINUITY = 0.002;  // of the curve's largest value
  static constexpr double RELATION = 0.03;     // of the related curve's largest value
};
