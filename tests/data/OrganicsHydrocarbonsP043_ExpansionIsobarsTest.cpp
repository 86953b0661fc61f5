// Methanol's 43 dL/L isobars (zDefineOrganicsHydrocarbonsP043, phase 1):
// one segment each, over the liquid below the phase change up to 25 MPa and
// over the whole isobar from 30 MPa, zero at the reference temperature and
// following the density isobar of the same pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP042_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Methanol;

// The range and reference temperature of isobar o; the upper ends are the
// sets' own (5 MPa to 8 MPa end at 440 K, below 3.5 MPa and 4 MPa's 460 K).
struct Range {
  double lo, hi, ref;
};
Range range(int o) {
  const double HI[] = {280, 320, 320, 340, 340, 360, 360, 360, 360, 380, 380, 380, 400, 400,
                       420, 420, 440, 440, 460, 460, 440, 440, 440, 460, 460, 480, 480};
  if (o < 27) return {180, HI[o], o == 0 ? 280.0 : 293.0};
  const double LO[] = {200, 200, 200, 200, 200, 200, 200, 200, 220, 220, 220, 220, 240, 260, 300, 400};
  return {LO[o - 27], o >= 40 ? 620.0 : 630.0, o >= 41 ? 400.0 : 293.0};
}

// Each isobar's slot, label and note (the label alone), reference,
// reference temperature, fit, version and range.
TEST(OrganicsHydrocarbonsP043_ExpansionIsobars, TheIsobarsAndTheirTexts) {
  const std::string reference = str(set(P::DENSITY, SAT_LIQUID_PHASE).getReference());
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DL_L, o);
    const Range r = range(o);
    EXPECT_EQ("2125|0|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::FLUID_PHASE), run().phaseLabel(UID, P::DL_L, ISOBAR_PHASE));
    EXPECT_EQ(label(o), run().orientationLabel(UID, P::DL_L, ISOBAR_PHASE, o));
    EXPECT_EQ(label(o), str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    EXPECT_DOUBLE_EQ(r.ref, d.getRefTemperatureK());
    EXPECT_EQ("982 990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {r.lo, r.hi});
  }
  EXPECT_EQ(nullptr, run().find(UID, P::DL_L, ISOBAR_PHASE, ISOBARS));
}

// Every isobar is zero at its reference temperature (280 K, its upper end,
// at 0.01 MPa; 400 K at 600 MPa and 800 MPa), rises with temperature and
// lies within 4.5 % of its largest value of the dL/L its density isobar
// gives, (rho(Tref) / rho(T))^(1/3) - 1.  At 400, 600 and 800 MPa the
// dL/L follows the source's own MTE or CTE, whose expansion parts from the
// density isobar's, from 14 % below to 50 % above it.
TEST(OrganicsHydrocarbonsP043_ExpansionIsobars, TheIsobarsFollowTheirDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& d = isobar(P::DL_L, o);
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const Range r = range(o);
    EXPECT_NEAR(0, valueAt(d, P::DL_L, r.ref), 1e-4);
    const double largest =
        std::max(std::fabs(dLLFromDensity(rho, r.ref, r.lo)), std::fabs(dLLFromDensity(rho, r.ref, r.hi)));
    double before = valueAt(d, P::DL_L, r.lo);
    for (int j = 1; j <= 100; ++j) {
      const double T = r.lo + (r.hi - r.lo) * j / 100, v = valueAt(d, P::DL_L, T);
      EXPECT_GT(v, before) << T << " K";
      const double fromDensity = dLLFromDensity(rho, r.ref, T);
      if (o == 39 || o >= 41) {
        if (std::fabs(T - r.ref) > 5) {
          EXPECT_GT(v / fromDensity, 0.8) << T << " K";
          EXPECT_LT(v / fromDensity, 1.6) << T << " K";
        }
      } else {
        EXPECT_NEAR(fromDensity, v, 0.045 * largest) << T << " K";
      }
      before = v;
    }
  }
}

