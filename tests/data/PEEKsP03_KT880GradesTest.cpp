// The six unfilled KetaSpire KT-880 grades (zDefinePEEKsP03): records and
// counts, KT-880FP holding KT-880's data-sheet sets, the powder grades'
// yield and KT-880 NL's tensile strength, KT-880 NT's thermal and elastic
// constants, its expansion by flow direction with the density line, and the
// test conditions of its curves converted at load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long KT880FP = 12828, KT880P = 12829, KT880SFP = 12830, KT880UFP = 12831, KT880NL = 12820, KT880NT = 3171,
               KT880 = 12827;

const PEEKs& run() { return classRun(3, 6); }

// KT-880 of the class before, whose data-sheet sets KT-880FP shares.
const PEEKs& before() { return classRun(2, 4); }

const Record RECORDS[] = {
    {KT880FP, "KetaSpire KT-880FP", 420.15, 616.15, NONE, 7, 23},
    {KT880P, "KetaSpire KT-880P", 420.15, 616.15, NONE, 4, 6},
    {KT880SFP, "KetaSpire KT-880SFP", 420.15, 616.15, NONE, 4, 5},
    {KT880UFP, "KetaSpire KT-880UFP", 420.15, 616.15, NONE, 4, 5},
    {KT880NL, "KetaSpire KT-880 NL", 420.15, 616.15, NONE, 4, 5},
    {KT880NT, "KetaSpire KT-880 NT", 420.15, 616.15, NONE, 20, 10},
};

TEST(PEEKsP03_KT880Grades, AppendsSixRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {KT880P, KT880SFP, KT880UFP, KT880NL}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(str(before().byId(KT880).getMaterialNote()), str(run().byId(KT880FP).getMaterialNote()));
  EXPECT_NE("", str(run().byId(KT880NT).getMaterialNote()));
}

// KT-880FP holds every set of KT-880 that is not a melt-viscosity or
// tensile curve, with the same texts.
TEST(PEEKsP03_KT880Grades, KT880FPHoldsTheKT880DataSheetSets) {
  int shared = 0;
  DataTest::forEachDataSet(before().byId(KT880), [&](int p, int q, int r, const BlockOfData& d) {
    if (p == P::APPARENT_VISCOSITY || p == P::ENG_STRESS_ENG_STRAIN) return;
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData* fp = run().find(KT880FP, p, q, r);
    ASSERT_NE(nullptr, fp);
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, *fp));
    EXPECT_EQ(str(d.getNote()), str(fp->getNote()));
    ++shared;
  });
  EXPECT_EQ(30, shared);
}

// The powder grades store the data sheets' 100 MPa as a yield strength,
// KT-880 NL as a tensile strength; KT-880 NT has both as lines over
// temperature.  KT-880P's elongations are those of quenched and crystallized
// bars.
TEST(PEEKsP03_KT880Grades, StrengthsAndElongationsByGrade) {
  for (long uid : {KT880FP, KT880P, KT880SFP, KT880UFP}) {
    EXPECT_NE(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, uid == KT880FP ? 0 : -1)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0)) << uid;
  }
  EXPECT_EQ(100.0, run().value(KT880NL, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(KT880NL, P::YIELD_STRENGTH, 0));
  for (int p : {(int)P::YIELD_STRENGTH, (int)P::ULTIMATE_TENSILE_STRENGTH})
    EXPECT_FALSE(run().at(KT880NT, p, 0).isSinglePointData()) << p;
  EXPECT_EQ("quenched", run().phaseLabel(KT880P, P::PERCENT_ELONGATION, 0));
  EXPECT_NEAR(60, run().value(KT880P, P::PERCENT_ELONGATION, 0, 0, 293), 1e-6);
  EXPECT_NEAR(15, run().value(KT880P, P::PERCENT_ELONGATION, 1, 0, 293), 1e-6);
  for (long uid : {KT880SFP, KT880UFP, KT880NL})
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 1, 0)) << uid;
}

