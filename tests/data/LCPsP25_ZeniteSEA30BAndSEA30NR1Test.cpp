// Zenite SEA 30B and SEA 30N R1 (zDefineLCPsP25), the last class of the
// family: records and counts, versions and references; the data sheet's
// values with SEA 30B's shear and bulk moduli from E and v, its tensile
// strength and elongation over temperature, the resistivity pairs, SEA
// 30B's expansion from 293 to 453.16 K changing slope at its glass
// transition, SEA 30N R1's expansion group, the densities along them and
// the stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long SEA30B = 13197, SEA30N = 13198;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;

const LCPs& run() { return classRun(25, 2); }

// clang-format off
const Record RECORDS[] = {
    {SEA30B, "Zenite SEA 30B",    383.15, 603.15, 40, 17, 9},
    {SEA30N, "Zenite SEA 30N R1", 0,      603.15, 40, 11, 8},
};
// clang-format on

TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, AppendsTwoGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {SEA30B, SEA30N}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  EXPECT_EQ(str(run().byId(SEA30B).getOtherNames()), str(run().byId(SEA30N).getOtherNames()));
  EXPECT_EQ(str(run().byId(SEA30B).getComposition()), str(run().byId(SEA30N).getComposition()));
}

// The data sheet's values; SEA 30B's shear and bulk moduli E / 2(1 + v) and
// E / 3(1 - 2v) of its own E and v, its tensile strength and elongation
// curves from 293 to 423.16 K; SEA 30N R1's single values at 5 mm/min.
TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, DataSheetValues) {
  const auto single = [](long uid, int p, int o = -1) {
    const BlockOfData& d = run().at(uid, p, 0, o);
    EXPECT_TRUE(d.isSinglePointData()) << uid << ", " << p;
    return valueAt(d, p, 293);
  };
  const double e = single(SEA30B, P::ELASTIC_MODULUS), v = single(SEA30B, P::POISSONS_RATIO);
  EXPECT_EQ(7.0, e);
  EXPECT_EQ(0.46, v);
  EXPECT_NEAR(e / (2 * (1 + v)), single(SEA30B, P::SHEAR_MODULUS), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), single(SEA30B, P::BULK_MODULUS), 1e-7);
  for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(SEA30B, p, 0).note)) << p;
  }
  EXPECT_EQ("", str(run().at(SEA30B, P::POISSONS_RATIO, 0).note));
  EXPECT_EQ(7.0, single(SEA30B, P::FLEXURAL_MODULUS));
  EXPECT_EQ(100.0, single(SEA30B, P::FLEXURAL_STRENGTH));
  for (int p : {UTS, EL}) {
    const BlockOfData& d = run().at(SEA30B, p, 0, 0);
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ(293.0, d.getTemperature(0)) << p;
    EXPECT_EQ(423.16, d.getTemperature(1)) << p;
    EXPECT_EQ(0.0, d.getRefTemperatureK()) << p;
    EXPECT_EQ("ISO 527", run().phaseLabel(SEA30B, p, 0)) << p;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
            run().orientationLabel(SEA30B, EL, 0, 0));
  const struct {
    int p, o;
    double value;
  } VALUES[] = {{P::ELASTIC_MODULUS, -1, 7.5},
                {UTS, 0, 110},
                {EL, 0, 3.7},
                {P::FLEXURAL_MODULUS, -1, 7.7},
                {P::FLEXURAL_STRENGTH, -1, 120}};
  for (const auto& x : VALUES) EXPECT_EQ(x.value, single(SEA30N, x.p, x.o)) << x.p;
  EXPECT_EQ(nullptr, run().find(SEA30N, P::POISSONS_RATIO, 0));
}

