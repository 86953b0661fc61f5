// Covestro's Makroblend S7916, UT215 M and UT235 M
// (zDefinePolycarbonatesP070): counts, their sheets' values and sources,
// resistivities and expansion, and the yield lines, tensile curves and
// melts of S7916 and UT235 M.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long KU2_7912 = 13702, KU2_7912_4 = 13703, S7916 = 13649, UT215M = 13785, UT235M = 13650;

// From the class of KU2-7912 on.
const Polycarbonates& run() {
  static const Polycarbonates n(69, 70, 8, 7);
  return n;
}

// Three blends out of the order of their unique IDs, each with its ISO
// designation: S7916 of the PBT polymer type, unfilled, the two UT grades
// of the polycarbonate type with 5 and 15 % mineral filler; no glass
// transition.  UT215 M has no curves but its expansion, the dielectric and
// resistivity sets are S7916's alone.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, AppendsThreeBlends) {
  const Polycarbonates only(70, 70, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{S7916, 24, 8},
                            {UT215M, 10, 7},
                            {UT235M, 24, 5}});
  // clang-format on
  const double fillers[] = {0, 5, 15};
  for (int i = 0; i < 3; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(i == 0 ? 43 : 48, (int)m.getGenericPolymerType());
    EXPECT_EQ(fillers[i], m.getFillerContentWtPct());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_FALSE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  }
  for (int i : {1, 2})
    expectNoSets(only.record(i),
                 {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                  P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectNoSets(only.record(1), {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY});
}

// The sheets' values: S7916 and UT235 M without a single yield value, their
// elongation at break, S7916's a minimum, at 50 and 5 mm/min; UT215 M's
// flexural modulus a phase-level value worded without the speed.  Every set
// cites the data sheet but UT235 M's flexural modulus, of the product range;
// every set carries the history 944, the surface resistivity 992.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, TheSheetsValuesAndSources) {
  struct Grade {
    long uid;
    double e, breakEl, fm, fsBreak, fsStrain;
  };
  const Grade grades[] = {
      {S7916, 1.8, 50, 1.7, 63, 54}, {UT215M, 3.05, 70, 3.1, 105, 90}, {UT235M, 4.5, 4, 4.65, 115, 110}};
  const std::string sheet = referenceOf(run(), KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY),
                    range = referenceOf(run(), KU2_7912, P::ELASTIC_MODULUS, 0);
  for (const Grade& g : grades) {
    SCOPED_TRACE(g.uid);
    const int fmOrientation = g.uid == UT215M ? -1 : 0;
    EXPECT_NEAR(g.e, valueOf(run(), g.uid, P::ELASTIC_MODULUS, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.breakEl, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.fm, valueOf(run(), g.uid, P::FLEXURAL_MODULUS, 0, fmOrientation, 293.15), 1e-9);
    EXPECT_NEAR(g.fsBreak, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(g.fsStrain, valueOf(run(), g.uid, P::FLEXURAL_STRENGTH, 0, 1, 293.15), 1e-9);
    expectBreakElongationIsMinimum(run(), g.uid, g.uid == S7916);
    const BlockOfData& yield = run().at(g.uid, P::YIELD_STRENGTH, 0, 0);
    EXPECT_EQ(g.uid == UT215M, yield.isSinglePointData());
    for (int p : {(int)P::FLEXURAL_STRENGTH, (int)P::ELASTIC_MODULUS})
      EXPECT_EQ(str(run().at(KU2_7912, p, 0, 0).getNote()), str(run().at(g.uid, p, 0, 0).getNote())) << p;
    DataTest::forEachDataSet(run().byId(g.uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(g.uid == UT235M && p == P::FLEXURAL_MODULUS ? range : sheet, str(d.getReference()));
    });
  }
  const Material& ut215 = run().byId(UT215M);
  EXPECT_EQ(nullptr, ut215.getProperty(P::FLEXURAL_MODULUS)->getPhase(0)->getOrientation(0));
  EXPECT_NE(str(run().at(S7916, P::FLEXURAL_MODULUS, 0, 0).getNote()),
            str(run().at(UT215M, P::FLEXURAL_MODULUS, 0).getNote()));
  // The elongation at break at 5 mm/min, worded as the elongation at yield
  // without its lead.
  const std::string at5 = str(run().at(UT235M, P::PERCENT_ELONGATION, 0, 0).getNote()),
                    yield5 = str(run().at(UT235M, P::PERCENT_ELONGATION, 0, 1).getNote());
  EXPECT_EQ(0u, at5.substr(at5.find(',')).find(yield5.substr(yield5.find(','))));
}

// S7916's resistivity pair, 1e15 ohm-m, and surface resistivity, 1e17 ohm,
// worded as KU2-7912's; its dielectric lines through 3.1 and 2.9 and 0.0023
// and 0.014 at 100 Hz and 1 MHz.  The expansion of S7916 (1.1e-4 1/K) and
// UT215 M (6.0e-5 1/K) the same in every direction from 293 to 328.16 K,
// worded as KU2-7912's, with their density lines of 1.20 and 1.27 g/cm3.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, ResistivitiesDielectricAndUniformExpansion) {
  expectDataSheetElectrical(run(), {S7916, 1e15, 3.1, 2.9, 0.00230, 0.01400});
  EXPECT_NEAR(1e17, valueOf(run(), S7916, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e8);
  for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
    EXPECT_EQ(str(run().at(KU2_7912, p, 0, 0).getNote()), str(run().at(S7916, p, 0, 0).getNote())) << p;
  EXPECT_EQ(str(run().at(KU2_7912, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()),
            str(run().at(S7916, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getNote()));
  const std::pair<long, double> uniform[] = {{S7916, 1.1e-4}, {UT215M, 6.0e-5}};
  for (const auto& g : uniform) {
    expectDataSheetExpansion(run(), g.first, g.first == S7916 ? 1.20 : 1.27, 1.5e-4);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE})
      for (int o = 0; o < 3; ++o) {
        EXPECT_NEAR(g.second, valueOf(run(), g.first, P::CTE, 0, o, 310), 1e-15);
        EXPECT_EQ(str(run().at(KU2_7912, p, 0, o).getNote()), str(run().at(g.first, p, 0, o).getNote())) << p;
      }
  }
}

// UT235 M's expansion from 293 to 358.16 K: parallel 4.5e-5 1/K; the
// transverse mean coefficient rising with temperature, dL/L its product
// with T - 293 and the weighted average (a0 + 2 a1) / 3; the sheet's
// coefficients of thermal expansion rise with the slope of d(dL/L)/dT and
// lie within 1.1 % of it (they are taken about 303 K); the density line
// within 1e-4 of 1.34 g/cm3 / (1 + dL/L)^3.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, UT235MsExpansionRisesWithTemperature) {
  for (int o = 0; o < 3; ++o)
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) {
      const BlockOfData& d = run().at(UT235M, p, 0, p == P::DENSITY ? -1 : o);
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(358.16, d.getTemperature(1));
    }
  const double h = 1e-3;
  for (double t = 293; t <= 358.16; t += 5) {
    SCOPED_TRACE(t);
    double a[3];
    for (int o = 0; o < 3; ++o) {
      a[o] = valueOf(run(), UT235M, P::MTE, 0, o, t);
      EXPECT_NEAR(a[o] * (t - 293), valueOf(run(), UT235M, P::DL_L, 0, o, t), 1e-9);
      const double slope =
          (valueOf(run(), UT235M, P::DL_L, 0, o, t + h) - valueOf(run(), UT235M, P::DL_L, 0, o, t - h)) / (2 * h);
      EXPECT_NEAR(slope, valueOf(run(), UT235M, P::CTE, 0, o, t), 0.011 * slope) << o;
    }
    EXPECT_NEAR(4.5e-5, a[0], 1e-15);
    EXPECT_GT(a[1], a[0]);
    EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-12);
    const double d = 1 + valueOf(run(), UT235M, P::DL_L, 0, 2, t);
    EXPECT_NEAR(1.34 / (d * d * d), valueOf(run(), UT235M, P::DENSITY, 0, -1, t), 1e-4);
  }
  for (int o : {1, 2}) {
    const double rise = valueOf(run(), UT235M, P::CTE, 0, o, 350) - valueOf(run(), UT235M, P::CTE, 0, o, 300);
    const double dlRise = (valueOf(run(), UT235M, P::MTE, 0, o, 350) - valueOf(run(), UT235M, P::MTE, 0, o, 300)) * 2;
    EXPECT_NEAR(dlRise, rise, 1e-12) << o;
  }
}

