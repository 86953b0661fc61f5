// Zytel FR10 V0 to Zytel HTN330, the last nine records of
// zDefineNylonsPolyamidesP87: where they sit, the fields the flame-retardant
// grades leave unset, their shared notes, values and resistivity pairs, the
// three-segment dissipation factor, and Zytel HTN330's melting point given in
// Celsius, melt, elastic constants, expansion with the density made of it,
// melt viscosity and tensile curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using P = DefinePropNames;
using namespace NylonsP76Test;

// The whole class, all sixteen records, loaded at index 30.
const Nylons& run() {
  static const Nylons n(87, 87, 30, 16);
  return n;
}

constexpr long FR10 = 11875, FR50 = 3307, G25 = 9815, M30 = 9820, G72 = 9822, F7200 = 9821, HTN = 18766;

// The grades after the first seven records, their melting points (K, 0 not
// given) and filler contents (0 not given).
TEST(NylonsP87_ZytelFr10V0ToHtn330, RecordsAfterTheFirstSeven) {
  const struct {
    int position;
    long uid;
    double tm, filler;
  } rows[] = {{7, FR10, 510.15, 0}, {8, FR50, 535.15, 25}, {10, G25, 0, 25},    {11, M30, 533.15, 30},
              {12, G72, 0, 25},     {13, F7200, 0, 0},     {15, HTN, 533.15, 0}};
  for (const auto& r : rows) {
    const Material& m = run().record(r.position);
    EXPECT_EQ(r.uid, m.getUniqueID()) << r.position;
    EXPECT_DOUBLE_EQ(r.tm, m.getTmp()) << r.uid;
    EXPECT_EQ(r.filler, m.getFillerContentWtPct()) << r.uid;
    EXPECT_EQ(r.uid == HTN ? 71 : 36, (int)m.getGenericPolymerType()) << r.uid;
    // Only a grade with a melting point has melt data.
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
      if (r.tm == 0) {
        EXPECT_NE("liquid", run().phaseLabel(r.uid, p, q)) << r.uid << " " << p << " " << o;
      }
    });
    expectVersions(run(), r.uid, r.uid == HTN ? "992" : "948");
  }
  for (int position : {9, 14}) expectSeparator(run().record(position));
  EXPECT_EQ(run().start() + 16, run().end());
  // The UL 94 rating the six grades share opens the notes of the three that
  // add a breakdown strength and is all the others' note.
  const std::string rating = str(run().byId(G25).getMaterialNote());
  for (long uid : {G72, F7200}) EXPECT_EQ(rating, str(run().byId(uid).getMaterialNote()));
  for (long uid : {FR10, FR50, M30}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(rating + ", breakdown strength", note.substr(0, rating.size() + 20)) << uid;
  }
  EXPECT_EQ(22, expectTestedAtTheirLabelTemperature(run(), {FR10, FR50, G25, M30, G72, F7200, HTN}));
}

// The design-guide values of FR10 V0, FR50 V0 and FR70M30V0 are entered from
// one place, as are their resistivity pairs and the densities' labels.
TEST(NylonsP87_ZytelFr10V0ToHtn330, FlameRetardantGradesShareTheirSets) {
  for (long uid : {FR50, M30}) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS}) {
      for (int o : {0, 1}) {
        SCOPED_TRACE(testing::Message() << uid << " property " << p << " orientation " << o);
        EXPECT_EQ(run().phaseLabel(FR10, p, 0), run().phaseLabel(uid, p, 0));
        EXPECT_EQ(run().orientationLabel(FR10, p, 0, o), run().orientationLabel(uid, p, 0, o));
        EXPECT_EQ(str(run().at(FR10, p, 0, o).note), str(run().at(uid, p, 0, o).note));
        EXPECT_TRUE(run().at(uid, p, 0, o).isSinglePointData());
      }
    }
  }
  for (long uid : {FR10, FR50, M30}) {
    expectResistivityPair(run(), uid, 0, 0);
    EXPECT_NEAR(1e-12, valueOf(run(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-24) << uid;
  }
  for (long uid : {FR10, FR50, G25, M30, G72, F7200}) {
    EXPECT_TRUE(run().at(uid, P::DENSITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ("", str(run().at(uid, P::DENSITY, 0).note)) << uid;
  }
  // Conditioned, the grades are weaker and softer and stretch further.
  for (long uid : {FR10, FR50, M30}) {
    EXPECT_GT(valueOf(run(), uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296),
              valueOf(run(), uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 296));
    EXPECT_GT(valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 0, 296), valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 1, 296));
    EXPECT_LT(valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, 296),
              valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 1, 296));
  }
}

// FR72G25V0's dissipation factor in three segments meeting at 100 Hz and
// 1 kHz; the permittivities fall with frequency.
TEST(NylonsP87_ZytelFr10V0ToHtn330, DielectricCurves) {
  const BlockOfData& df = run().at(G72, P::DISSIPATION_FACTOR, 0, 0);
  ASSERT_EQ(3, df.getNumOfEqu());
  EXPECT_EQ(50, df.getTemperature(0));
  EXPECT_EQ(1e6, df.getTemperature(3));
  expectJoins(
      run(), G72,
      {{P::DISSIPATION_FACTOR, 0, 0, 0, 100, 0.018, 1e-5}, {P::DISSIPATION_FACTOR, 0, 0, 1, 1000, 0.0070, 1e-5}});
  expectValuesAt(run(), {{FR10, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.5, 0.01},
                         {FR50, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.5, 0.01},
                         {G25, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.3, 0.01},
                         {M30, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1, 0, 100, 9.1, 0.01},
                         {F7200, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6, 3.8, 0.01}});
  for (long uid : {FR10, FR50, G25, M30, G72, F7200}) {
    for (int q : {0, 1}) {
      const BlockOfData* dk = run().find(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0);
      if (!dk) continue;
      EXPECT_GT(valueAt(*dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, dk->getTemperature(0)),
                valueAt(*dk, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e6))
          << uid << " " << q;
    }
  }
}

