// The Aurum polyimide grades JCN3030, JGN3030, PL450C and PL500M
// (zDefineNylonsPolyamidesP01): the records, the sets each carries, the
// grade it shares its sheet with, and the values their texts must give.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

// These tests load the nylon records once and check the last four of them, first as records, then
// through the data sets they carry. Sets are addressed by record ID, property, phase and
// orientation, and a set is read either as stored text, which pins the literal, or as a number
// computed at a given x. All tests share the one catalogue that run() builds and only read from
// it, so they can run in any order.
constexpr long JCN3030 = 11895, JGN3030 = 11894, PL450C = 11893, PL500M = 11900;

// Loaded behind the class before it, as the loader runs them: JCL3030 is
// the fourth-last record of that class.
const Nylons& run() {
  // A function-local static is built at the first call and then kept, so the load is paid for
  // once. The last argument is the number of entries the load must append, 15, which the first
  // test checks against start() and end().
  static const Nylons n(0, 1, 60, 15);
  return n;
}
// The four grades close the 15 entries, so i = 0 to 3 maps to entries 11 to 14. If the load grows,
// the 11 has to move with it.
const Material& record(int i) { return run().record(11 + i); }

// An orientation of -1 asks for a set stored at phase level. The property is passed a second time
// because it decides how the stored number is read: under conductivity it comes back as its
// reciprocal. The unit of x follows the property, kelvin for most of them but hertz for the
// dielectric ones.
double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP01_AurumGrades, AppendsFourGrades) {
  EXPECT_EQ(run().start() + 15, run().end());
  // end() is one past the last entry, and an ID of -1 there shows that nothing was written beyond
  // it.
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  // The rows stand in load order, which is not ID order, because they are compared with record(i)
  // by position.
  const Identity rows[] = {
      {JCN3030, "Aurum JCN3030", "PI polyimide", "30% carbon fiber reinforced polyimide", {}, 523.15, 661.15, 30, 61,
       "heat deflection temperature = $$248C$$"},
      {JGN3030, "Aurum JGN3030", "PI polyimide", "30% glass fiber reinforced polyimide", {}, 523.15, 661.15, 30, 61,
       "heat deflection temperature = $$245C$$"},
      {PL450C, "Aurum PL450C", "PI polyimide", "polyimide", {}, 523.15, 661.15, 0, 61,
       "heat deflection temperature = $$238C$$"},
      {PL500M, "Aurum PL500M", "PI polyimide", "polyimide", {}, 0, 0, 0, 61, "hardness Rockwell 47 E"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].fullName);
    expectIdentity(record(i), rows[i]);
  }
}

TEST(NylonsP01_AurumGrades, EachGradeCarriesItsSets) {
  // Curves and single values are counted apart, so a curve that turns into a single value fails
  // even when the total stays the same.
  const struct {
    long uid;
    int curves, singles;
  } rows[] = {{JCN3030, 14, 0}, {JGN3030, 17, 3}, {PL450C, 17, 6}, {PL500M, 14, 2}};
  for (const auto& r : rows) {
    const auto n = countSets(run().byId(r.uid));
    EXPECT_EQ(r.curves, n.curves) << r.uid;
    EXPECT_EQ(r.singles, n.singles) << r.uid;
  }
  // The first set of JCN3030 is its parallel expansion.
  const BlockOfData& first = run().at(JCN3030, P::DL_L, 0, 0);
  EXPECT_EQ("parallel to machine direction", run().orientationLabel(JCN3030, P::DL_L, 0, 0));
  // The constant makes the expansion zero at 293 K: 6.0E-06 times 293 is 1.758E-03.
  EXPECT_EQ("6.00000000E-06x - 1.75800000E-03", str(first.getEquation(0)));
  EXPECT_EQ(373.16, first.getTemperature(1));
}