// The yield lines of S7916 (at 50 mm/min, to 353.16 K) and UT235 M (at 5
// mm/min, to 393.16 K) fall with temperature, their elongation at yield in
// two segments meeting at 313 and 373 K.  The tensile curves, one a test
// temperature from -40 C (S7916 to 80 C, UT235 M to 120 C), start at zero,
// rise (UT235 M's at 40 C sinks by 0.7 % before its end) and end on those
// lines: from -40 to 40 C within 3 % of the yield
// strength at a strain within 0.45 percentage points of the elongation at
// yield; the hotter ones, of the sheets' looser fits, within 13 %.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, YieldLinesAndTensileCurves) {
  struct Family {
    long uid;
    int count;
    double hi, split, rate, lowest;
  };
  const Family families[] = {{S7916, 7, 353.16, 313, 0.01, 300}, {UT235M, 9, 393.16, 373, 0.001, 2000}};
  for (const Family& f : families) {
    SCOPED_TRACE(f.uid);
    const BlockOfData &ys = run().at(f.uid, P::YIELD_STRENGTH, 0, 0),
                      &el = run().at(f.uid, P::PERCENT_ELONGATION, 0, 1);
    EXPECT_EQ(233, ys.getTemperature(0));
    EXPECT_EQ(f.hi, ys.getTemperature(1));
    ASSERT_EQ(2, el.getNumOfEqu());
    EXPECT_EQ(f.split, el.getTemperature(1));
    EXPECT_EQ(f.hi, el.getTemperature(2));
    expectSegmentsMeet(el, 1e-5);
    for (double t = 233; t + 5 <= f.hi; t += 5)
      EXPECT_GT(valueOf(run(), f.uid, P::YIELD_STRENGTH, 0, 0, t),
                valueOf(run(), f.uid, P::YIELD_STRENGTH, 0, 0, t + 5))
          << t;
    expectTensileFamilyEndingOn(run(), f.uid, 5, {}, 0.05, P::YIELD_STRENGTH, 1, 0.03, 0.45);
    for (int o = 0; o < f.count; ++o) {
      const BlockOfData& d = run().at(f.uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      SCOPED_TRACE(o);
      EXPECT_EQ(f.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, d.getTemperature(0));
      expectSegmentsMeet(d, 1e-3);
      const double end = d.getTemperature(d.getNumOfEqu()), t = d.getRefTemperatureK();
      double last = 0, peak = 0;
      for (int k = 1; k <= 200; ++k) {
        last = valueOf(run(), f.uid, P::ENG_STRESS_ENG_STRAIN, 0, o, end * k / 200);
        EXPECT_GE(last, peak - 0.01 * peak) << k;
        peak = std::fmax(peak, last);
      }
      const double yield = valueOf(run(), f.uid, P::YIELD_STRENGTH, 0, 0, t);
      EXPECT_NEAR(yield, last, 0.13 * yield);
      EXPECT_GT(valueOf(run(), f.uid, P::ENG_STRESS_ENG_STRAIN, 0, o, 1e-6) / 1e-6, f.lowest);
    }
  }
  // The longest curve, UT235 M's at 80 C: four segments over five
  // breakpoints, its last one constant.
  const BlockOfData& longest = run().at(UT235M, P::ENG_STRESS_ENG_STRAIN, 0, 6);
  ASSERT_EQ(4, longest.getNumOfEqu());
  EXPECT_NEAR(valueAt(longest, P::ENG_STRESS_ENG_STRAIN, 0.037), valueAt(longest, P::ENG_STRESS_ENG_STRAIN, 0.039),
              1e-9);
  // Both families are worded as KU2-7912/4's curve, at their own speeds.
  EXPECT_EQ(str(run().at(KU2_7912_4, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNote()),
            str(run().at(S7916, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNote()));
  EXPECT_NE(str(run().at(S7916, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNote()),
            str(run().at(UT235M, P::ENG_STRESS_ENG_STRAIN, 0, 3).getNote()));
}

// The melts, without a note, thin with shear rate and temperature: S7916's
// from 1425 Pa-s at 25 1/s and 250 C to 24 Pa-s at 50000 1/s and 270 C,
// UT235 M's from 496 Pa-s at 25 1/s and 270 C to 25 Pa-s at 50000 1/s and
// 290 C; their two segments meet at 1300 1/s.
TEST(PolycarbonatesP070_MakroblendS7916AndUT, MeltsThin) {
  const double s7916[3][3] = {{1425.38, 351.05, 29.17}, {1046.71, 308.53, 26.42}, {776.47, 269.54, 23.95}};
  const double ut235m[3][3] = {{495.71, 212.54, 38.78}, {326.06, 163.12, 31.06}, {221.74, 126.76, 25.37}};
  expectMeltsThin(run(), S7916, s7916, 5e-4);
  expectMeltsThin(run(), UT235M, ut235m, 5e-4);
  for (long uid : {S7916, UT235M})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(uid, P::APPARENT_VISCOSITY, 1, o);
      EXPECT_NEAR((uid == S7916 ? 523.15 : 543.15) + 10 * o, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ("", str(d.getNote()));
      EXPECT_NEAR(valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 - 1e-9)),
                  valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 + 1e-9)), 1e-3);
    }
}

}  // namespace