// HTN330: the melt over its melting point of 260 C, the moduli made of E and
// v dry and conditioned, the resistivity pairs, and every curve of its
// tensile values, expansion and density in one segment.
TEST(NylonsP87_ZytelFr10V0ToHtn330, Htn330ValuesAndMelt) {
  const double tm = run().byId(HTN).getTmp();
  EXPECT_DOUBLE_EQ(533.15, tm);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY}) {
    const BlockOfData& d = run().at(HTN, p, 1);
    EXPECT_EQ(tm, d.getTemperature(0)) << p;
    EXPECT_NEAR(tm + 10, d.getTemperature(1), 1e-9) << p;
  }
  for (int q : {0, 1}) {
    SCOPED_TRACE(q);
    const double e = valueOf(run(), HTN, P::ELASTIC_MODULUS, 0, q, 293.15);
    const double v = valueOf(run(), HTN, P::POISSONS_RATIO, q, -1, 293.15);
    // The sheet states G and K to three or four digits.
    EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), HTN, P::SHEAR_MODULUS, q, -1, 293.15), 2e-3 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), HTN, P::BULK_MODULUS, q, -1, 293.15), 2e-3 * e);
    expectResistivityPair(run(), HTN, 0, q);
  }
  for (int p : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o = 0; run().find(HTN, p, 0, o); ++o)
      EXPECT_EQ(0.01, run().at(HTN, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  }
  DataTest::forEachDataSet(run().byId(HTN), [&](int p, int q, int o, const BlockOfData& d) {
    for (int one : {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::DL_L, P::CTE, P::MTE, P::DENSITY})
      if (p == one && !d.isSinglePointData()) {
        EXPECT_EQ(1, d.getNumOfEqu()) << p << " " << q << " " << o;
      }
  });
  EXPECT_EQ(273, run().at(HTN, P::YIELD_STRENGTH, 0, 0).getTemperature(0));
  EXPECT_EQ(393.15, run().at(HTN, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
}

// HTN330's expansion, zero at 293 K in each direction, the weighted average
// (parallel + 2 transverse) / 3, and the density over the cube of 1 + its
// dL/L; its melt thins with shear rate and temperature; its tensile curves
// start at zero and run to break at -40 C and to yield above, the one at
// 80 C labelled without "dry, " as the sheet gives it.
TEST(NylonsP87_ZytelFr10V0ToHtn330, Htn330ExpansionMeltAndTensileCurves) {
  for (int o = 0; o < 3; ++o) {
    expectExpansionFollowsDlL(run(), HTN, {0, o, o, o}, 1e-6);
    EXPECT_NEAR(0.0, valueOf(run(), HTN, P::DL_L, 0, o, 293), 1e-12) << o;
  }
  const double a0 = valueOf(run(), HTN, P::MTE, 0, 0, 300), a1 = valueOf(run(), HTN, P::MTE, 0, 1, 300);
  EXPECT_NEAR((a0 + 2 * a1) / 3, valueOf(run(), HTN, P::MTE, 0, 2, 300), 1e-15);
  const BlockOfData& rho = run().at(HTN, P::DENSITY, 0);
  EXPECT_NEAR(1.18, valueAt(rho, P::DENSITY, 293), 1e-6);
  expectDensityFollowsDlL(run(), HTN, rho, 2, 328.15, 1e-6);
  double previous = 1e30;
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& eta = run().at(HTN, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_GT(valueAt(eta, P::APPARENT_VISCOSITY, 100), valueAt(eta, P::APPARENT_VISCOSITY, 10000)) << o;
    EXPECT_LT(valueAt(eta, P::APPARENT_VISCOSITY, 1000), previous) << o;
    previous = valueAt(eta, P::APPARENT_VISCOSITY, 1000);
  }
  EXPECT_EQ(7, expectTensileCurves(run(), HTN));
  const auto tail = [](const std::string& label) { return label.substr(label.rfind(", ") + 2); };
  const std::string toYield = tail(run().orientationLabel(HTN, P::ENG_STRESS_ENG_STRAIN, 0, 1));
  for (int o = 0; o < 7; ++o) {
    const std::string label = run().orientationLabel(HTN, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(o != 4, label.find(", dry, ") != std::string::npos) << label;
    EXPECT_EQ(o != 0, tail(label) == toYield) << label;
    EXPECT_NE(std::string::npos, str(run().at(HTN, P::ENG_STRESS_ENG_STRAIN, 0, o).note).find(tail(label))) << o;
  }
  // The 23 C curve tested to yield ends within 2 % of the dry yield strength
  // there.
  const BlockOfData& at23 = run().at(HTN, P::ENG_STRESS_ENG_STRAIN, 0, 2);
  const double ys = valueOf(run(), HTN, P::YIELD_STRENGTH, 0, 0, 296.15);
  EXPECT_NEAR(ys, valueAt(at23, P::ENG_STRESS_ENG_STRAIN, at23.getTemperature(1)), 0.02 * ys);
}

}  // namespace
