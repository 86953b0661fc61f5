// The niobium-tungsten alloys of zDefineRefractoryAlloysP11: the six
// records (D-41's composition built after its literal, F-50's mended),
// the F-48 sheet labels that name the strain rates stored with them, every
// family of rupture and creep curves against its master curve, and F-48's
// isochronous creep, which agrees with its creep strength.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/FunctionsForDataInput.h"
#include "data/RefractoryAlloysTestSupport.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const Alloys& a() { return niobiumTungstenMolybdenumAlloys(); }

constexpr int Nb = 40, W = 73, Ti = 21, Mo = 41;
constexpr long F48 = 3402, F50 = 9795, AS30 = 9796, D41 = 9797;
const char* const F48_COMPO = "bal. Nb, 15.45 W, 5 Mo, 0.94 Zr, 0.01 Ta, 0.04 C (wt %)";
const char* const F50_COMPO = "bal. Nb, 15 W, 5 Mo, 5 Ti, 1 Zr, (0.04-0.08) C, (0.03-0.06) O (wt %)";
const std::vector<Amount> D41_AMOUNTS = {{Nb, 0}, {W, 20}, {Ti, 10}, {Mo, 6}};
const char* const AS30_COMPO = "bal. Nb, (19-21) W, (0.8-1) Zr, (0.08-0.1) C, 0.03 O max, 0.03 N max (wt %)";

const std::vector<Row> ROWS = {
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {F48, "Nb - 15 W - 5 Mo - 1 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 41, 0, F48_COMPO, "F-48 D-40", 2755.4},
    {F50, "Nb - 15 W - 5 Mo - 5 Ti - 1 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 8, 1, F50_COMPO, "F-50", 2699.8},
    {-1, "", "", Per::WT, {}, 0, 0, 0, 0},
    {AS30, "Nb - 20 W - 1 Zr (wt %)", "Nb", Per::WT, {}, 0, 0, 9, 1, AS30_COMPO, "AS-30", 2699.8},
    {D41, "Nb - 20 W - 10 Ti - 6 Mo (wt %)", "Nb", Per::WT, D41_AMOUNTS, 0, 0, 8, 1, nullptr, "D-41", 2699.8},
};

double at(long uid, int p, int phase, double x, int orientation = -1) {
  return DataChecker::value(a().at(uid, p, phase, orientation), p, x);
}

// D-41 keeps the built composition, not the literal set before it; F-50's
// composition names the zirconium its full name gives; every set is 948.
TEST(RefractoryAlloysP11_NiobiumTungstenMolybdenum, AppendsSixRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  EXPECT_NE("bal. Nb, 20 W, 10 Ti, 6 Mo (wt %)", str(a().byId(D41).getComposition()));
  EXPECT_NE(std::string::npos, str(a().byId(F50).getComposition()).find(", 1 Zr, "));
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    DataTest::forEachDataSet(a().byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << r.uid << " " << p << " " << q << " " << o;
    });
  }
}

// Each F-48 sheet set's label names the strain rate stored with it, the
// yield strength of the 0.049 inch sheet at the slower rate.
TEST(RefractoryAlloysP11_NiobiumTungstenMolybdenum, F48SheetLabelsNameTheirRates) {
  struct Label {
    int p, orientation;
    const char* rate;  // as the label writes it
    double perSecond;
  };
  const Label LABELS[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, "EE(5^-4)EE", 5e-4}, {P::YIELD_STRENGTH, 0, "EE(8.33^-5)EE", 8.33e-5},
      {P::PERCENT_ELONGATION, 0, "EE(5^-4)EE", 5e-4},        {P::ULTIMATE_TENSILE_STRENGTH, 1, "EE(3.3^-3)EE", 3.3e-3},
      {P::YIELD_STRENGTH, 1, "EE(3.3^-3)EE", 3.3e-3},        {P::PERCENT_ELONGATION, 1, "EE(3.3^-3)EE", 3.3e-3},
  };
  for (const Label& l : LABELS) {
    EXPECT_NE(std::string::npos, a().orientationLabel(F48, l.p, 1, l.orientation).find(l.rate))
        << l.p << " " << l.orientation;
    EXPECT_NEAR(l.perSecond,
                a().at(F48, l.p, 1, l.orientation).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
                0.02 * l.perSecond)
        << l.p << " " << l.orientation;
  }
}

