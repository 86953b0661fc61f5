// The Ryton grades of zDefinePolyphenyleneSulfideP19: the unfilled QC210N,
// QC210P, QC220N, QC220P and QC230N, a separator and the 40 % glass fibre
// reinforced R-4 and R-4-02: records and counts, sources and versions, the
// QC grades' one data list, the R-4 grades' values by standard, expansion
// and density, dielectric values, and R-4's fatigue curve and creep moduli.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long Q10N = 12850, Q10P = 12851, Q20N = 12852, Q20P = 12853, Q30N = 12854, R4 = 12313, R402 = 12314;
constexpr int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH, CM = P::CREEP_MODULUS_PLASTICS,
              SN = P::FATIGUE_S_N_CURVE;

const Run& run() { return classRun(19, 8); }

// clang-format off
const Record RECORDS[] = {
    {Q10N, "Ryton QC210N", 0,      558.15, 0,  4,  4},
    {Q10P, "Ryton QC210P", 0,      558.15, 0,  4,  4},
    {Q20N, "Ryton QC220N", 0,      558.15, 0,  4,  4},
    {Q20P, "Ryton QC220P", 0,      558.15, 0,  4,  4},
    {Q30N, "Ryton QC230N", 0,      558.15, 0,  4,  4},
    {-1,   "-----",        0,      0,      0,  0,  0},
    {R4,   "Ryton R-4",    361.15, 553.15, 40, 14, 15},
    {R402, "Ryton R-4-02", 361.15, 553.15, 40, 9,  13},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP19_RytonQC210NToR402, AppendsSevenGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {Q10N, Q30N}) {
    EXPECT_EQ(text("breakdown strength = DS(24 kV/mm)DS, " + UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.002")),
              text(run().byId(uid).getMaterialNote()));
  }
  for (long uid : {R4, R402}) {
    EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "1.6") + ", breakdown strength = DS(20 kV/mm)DS"),
              text(run().byId(uid).getMaterialNote()));
    EXPECT_EQ("40% glass fiber reinforced PPS", text(run().byId(uid).getComposition()));
  }
}

// The Solvay data sheet but for R-4's fatigue and creep curves from the
// published curves; only the surface resistivities carry "992".
TEST(PolyphenyleneSulfideP19_RytonQC210NToR402, SourcesAndVersions) {
  EXPECT_EQ(5, expectMakersSources(
                   run(), [](long) { return false; }, [](int p, const BlockOfData&) { return p == CM || p == SN; }));
}

// The five QC grades hold one data list, the same as QC200N's of the class
// before: strength and elongation to ISO 527-2, the resistivity pair, the
// expansion along the flow from 223 to 323.16 K and the density from 1.35
// g/cm3 (1.35003 at 293 K); no Tg warning.
TEST(PolyphenyleneSulfideP19_RytonQC210NToR402, TheQcGradesShareOneDataList) {
  const PolyphenyleneSulfideTest::Run& p18 = classRun(18, 9);
  for (long uid : {Q10N, Q10P, Q20N, Q20P, Q30N}) {
    SCOPED_TRACE(uid);
    int sets = 0;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      ++sets;
      const BlockOfData& e = p18.at(12848, p, q, r);
      EXPECT_EQ(text(e.note), text(d.note)) << p;
      EXPECT_EQ(text(e.getEquation(0)), text(d.getEquation(0))) << p;
      EXPECT_EQ(e.getTemperature(1), d.getTemperature(1)) << p;
      EXPECT_EQ(std::string::npos, text(d.note).find(text(ConstantsForPlasticsData::TG_WARNING))) << p;
    });
    EXPECT_EQ(8, sets);
  }
  EXPECT_EQ(85.0, run().value(Q10N, UTS, 0, -1, 0));
  EXPECT_EQ("ISO 527-2", run().phaseLabel(Q10N, UTS, 0));
  EXPECT_EQ(10.0, run().value(Q10N, EL, 0, 0, 0));
  EXPECT_NEAR(-0.0035, run().value(Q10N, P::DL_L, 0, 0, 223), 1e-12);
  EXPECT_NEAR(0.001508, run().value(Q10N, P::DL_L, 0, 0, 323.16), 1e-12);
  EXPECT_EQ(5e-5, run().value(Q10N, P::CTE, 0, 0, 300));
  EXPECT_EQ(0.0, run().at(Q10N, P::CTE, 0, 0).getRefTemperatureK());
  const struct { double t, rho; } densities[] = {{223, 1.36427}, {293, 1.35003}, {323.16, 1.34389}};
  for (const auto& c : densities) EXPECT_NEAR(c.rho, run().value(Q10N, P::DENSITY, 0, -1, c.t), 5e-6) << c.t;
}

