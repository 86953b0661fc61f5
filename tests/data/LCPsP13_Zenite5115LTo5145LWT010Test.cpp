// Zenite 5115L, 5145L, 5145L BK010 and 5145L WT010 (zDefineLCPsP13):
// records and counts with no separator, references by source (the coloured
// grades' from DuPont), the resistivity pairs, 5145L's melt values, the
// expansion groups (the coloured grades' quadratic, 4 mm thick) with the
// densities along them, the dielectric lines and the one set of
// stress-strain curves of 5115L and 5145L.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesDupont.h"

namespace {

using namespace LCPsTest;

constexpr long Z5115 = 13178, Z5145 = 13180, BK010 = 2245, WT010 = 9829;

const LCPs& run() { return classRun(13, 4); }

// clang-format off
const Record RECORDS[] = {
    {Z5115, "Zenite 5115L",       0, 592.15, 15, 12, 6},
    {Z5145, "Zenite 5145L",       0, 592.15, 45, 24, 8},
    {BK010, "Zenite 5145L BK010", 0, 592.15, 45, 14, 8},
    {WT010, "Zenite 5145L WT010", 0, 0,      45, 12, 0},
};
// clang-format on

// The white grade has no melting point and no note, nor has 5115L a note.
TEST(LCPsP13_Zenite5115LTo5145LWT010, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {Z5115, WT010}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(0u, str(run().byId(Z5145).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0", "0.8-1.5"))));
}

// 5115L and 5145L cite the Celanese data sheet; the coloured grades DuPont's
// data sheet for their values, the product guide for expansion, density
// and dielectric lines, and the Hytrel design guide for the weighted
// average expansion; BK010's surface resistivity is Celanese's.
TEST(LCPsP13_Zenite5115LTo5145LWT010, VersionsAndReferences) {
  const std::string celanese = str(ReferencesCelanese::CELANESE_DATASHEET),
                    sheet = str(ReferencesDupont::DUPONT_DATA_SHEET),
                    guide = str(ReferencesDupont::DUPONT_ZENITE_LCP_PRODUCT_PROPERTY_GUIDE_K15415_PDF),
                    hytrel = str(ReferencesDupont::DUPONT_HYTREL_DESIGN_GUIDE_PDF);
  for (long uid : {Z5115, Z5145, BK010, WT010}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      std::string want = celanese;
      if ((uid == BK010 || uid == WT010) && p != P::SURFACE_ELECTRICAL_RESISTIVITY) {
        const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE;
        want = d.isSinglePointData() ? sheet : expansion && r == 2 ? hytrel : guide;
      }
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// 5145L's 1e13 ohm-m at orientation 0; BK010's 1e15 dry as moulded at
// phase level under its name.
TEST(LCPsP13_Zenite5115LTo5145LWT010, ResistivityPairs) {
  expectResistivityPair(run(), Z5145, 1e13);
  EXPECT_EQ(1e15, run().value(BK010, P::ELECTRICAL_RESISTIVITY, 0, -1, 293));
  EXPECT_NEAR(1e-15, run().value(BK010, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293), 1e-21);
  EXPECT_EQ("dry as molded (DAM), IEC(60093)IEC", str(run().at(BK010, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("BK010", run().phaseLabel(BK010, P::ELECTRICAL_CONDUCTIVITY, 0));
  EXPECT_EQ("BK010", run().phaseLabel(BK010, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(BK010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (long uid : {Z5115, WT010}) EXPECT_EQ(nullptr, run().find(uid, P::ELECTRICAL_RESISTIVITY, 0, 0)) << uid;
}

// 5145L's melt from 592.15 to 602.15 K beside its solid density curve;
// the diffusivity is the conductivity over 1.75 g/cm3 and 1.5 J/g-K.
TEST(LCPsP13_Zenite5115LTo5145LWT010, Zenite5145LMelt) {
  const int props[] = {P::DENSITY, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY};
  for (int p : props) {
    const BlockOfData& d = run().at(Z5145, p, 1);
    EXPECT_EQ(592.15, d.getTemperature(0)) << p;
    EXPECT_EQ(602.15, d.getTemperature(1)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(Z5145, p, 1)) << p;
  }
  EXPECT_NEAR(1.5 / 4.184, run().value(Z5145, P::SPECIFIC_HEAT, 1, -1, 595), 1e-6);
  EXPECT_NEAR(3.5e-3 / (1.75 * 1.5), run().value(Z5145, P::THERMAL_DIFFUSIVITY, 1, -1, 595), 1e-8);
  EXPECT_NEAR(1.750, run().value(Z5145, P::DENSITY, 0, -1, 293), 5e-4);
  EXPECT_EQ(nullptr, run().find(Z5145, P::DENSITY, 0, 0));
  EXPECT_EQ(1.5, run().value(Z5115, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(WT010, P::DENSITY, 1));
}

// 5145L's linear group from 253 to 373.16 K; the coloured grades' one
// quadratic group from 233 to 433.16 K, dL/L zero at 293 K with the
// coefficient its slope, their densities 1.750 and 1.770 g/cm3 at 293 K.
TEST(LCPsP13_Zenite5115LTo5145LWT010, ExpansionGroups) {
  expectLinearExpansion(run(), Z5145, 253, 373.16, 7e-6, 6e-5);
  EXPECT_EQ(nullptr, run().find(Z5115, P::DL_L, 0, 0));
  for (long uid : {BK010, WT010}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = run().at(uid, P::DL_L, 0, o);
      EXPECT_EQ(233.0, d.getTemperature(0)) << o;
      EXPECT_EQ(433.16, d.getTemperature(1)) << o;
      EXPECT_NEAR(0, run().value(uid, P::DL_L, 0, o, 293), 1e-8) << o;
      for (double t = 243; t < 433; t += 40) {
        const double slope = (run().value(uid, P::DL_L, 0, o, t + 0.5) - run().value(uid, P::DL_L, 0, o, t - 0.5));
        EXPECT_NEAR(slope, run().value(uid, P::CTE, 0, o, t), 1e-9) << o << ", " << t;
      }
      EXPECT_EQ(str(run().at(BK010, P::DL_L, 0, o).getEquation(0)), str(d.getEquation(0))) << o;
    }
    EXPECT_EQ("LL(4 mm)LL thick", run().phaseLabel(uid, P::DL_L, 0));
  }
  EXPECT_NEAR(1.750, run().value(BK010, P::DENSITY, 0, -1, 293), 5e-4);
  EXPECT_NEAR(1.770, run().value(WT010, P::DENSITY, 0, -1, 293), 5e-4);
}

// 5115L's lines to 2 GHz; the coloured grades' 3.2 mm lines through the
// guide's values from 1 kHz to 1 MHz (BK010's in phase 1 behind its 2 mm
// lines to 20 GHz, WT010's in phase 0).
TEST(LCPsP13_Zenite5115LTo5145LWT010, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const double f[] = {1e3, 1e4, 1e6, 1e9, 2e9}, dk[] = {3.52, 3.76, 3.29, 3.71, 3.70};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(dk[i], run().value(Z5115, DK, 0, 0, f[i]), 0.01) << f[i];
  EXPECT_EQ(2, run().at(Z5115, DF, 0, 0).getNumOfEqu());
  const double khz[] = {1e3, 1e4, 1e5, 1e6}, kdk[] = {3.4, 3.3, 3.3, 3.2}, kdf[] = {0.017, 0.012, 0.016, 0.015};
  const long uids[] = {BK010, WT010};
  const int phases[] = {1, 0};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(kdk[k], run().value(uids[i], DK, phases[i], 0, khz[k]), 1e-3) << uids[i] << ", " << khz[k];
      EXPECT_NEAR(kdf[k], run().value(uids[i], DF, phases[i], 0, khz[k]), 1e-4) << uids[i] << ", " << khz[k];
    }
    EXPECT_EQ("LL(3.2 mm)LL thick", run().phaseLabel(uids[i], DK, phases[i])) << uids[i];
  }
  EXPECT_EQ("LL(2 mm)LL thick", run().phaseLabel(BK010, DK, 0));
  EXPECT_EQ(2e10, run().at(BK010, DF, 0, 0).getTemperature(2));
  EXPECT_EQ(nullptr, run().find(WT010, DK, 1, 0));
}

// One set of curves for 5115L at 2 mm/min and 5145L at 50 mm/min from -40
// to 240 C, not tested to break, the same texts and breakpoints.
TEST(LCPsP13_Zenite5115LTo5145LWT010, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const std::vector<double> celsius = {-40, 0, 23, 40, 60, 90, 120, 150, 210, 240};
  for (int o = 0; o < 10; ++o) {
    const BlockOfData &a = run().at(Z5115, SS, 0, o), &b = run().at(Z5145, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), a.getRefTemperatureK()) << o;
    EXPECT_EQ(o == 0 || o == 9 ? 1 : 2, a.getNumOfEqu()) << o;
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu()) << o;
    for (int k = 0; k < a.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << o << ", " << k;
      EXPECT_EQ(a.getTemperature(k + 1), b.getTemperature(k + 1)) << o << ", " << k;
    }
    EXPECT_EQ(0.0, valueAt(a, SS, 0)) << o;
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_2_MM_MIN,
              a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string label = run().orientationLabel(Z5115, SS, 0, o);
    EXPECT_NE(std::string::npos, label.find(str(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK))) << o;
  }
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(2)), run().phaseLabel(Z5115, SS, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(Z5145, SS, 0));
  EXPECT_EQ(0u, str(run().at(Z5145, SS, 0, 0).getNote()).find("same data given for Zenite 5115L and Zenite 5145L, "));
  EXPECT_EQ(nullptr, run().find(Z5115, SS, 0, 10));
  for (long uid : {BK010, WT010}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
