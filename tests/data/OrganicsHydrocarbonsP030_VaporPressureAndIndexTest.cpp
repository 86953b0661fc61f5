// zDefineOrganicsHydrocarbonsP030: the vapour pressure of the 1983 review
// (3-ethyltoluene's quoted, the others' supplied from it), the refractive
// index of the 1950 measurements of the two ethyltoluenes and
// isobutylbenzene, and p-cymene's liquid conductivity and surface tension.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectOpticalBlock;
using Alkylbenzenes::expectReviewVaporPressure;

const Fluids& run() { return classRun(30, 40, 16); }

constexpr long M_ETHYLTOLUENE = 17996;
constexpr long P_CYMENE = 17709;
constexpr long ISOBUTYLBENZENE = 17998;

// Per record: the three breakpoints and, for the supplied curves, the
// boiling point they were reduced to (0 for the quoted one).
struct Curve {
  long uid;
  double x0, x1, x2;
  double Tb;
};
const Curve CURVES[] = {
    {M_ETHYLTOLUENE, 280, 440, 635, 0}, {17782, 280, 440, 635, 435.15}, {17999, 295, 460, 660, 458.0},
    {18003, 295, 455, 650, 455.1},      {18000, 295, 457, 655, 456.5},  {18001, 290, 454, 655, 451.5},
    {18002, 290, 450, 645, 448.3},      {P_CYMENE, 290, 452, 660, 450.3}, {ISOBUTYLBENZENE, 285, 447, 645, 445.9},
};

// Every curve the review's, continuous at its middle breakpoint; each
// supplied one reaches one atmosphere at its compound's boiling point and
// rises all the way; no bicyclic record has one.
TEST(OrganicsHydrocarbonsP030_VaporPressureAndIndex, TheReviewsCurves) {
  for (const Curve& c : CURVES) {
    SCOPED_TRACE(c.uid);
    expectReviewVaporPressure(run(), c.uid, {c.x0, c.x1, c.x2});
    const BlockOfData& d = run().at(c.uid, P::VAPOR_PRESSURE, 1);
    if (c.Tb > 0) {
      EXPECT_NEAR(760, valueAt(d, P::VAPOR_PRESSURE, c.Tb), 0.02);
    }
    for (int k = 1; k <= 100; ++k) {
      const double T = c.x0 + (c.x2 - c.x0) * k / 100, before = c.x0 + (c.x2 - c.x0) * (k - 1) / 100;
      EXPECT_GT(valueAt(d, P::VAPOR_PRESSURE, T), valueAt(d, P::VAPOR_PRESSURE, before)) << T;
    }
  }
  for (long uid : {18431L, 18432L, 18433L, 18434L, 18435L, 18437L, 18438L})
    for (int q = 0; q < 6; ++q) EXPECT_EQ(nullptr, run().find(uid, P::VAPOR_PRESSURE, q)) << uid << " " << q;
  // 3-Ethyltoluene's own curve: 3.4006 mm Hg at 300 K, 873.79 at 440 K
  // from both segments.
  const BlockOfData& m = run().at(M_ETHYLTOLUENE, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(3.4006, valueAt(m, P::VAPOR_PRESSURE, 300), 1e-4);
  EXPECT_NEAR(873.79, valueAt(m, P::VAPOR_PRESSURE, 440 - 1e-9), 1e-2);
  EXPECT_NEAR(873.79, valueAt(m, P::VAPOR_PRESSURE, 440 + 1e-9), 1e-2);
}

// The supplied curves are 3-ethyltoluene's at the temperature reduced by
// the boiling points (434.50 K over the compound's), within 3e-4 in ln p.
TEST(OrganicsHydrocarbonsP030_VaporPressureAndIndex, SuppliedCurvesFollowTheReducedTemperature) {
  const BlockOfData& m = run().at(M_ETHYLTOLUENE, P::VAPOR_PRESSURE, 1);
  for (const Curve& c : CURVES) {
    if (c.Tb == 0) continue;
    SCOPED_TRACE(c.uid);
    const BlockOfData& d = run().at(c.uid, P::VAPOR_PRESSURE, 1);
    for (int k = 0; k <= 20; ++k) {
      const double T = c.x0 + (c.x2 - c.x0) * k / 20, reduced = T * 434.4957 / c.Tb;
      if (reduced > 635) continue;
      EXPECT_NEAR(std::log(valueAt(m, P::VAPOR_PRESSURE, reduced)), std::log(valueAt(d, P::VAPOR_PRESSURE, T)), 3e-4)
          << T;
    }
  }
}

// The optical blocks: the two families agree at every line within 2e-5
// (the 1950 curves' own spread, 1.7e-5 at the e line), at the sodium line
// to 1e-5 (3-ethyltoluene 1.49660 at 20 C either way); the others have
// none.
TEST(OrganicsHydrocarbonsP030_VaporPressureAndIndex, RefractiveIndex) {
  for (long uid : {M_ETHYLTOLUENE, 17782L, ISOBUTYLBENZENE}) {
    SCOPED_TRACE(uid);
    expectOpticalBlock(run(), uid, 2e-5);
  }
  const int WL = P::REFRACTIVE_INDEX_VS_WL, RT = P::REFRACTIVE_INDEX_VS_T;
  EXPECT_NEAR(1.49660, valueAt(run().at(M_ETHYLTOLUENE, WL, 0, 0), WL, 589.26), 1e-5);
  EXPECT_NEAR(1.49660, valueAt(run().at(M_ETHYLTOLUENE, RT, 0, 2), RT, 293.15), 1e-5);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(M_ETHYLTOLUENE, RT, 0, 2));
  for (int k = 0; k < 16; ++k) {
    const long uid = run().record(k).getUniqueID();
    if (uid == M_ETHYLTOLUENE || uid == 17782 || uid == ISOBUTYLBENZENE) continue;
    EXPECT_EQ(0, countSets(run().record(k), WL).all() + countSets(run().record(k), RT).all()) << uid;
  }
}

// p-Cymene's liquid: the conductivity of the handbook's 2021 table from
// 248 K and the surface tension by maximum bubble pressure from 283 K,
// both to 373.16 K, version 990; both fall as it warms.
TEST(OrganicsHydrocarbonsP030_VaporPressureAndIndex, PCymeneConductivityAndSurfaceTension) {
  struct Liquid {
    int property;
    FXString note, reference;
    double low;
  };
  const Liquid SETS[] = {
      {P::THERMAL_CONDUCTIVITY, "", ReferencesGovernment::NIST_CRC_HANDBOOK_2021, 248},
      {P::SURFACE_TENSION, ReferencesThermo::PHYS_CHEM_REF_DATA_1972_MAX_BUBBLE_PRESS_METHOD,
       ReferencesThermo::PHYS_CHEM_REF_DATA_1972, 283},
  };
  for (const Liquid& l : SETS) {
    SCOPED_TRACE(l.property);
    const BlockOfData& d = run().at(P_CYMENE, l.property, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(P_CYMENE, l.property, 1));
    EXPECT_EQ(str(l.note), str(d.getNote()));
    EXPECT_EQ(str(l.reference), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {l.low, 373.16});
    EXPECT_GT(valueAt(d, l.property, l.low), valueAt(d, l.property, 373.16));
    EXPECT_GT(valueAt(d, l.property, 373.16), 0);
  }
}

}  // namespace