// The CTE isobars cover the dL/L isobars' ranges with reference
// temperature 0; each is the slope of the dL/L isobar of its pressure (the
// source's own 0.45 MPa and 5 MPa cubics within 5 % of it).  Worked values:
// 3.859886e-4 /K at 0.01 MPa and 280 K, 1.220381e-4 /K at 800 MPa and
// 400 K.
TEST(OrganicsHydrocarbonsP043_ExpansionIsobars, TheCteIsTheSlopeOfTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& cte = isobar(P::CTE, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const Range r = range(o);
    EXPECT_EQ("2125|16|1|" + std::to_string(o), str(cte.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(label(o), run().orientationLabel(UID, P::CTE, ISOBAR_PHASE, o));
    EXPECT_EQ(label(o), str(cte.getNote()));
    EXPECT_EQ(str(dll.getReference()), str(cte.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, cte.getEquationType());
    EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ("982 990", str(cte.getAddEditHistoryVersionStr()));
    expectBreakpoints(cte, {r.lo, r.hi});
    const double tolerance = (o == 9 || o == 20) ? 0.05 : 1e-6;
    for (int j = 0; j <= 50; ++j) {
      const double T = r.lo + 0.01 + (r.hi - r.lo - 0.02) * j / 50;
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      const double c = valueAt(cte, P::CTE, T);
      EXPECT_GT(c, 0) << T << " K";
      EXPECT_NEAR(slope, c, tolerance * c + 1e-10) << T << " K";
    }
  }
  EXPECT_EQ(nullptr, run().find(UID, P::CTE, ISOBAR_PHASE, ISOBARS));
  EXPECT_NEAR(3.859886e-4, valueAt(isobar(P::CTE, 0), P::CTE, 280), 5e-10);
  EXPECT_NEAR(1.220381e-4, valueAt(isobar(P::CTE, 42), P::CTE, 400), 5e-10);
}

// The MTE isobars cover the dL/L isobars' ranges from their reference
// temperatures; each is dL/L / (T - Tref) of the dL/L isobar of its
// pressure (the source's own at 0.01, 0.1 and 0.15 MPa within 2 % of it).
// Worked values: 3.870059e-4 /K at 0.01 MPa and 280 K, 1.212597e-4 /K at
// 800 MPa and 400 K.
TEST(OrganicsHydrocarbonsP043_ExpansionIsobars, TheMteIsTheMeanOfTheDlL) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& mte = isobar(P::MTE, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    const Range r = range(o);
    EXPECT_EQ("2125|8|1|" + std::to_string(o), str(mte.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(label(o), run().orientationLabel(UID, P::MTE, ISOBAR_PHASE, o));
    EXPECT_EQ(label(o), str(mte.getNote()));
    EXPECT_EQ(str(dll.getReference()), str(mte.getReference()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, mte.getEquationType());
    EXPECT_DOUBLE_EQ(r.ref, mte.getRefTemperatureK());
    EXPECT_EQ("982 990", str(mte.getAddEditHistoryVersionStr()));
    expectBreakpoints(mte, {r.lo, r.hi});
    const double tolerance = (o <= 3 || o == 42) ? 0.02 : 1e-5;
    for (int j = 0; j <= 50; ++j) {
      const double T = r.lo + (r.hi - r.lo) * j / 50;
      if (std::fabs(T - r.ref) < 1) continue;
      const double mean = valueAt(dll, P::DL_L, T) / (T - r.ref), m = valueAt(mte, P::MTE, T);
      EXPECT_GT(m, 0) << T << " K";
      EXPECT_NEAR(mean, m, tolerance * m) << T << " K";
    }
  }
  EXPECT_EQ(nullptr, run().find(UID, P::MTE, ISOBAR_PHASE, ISOBARS));
  EXPECT_NEAR(3.870059e-4, valueAt(isobar(P::MTE, 0), P::MTE, 280), 5e-10);
  EXPECT_NEAR(1.212597e-4, valueAt(isobar(P::MTE, 42), P::MTE, 400), 5e-10);
}

}  // namespace
