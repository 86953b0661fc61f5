// The polycarbonate/polyester blends Iupilon MB4303, MB4306R, MB4308,
// MB4405U, MB5002R and MB6004UR (zDefinePolycarbonatesP066): counts, the
// properties guide's full sheet, MB4308's data sheet, the one coefficient
// of MB4303 and MB4306R, and MB5002R's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long EFR2150 = 9977, KH3310UR = 12023, MB2105 = 12013, MB4303 = 12017, MB4306R = 12018, MB4308 = 12019,
               MB4405U = 12020, MB5002R = 9993, MB6004UR = 12021;

// From the class of the KH grades on, three before this one.
const Polycarbonates& run() {
  static const Polycarbonates n(63, 66, 8, 26);
  return n;
}

// Six blends, no separator, MB5002R fifth out of the order of the unique
// IDs; all of the polyester blends' names, composition, glass transition
// and polymer type, MB4405U alone without a material note.
TEST(PolycarbonatesP066_IupilonMBPolyesterBlends, AppendsSixBlends) {
  const Polycarbonates only(66, 66, 8, 6);
  // clang-format off
  expectRecordCounts(only, {{MB4303, 7, 5},
                            {MB4306R, 7, 5},
                            {MB4308, 10, 5},
                            {MB4405U, 10, 5},
                            {MB5002R, 12, 5},
                            {MB6004UR, 10, 5}});
  // clang-format on
  const Material& model = run().byId(MB2105);
  for (int i = 0; i < 6; ++i) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
    EXPECT_EQ(model.getTg(), m.getTg());
    EXPECT_EQ(47, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(m.getUniqueID() == MB4405U, note.empty()) << note;
  }
}

// The guide's values, and MB4308's of the data sheet, its flexural values
// at 2 mm/min worded and cited as KH3310UR's; every set of a grade cites one
// source.  The three-direction grades' expansion and density lines run from
// 293 to 363.16 K, their mean coefficients' notes naming no test standard.
TEST(PolycarbonatesP066_IupilonMBPolyesterBlends, TheGuidesFullSheetAndMB4308sDataSheet) {
  struct Blend {
    ShortSheetValues values;
    double density;
  };
  const Blend blends[] = {{{MB4303, 2.5, 62, 96, 96, 2.4, P::YIELD_STRENGTH}, 1.23},
                          {{MB4306R, 2.4, 59, 110, 90, 2.3, P::YIELD_STRENGTH}, 1.23},
                          {{MB4308, 2.3, 62, 140, 94, 2.2, P::YIELD_STRENGTH, 0}, 1.21},
                          {{MB4405U, 2, 49, 150, 72, 1.9, P::YIELD_STRENGTH}, 1.20},
                          {{MB5002R, 2.1, 50, 140, 78, 2, P::YIELD_STRENGTH}, 1.20},
                          {{MB6004UR, 2.8, 77, 31, 112, 2.7, P::YIELD_STRENGTH}, 1.19}};
  const std::string guide = referenceOf(run(), MB2105, P::ELASTIC_MODULUS);
  for (const Blend& b : blends) {
    const long uid = b.values.uid;
    SCOPED_TRACE(uid);
    expectShortSheetValues(run(), b.values);
    const std::string ref = referenceOf(run(), uid, P::ELASTIC_MODULUS);
    EXPECT_EQ(uid == MB4308, ref != guide);
    DataTest::forEachDataSet(
        run().byId(uid), [&](int p, int, int, const BlockOfData& d) { EXPECT_EQ(ref, str(d.getReference())) << p; });
    expectNoSets(run().byId(uid), {P::ULTIMATE_TENSILE_STRENGTH, P::POISSONS_RATIO, P::ELECTRICAL_RESISTIVITY});
    if (uid == MB4303 || uid == MB4306R) continue;
    expectExpansionTriple(run(), uid, b.density, 2e-6, 293, 363.16);
    for (int o = 0; o < 3; ++o)
      EXPECT_EQ(std::string::npos, str(run().at(uid, P::MTE, 0, o).getNote()).find("ISO")) << o;
  }
  EXPECT_EQ(referenceOf(run(), KH3310UR, P::FLEXURAL_MODULUS, 0), referenceOf(run(), MB4308, P::ELASTIC_MODULUS));
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH})
    EXPECT_EQ(str(run().at(KH3310UR, p, 0, 0).getNote()), str(run().at(MB4308, p, 0, 0).getNote())) << p;
}

