// The LEXAN FL903, FL910, FL913 and FL920 foams (zDefineStructuralFoamsP01):
// the records, which grades carry electrical sets, the resistivity pairs,
// the expansion triples, FL910's curves over temperature and strain.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/TempConversion.h"
#include "data/StructuralFoamsP00_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace foams00;

constexpr long FL903 = 15038, FL910 = 15039, FL913 = 15040, FL920 = 15041;

const PolymerGradesTest::GradesRun& run() { return classRun(1, 4); }

const GradeRecord ROWS[] = {
    {FL903, "LEXAN FL903 foam", 0, 0, 0, 5, 11},
    {FL910, "LEXAN FL910 foam", 0, 0, 0, 13, 9},
    {FL913, "LEXAN FL913 foam", 0, 0, 0, 3, 8},
    {FL920, "LEXAN FL920 foam", 0, 0, 0, 5, 11},
};

}  // namespace

TEST(StructuralFoamsP01, RecordsAndSets) {
  PolymerGradesTest::expectPlainGradeRows(run(), ROWS, 45);
  std::map<std::string, int> versions;
  for (int i = 0; i < 4; ++i) {
    const Material& m = run().record(i);
    expectFoamRecord(m, false);
    EXPECT_EQ(15038 + i, m.getUniqueID());
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
      EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "952", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ("", str(d.getComposition()));
    });
    EXPECT_NEAR(0.28 * ConstantsForSinglePointData::BTU_LB_F_TO_CAL_GM_C,
                valueAt(run().at(m.getUniqueID(), P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-12);
  }
  EXPECT_EQ((std::map<std::string, int>{{"952", 62}, {"992", 3}}), versions);
  // FL913's note is the flammability text alone, the others add the
  // dielectric strength.
  EXPECT_EQ(std::string::npos, str(run().byId(FL913).getMaterialNote()).find("DS("));
  for (long uid : {FL903, FL910, FL920}) EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("DS("));
}

// FL913 carries no electrical set; the others their resistivity pair, the
// surface resistivity as a maximum and the dielectric lines at 23 C.
TEST(StructuralFoamsP01, ElectricalSets) {
  for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR})
    EXPECT_EQ(0, FeAlloysTest::countSets(run().byId(FL913), p).all()) << p;
  PolymerGradesTest::expectResistivityPairOf(run(), FL903, 2.5e15, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), FL910, 2.4e15, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), FL920, 2.5e15, -1);
  for (long uid : {FL903, FL910, FL920}) {
    expectMaximumValueNote(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    const BlockOfData& eps = run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(23), eps.getRefTemperatureK());
    EXPECT_GT(valueAt(eps, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 100), 2.0);
  }
}

// dL/L is zero at 293 K with the mean CTE as its slope; the foamed density
// is the lower.
TEST(StructuralFoamsP01, ExpansionAndDensities) {
  for (int i = 0; i < 4; ++i) {
    const long uid = 15038 + i;
    const BlockOfData& dll = run().at(uid, P::DL_L, 0, 0);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
    EXPECT_NEAR(valueAt(run().at(uid, P::MTE, 0, 0), P::MTE, 300), (valueAt(dll, P::DL_L, 366) - valueAt(dll, P::DL_L, 233)) / 133, 1e-12);
    EXPECT_EQ(str(run().at(uid, P::MTE, 0, 0).getEquation(0)), str(run().at(uid, P::CTE, 0, 0).getEquation(0)));
    EXPECT_LT(valueAt(run().at(uid, P::DENSITY, 1), P::DENSITY, 293.15), valueAt(run().at(uid, P::DENSITY, 0), P::DENSITY, 293.15));
  }
}

// FL910: its curves share the wall-thickness phase label, the denser foam
// is the stronger, the stress-strain curves start at the origin.
TEST(StructuralFoamsP01, FL910Curves) {
  const Material& m = run().byId(FL910);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS, P::ENG_STRESS_ENG_STRAIN})
    EXPECT_EQ(run().phaseLabel(FL910, P::ULTIMATE_TENSILE_STRENGTH, 0), run().phaseLabel(FL910, p, 0)) << p;
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_STRENGTH, P::FLEXURAL_MODULUS})
    EXPECT_GT(valueAt(run().at(FL910, p, 0, 1), p, 296), valueAt(run().at(FL910, p, 0, 0), p, 296)) << p;
  expectCurvesFromTheOrigin(m);
  EXPECT_EQ(3, run().at(FL910, P::FLEXURAL_MODULUS, 0, 1).getNumOfEqu());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(73), run().at(FL910, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
}