// JCN3030 and JCL3030 are one grade of one sheet: every set of the one is
// the other's, texts and all.
TEST(NylonsP01_AurumGrades, Jcn3030IsJcl3030) {
  // This record comes from the class loaded earlier, which is why run() cannot load the Aurum
  // class alone.
  const Material& jcl = run().byId(11896);
  const Material& jcn = run().byId(JCN3030);
  // The walk below visits only the sets of JCL3030, so an extra set on JCN3030 would go unnoticed
  // without this count.
  EXPECT_EQ(DataTest::countDataSets(jcl), DataTest::countDataSets(jcn));
  DataTest::forEachDataSet(jcl, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << " " << q << " " << r);
    const BlockOfData* e = DataTest::dataSet(jcn, p, q, r);
    // A missing set leaves only the lambda for this one set; the walk goes on with the next, and e
    // is not dereferenced while null.
    ASSERT_NE(nullptr, e);
    FeAlloysTest::expectSameCurve(d, *e);
    EXPECT_EQ(str(d.note), str(e->note));
    EXPECT_EQ(str(DataTest::phaseLabel(jcl, p, q)), str(DataTest::phaseLabel(jcn, p, q)));
    EXPECT_EQ(str(DataTest::orientationLabel(jcl, p, q, r)), str(DataTest::orientationLabel(jcn, p, q, r)));
  });
}

TEST(NylonsP01_AurumGrades, ExpansionAndDensity) {
  expectAurumExpansion(run(), JCN3030, 373.16, 6e-6, 4.7e-5, 1.42);
  expectAurumExpansion(run(), JGN3030, 373.16, 1.7e-5, 5.3e-5, 1.56);
  // PL450C has one coefficient for both directions, while the two fibre-filled grades above expand
  // less along the first direction than along the second.
  expectAurumExpansion(run(), PL450C, 373.16, 5.5e-5, 5.5e-5, 1.33);
  expectAurumExpansion(run(), PL500M, 423.16, 4.9e-5, 5.2e-5, 1.33);
  EXPECT_EQ(str(ConstantsForPlasticsData::TRANSVERSE_TO_FLOW_DIRECTION), run().orientationLabel(PL500M, P::CTE, 0, 1));
  EXPECT_NE(std::string::npos, str(run().at(PL500M, P::DL_L, 0, 1).note).find("ASTM(E228)ASTM"));
  EXPECT_NE(std::string::npos, str(run().at(PL450C, P::DL_L, 0, 1).note).find("ASTM(D696)ASTM"));
}

