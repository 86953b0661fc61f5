// Carbon dioxide, calcium oxide and cadmium oxide (zDefineSimpleOxidesP04)
// for their tests: the class run, the unique IDs and the twenty pressures
// of carbon dioxide's liquid isobars.  Header only.
#pragma once

#include <string>

#include "data/SimpleOxidesTestSupport.h"

namespace SimpleOxidesP04 {

using SimpleOxidesTest::Oxides;

constexpr long CO2 = 2658, CAO = 2659, CDO = 2660;

/// The class loaded at an index away from 0.
inline const Oxides& run() { static const Oxides o(4, 4, 110, 5); return o; }

/// The isobars' pressures, orientation k = 0 to 19, as their labels write them.
constexpr int ISOBARS = 20;
inline std::string pressure(int k) {
  static const char* const P[ISOBARS] = {"7.5 MPa", "10 MPa", "15 MPa", "20 MPa", "25 MPa", "30 MPa", "35 MPa",
                                         "40 MPa",  "45 MPa", "50 MPa", "55 MPa", "60 MPa", "65 MPa", "70 MPa",
                                         "75 MPa",  "80 MPa", "85 MPa", "90 MPa", "95 MPa", "100 MPa"};
  return P[k];
}
/// The first breakpoint of isobar k: the liquid is measured from 280 K at
/// 85 MPa and above.
inline double isobarStart(int k) { return k < 16 ? 260.0 : 280.0; }

inline double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

}  // namespace SimpleOxidesP04