// The R-4 grades' values by standard (ASTM phase 0, ISO phase 1, R-4's
// means phase 2; R-4-02 without), the resistivity pair, the expansion in
// two zones split at 361 K (not Tg) with the density from 1.69 g/cm3,
// R-4-02's mean coefficients' notes without the ASTM E831 standard, and
// the dielectric values from 3.9 to 3.8 with a dissipation factor of
// 0.002.
TEST(PolyphenyleneSulfideP19_RytonQC210NToR402, ValuesExpansionAndDielectricOfTheR4Grades) {
  const struct {
    long uid;
    double astm, iso, elAstm, elIso, fs0, fs1;
  } grades[] = {{R4, 159, 150, 1.1, 1.2, 221, 220}, {R402, 152, 140, 1.1, 1.0, 207, 200}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ("ASTM D638", run().phaseLabel(g.uid, UTS, 0));
    EXPECT_EQ(g.astm, run().value(g.uid, UTS, 0, -1, 0));
    EXPECT_EQ(g.iso, run().value(g.uid, UTS, 1, -1, 0));
    EXPECT_EQ(g.elAstm, run().value(g.uid, EL, 0, 0, 0));
    EXPECT_EQ(g.elIso, run().value(g.uid, EL, 1, 0, 0));
    EXPECT_EQ(14.5, run().value(g.uid, P::FLEXURAL_MODULUS, 0, -1, 0));
    EXPECT_EQ(14.0, run().value(g.uid, P::FLEXURAL_MODULUS, 1, -1, 0));
    EXPECT_EQ(g.fs0, run().value(g.uid, P::FLEXURAL_STRENGTH, 0, -1, 0));
    EXPECT_EQ(g.fs1, run().value(g.uid, P::FLEXURAL_STRENGTH, 1, -1, 0));
    EXPECT_EQ(0.38, run().value(g.uid, P::POISSONS_RATIO, 0, -1, 0));
    EXPECT_EQ(0.0032, run().value(g.uid, P::THERMAL_CONDUCTIVITY, 0, -1, 0));
    EXPECT_EQ(1e14, run().value(g.uid, P::ELECTRICAL_RESISTIVITY, 0, 0, 0));
    EXPECT_NEAR(1e-14, run().value(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 0), 1e-20);
    const double knee[] = {223, 361, 473.16}, below[] = {2.0e-5, 4.0e-5, 1.0e-4 / 3};
    expectKneeExpansion(run(), g.uid, knee, below, 3e-3, 1.69);
    EXPECT_NEAR(3.9, run().value(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e3), 1e-8);
    EXPECT_NEAR(3.8, run().value(g.uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
    EXPECT_EQ(0.002, run().value(g.uid, P::DISSIPATION_FACTOR, 0, 0, 1e4));
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(g.uid == R4, text(run().at(g.uid, P::MTE, 0, o).note).find(", ASTM(E831)ASTM") != std::string::npos)
          << o;
    }
  }
  EXPECT_EQ((159.0 + 150.0) / 2, run().value(R4, UTS, 2, -1, 0));
  EXPECT_EQ((1.1 + 1.2) / 2, run().value(R4, EL, 2, 0, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS), run().phaseLabel(R4, EL, 2));
  EXPECT_EQ(nullptr, run().find(R402, UTS, 2));
  EXPECT_EQ(nullptr, run().find(R402, EL, 2, 0));
  EXPECT_NEAR(0.00136, run().value(R4, P::DL_L, 0, 0, 361), 1e-10);
  EXPECT_NEAR(0.00272, run().value(R4, P::DL_L, 0, 1, 361), 1e-10);
  EXPECT_NEAR(1.6888e-5, run().value(R4, P::MTE, 0, 0, 473.16), 1e-9);
  const struct { double t, rho; } densities[] = {{223, 1.70189}, {361, 1.67856}, {473.16, 1.64611}};
  for (const auto& c : densities) EXPECT_NEAR(c.rho, run().value(R4, P::DENSITY, 0, -1, c.t), 5e-6) << c.t;
}

// R-4's fatigue curve in ln N, R = -1: 155.07 MPa at 1 cycle, 152.09 at 12,
// 136.16 at 80, where its zones meet, and 52.30 at 1e7, falling; its creep
// moduli from 0.1 to 1000 h under 5 and 10 ksi (the products with 6.895
// MPa per ksi), falling with time and stress, the quoted one 16.08, 15.87
// and 15.24 GPa at 0.1, 1 and 1000 h.  R-4-02 has neither.
TEST(PolyphenyleneSulfideP19_RytonQC210NToR402, FatigueAndCreepOfR4) {
  const BlockOfData& f = run().at(R4, SN, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("tested at $$23C$$, R = -1, " +
                text(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS)),
            run().orientationLabel(R4, SN, 0, 0));
  const struct { double n, mpa; } points[] = {{1, 155.068279}, {12, 152.09}, {80, 136.16}, {1e7, 52.30}};
  for (const auto& c : points) EXPECT_NEAR(c.mpa, run().value(R4, SN, 0, 0, c.n), 0.005) << c.n;
  for (int k = 1; k < 3; ++k) {
    const double x = std::log(f.getTemperature(k));
    EXPECT_NEAR(DataTest::polynomialValue(f.getEquation(k - 1), x), DataTest::polynomialValue(f.getEquation(k), x),
                0.01);
  }
  for (double n = 10; n <= 1e7; n *= 10) {
    EXPECT_LT(run().value(R4, SN, 0, 0, n), run().value(R4, SN, 0, 0, n / 10)) << n;
  }
  for (int q = 0; q < 2; ++q) {
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << q << "|" << k);
      const BlockOfData& d = run().at(R4, CM, q, k);
      const double stress = ConstantsForSinglePointData::KSI_TO_MPA * ((k + 1) * 5.0);
      EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(text(UserLabels::getCreepModulusLabel(stress, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                run().orientationLabel(R4, CM, q, k));
      EXPECT_EQ(TempConversion::convertCtoK(q == 0 ? 23 : 120), d.getRefTemperatureK());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(1000.0, d.getTemperature(1));
      EXPECT_LT(run().value(R4, CM, q, k, 1000), run().value(R4, CM, q, k, 0.1));
      if (k > 0) {
        for (double t : {0.1, 10.0, 1000.0}) EXPECT_LT(run().value(R4, CM, q, k, t), run().value(R4, CM, q, 0, t)) << t;
      }
    }
  }
  const struct { double h, gpa; } creep[] = {{0.1, 16.08}, {1, 15.87}, {1000, 15.24}};
  for (const auto& c : creep) EXPECT_NEAR(c.gpa, run().value(R4, CM, 0, 0, c.h), 0.005) << c.h;
  EXPECT_EQ(nullptr, run().find(R402, SN, 0, 0));
  EXPECT_EQ(nullptr, run().find(R402, CM, 0, 0));
}

}  // namespace