TEST(RefractoryAlloysP11_NiobiumTungstenMolybdenum, FamiliesFollowTheirMasterCurves) {
  expectFamiliesFollowMasters(a(), {
                                       {F48, P::STRESS_RUPTURE, 0, 3, 16.5, 1366, 1700, 10, 0.03},
                                       {F48, P::STRESS_RUPTURE, 1, 5, 24.5, 1144, 1645, 8, 0.03},
                                       {F48, P::CREEP_STRENGTH, 0, 2, 18, 1477, 1645, 2, 0.04},
                                       {F48, P::CREEP_STRENGTH, 1, 2, 18, 1477, 1645, 2, 0.05},
                                       {F50, P::STRESS_RUPTURE, 0, 3, 13.5, 1366, 1589, 7, 0.04},
                                       {AS30, P::STRESS_RUPTURE, 0, 5, 15, 1255, 1700, 99999, 0.01},
                                       {D41, P::STRESS_RUPTURE, 0, 3, 12, 1366, 1700, 9, 0.02},
                                   });
  for (int phase : {0, 1}) {
    EXPECT_EQ(phase == 0 ? 0.5 : 1.0,
              a().at(F48, P::CREEP_STRENGTH, phase, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// F-48 plate's isochronous creep: 0.3 to 30 h at 2200 F (orientations 0 to
// 4), 1 to 10 h at 2500 F (1 to 3, no 0); its stresses at 0.5 % and 1 %
// strain are the creep-strength curves' at the same time within 5 %.
TEST(RefractoryAlloysP11_NiobiumTungstenMolybdenum, F48IsochronousCreepMatchesCreepStrength) {
  const char* HOURS[] = {"0.3", "1", "3", "10", "30"};
  EXPECT_EQ(nullptr, a().find(F48, P::ISOCHRONOUS_CREEP, 1, 0));
  EXPECT_EQ(nullptr, a().find(F48, P::ISOCHRONOUS_CREEP, 1, 4));
  int compared = 0;
  for (int phase : {0, 1}) {
    for (int o = phase; o < (phase == 0 ? 5 : 4); ++o) {
      const BlockOfData& d = a().at(F48, P::ISOCHRONOUS_CREEP, phase, o);
      const std::string t = HOURS[o];
      EXPECT_EQ(t + " h", a().orientationLabel(F48, P::ISOCHRONOUS_CREEP, phase, o));
      EXPECT_EQ(std::stod(t), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ("plate, " + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(0.005, t.c_str())),
                str(d.getNote()));
      // Creep strength at 0.5 % (phase 0) and 1 % (phase 1), the test
      // temperature 2200 F as orientation 0 and 2500 F as 1.
      for (int strain : {0, 1}) {
        const BlockOfData& c = a().at(F48, P::CREEP_STRENGTH, strain, phase);
        EXPECT_DOUBLE_EQ(c.getRefTemperatureK(), d.getRefTemperatureK());
        const double hours = std::stod(t);
        if (hours < c.getTemperature(0) || hours > c.getTemperature(1)) continue;
        EXPECT_NEAR(1.0,
                    DataChecker::value(c, P::CREEP_STRENGTH, hours) /
                        DataChecker::value(d, P::ISOCHRONOUS_CREEP, strain == 0 ? 0.005 : 0.01),
                    0.05)
            << phase << " " << t << " h, " << strain;
        ++compared;
      }
    }
  }
  EXPECT_EQ(16, compared);
}

// AS-30's warm-worked bar: tested lot and strain rate on its tensile sets,
// and a tensile strength above the quoted master curve's stress for rupture
// in 1 h at 1800 F.
TEST(RefractoryAlloysP11_NiobiumTungstenMolybdenum, As30TensileAboveRupture) {
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = a().at(AS30, p, 0, 0);
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Nb, 19.3 W, 0.9 Zr")) << p;
    EXPECT_DOUBLE_EQ(0.005 / 60, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  }
  const double T = a().at(AS30, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK();
  EXPECT_GT(at(AS30, P::ULTIMATE_TENSILE_STRENGTH, 0, T, 0), at(AS30, P::STRESS_RUPTURE, 0, 1.0, 0));
}

}  // namespace
