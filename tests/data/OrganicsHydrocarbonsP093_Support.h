// The perfluoropolyether oils of zDefineOrganicsHydrocarbonsP093 (Demnum
// S-20 and Demnum S-65), for their tests: the class loaded on its own, its
// handbook audit, the unique IDs, the two pressure ladders of the isobars
// and their labels and notes; the petroleum materials of the next class,
// with the crude oil's test conditions.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsP079_Support.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p093 {

constexpr int PART = 93;
constexpr int RECORDS = 3;

/// The oils' unique IDs in append order (after the separator).
constexpr long S20 = 17112, S65 = 17113;

/// The phase slots: the data sheet's values at 0, every curve at 1.
constexpr int OIL_SHEET = 0, OIL_LIQUID = 1;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// The petroleum and bituminous materials of the next class, loaded alone
/// at index 40, and their handbook audit; their unique IDs in append
/// order; the separators are the records 0, 2 and 4.
constexpr int NEXT_RECORDS = 14, NEXT_SEPARATORS = 3;
constexpr long PETROLEUM_JELLY = 2136, HARD_WAX = 2137, CRUDE_OIL = 16300, ASPHALT = 2138, API_1075 = 2140,
               AP2000 = 2139, HEAVY_OIL = 17293;
constexpr long OIL_SANDS[] = {3237, 3238, 3239, 3240};
inline const Fluids& nextRun() { return classRun(PART + 1, 40, NEXT_RECORDS); }
inline const HandbookCheck::Family& nextHandbook() { return lineHandbook(PART + 1, PART + 1); }

/// The crude oil's apparent-viscosity sets: the phases (shear-rate
/// directions), the added sand of orientation o (0 to 11; 6 to 11 at
/// 30 C) and the orientations a phase holds.
const char* const CRUDE_DIRECTIONS[] = {"increasing shear rate", "decreasing shear rate",
                                        "average of increasing and decreasing shear rates"};
const char* const CRUDE_SAND[] = {"",
                                  "0.05 g/ml added sand",
                                  "0.1 g/ml added sand",
                                  "0.15 g/ml added sand",
                                  "0.2 g/ml added sand",
                                  "0.25 g/ml added sand"};
inline int crudeOrientations(int phase) { return phase == 0 ? 12 : 6; }
inline int crudeCelsius(int o) { return o < 6 ? 20 : 30; }

/// The label of the crude oil's orientation o: the test temperature and
/// the sand.
inline std::string crudeLabel(int o) {
  const char* sand = CRUDE_SAND[o % 6];
  return "tested at $$" + std::to_string(crudeCelsius(o)) + "C$$, " + (*sand ? sand : "no added sand");
}

/// The note of the crude oil's apparent viscosity at (phase, o): the
/// field, the sand and the phase's method.
inline std::string crudeNote(int phase, int o) {
  const char* method[] = {"measured with an increasing shear rate", "measured with an decreasing shear rate",
                          "average of increasing and decreasing shear rates"};
  const std::string sand = CRUDE_SAND[o % 6];
  return "from the Bo-hai oil field in China, " + (sand.empty() ? "" : sand + ", ") + method[phase];
}

/// Expects the curve to fall over its whole range (`steps` samples), by
/// no more than `slack` of a value coming back.
inline void expectFalls(const BlockOfData& d, int property, int steps = 60, double slack = 0) {
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  double best = valueAt(d, property, lo);
  for (int j = 1; j <= steps; ++j) {
    const double x = lo + (hi - lo) * j / steps, v = valueAt(d, property, x);
    EXPECT_LT(v, best * (1 + slack)) << x;
    best = std::fmin(best, v);
  }
}

/// The density and expansion isobars above 0.1 MPa (S-20 all eight, S-65
/// the first six), and the viscosity isobars above 0.1 MPa (both).
const char* const EXPANSION_LADDER[] = {"10 MPa", "25 MPa", "50 MPa", "75 MPa", "100 MPa", "125 MPa", "150 MPa", "175 MPa"};
const char* const VISCOSITY_LADDER[] = {"9.9 MPa",  "19.7 MPa", "29.5 MPa", "39.3 MPa", "49.1 MPa",
                                        "58.9 MPa", "68.8 MPa", "78.6 MPa", "88.4 MPa", "98.2 MPa"};

/// The number of density isobars of an oil, 0.1 MPa included.
inline int densityIsobars(long uid) { return uid == S20 ? 9 : 7; }

/// The pressure of an isobar (orientation o) in MPa.
inline double pressureMPa(int property, int o) {
  if (o == 0) return 0.1;
  return std::stod(property == P::VISCOSITY ? VISCOSITY_LADDER[o - 1] : EXPANSION_LADDER[o - 1]);
}

/// The label of orientation o of a ladder.
inline std::string label(int property, int o) {
  if (o == 0) return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  return p079::at(property == P::VISCOSITY ? VISCOSITY_LADDER[o - 1] : EXPANSION_LADDER[o - 1]);
}

/// The note of orientation o: the density's, the viscosity's, or the
/// expansion sets' (the density's followed by the derivation).
inline std::string note(int property, int o) {
  const std::string cfd = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  if (o == 0) return label(property, 0) + (property == P::DENSITY || property == P::VISCOSITY ? "" : cfd);
  if (property == P::VISCOSITY) return std::string("measured at SS(") + VISCOSITY_LADDER[o - 1] + ")SS";
  const std::string base = std::string("measured at SS(") + EXPANSION_LADDER[o - 1] + ")SS pressure";
  return property == P::DENSITY ? base : base + cfd;
}

/// The coefficients of a one-segment polynomial text by power ("1.5E-03x2
/// - 2.0E+00" gives {2: 1.5e-3, 0: -2}).
inline std::map<int, double> coefficients(const BlockOfData& d) {
  const std::string t = str(d.getEquation(0));
  std::map<int, double> c;
  size_t i = 0;
  double sign = 1;
  while (i < t.size()) {
    if (t[i] == ' ' || t[i] == '+') {
      ++i;
      continue;
    }
    if (t[i] == '-' && i + 1 < t.size() && t[i + 1] == ' ') {
      sign = -1;
      i += 2;
      continue;
    }
    char* end = nullptr;
    const double v = sign * std::strtod(t.c_str() + i, &end);
    i = end - t.c_str();
    int power = 0;
    if (i < t.size() && t[i] == 'x') {
      power = 1;
      ++i;
      if (i < t.size() && t[i] >= '0' && t[i] <= '9') power = (int)std::strtol(t.c_str() + i, &end, 10), i = end - t.c_str();
    }
    c[power] = v;
    sign = 1;
  }
  return c;
}

}  // namespace p093
}  // namespace OrganicsHydrocarbonsTest
