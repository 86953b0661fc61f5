// KetaSpire KT-851 NL, KT-851 NL SP and KT-880 (zDefinePEEKsP02): records
// and counts, the two KT-851 NL grades' identical data, the resistivity
// pairs, KT-880's shear and bulk moduli from the average modulus, the
// diffusivities from the specific-heat lines, KT-880's expansion line, the
// test conditions converted at load and the curves from zero stress.
#include <gtest/gtest.h>

#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long KT851NL = 12818, KT851NLSP = 12819, KT880 = 12827;

const PEEKs& run() { return classRun(2, 4); }

const Record RECORDS[] = {
    {KT851NL, "KetaSpire KT-851 NL", 423.15, 613.15, NONE, 5, 20},
    {KT851NLSP, "KetaSpire KT-851 NL SP", 423.15, 613.15, NONE, 5, 20},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {KT880, "KetaSpire KT-880", 420.15, 616.15, NONE, 14, 23},
};

TEST(PEEKsP02_KT851NLKT880, AppendsFourRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(str(run().byId(KT851NL).getMaterialNote()), str(run().byId(KT851NLSP).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(KT880).getMaterialNote()).find("hardness Rockwell M 102"));
}

// The SP grade holds every set of KT-851 NL in the same place with the same
// texts; only the unique ID in the identifiers differs.
TEST(PEEKsP02_KT851NLKT880, BothKT851NLGradesHoldTheSameData) {
  int sets = 0;
  DataTest::forEachDataSet(run().byId(KT851NL), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData* sp = run().find(KT851NLSP, p, q, r);
    ASSERT_NE(nullptr, sp);
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, *sp));
    EXPECT_EQ(str(d.getNote()), str(sp->getNote()));
    EXPECT_EQ(str(d.getAddEditHistoryVersionStr()), str(sp->getAddEditHistoryVersionStr()));
    std::string id = str(d.getDatasetUniqueIdentifierStr());
    EXPECT_EQ(id.replace(0, 5, "12819"), str(sp->getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ(25, sets);
}

// One number makes each resistivity pair, the conductivity its reciprocal;
// the surface resistivities carry version 992, the pairs the default.
TEST(PEEKsP02_KT851NLKT880, ResistivityPairs) {
  struct Pair {
    long uid;
    double volume;
  };
  for (const Pair& c : {Pair{KT851NL, 2.5e15}, Pair{KT851NLSP, 2.5e15}, Pair{KT880, 3.8e15}}) {
    SCOPED_TRACE(c.uid);
    EXPECT_EQ(c.volume, run().value(c.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
    EXPECT_NEAR(1 / c.volume, run().value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / c.volume);
    EXPECT_EQ(1.9e17, run().value(c.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
    EXPECT_EQ("992", str(run().at(c.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ("948", str(run().at(c.uid, p, 0).getAddEditHistoryVersionStr())) << p;
  }
  EXPECT_NEAR(4e-16, run().value(KT851NL, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-24);
}

// KT-880's shear and bulk moduli are those of the average modulus and the
// Poisson's ratio; each grade's diffusivity is k / (rho cp) of its
// conductivity, density line and specific-heat line at room temperature.
TEST(PEEKsP02_KT851NLKT880, ElasticConstantsAndDiffusivities) {
  const double e = run().value(KT880, P::ELASTIC_MODULUS, 2, -1, 293);
  const double nu = run().value(KT880, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(KT880, P::SHEAR_MODULUS, 0, -1, 293), 1e-6 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(KT880, P::BULK_MODULUS, 0, -1, 293), 1e-6 * e);
  for (long uid : {KT851NL, KT880}) {
    const double k = run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
    const double rho = run().value(uid, P::DENSITY, 0, -1, 293);
    const double cp = run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293) / ConstantsForSinglePointData::JOULES_TO_CALS;
    EXPECT_NEAR(k / (rho * cp), run().value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * k / (rho * cp)) << uid;
  }
}

// KT-880's own expansion line along the flow keeps its relations from 223 to
// 323.16 K about 1.30 g/cm3; the KT-851 NL grades hold the shared one.
TEST(PEEKsP02_KT851NLKT880, ExpansionLines) {
  for (long uid : {KT851NL, KT880}) expectExpansionLine(run(), {uid, 0, 0, -1, 223, 323.16, 1.30}, 2e-5);
  EXPECT_NEAR(5e-5, run().value(KT880, P::MTE, 0, 0, 293), 1e-12);
  EXPECT_NEAR(4.3e-5, run().value(KT851NL, P::MTE, 0, 0, 293), 1e-12);
}

// The melt-viscosity lines' temperatures and the tensile curves' are Celsius
// values converted at load; the tensile curves carry the strain rate, begin
// at zero stress and ran to fracture at 23 and 100 C only.
TEST(PEEKsP02_KT851NLKT880, TestConditionsOfTheCurves) {
  const double meltK[] = {643.15, 658.15, 673.15};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(KT880, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_EQ(meltK[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(10.0, d.getTemperature(0)) << o;
    EXPECT_EQ(100000.0, d.getTemperature(2)) << o;
  }
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(KT880, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0)) << o;
    const std::string label = run().orientationLabel(KT880, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NE(std::string::npos, label.find(o < 2 ? "tested to fracture" : "test stopped before fracture")) << label;
  }
  EXPECT_EQ(296.15, run().at(KT880, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).getRefTemperatureK());
  EXPECT_NEAR(3.01, run().value(KT880, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1000), 1e-4);
  EXPECT_NEAR(0.001, run().value(KT880, P::DISSIPATION_FACTOR, 0, 0, 500), 1e-9);
}

// Both grades to ASTM, ISO and their average: modulus and yield strength at
// their test speeds, elongation at break, flexural modulus and strength.
TEST(PEEKsP02_KT851NLKT880, ValuesToBothStandards) {
  for (long uid : {KT851NL, KT880}) {
    expectAverageOfStandards(run(), uid, P::ELASTIC_MODULUS, "ASTM D638", "ISO 527", 0);
    expectAverageOfStandards(run(), uid, P::YIELD_STRENGTH, "ASTM D638", "ISO 527", 0);
    expectAverageOfStandards(run(), uid, P::PERCENT_ELONGATION, "ASTM D638, 50 mm/min", "ISO 527", 0, true);
    expectAverageOfStandards(run(), uid, P::FLEXURAL_MODULUS, "ASTM D790", "ISO 178", -1);
    expectAverageOfStandards(run(), uid, P::FLEXURAL_STRENGTH, "ASTM D790", "ISO 178", -1);
  }
  EXPECT_EQ("51 mm/min", run().orientationLabel(KT880, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("50 mm/min", run().orientationLabel(KT851NL, P::YIELD_STRENGTH, 0, 0));
}

}  // namespace
