// The Radel R-5100, R-5500 and R-5800 resins
// (zDefinePolyphenylsulfonesP01): records and counts, the data the Radel R
// neat resins share with R-5000, R-5100's elastic constants, diffusivity
// and stress-strain curves, and the melt viscosity of R-5100 and R-5800.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolyphenylsulfonesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolyphenylsulfonesTest;

constexpr long R5000 = 3088, R5100 = 3089, R5500 = 3090, R5800 = 3091;
constexpr long GRADES[] = {R5100, R5500, R5800};
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, AV = P::APPARENT_VISCOSITY;

const Run& run() { return classRun(1, 3); }
const Run& r5000() { return classRun(0, 4); }

// clang-format off
const Record RECORDS[] = {
    {R5100, "Radel R-5100", tg(), 0, 0, 12, 11},
    {R5500, "Radel R-5500", tg(), 0, 0, 5,  6},
    {R5800, "Radel R-5800", tg(), 0, 0, 9,  6},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenylsulfonesP01_RadelR5100ToR5800, AppendsThreeGrades) {
  expectRecords(run(), RECORDS);
  const std::string v0 = text(UserLabels::getULFlammability("V-0"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(0u, text(run().record(i).getMaterialNote()).find(v0 + ", breakdown strength ")) << i;
  }
  EXPECT_EQ(text(run().record(1).getMaterialNote()), text(run().record(2).getMaterialNote()));
  EXPECT_NE(text(run().record(0).getMaterialNote()), text(run().record(1).getMaterialNote()));
}

// Specific heat, flexural modulus, tensile strength and the dielectric
// lines are R-5000's on every grade, and so is R-5100's melt viscosity.
TEST(PolyphenylsulfonesP01_RadelR5100ToR5800, NeatResinDataAreR5000s) {
  const std::vector<std::vector<int>> keys = {{P::SPECIFIC_HEAT, 0, -1},
                                              {P::FLEXURAL_MODULUS, 0, -1},
                                              {P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
                                              {P::DENSITY, 0, -1},
                                              {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0},
                                              {P::DISSIPATION_FACTOR, 0, 0}};
  std::vector<std::vector<int>> shared = keys;
  for (int o = 0; o < 4; ++o) shared.push_back({AV, 1, o});
  for (long uid : GRADES) {
    for (const std::vector<int>& k : uid == R5100 ? shared : keys) {
      SCOPED_TRACE(testing::Message() << uid << ", " << k[0] << "|" << k[1] << "|" << k[2]);
      const BlockOfData &a = r5000().at(R5000, k[0], k[1], k[2]), &b = run().at(uid, k[0], k[1], k[2]);
      ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
      for (int s = 0; s <= a.getNumOfEqu(); ++s) EXPECT_EQ(a.getTemperature(s), b.getTemperature(s));
      for (int s = 0; s < a.getNumOfEqu(); ++s) EXPECT_EQ(text(a.getEquation(s)), text(b.getEquation(s)));
      EXPECT_EQ(text(a.note), text(b.note));
      EXPECT_EQ(text(a.getReference()), text(b.getReference()));
    }
    PolymerGradesTest::expectResistivityPairOf(run(), uid, 9e13, -1);
  }
}

// R-5100's shear and bulk moduli are those of E and v; its diffusivity is
// the conductivity over the specific heat (J/g-K) and density, at its own
// version.
TEST(PolyphenylsulfonesP01_RadelR5100ToR5800, R5100ElasticConstantsAndDiffusivity) {
  const double e = run().value(R5100, P::ELASTIC_MODULUS, 0, -1, 293.15),
               v = run().value(R5100, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(R5100, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(R5100, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  const double k = run().value(R5100, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
               rho = run().value(R5100, P::DENSITY, 0, -1, 293.15),
               cp = run().value(R5100, P::SPECIFIC_HEAT, 0, -1, 296) * 4.184;
  const BlockOfData& dif = run().at(R5100, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_NEAR(k / (rho * cp), run().value(R5100, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 0.03 * k / (rho * cp));
  EXPECT_EQ("988", text(dif.getAddEditHistoryVersionStr()));
  int others = 0;
  for (int i = 0; i < 3; ++i) {
    DataTest::forEachDataSet(run().record(i), [&](int p, int, int, const BlockOfData& d) {
      if (&d == &dif) return;
      ++others;
      EXPECT_EQ(text(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), text(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  EXPECT_EQ(48, others);
}

// R-5100's stress-strain curves at -20, 40 and 100 C, 50 mm/min to ISO
// 11403-1, from zero, softer as the temperature rises.
TEST(PolyphenylsulfonesP01_RadelR5100ToR5800, R5100StressStrainCurves) {
  const int celsius[] = {-20, 40, 100};
  const double ends[] = {0.07, 0.07, 0.06};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(R5100, SS, 0, o);
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(R5100, SS, 0));
    EXPECT_EQ("tested at $$" + std::to_string(celsius[o]) + "C$$, " + text(ConstantsForPlasticsData::TESTED_TO_YIELD),
              run().orientationLabel(R5100, SS, 0, o));
    EXPECT_EQ(text(r5000().at(R5000, SS, 0, 0).note), text(d.note));
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_11403_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(ends[o], d.getTemperature(1));
    EXPECT_NEAR(0.0, run().value(R5100, SS, 0, o, 0.0), 1e-12);
    if (o > 0) {
      EXPECT_LT(run().value(R5100, SS, 0, o, 0.02), run().value(R5100, SS, 0, o - 1, 0.02));
    }
  }
}

// R-5100 and R-5800 have melt viscosities from 340 to 400 C, R-5800's its
// own; R-5500 none.
TEST(PolyphenylsulfonesP01_RadelR5100ToR5800, MeltViscosityOfR5100AndR5800) {
  for (long uid : {R5100, R5800}) expectViscosityByTemperature(run(), uid, {340, 360, 380, 400});
  EXPECT_EQ("ISO(11403)ISO-2", text(run().at(R5800, AV, 1, 0).note));
  EXPECT_NE(text(run().at(R5100, AV, 1, 0).getEquation(0)), text(run().at(R5800, AV, 1, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run().find(R5500, AV, 1, 0));
}

}  // namespace