// KT-880 NT: the specific heat is 0.965 J/(g K) converted at load, the
// diffusivity k / (rho cp) with the density line, the shear and bulk moduli
// those of the modulus line at 293 K and the Poisson's ratio.
TEST(PEEKsP03_KT880Grades, KT880NTThermalAndElasticConstants) {
  const double cp = run().value(KT880NT, P::SPECIFIC_HEAT, 0, -1, 293);
  EXPECT_NEAR(0.965 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  EXPECT_NE(std::string::npos, str(run().at(KT880NT, P::SPECIFIC_HEAT, 0).getNote()).find("J/g/;deg_ns;C"));
  const double k = run().value(KT880NT, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double rho = run().value(KT880NT, P::DENSITY, 0, 0, 293);
  const double dif = k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS);
  EXPECT_NEAR(dif, run().value(KT880NT, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * dif);
  const double e = run().value(KT880NT, P::ELASTIC_MODULUS, 0, -1, 293);
  const double nu = run().value(KT880NT, P::POISSONS_RATIO, 0, -1, 293);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(KT880NT, P::SHEAR_MODULUS, 0, -1, 293), 2e-4 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(KT880NT, P::BULK_MODULUS, 0, -1, 293), 2e-4 * e);
  EXPECT_EQ(3.8e15, run().value(KT880NT, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1 / 3.8e15, run().value(KT880NT, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / 3.8e15);
  EXPECT_EQ("992", str(run().at(KT880NT, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// KT-880 NT's weighted average is (parallel + 2 transverse) / 3 of dL/L
// within 1.5e-5, dL/L is zero at 293 K in every direction, and the density
// line follows 1.30 g/cm3 along the weighted average within 5e-5 g/cm3; it
// has no coefficient of expansion.  The powder grades and KT-880 NL hold the
// data sheets' KT-880 line along the flow.
TEST(PEEKsP03_KT880Grades, ExpansionLines) {
  for (double t = 223; t <= 473.16; t += 5) {
    const double par = run().value(KT880NT, P::DL_L, 0, 0, t), tr = run().value(KT880NT, P::DL_L, 0, 1, t);
    const double w = run().value(KT880NT, P::DL_L, 0, 2, t);
    EXPECT_NEAR((par + 2 * tr) / 3, w, 1.5e-5) << t;
    EXPECT_NEAR(1.30 / std::pow(1 + w, 3), run().value(KT880NT, P::DENSITY, 0, 0, t), 5e-5) << t;
  }
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(0, run().value(KT880NT, P::DL_L, 0, o, 293), 1e-6) << o;
  EXPECT_EQ(nullptr, run().find(KT880NT, P::CTE, 0, 0));
  for (long uid : {KT880P, KT880SFP, KT880UFP, KT880NL})
    expectExpansionLine(run(), {uid, 0, 0, -1, 223, 323.16, 1.30}, 2e-5);
}

// The guide's curves: melt viscosities at 370, 385 and 400 C, tensile
// curves at 23 to 200 C from zero stress (run to fracture at 23 and 100 C),
// the fatigue line at 23 C with R = 0.05.
TEST(PEEKsP03_KT880Grades, TestConditionsOfTheCurves) {
  const double meltK[] = {643.15, 658.15, 673.15};
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(meltK[o], run().at(KT880NT, P::APPARENT_VISCOSITY, 1, o).getRefTemperatureK()) << o;
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(KT880NT, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.015, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0, d.getTemperature(0)) << o;
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0)) << o;
    const std::string label = run().orientationLabel(KT880NT, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NE(std::string::npos, label.find(o < 2 ? "tested to fracture" : "test stopped before fracture")) << label;
  }
  const BlockOfData& fatigue = run().at(KT880NT, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(296.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.05, 1e10, 1.0);
  EXPECT_EQ("LL(3.1 mm)LL thick", run().phaseLabel(KT880NT, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0));
}

}  // namespace