// The resistivity and conductivity of PL450C: one value in a loop of two
// passes, the conductivity its reciprocal; the diffusivities are k over
// 4.184 c_p rho of the sheet's values.
TEST(NylonsP01_AurumGrades, ThermalAndElectricalValues) {
  const BlockOfData& rho = run().at(PL450C, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = run().at(PL450C, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  // Both properties hold the same text, and the reciprocal is taken only on reading: 2e15 gives
  // 5e-16 below. Storing the reciprocal itself under conductivity would invert it twice.
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_NEAR(2e15, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15), 1);
  EXPECT_NEAR(5e-16, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-25);
  EXPECT_EQ("ASTM(D257)ASTM, value with a range of 2x", str(rho.note));
  EXPECT_EQ("ASTM(D257)ASTM, value with a range of 2x, " +
                str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(sigma.note));
  for (long uid : {JGN3030, PL450C}) {
    SCOPED_TRACE(uid);
    const double k = at(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15);
    const double cp = at(uid, P::SPECIFIC_HEAT, 0, -1, 293.15), density = at(uid, P::DENSITY, 0, -1, 293);
    // The diffusivity is stored as its own set, so a change to the conductivity, specific heat or
    // density of a grade must be carried over to it by hand.
    EXPECT_NEAR(k / (4.184 * cp * density), at(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-6);
    EXPECT_EQ("992", str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("948", str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ("ASTM D882", run().phaseLabel(PL450C, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("in compression", run().phaseLabel(PL500M, P::ELASTIC_MODULUS, 0));
}

// The specific heat stays at its room-temperature value to 373 K and rises
// from there; permittivity and dissipation factor run straight in ln f
// through the sheet's values at 1 kHz and 1 MHz.
TEST(NylonsP01_AurumGrades, SpecificHeatAndDielectricValues) {
  const struct {
    long uid;
    double cp, slope, e1k, e1M, d1k, d1M;
  } rows[] = {{JGN3030, 0.23, 4.5e-4, 3.8, 3.7, 0.0012, 0.0036}, {PL450C, 0.24, 5.0e-4, 3.2, 3.1, 0.0009, 0.0034}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_NEAR(r.cp, at(r.uid, P::SPECIFIC_HEAT, 0, -1, 300), 1e-12);
    EXPECT_NEAR(r.cp, at(r.uid, P::SPECIFIC_HEAT, 0, -1, 373), 1e-9);
    // 573 K is 200 K past the bend at 373 K, so JGN3030 must give 0.23 + 200 * 4.5e-4 = 0.32 and
    // PL450C 0.24 + 200 * 5.0e-4 = 0.34.
    EXPECT_NEAR(r.cp + 200 * r.slope, at(r.uid, P::SPECIFIC_HEAT, 0, -1, 573), 1e-9);
    const int e = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, d = P::DISSIPATION_FACTOR;
    EXPECT_NEAR(r.e1k, at(r.uid, e, 0, 0, 1e3), 1e-7);
    EXPECT_NEAR(r.e1M, at(r.uid, e, 0, 0, 1e6), 1e-7);
    EXPECT_NEAR(r.d1k, at(r.uid, d, 0, 0, 1e3), 1e-8);
    EXPECT_NEAR(r.d1M, at(r.uid, d, 0, 0, 1e6), 1e-8);
    for (int p : {e, d}) {
      // With frequency on the x axis, the test temperature is kept as the reference temperature:
      // 23 C is 296.15 K.
      EXPECT_EQ(296.15, run().at(r.uid, p, 0, 0).getRefTemperatureK());
      EXPECT_EQ("isostatic molded", run().phaseLabel(r.uid, p, 0));
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(r.uid, p, 0, 0));
    }
  }
  EXPECT_EQ("data given at 1 kHz and 1 MHz and was interpolated between these values, ASTM(D150)ASTM",
            str(run().at(JGN3030, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note));
  // PL500M is checked at four frequencies instead of two, and its permittivity is the same at 10
  // kHz and 1 MHz.
  const double f[] = {100, 1e3, 1e4, 1e6}, v[] = {3.34, 3.31, 3.10, 3.10};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], at(PL500M, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f[i]), 1e-6);
}

TEST(NylonsP01_AurumGrades, MechanicalCurves) {
  for (long uid : {JCN3030, JGN3030, PL450C}) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS}) {
      const BlockOfData& s = run().at(uid, p, 0);
      EXPECT_EQ(293, s.getTemperature(0));
      EXPECT_EQ(422, s.getTemperature(1));
      // These strengths and moduli are absolute values, not changes from a reference state, so
      // their reference temperature is 0.
      EXPECT_EQ(0, s.getRefTemperatureK());
    }
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 0));
  }
  EXPECT_NEAR(230.87, at(JCN3030, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293), 0.01);
  EXPECT_EQ(90.0, at(PL450C, P::PERCENT_ELONGATION, 0, 0, 350));
  // PL500M's quoted curves are continuous at their inner breakpoints.
  const BlockOfData& fm = run().at(PL500M, P::FLEXURAL_MODULUS, 0);
  // polynomialValue works out one chosen segment, where valueAt goes through the whole set, so a
  // segment can be tested right at its edge. The first segment at 373 K and the third at 424 K
  // must reach the same modulus.
  EXPECT_NEAR(2.15824701, DataTest::polynomialValue(fm.getEquation(0), 373), 1e-4);
  EXPECT_NEAR(2.15824701, DataTest::polynomialValue(fm.getEquation(2), 424), 1e-4);
  const BlockOfData& uts = run().at(PL500M, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(DataTest::polynomialValue(uts.getEquation(0), 373), DataTest::polynomialValue(uts.getEquation(1), 373), 0.05);
  EXPECT_NEAR(1.3e-3, at(PL500M, P::THERMAL_CONDUCTIVITY, 0, -1, 350), 1e-15);
}

}  // namespace
