// KetaSpire KT-1211FP, KT-820 GF30, KT-820 GF30 BG20 and KT-880 GF20
// (zDefinePEEKsP04): records and counts, KT-1211FP holding KT-820FP's
// data-sheet sets, KT-820 GF30's expansion by flow direction with its
// density line, the elastic constants and diffusivity, the resistivity pairs,
// the test conditions converted at load, the values to both standards and
// KT-880 GF20's mended density note.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PEEKsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace PEEKsTest;

constexpr long KT1211FP = 12834, GF30 = 3172, GF30BG20 = 3179, KT880GF20 = 12832, KT820FP = 12821;

const PEEKs& run() { return classRun(4, 7); }

// The KT-820 grades of the first class, whose data-sheet sets KT-1211FP
// shares.
const PEEKs& first() { return classRun(0, 10); }

const Record RECORDS[] = {
    {-1, "-----", 0, 0, NONE, 0, 0},
    {KT1211FP, "KetaSpire KT-1211FP", 423.15, 613.15, NONE, 4, 6},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {GF30, "KetaSpire KT-820 GF30", 423.15, 0, 30, 28, 3},
    {GF30BG20, "KetaSpire KT-820 GF30 BG20", 420.15, 0, 30, 5, 19},
    {-1, "-----", 0, 0, NONE, 0, 0},
    {KT880GF20, "KetaSpire KT-880 GF20", 420.15, 618.15, 20, 2, 19},
};

TEST(PEEKsP04_KT1211FPGlassFilled, AppendsSevenRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("30% glass fiber reinforced polyetheretherketone (PEEK)", str(run().byId(GF30).getComposition()));
  EXPECT_EQ(0u, str(run().byId(GF30BG20).getMaterialNote()).find("UL 94: V-0 (0.8-1.6), breakdown strength"));
  EXPECT_EQ("", str(run().byId(GF30).getMaterialNote()));
}

// KT-1211FP holds KT-820FP's data-sheet sets in the same places.
TEST(PEEKsP04_KT1211FPGlassFilled, KT1211FPHoldsKT820FPsSets) {
  int shared = 0;
  DataTest::forEachDataSet(first().byId(KT820FP), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
    const BlockOfData* other = run().find(KT1211FP, p, q, r);
    ASSERT_NE(nullptr, other);
    EXPECT_TRUE(FeAlloysTest::sameCurve(d, *other));
    EXPECT_EQ(str(d.getNote()), str(other->getNote()));
    ++shared;
  });
  EXPECT_EQ(10, shared);
}

// KT-820 GF30's expansion: along the flow the coefficient is the slope of
// dL/L and the mean coefficient dL/L / (T - 293) over the whole range; the
// cross-flow and weighted-average coefficients end at 423 K while their dL/L
// and mean coefficients run to 473.16 K; the weighted average is (parallel +
// 2 transverse) / 3 within 3e-5 and the density line follows 1.53 g/cm3
// along it within 1e-5.
TEST(PEEKsP04_KT1211FPGlassFilled, GF30ExpansionAndDensity) {
  for (double t = 224; t < 473; t += 7) {
    const double h = 0.01, dl = run().value(GF30, P::DL_L, 0, 0, t);
    EXPECT_NEAR((run().value(GF30, P::DL_L, 0, 0, t + h) - run().value(GF30, P::DL_L, 0, 0, t - h)) / (2 * h),
                run().value(GF30, P::CTE, 0, 0, t), 1e-9)
        << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(dl / (t - 293), run().value(GF30, P::MTE, 0, 0, t), 1e-9) << t;
    }
    const double w = run().value(GF30, P::DL_L, 0, 2, t);
    EXPECT_NEAR((dl + 2 * run().value(GF30, P::DL_L, 0, 1, t)) / 3, w, 3e-5) << t;
    EXPECT_NEAR(1.53 / std::pow(1 + w, 3), run().value(GF30, P::DENSITY, 0, 0, t), 1e-5) << t;
  }
  for (int o = 1; o < 3; ++o) {
    EXPECT_EQ(423.0, run().at(GF30, P::CTE, 0, o).getTemperature(1)) << o;
    for (int p : {(int)P::DL_L, (int)P::MTE}) {
      const BlockOfData& d = run().at(GF30, p, 0, o);
      EXPECT_EQ(473.16, d.getTemperature(d.getNumOfEqu())) << p << " " << o;
      EXPECT_EQ(293.0, d.getRefTemperatureK()) << p << " " << o;
    }
  }
  EXPECT_EQ(429.0, run().at(GF30, P::MTE, 0, 1).getTemperature(1));
  EXPECT_NEAR(1.53, run().value(GF30, P::DENSITY, 0, 0, 293), 1e-4);
}

