// The DOWSIL encapsulants, adhesives, thermal compounds and 550 fluid and the
// LOCTITE ABLESTIK silicone adhesives of zDefineElastomersP05: the records
// behind their six separators, the values converted as they are written,
// the data sheets' phase layout, the 550 fluid's mended expansion, and the
// expansion, modulus and dielectric curves through their stated values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 28;

const Elastomers& run() { return classRun(5, 17, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {-1,    18808, -1,    11526, 18804, 18787, 18788, 18805, 18773, 18774,
                               18775, -1,    18789, 18790, 18791, 18792, 11527, 11528, 11532, -1,
                               18809, -1,    18811, -1,    11161, 11289, 11290, 11292};
const std::vector<long> LOCTITE = {11161, 11289, 11290, 11292};

// The LOCTITE adhesives are tagged "C" without other names; the filled
// thermal grades give no loading; three glass transitions and the fluid's
// pour point are stored in kelvin.
TEST(ElastomersP05_DowsilThermalLoctite, AppendsTwentyEightRecordsInOrder) {
  expectSiliconeRecords(run(), IDS, {18809, 18811, 11289, 11290, 11292}, LOCTITE);
  expectFillerAndTg(run(), IDS, notGiven({18787, 18788, 18789, 18790, 18791, 18792, 11527}),
                    {{11161, 285.15}, {11289, -56 + 273.15}, {11292, -56 + 273.15}});
  for (long uid : LOCTITE) EXPECT_EQ("", str(run().byId(uid).getOtherNames())) << uid;
  EXPECT_NEAR(223.15, run().byId(18811).getTmp(), 1e-9);
  EXPECT_EQ("DOWSIL JCR 6140 optical encapsulant", str(run().record(1).getFullName()));
}

TEST(ElastomersP05_DowsilThermalLoctite, CentipoiseAndPsiValuesAreConverted) {
  const StoredValue converted[] = {
      {18787, P::VISCOSITY, 1, -1, 230000 * 0.001},
      {18788, P::VISCOSITY, 1, -1, 20000 * 0.001},
      {18773, P::VISCOSITY, 1, -1, 64000 * 0.001},
      {18774, P::VISCOSITY, 1, -1, 1100 * 0.001},
      {18775, P::VISCOSITY, 1, -1, 23300 * 0.001},
      {18789, P::VISCOSITY, 1, 0, 70000 * 0.001},
      {18790, P::VISCOSITY, 1, -1, 100000 * 0.001},
      {18791, P::VISCOSITY, 1, -1, 836000 * 0.001},
      {18792, P::VISCOSITY, 1, -1, 295000 * 0.001},
      {18809, P::VISCOSITY, 1, -1, 3600 * 0.001},
      {11532, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 139 * 0.006895},
  };
  expectStoredValues(run(), converted);
  EXPECT_EQ("mixed", run().orientationLabel(18789, P::VISCOSITY, 1, 0));
}

// Several data sheets keep the cured density (and the conductivity) at phase
// 1 under the label "solid", with no phase 0; the thermal compounds give
// theirs under their state, resistivity included.
TEST(ElastomersP05_DowsilThermalLoctite, PhaseLayoutOfTheDataSheets) {
  for (long uid : {18787L, 18788L, 18773L, 18774L, 18775L, 18789L}) {
    EXPECT_EQ("solid", run().phaseLabel(uid, P::DENSITY, 1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0)) << uid;
    EXPECT_EQ("liquid", run().phaseLabel(uid, P::VISCOSITY, 1)) << uid;
  }
  for (long uid : {18787L, 18788L, 18789L}) EXPECT_EQ("solid", run().phaseLabel(uid, P::THERMAL_CONDUCTIVITY, 1));
  const struct {
    long uid;
    const char* state;
  } compounds[] = {{18790, "uncured paste"}, {18791, "grease"}, {18792, "grease"}};
  for (const auto& c : compounds)
    for (int p : {(int)P::DENSITY, (int)P::THERMAL_CONDUCTIVITY, (int)P::ELECTRICAL_RESISTIVITY}) {
      EXPECT_EQ(c.state, run().phaseLabel(c.uid, p, 0)) << c.uid << " " << p;
      EXPECT_EQ(0u, givenNote(run().at(c.uid, p, 0)).find(c.state)) << c.uid << " " << p;
    }
  EXPECT_EQ("JIS(K6249)JIS", givenNote(run().at(18804, P::ELECTRICAL_RESISTIVITY, 0)));
}

TEST(ElastomersP05_DowsilThermalLoctite, ExpansionSetsFollowTheStatedCoefficient) {
  const Expansion sets[] = {
      {18808, 3.2e-4, 1.0, 273, 323.16, 5e-6},
      {11526, 2.3e-4, 1.319999, 273, 343.16, 3e-5},
      {11527, 2.33e-4, 3.534998, 273, 343.16, 3e-5},
      {11528, 1.08e-4, 2.2725, 273, 343.16, 3e-5},
  };
  expectExpansions(run(), sets);
  EXPECT_EQ("limited data, cured material, +/- 25% variability in values", givenNote(run().at(11527, P::MTE, 0)));
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE, (int)P::THERMAL_CONDUCTIVITY}) {
    EXPECT_TRUE(sameCurve(run().at(11289, p, 0), run().at(11292, p, 0))) << p;
    EXPECT_EQ(run().at(11289, p, 0).getNote(), run().at(11292, p, 0).getNote()) << p;
  }
  EXPECT_NEAR(2.68e-4 * 30, valueOf(run(), 11289, P::DL_L, 0, -1, 323), 1e-12);
}

