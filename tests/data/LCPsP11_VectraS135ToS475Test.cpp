// Vectra S135, S471 and S475 (zDefineLCPsP11): a separator opening the S
// grades, records and counts, versions and references, the resistivity
// pairs as maximum values and the surface resistivities, the moduli and
// values by wall thickness, the expansion groups, S135's conductivity, the
// strength and elongation over temperature, S475's dielectric lines and the
// stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long S135 = 12950, S471 = 12951, S475 = 12952;

const LCPs& run() { return classRun(11, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,   "-----",       0,      0,      0,   0,  0},
    {S135, "Vectra S135", 401.15, 623.15, 35, 16, 22},
    {S471, "Vectra S471", 404.15, 623.15, 45, 16,  6},
    {S475, "Vectra S475", 401.15, 623.15, 32, 18, 19},
};
// clang-format on

TEST(LCPsP11_VectraS135ToS475, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(-1, run().record(0).getUniqueID());
  const std::string ul = str(UserLabels::getULFlammability("V-0"));
  EXPECT_EQ(ul, str(run().byId(S475).getMaterialNote()));
  EXPECT_EQ(ul + ", " + str(UserLabels::DC_DF_single_value("1 MHz", "4", "0.007")),
            str(run().byId(S471).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(S135).getMaterialNote()).find(ul + ", "));
}

// The values by wall thickness and S135's conductivity come from the design
// guide; everything else from the data sheet.
TEST(LCPsP11_VectraS135ToS475, VersionsAndReferences) {
  const std::string guide = str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  int fromGuide = 0;
  for (long uid : {S135, S471, S475}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool guided = (q == 1 && p != P::PERCENT_ELONGATION) || p == P::THERMAL_CONDUCTIVITY;
      EXPECT_EQ(guided ? guide : str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
      if (guided) ++fromGuide;
    });
  }
  EXPECT_EQ(16 + 1 + 16, fromGuide);
}

// Volume resistivities 1e15 and 1e14 as maximum values; surface 1e17 and
// 1e11; none for S475.
TEST(LCPsP11_VectraS135ToS475, ResistivityPairsAndSurfaceResistivity) {
  const long uids[] = {S135, S471};
  const double volume[] = {1e15, 1e14}, surface[] = {1e17, 1e11};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(volume[i], run().value(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0, 293)) << uids[i];
    EXPECT_NEAR(1 / volume[i], run().value(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-6 / volume[i]);
    EXPECT_EQ("maximum value, IEC(62631-3-1)IEC", str(run().at(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0).note));
    EXPECT_EQ(
        "minimum value, IEC(62631-3-1)IEC, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
        str(run().at(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
    EXPECT_EQ(surface[i], run().value(uids[i], P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uids[i];
  }
  EXPECT_EQ(nullptr, run().find(S475, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(S475, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// S135's and S475's series behind their single modulus, kept as given where
// they rise with thickness; S471's modulus in tension and no series.
TEST(LCPsP11_VectraS135ToS475, ModuliAndWallThicknessSeries) {
  const double s135[4][4] = {
      {20.4, 18.3, 16, 15.1}, {180, 181, 158, 147}, {21, 16.1, 16.8, 16.3}, {292, 263, 243, 238}};
  const double s475[4][4] = {
      {15.3, 13.7, 12.6, 12.4}, {175, 160, 145, 137}, {19.4, 15.2, 13.5, 13.2}, {252, 220, 194, 182}};
  expectWallThicknessSeries(run(), S135, s135, 1);
  expectWallThicknessSeries(run(), S475, s475, 1);
  for (long uid : {S135, S475}) EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(S471, P::ELASTIC_MODULUS, 0));
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ(nullptr, run().find(S471, p, 1, 0)) << p;
  }
}

TEST(LCPsP11_VectraS135ToS475, ExpansionGroupsAndConductivity) {
  expectVectraExpansion(run(), S135, 5.8e-6, 5.75e-5, 1.670);
  expectVectraExpansion(run(), S471, 8e-6, 1.7e-5, 1.760);
  expectVectraExpansion(run(), S475, 1e-5, 2.5e-5, 1.650);
  const BlockOfData& k = run().at(S135, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(624.0, k.getTemperature(1));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_35C_TO_20C), str(k.note));
  for (long uid : {S471, S475}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0)) << uid;
}

// Phase-level strength curves, S135's from 293 to 378.16 K, the others'
// in two pieces to 473.16 K; the elongation beside them.
TEST(LCPsP11_VectraS135ToS475, StrengthAndElongationOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const long uids[] = {S135, S471, S475};
  const double last[] = {378.16, 473.16, 473.16}, elInner[] = {0, 353, 353};
  for (int i = 0; i < 3; ++i) {
    const BlockOfData &s = run().at(uids[i], UTS, 0), &el = run().at(uids[i], EL, 0, 0);
    EXPECT_EQ(last[i], s.getTemperature(s.getNumOfEqu())) << uids[i];
    EXPECT_EQ(last[i], el.getTemperature(el.getNumOfEqu())) << uids[i];
    EXPECT_EQ(i == 0 ? 1 : 2, s.getNumOfEqu()) << uids[i];
    if (i > 0) {
      EXPECT_EQ(296.0, s.getTemperature(1)) << uids[i];
      EXPECT_EQ(elInner[i], el.getTemperature(1)) << uids[i];
    }
    EXPECT_EQ(nullptr, run().find(uids[i], UTS, 0, 0)) << uids[i];
  }
}

// S135's curves at 23, 50 and 105 C; S471's and S475's from -40 to 200 C
// converted from true stress and strain; each but S135's at 23 C ends on
// the strength over temperature.
TEST(LCPsP11_VectraS135ToS475, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectStressStrainByTemperature(run(), S135, {23, 50, 105});
  expectStressStrainByTemperature(run(), S471, {-40, 23, 80, 200});
  expectStressStrainByTemperature(run(), S475, {-40, 23, 80, 200});
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {S471, S475}) {
    EXPECT_EQ(str(run().at(S135, SS, 0, 0).getNote()) + converted, str(run().at(uid, SS, 0, 0).getNote())) << uid;
  }
  const int segments[3][4] = {{2, 2, 2, 0}, {1, 2, 2, 2}, {1, 2, 2, 1}};
  const long uids[] = {S135, S471, S475};
  for (int i = 0; i < 3; ++i) {
    for (int o = 0; o < (i == 0 ? 3 : 4); ++o) {
      EXPECT_EQ(segments[i][o], run().at(uids[i], SS, 0, o).getNumOfEqu()) << uids[i] << ", " << o;
    }
    expectCurvesEndOnStrength(run(), uids[i], i == 0 ? 3 : 4, 0.02, 0.05);
  }
}

// S475's lines in ln f through its values at 1 MHz and 2 GHz.
TEST(LCPsP11_VectraS135ToS475, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run().at(S475, p, 0, 0);
    EXPECT_EQ(1e6, d.getTemperature(0)) << p;
    EXPECT_EQ(2e9, d.getTemperature(1)) << p;
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK()) << p;
  }
  EXPECT_GT(run().value(S475, DK, 0, 0, 2e9), run().value(S475, DK, 0, 0, 1e6));
  for (long uid : {S135, S471}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
