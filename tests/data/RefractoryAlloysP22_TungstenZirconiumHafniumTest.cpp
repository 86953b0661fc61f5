// The W-Ta-Mo alloy, the doped and thoriated tungstens, the Zr-Hf alloys,
// Zr 702 and Zr 705 (zDefineRefractoryAlloysP22): nine records behind four
// separators, rupture on the master curves, the W-TaC creep strengths and
// isochronous curves that agree, and zirconium's expansion and specific
// heat stored alike for both commercial grades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return tungstenZirconiumHafnium(); }

const Row SEPARATOR = {-1, "", "", Per::WT, {}, 0, 0, 0, 0};
Row alloy(long uid, const char* name, const char* family, const char* compo, int curves, int singles,
          double meltingK = 0, const char* otherNames = "") {
  return {uid, name, family, Per::WT, {}, 0, 0, curves, singles, compo, otherNames, meltingK};
}

const std::vector<Row> ROWS = {
    SEPARATOR,
    alloy(9519, "W - 20 Ta - 12 Mo (wt %)", "W",
          "bal. W, (18.5-19.5) Ta, (12.6-14) Mo, 0.001 N, (0.002-0.004) O, (0.0002-0.0014) H, (0.0016-0.009) C, "
          "(0.001-0.04) Al, (0.001-0.03) Si (wt %)",
          5, 1),
    SEPARATOR,
    alloy(9776, "W - 0.38 TaC (wt %)", "W", "bal. W, 0.38 TaC (wt %)", 8, 1, 3695),
    SEPARATOR,
    alloy(9784, "W - 1 CC(ThO2)CC (wt %)", "W", "bal. W, 1 CC(ThO2)CC (wt %)", 1, 1, 3695),
    alloy(9785, "W - 2 CC(ThO2)CC (wt %)", "W", "bal. W, 2 CC(ThO2)CC (wt %)", 4, 1, 3695),
    SEPARATOR,
    alloy(9039, "Zr - 0.14 Hf (wt %)", "Zr", "bal. Zr, 0.14 Hf, 0.08 C (wt %)", 3, 1),
    alloy(9040, "Zr - 1 Hf (wt %)", "Zr", "bal. Zr, 0.97 Hf, 0.3 C (wt %)", 3, 1),
    alloy(9041, "Zr - 1 Hf - 1 Ta (wt %)", "Zr", "bal. Zr, 0.97 Hf, 0.98 Ta, 0.03 C (wt %)", 3, 1),
    alloy(2377, "Zr 702", "Zr", "bal. Zr, 4.5 Hf max, 0.2 (Fe+Cr), 0.16 O max, 0.05 C max (wt %)", 9, 5, 0, "Zr 702C"),
    alloy(2378, "Zr 705", "Zr", "bal. Zr, 4.5 Hf max, (2-3) Nb, 0.2 [Fe+Cr], 0.18 O max, 0.05 C max (wt %)", 9, 5, 0,
          "Zr 705C"),
};