// The 550 fluid's stated 7.5E-04 1/K, likely its volume coefficient, is
// stored as its linear one, as the data sheet gives it: dL/L, MTE and CTE
// agree with each other, and the density line, 1.0823 g/cm^3 at 293 K over
// (1 + dL/L)^3 of them within 1e-3, falls 16 % from 20 to 100 C; its
// diffusivity is k / (rho cp) at 293 K.
TEST(ElastomersP05_DowsilThermalLoctite, SiliconeFluidExpandsAsALiquid) {
  const double rho0 = 1.0822881;
  EXPECT_NEAR(rho0, valueOf(run(), 18811, P::DENSITY, 1, -1, 293), 1e-6);
  for (int p : {(int)P::CTE, (int)P::MTE}) EXPECT_NEAR(7.5e-4, valueOf(run(), 18811, p, 1, -1, 300), 1e-15) << p;
  EXPECT_NEAR(0.0, valueOf(run(), 18811, P::DL_L, 1, -1, 293), 1e-15);
  EXPECT_NEAR(7.5e-4 * 80, valueOf(run(), 18811, P::DL_L, 1, -1, 373), 1e-12);
  for (double t = 243; t <= 373.15; t += 10)
    EXPECT_NEAR(rho0 / std::pow(1 + 7.5e-4 * (t - 293), 3), valueOf(run(), 18811, P::DENSITY, 1, -1, t), 1e-3) << t;
  EXPECT_NEAR(0.908, valueOf(run(), 18811, P::DENSITY, 1, -1, 373), 5e-4);
  const double k = valueOf(run(), 18811, P::THERMAL_CONDUCTIVITY, 1, -1, 296);
  const double cp = valueOf(run(), 18811, P::SPECIFIC_HEAT, 1, -1, 293);
  EXPECT_NEAR(k / (rho0 * cp * 4.184), valueOf(run(), 18811, P::THERMAL_DIFFUSIVITY, 0, -1, 296), 2e-6);
  EXPECT_EQ("solid", run().phaseLabel(18811, P::THERMAL_DIFFUSIVITY, 0));
  EXPECT_EQ("948", str(run().at(18811, P::THERMAL_DIFFUSIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(8, (int)run().at(18811, P::VAPOR_PRESSURE, 1).getEquationType());
}

// ABLESTIK 12-1 passes its 12 C glass transition: dL/L in two lines, the mean
// coefficient in three segments that meet; ABP 8142 B's modulus falls from
// -65 to 150 C.
TEST(ElastomersP05_DowsilThermalLoctite, CurvesThroughTheGlassTransition) {
  const BlockOfData& dll = run().at(11161, P::DL_L, 0);
  ASSERT_EQ(2, dll.getNumOfEqu());
  EXPECT_NEAR(DataTest::polynomialValue(dll.getEquation(0), 285), DataTest::polynomialValue(dll.getEquation(1), 285),
              1e-9);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  const BlockOfData& mte = run().at(11161, P::MTE, 0);
  ASSERT_EQ(3, mte.getNumOfEqu());
  for (int k = 1; k < 3; ++k) {
    const double x = mte.getTemperature(k);
    EXPECT_NEAR(DataTest::polynomialValue(mte.getEquation(k - 1), x), DataTest::polynomialValue(mte.getEquation(k), x),
                1e-9)
        << x;
  }
  EXPECT_EQ(nullptr, run().find(11161, P::CTE, 0));
  const BlockOfData& e = run().at(11290, P::ELASTIC_MODULUS, 0);
  double last = 1;
  for (double t = 208; t <= 423.16; t += 5) {
    const double v = valueAt(e, P::ELASTIC_MODULUS, t);
    EXPECT_LT(v, last) << t;
    last = v;
  }
}

TEST(ElastomersP05_DowsilThermalLoctite, DielectricLines) {
  const DielectricPair pairs[] = {
      {18789, 0, 23, {100, 1e5}, {3.31, 2.94}, {0.340, 0.004}},
      {11532, 0, 23, {100, 1e5}, {4.46, 4.12}, {0.016, 0.002}},
  };
  for (const DielectricPair& g : pairs) expectDielectricPair(run(), g);
  expectDielectricLine(run().at(18809, DK, 0, 0), DK, {1e5, 1e6}, {3.10, 2.98});
  expectDielectricLine(run().at(11527, DK, 0, 0), DK, {1e7, 2e10}, {7.78, 7.78});
  for (long uid : {18809L, 11527L}) EXPECT_EQ(nullptr, run().find(uid, DF, 0, 0)) << uid;
  const BlockOfData& n = run().at(18809, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_NEAR(1.53, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 296), 1e-12);
  EXPECT_EQ(589.26, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