// Surface resistivity of release 992 and one volume resistivity each, the
// conductivity its reciprocal (4e-17 and about 7.58e-14 S/m).
TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, Resistivities) {
  EXPECT_EQ(3.8e14, run().value(SEA30B, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_EQ(3.1e11, run().value(SEA30N, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  expectResistivityPair(run(), SEA30B, 2.5e16);
  expectResistivityPair(run(), SEA30N, 1.32e13);
  EXPECT_NEAR(4e-17, run().value(SEA30B, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-22);
  EXPECT_NEAR(7.58e-14, run().value(SEA30N, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 0.01e-14);
}

// SEA 30B from 293 to 453.16 K: dL/L zero at 293 K, the parallel line of
// one slope, the cross-flow and average lines steeper above the glass
// transition (383.15 K) without a jump, their coefficients ending there,
// the mean coefficient above it dL/L / (T - 293 K), the average a third
// of the parallel and two thirds of the cross-flow, the cross-flow notes
// warning of the interpolation; the density 1.85 / (1 + weighted dL/L)^3.
TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, ExpansionOfSEA30B) {
  const double tg = run().byId(SEA30B).getTg();
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  const auto at = [](int p, int o, double t) { return run().value(SEA30B, p, 0, o, t); };
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = run().at(SEA30B, p, 0, o);
      EXPECT_EQ(293.0, d.getTemperature(0)) << p;
      EXPECT_EQ(p == P::CTE && o > 0 ? tg : 453.16, d.getTemperature(d.getNumOfEqu())) << p;
      if (o > 0 && p != P::CTE) {
        EXPECT_EQ(tg, d.getTemperature(1)) << p;
      }
      const std::string note = str(d.note);
      EXPECT_EQ(o == 1, note.size() >= warning.size() &&
                            note.compare(note.size() - warning.size(), warning.size(), warning) == 0)
          << p;
    }
    EXPECT_NEAR(0.0, at(P::DL_L, o, 293), 1e-10);
    EXPECT_NEAR(at(P::DL_L, o, tg - 1e-9), at(P::DL_L, o, tg + 1e-9), 1e-9);
    for (double t = 303; t < tg; t += 10) {
      EXPECT_NEAR(at(P::MTE, o, t), at(P::CTE, o, t), 1e-15) << t;
      EXPECT_NEAR(at(P::DL_L, o, t) / (t - 293), at(P::MTE, o, t), 1e-10) << t;
    }
    for (double t = tg + 5; t <= 453.16; t += 10)
      EXPECT_NEAR(at(P::DL_L, o, t) / (t - 293), at(P::MTE, o, t), 1e-8) << t;
  }
  for (int p : {P::MTE, P::DL_L}) {
    for (double t = 303; t <= 453.16; t += 10) {
      EXPECT_NEAR((at(p, 0, t) + 2 * at(p, 1, t)) / 3, at(p, 2, t), p == P::MTE ? 5e-8 : 1e-9) << p << ", " << t;
    }
  }
  EXPECT_GT(run().value(SEA30B, P::DL_L, 0, 1, 450) - run().value(SEA30B, P::DL_L, 0, 1, 440), 10 * 8.9e-5);
  const BlockOfData& rho = run().at(SEA30B, P::DENSITY, 0);
  EXPECT_EQ(tg, rho.getTemperature(1));
  EXPECT_EQ(453.16, rho.getTemperature(2));
  for (double t = 293; t <= 453.16; t += 10) {
    EXPECT_NEAR(1.85 / std::pow(1 + at(P::DL_L, 2, t), 3), run().value(SEA30B, P::DENSITY, 0, -1, t), 1e-4) << t;
  }
}

// SEA 30N R1's group from 253 to 373.16 K, below its reference temperature
// at the start (-5.6e-4 parallel at 253 K), no warning in its notes.
TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, ExpansionOfSEA30NR1) {
  expectVectraExpansion(run(), SEA30N, 1.4e-5, 6.3e-5, 1.85, 253, 373.16);
  EXPECT_NEAR(-5.6e-4, run().value(SEA30N, P::DL_L, 0, 0, 253), 1e-10);
  const std::string warning = str(ConstantsForPlasticsData::TG_WARNING);
  for (int o = 0; o < 3; ++o) {
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(std::string::npos, str(run().at(SEA30N, p, 0, o).note).find(warning)) << p << ", " << o;
    }
  }
}

// At 5 mm/min, SEA 30B from 23 to 150 C, SEA 30N R1 at 23 C, each from
// zero, its pieces meeting; SEA 30B at 23 C about 59.79 MPa at 1.2 % and
// 108.45 at its end.
TEST(LCPsP25_ZeniteSEA30BAndSEA30NR1, StressStrainCurves) {
  expectStressStrainByTemperature(run(), SEA30B, {23, 60, 90, 120, 150});
  expectStressStrainByTemperature(run(), SEA30N, {23});
  for (long uid : {SEA30B, SEA30N}) {
    for (int o = 0; run().find(uid, SS, 0, o); ++o) {
      const BlockOfData& d = run().at(uid, SS, 0, o);
      ASSERT_EQ(2, d.getNumOfEqu());
      const double x = d.getTemperature(1);
      EXPECT_NEAR(valueAt(d, SS, x - 1e-12), run().value(uid, SS, 0, o, x + 1e-12), 1e-6) << uid << ", " << o;
    }
  }
  EXPECT_NEAR(59.79, run().value(SEA30B, SS, 0, 0, 0.012), 0.01);
  EXPECT_NEAR(108.45, run().value(SEA30B, SS, 0, 0, 0.05), 0.01);
}

}  // namespace