TEST(RefractoryAlloysP22_TungstenZirconiumHafnium, AppendsNineAlloysBehindFourSeparators) {
  expectRecords(a(), ROWS);
  EXPECT_EQ("R60702", str(a().byId(2377).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  EXPECT_EQ("R60705", str(a().byId(2378).getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  // Only W-20Ta-12Mo's rupture sets and Zr-0.14Hf's density carry other codes.
  for (int r = 0; r < (int)ROWS.size(); ++r)
    DataTest::forEachDataSet(a().record(r), [&](int p, int q, int o, const BlockOfData& d) {
      const long uid = a().record(r).getUniqueID();
      const char* code = uid == 9519 && p == P::STRESS_RUPTURE ? "978" : uid == 9039 && p == P::DENSITY ? "958" : "948";
      EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << q << " " << o;
    });
}

// W-20Ta-12Mo's quoted 3500 F line lies within 7 % of its quoted master
// curve (the source's two fits); the W-2ThO2 lines at 2500 and 2700 F are
// its master curve's.
TEST(RefractoryAlloysP22_TungstenZirconiumHafnium, RuptureFollowsTheMasterCurves) {
  expectFamiliesFollowMasters(a(), {{9519, P::STRESS_RUPTURE, 0, 1, 22, 1921, 2200, 10, 0.07},
                                    {9785, P::STRESS_RUPTURE, 0, 2, 26.5, 1644, 1756, 2, 1e-6}});
  EXPECT_EQ(7, (int)a().at(9519, P::STRESS_RUPTURE, 0, 0).getEquationType());
}

// W-0.38TaC: creep strength at 0.5, 1 and 3 %, the isochronous curves at
// 0.3 to 10 h meeting them at the same time within 1 %, under rupture.
TEST(RefractoryAlloysP22_TungstenZirconiumHafnium, IsochronousCreepMatchesCreepStrength) {
  const double STRAIN[] = {0.5, 1, 3};
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(STRAIN[q],
              a().at(9776, P::CREEP_STRENGTH, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const BlockOfData& rupture = a().at(9776, P::STRESS_RUPTURE, 0, 0);
  const char* HOURS[] = {"0.3", "1", "3", "10"};
  int compared = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(HOURS[o]);
    const BlockOfData& d = a().at(9776, P::ISOCHRONOUS_CREEP, 0, o);
    const double hours = std::stod(HOURS[o]);
    EXPECT_EQ(std::string(HOURS[o]) + " h", a().orientationLabel(9776, P::ISOCHRONOUS_CREEP, 0, o));
    EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("powder metallurgy, unknown condition, " +
                  str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(0.005, HOURS[o])),
              str(d.getNote()));
    EXPECT_EQ(0.0, DataChecker::value(d, P::ISOCHRONOUS_CREEP, 0));
    for (int q = 0; q < 3; ++q) {
      const BlockOfData& c = a().at(9776, P::CREEP_STRENGTH, q, 0);
      const double strain = STRAIN[q] / 100;
      if (hours < c.getTemperature(0) || hours > c.getTemperature(1) || strain > d.getTemperature(d.getNumOfEqu()))
        continue;
      const double creep = DataChecker::value(c, P::CREEP_STRENGTH, hours);
      EXPECT_NEAR(1.0, creep / DataChecker::value(d, P::ISOCHRONOUS_CREEP, strain), 0.01) << q;
      EXPECT_LT(creep, DataChecker::value(rupture, P::STRESS_RUPTURE, hours)) << q;
      ++compared;
    }
  }
  EXPECT_EQ(10, compared);
}

// Zr 702 and Zr 705 share zirconium's expansion and specific heat from one
// block; the Zr-Hf alloys' resistivity serves the conductivity.
TEST(RefractoryAlloysP22_TungstenZirconiumHafnium, SharedSetsAreIdentical) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY, P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const BlockOfData& x = a().at(2377, p, 0);
    const BlockOfData& y = a().at(2378, p, 0);
    ASSERT_EQ(2, x.getNumOfEqu());
    ASSERT_EQ(2, y.getNumOfEqu());
    for (int k = 0; k < 3; ++k) EXPECT_EQ(x.getTemperature(k), y.getTemperature(k));
    for (int k = 0; k < 2; ++k) EXPECT_EQ(str(x.getEquation(k)), str(y.getEquation(k)));
    EXPECT_EQ(str(x.getNote()), str(y.getNote()));
    EXPECT_EQ(str(x.getReference()), str(y.getReference()));
  }
  for (long uid : {9039, 9040, 9041})
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  EXPECT_EQ("annealed 2 h at $$700C$$, water quenched, calculated as the reciprocal of the resistivity",
            str(a().at(9039, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  EXPECT_EQ(875.0, a().at(9039, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
}

}  // namespace