// MB4303 and MB4306R give one mean coefficient, 6.8e-5 1/K, for both flow
// directions and no weighted average: in each direction the coefficient
// and dL/L = a (T - 293), the mean coefficient to ISO 11359-2; the density
// line is 1.23 / (1 + dL/L)^3.  The two grades share every curve and note.
TEST(PolycarbonatesP066_IupilonMBPolyesterBlends, OneCoefficientForBothDirections) {
  for (long uid : {MB4303, MB4306R}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 0, 2)) << p;
      EXPECT_EQ(str(run().at(uid, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 1).getEquation(0))) << p;
    }
    for (int o = 0; o < 2; ++o) {
      EXPECT_NE(std::string::npos, str(run().at(uid, P::MTE, 0, o).getNote()).find("ISO(11359-2)ISO")) << o;
      for (double t = 293; t <= 363.16; t += 5) {
        EXPECT_NEAR(6.8e-5, valueOf(run(), uid, P::MTE, 0, o, t), 1e-15) << t;
        EXPECT_NEAR(6.8e-5, valueOf(run(), uid, P::CTE, 0, o, t), 1e-15) << t;
        EXPECT_NEAR(6.8e-5 * (t - 293), valueOf(run(), uid, P::DL_L, 0, o, t), 1e-10) << t;
      }
    }
    for (double t = 293; t <= 363.16; t += 5) {
      const double d = 1 + 6.8e-5 * (t - 293);
      EXPECT_NEAR(1.23 / (d * d * d), valueOf(run(), uid, P::DENSITY, 0, -1, t), 2e-6) << t;
    }
    EXPECT_NE(str(run().at(uid, P::DENSITY, 0).getNote()), str(run().at(MB4405U, P::DENSITY, 0).getNote()));
  }
  DataTest::forEachDataSet(run().byId(MB4306R), [&](int p, int q, int r, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    FeAlloysTest::expectSameCurve(run().at(MB4303, p, q, r), d);
    EXPECT_EQ(str(run().at(MB4303, p, q, r).getNote()), str(d.getNote()));
  });
}

// MB5002R's permittivity falls from 4.4 at 100 Hz to 3.5 at 1 MHz in ln f,
// its dissipation factor rises from 0.0081 to 0.0233 in ln f and ln tan d,
// both at 23 C, dry as moulded, worded and cited as EFR2150's lines of the
// guide.
TEST(PolycarbonatesP066_IupilonMBPolyesterBlends, MB5002RsDielectricLines) {
  const Polycarbonates efr(47, 47, 8, 5);
  const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, df = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(4.4, valueOf(run(), MB5002R, dk, 0, 0, 100), 1e-6);
  EXPECT_NEAR(3.5, valueOf(run(), MB5002R, dk, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.0081, valueOf(run(), MB5002R, df, 0, 0, 100), 1e-3 * 0.0081);
  EXPECT_NEAR(0.0233, valueOf(run(), MB5002R, df, 0, 0, 1e6), 1e-3 * 0.0233);
  for (double f = 100; f < 1e6; f *= 10) {
    EXPECT_GT(valueOf(run(), MB5002R, dk, 0, 0, f), valueOf(run(), MB5002R, dk, 0, 0, 10 * f)) << f;
    EXPECT_LT(valueOf(run(), MB5002R, df, 0, 0, f), valueOf(run(), MB5002R, df, 0, 0, 10 * f)) << f;
  }
  for (int p : {dk, df}) {
    const BlockOfData &d = run().at(MB5002R, p, 0, 0), &twin = efr.at(EFR2150, p, 0, 0);
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9) << p;
    EXPECT_EQ(str(twin.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(str(twin.getReference()), str(d.getReference())) << p;
    EXPECT_EQ(twin.getEquationType(), d.getEquationType()) << p;
  }
  for (long uid : {MB4303, MB4308, MB4405U, MB6004UR}) expectNoSets(run().byId(uid), {dk, df});
}

}  // namespace