// The shear and bulk moduli are those of KT-820 GF30's modulus line at 293 K
// and of KT-820 GF30 BG20's average modulus with v = 0.39; BG20's specific
// heat is 0.865 J/(g K) converted at load, its diffusivity k / (rho cp) with
// its density; one number makes each resistivity pair.
TEST(PEEKsP04_KT1211FPGlassFilled, ElasticThermalAndElectricalValues) {
  struct Moduli {
    long uid;
    double e;
  };
  for (const Moduli& m : {Moduli{GF30, run().value(GF30, P::ELASTIC_MODULUS, 0, -1, 293)},
                          Moduli{GF30BG20, run().value(GF30BG20, P::ELASTIC_MODULUS, 2, -1, 293)}}) {
    const double nu = run().value(m.uid, P::POISSONS_RATIO, 0, -1, 293);
    EXPECT_NEAR(m.e / (2 * (1 + nu)), run().value(m.uid, P::SHEAR_MODULUS, 0, -1, 293), 2e-4 * m.e) << m.uid;
    EXPECT_NEAR(m.e / (3 * (1 - 2 * nu)), run().value(m.uid, P::BULK_MODULUS, 0, -1, 293), 2e-4 * m.e) << m.uid;
  }
  const double cp = run().value(GF30BG20, P::SPECIFIC_HEAT, 0, -1, 293);
  EXPECT_NEAR(0.865 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);
  const double k = run().value(GF30BG20, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double dif =
      k / (run().value(GF30BG20, P::DENSITY, 0, 0, 293) * cp / ConstantsForSinglePointData::JOULES_TO_CALS);
  EXPECT_NEAR(dif, run().value(GF30BG20, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 5e-4 * dif);
  struct Pair {
    long uid;
    double surface, volume;
  };
  for (const Pair& c : {Pair{GF30BG20, 1.9e17, 1.9e15}, Pair{KT880GF20, 5e15, 7e13}}) {
    EXPECT_EQ(c.surface, run().value(c.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << c.uid;
    EXPECT_EQ("992", str(run().at(c.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ(c.volume, run().value(c.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293)) << c.uid;
    EXPECT_NEAR(1 / c.volume, run().value(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-12 / c.volume) << c.uid;
  }
}

// KT-820 GF30's curves: tensile at 5 mm/min and compressive at 1.3 mm/min
// from zero stress at 23 to 200 C, melt viscosity in the liquid phase only,
// fatigue at 160 C with R = 0.1, and 1,000 h isochronous lines at four
// temperatures ending at their own strains.
TEST(PEEKsP04_KT1211FPGlassFilled, GF30TestConditions) {
  const double testK[] = {296.15, 373.15, 423.15, 473.15};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData &t = run().at(GF30, P::ENG_STRESS_ENG_STRAIN, 0, o),
                      &c = run().at(GF30, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(testK[o], t.getRefTemperatureK()) << o;
    EXPECT_EQ(testK[o], c.getRefTemperatureK()) << o;
    EXPECT_EQ(0.0015, t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(0.0, valueAt(t, P::ENG_STRESS_ENG_STRAIN, 0)) << o;
    EXPECT_EQ(0.0, valueAt(c, P::COMP_ENG_STRESS_ENG_STRAIN, 0)) << o;
  }
  EXPECT_EQ("5 mm/min", run().phaseLabel(GF30, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ(nullptr, run().find(GF30, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(673.15, run().at(GF30, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
  const BlockOfData& fatigue = run().at(GF30, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(433.15, fatigue.getRefTemperatureK());
  FeAlloysTest::expectExtras(fatigue, 0.1, 1e10, 1.0);
  const double ends[] = {0.0053, 0.0065, 0.016, 0.02}, creepK[] = {296.15, 393.15, 433.15, 473.15};
  for (int phase = 0; phase < 4; ++phase) {
    const BlockOfData& ic = run().at(GF30, P::ISOCHRONOUS_CREEP, phase, 0);
    EXPECT_EQ(creepK[phase], ic.getRefTemperatureK()) << phase;
    EXPECT_EQ(ends[phase], ic.getTemperature(1)) << phase;
    FeAlloysTest::expectExtras(ic, 1000, 1e10, 1.0);
    EXPECT_EQ("1,000 h", run().orientationLabel(GF30, P::ISOCHRONOUS_CREEP, phase, 0));
  }
}

// Values to ASTM, ISO and their average; KT-880 GF20's density note is not
// the flexural ISO 178 note the source repeats on it.
TEST(PEEKsP04_KT1211FPGlassFilled, ValuesToBothStandardsAndTheMendedDensityNote) {
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS})
    expectAverageOfStandards(run(), GF30BG20, p, "ASTM D638", "ISO 527-2/1A", -1);
  expectAverageOfStandards(run(), GF30BG20, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527-2/1A", 0, true);
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS})
    expectAverageOfStandards(run(), KT880GF20, p, "ASTM D638", "ISO 527", -1);
  expectAverageOfStandards(run(), KT880GF20, P::PERCENT_ELONGATION, "ASTM D638", "ISO 527", 0, true);
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH})
    expectAverageOfStandards(run(), KT880GF20, p, "ASTM D790", "ISO 178", -1);
  EXPECT_EQ(1.46, run().value(KT880GF20, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(std::string::npos, str(run().at(KT880GF20, P::DENSITY, 0).getNote()).find("178"));
  EXPECT_EQ(str(run().at(GF30BG20, P::DENSITY, 0, 0).getNote()), str(run().at(KT880GF20, P::DENSITY, 0).getNote()));
}

}  // namespace
