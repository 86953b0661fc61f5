// The perfluoropolyether oils of zDefineOrganicsHydrocarbonsP093 (Demnum
// S-20 and Demnum S-65), for their tests: the class loaded on its own, its
// handbook audit, the unique IDs, the two pressure ladders of the isobars
// and their labels and notes.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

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
/// at index 40, and their handbook audit; the unique IDs of white
/// petroleum jelly and the Fischer-Tropsch hard wax; the separators are
/// the records 0, 2 and 4.
constexpr int NEXT_RECORDS = 5, NEXT_SEPARATORS = 3;
constexpr long PETROLEUM_JELLY = 2136, HARD_WAX = 2137;
inline const Fluids& nextRun() { return classRun(PART + 1, 40, NEXT_RECORDS); }
inline const HandbookCheck::Family& nextHandbook() { return lineHandbook(PART + 1, PART + 1); }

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
