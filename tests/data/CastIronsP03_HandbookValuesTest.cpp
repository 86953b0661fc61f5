// The ductile Ni-Resist irons D-2 to D-5B against well-established handbook
// values: densities, mean expansion from 20 to 200 C, room-temperature
// tensile data, the sources' own departures from them, and the trends of
// the quoted curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int EL = DefinePropNames::PERCENT_ELONGATION;
constexpr int MUR = DefinePropNames::RELATIVE_PERMEABILITY;

const HandbookCheck::Family& niResist() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(3, 3), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const D2 = "Ductile Ni-Resist D-2";
const char* const D2C = "Ductile Ni-Resist D-2C";
const char* const D2M = "Ductile Ni-Resist D-2M";
const char* const D3 = "Ductile Ni-Resist D-3";
const char* const D4 = "Ductile Ni-Resist D-4";
const char* const D5 = "Ductile Ni-Resist D-5";
const char* const D5B = "Ductile Ni-Resist D-5B";

const Case CASES[] = {
    // Densities: D-2 about 7.48 g/cm3, D-2C 7.40, D-2M, D-3 and D-4 7.45,
    // the 35 % nickel grades D-5 and D-5B 7.68.
    {277, D2, RHO, 0, -1, 293, 7.48, 0.01},
    {9657, D2C, RHO, 0, -1, 293.15, 7.40, 0.01},
    {9656, D2M, RHO, 0, -1, 293.15, 7.45, 0.01},
    {278, D3, RHO, 0, -1, 293, 7.45, 0.01},
    {279, D4, RHO, 0, -1, 293, 7.45, 0.01},
    {280, D5, RHO, 0, -1, 293, 7.68, 0.01},
    {9286, D5B, RHO, 0, -1, 293.15, 7.68, 0.015},
    // Mean expansion from 20 to 200 C falls with the nickel towards 35 %:
    // D-2 18.7e-6 /K, D-4 14.4e-6, D-3 12.6e-6.
    {277, D2, MTE, 0, -1, 473, 18.7e-6, 0.04},
    {279, D4, MTE, 0, -1, 473, 14.4e-6, 0.04},
    {278, D3, MTE, 0, -1, 473, 12.6e-6, 0.04},
    // As-cast at room temperature (typical ranges of the grades): UTS of
    // D-2 and D-2C about 400 MPa, D-2M 450, D-3 420, D-4 440, D-5B 410;
    // 0.2 % yield of D-2 230 MPa, D-2C 210 (170 to 250), D-2M 235, D-4 275
    // (240 to 310), D-5B 250 (210 to 290); elongation of D-2 about 10 %
    // (7 to 20), of the ductile D-2C 30 % (20 to 40).
    {277, D2, UTS, 0, -1, 293, 400.0, 0.08},
    {9657, D2C, UTS, 0, -1, 293, 400.0, 0.1},
    {9656, D2M, UTS, 0, -1, 293.16, 450.0, 0.05},
    {278, D3, UTS, 0, -1, 293, 420.0, 0.1},
    {279, D4, UTS, 0, -1, 293, 440.0, 0.1},
    {9286, D5B, UTS, 0, -1, 293, 410.0, 0.1},
    {277, D2, YS, 0, -1, 293, 230.0, 0.1},
    {9657, D2C, YS, 0, -1, 293, 210.0, 0.2},
    {9656, D2M, YS, 0, -1, 293.16, 235.0, 0.12},
    {279, D4, YS, 0, -1, 293, 275.0, 0.13},
    {9286, D5B, YS, 0, -1, 293, 250.0, 0.16},
    {277, D2, EL, 0, -1, 293, 10.0, 0.3},
    {9657, D2C, EL, 0, -1, 293, 30.0, 0.35},
};

// The sources' own, kept as quoted: D-5's mean expansion from 20 to 200 C,
// 6.9e-6 /K, is 37 % above the 5.0e-6 of the grade (it agrees near
// 100 C); the data book's as-cast D-3 yields at 273 MPa, above the grade's
// typical 210 to 260; D-5B's elongation curve starts at 70 % at room
// temperature (and peaks at 91 % near 720 K), against the grade's 6 to 12 %;
// and D-2, a non-magnetic grade (relative permeability about 1.05), carries
// the handbook's magnetization curve of an annealed ferritic iron, several
// hundred at 1000 A/m.
const Case DEVIATIONS[] = {
    {280, D5, MTE, 0, -1, 473, 5.0e-6, 0.1, Q},
    {278, D3, YS, 0, -1, 293, 235.0, 0.11, Q},
    {9286, D5B, EL, 0, -1, 293, 9.0, 0.35, Q},
    {277, D2, MUR, 0, -1, 1000, 1.05, 0.5, Q},
};

}  // namespace

TEST(CastIronsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, niResist().expectAgreeing(CASES));
}

TEST(CastIronsP03_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : DEVIATIONS) niResist().expectSourcesOwn(c);
}

// Every set of the class is quoted; the curves keep their trends: tensile
// strength falls with temperature, and so does the yield strength but for
// D-2C's bump of 3 % near 880 K; the density falls and the linear expansion
// rises; rupture stress falls with time and with the Larson-Miller
// parameter.
TEST(CastIronsP03_HandbookValues, QuotedCurvesRunTheRightWay) {
  const auto& materials = niResist().materials();
  for (long i = 0; i < niResist().size(); ++i) {
    const Material& m = materials[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      if (p == UTS || p == RHO || p == DefinePropNames::STRESS_RUPTURE)
        HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
      if (p == YS) HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.04, NAN, true);
      if (p == DLL) HandbookCheck::Family::expectMonotone(m, p, q, r, d, false, 0.001, NAN, false);
    });
  }
}
