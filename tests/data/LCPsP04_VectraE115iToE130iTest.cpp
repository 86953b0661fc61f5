// Vectra E115i, E130G and E130i (zDefineLCPsP04): a separator first, records
// and counts, the versions and references, the resistivity pairs (E130G's
// at phase level) and surface resistivities, the expansion groups, E115i's
// stress-strain curve read at a tenth of its source's stresses, E130G's
// curves converted from true stress and strain, E130i's values by wall
// thickness, conductivity past its melting point, stress-strain curves from
// -40 to 200 C, dielectric lines and tensile creep.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long E115 = 12925, E130G = 12926, E130I = 12927;

const LCPs& run() { return classRun(4, 4); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",        0,      0,      0,   0,  0},
    {E115,  "Vectra E115i", 0,      608.15, 15,  3,  9},
    {E130G, "Vectra E130G", 0,      608.15, 30, 16,  6},
    {E130I, "Vectra E130i", 386.15, 608.15, 30, 27, 23},
};
// clang-format on

TEST(LCPsP04_VectraE115iToE130i, AppendsASeparatorAndThreeGrades) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().record(0).getComposition()));
  for (long uid : {E115, E130G, E130I}) expectDataSheetVersions(run(), uid);
  EXPECT_EQ("", str(run().byId(E130G).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(E130I).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", "));
}

// E130i's values by wall thickness, conductivity and creep moduli come from
// the design guide; everything else from the data sheet.
TEST(LCPsP04_VectraE115iToE130i, ReferencesByRecord) {
  const std::string guide = str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  int fromGuide = 0;
  for (long uid : {E115, E130G, E130I}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool byWall =
          (p == P::ELASTIC_MODULUS && q == 2) ||
          ((p == P::ULTIMATE_TENSILE_STRENGTH || p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) && q == 1);
      const bool guided = uid == E130I && (byWall || p == P::THERMAL_CONDUCTIVITY || p == P::CREEP_MODULUS_PLASTICS);
      EXPECT_EQ(guided ? guide : str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
      if (guided) ++fromGuide;
    });
  }
  EXPECT_EQ(16 + 1 + 5, fromGuide);
}

// The data sheet's maximum volume resistivities of E115i (orientation
// level) and E130G (phase level, labelled by the standard), the plain one
// of E130i; the surface resistivities' notes made for property 2.
TEST(LCPsP04_VectraE115iToE130i, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), E130I, 1e13);
  EXPECT_EQ("IEC 62631-3-1", run().phaseLabel(E130G, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(E130G, P::ELECTRICAL_RESISTIVITY, 0, 0));
  // Each pass notes the value as the maximum or minimum of its own property.
  const double volume[] = {1e14, 1e13};
  const long uids[] = {E115, E130G};
  for (int i = 0; i < 2; ++i) {
    const int o = uids[i] == E115 ? 0 : -1;
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = run().at(uids[i], p, 0, o);
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                    p, ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p) + ", IEC(62631-3-1)IEC")),
                str(d.note))
          << uids[i] << ", " << p;
      const double want = p == P::ELECTRICAL_RESISTIVITY ? volume[i] : 1 / volume[i];
      EXPECT_NEAR(want, valueAt(d, p, 293), 1e-9 * want) << uids[i] << ", " << p;
    }
  }
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(E115, SR, 0).note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY, "IEC(62631-3-2)IEC")),
            str(run().at(E130G, SR, 0).note));
  EXPECT_EQ("IEC 62631-3-2", run().phaseLabel(E130G, SR, 0));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(E130I, SR, 0).note));
  EXPECT_EQ(1e15, run().value(E115, SR, 0, -1, 293));
}

// E115i has a density value alone; E130G and E130i the expansion groups.
TEST(LCPsP04_VectraE115iToE130i, DensityAndExpansion) {
  EXPECT_TRUE(run().at(E115, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ(1.46, run().value(E115, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(nullptr, run().find(E115, P::DL_L, 0, 0));
  expectVectraExpansion(run(), E130G, 5e-6, 6.7e-5, 1.61);
  expectVectraExpansion(run(), E130I, 7e-6, 2e-5, 1.61);
}

// E115i's curve, a tenth of its source's, stays below the tensile strength
// and starts at twice the tensile modulus, as E150i's of the next class.
TEST(LCPsP04_VectraE115iToE130i, VectraE115iStressStrainAtATenthOfItsSource) {
  expectStressStrainByTemperature(run(), E115, {23});
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  const double end = run().value(E115, SS, 0, 0, 0.011),
               uts = run().value(E115, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293);
  EXPECT_LT(end, uts);
  EXPECT_GT(end, 0.75 * uts);
  const double slope = run().value(E115, SS, 0, 0, 1e-4) / 1e-4,
               e = 1000 * run().value(E115, P::ELASTIC_MODULUS, 0, -1, 293);
  EXPECT_GT(slope, e);
  EXPECT_LT(slope, 2.5 * e);
}

// E130G's four curves, their notes saying they were converted from true
// stress and strain; E130i's seven from -40 to 200 C.
TEST(LCPsP04_VectraE115iToE130i, StressStrainCurves) {
  expectStressStrainByTemperature(run(), E130G, {-40, 23, 80, 200});
  expectStressStrainByTemperature(run(), E130I, {-40, 23, 50, 80, 105, 120, 200});
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  const std::string g = str(run().at(E130G, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNote());
  EXPECT_EQ(str(run().at(E130I, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNote()) + converted, g);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    for (long uid : {E130G, E130I}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_EQ(1, d.getNumOfEqu()) << uid << ", " << p;
      EXPECT_EQ(233.0, d.getTemperature(0)) << uid << ", " << p;
      EXPECT_EQ(473.16, d.getTemperature(1)) << uid << ", " << p;
    }
    EXPECT_TRUE(run().at(E115, p, 0, 0).isSinglePointData()) << p;
  }
}

// E130i's design guide data: values by wall thickness, the modulus in three
// phases, the conductivity from 293 to 621 K past the 608.15 K melting
// point, and tensile creep at 30 and 40 MPa (23 C) and 20 to 40 MPa (120 C).
TEST(LCPsP04_VectraE115iToE130i, VectraE130iDesignGuideData) {
  const double values[4][4] = {
      {20.8, 19, 16.2, 14.4}, {217, 210, 176, 156}, {19.5, 16.2, 16.2, 15.4}, {288, 263, 231, 217}};
  expectWallThicknessSeries(run(), E130I, values);
  expectCompressionStandard(run(), E130I, "ISO(604)ISO");
  const BlockOfData& k = run().at(E130I, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(621.0, k.getTemperature(1));
  EXPECT_GT(k.getTemperature(1), run().byId(E130I).getTmp());
  const int CM = P::CREEP_MODULUS_PLASTICS;
  const double stresses[2][3] = {{30, 40, 0}, {20, 30, 40}};
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < (q == 0 ? 2 : 3); ++o) {
      const BlockOfData& d = run().at(E130I, CM, q, o);
      EXPECT_EQ(stresses[q][o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << ", " << o;
      EXPECT_EQ(q == 0 ? 296.15 : 393.15, d.getRefTemperatureK()) << q;
      EXPECT_EQ(str(UserLabels::getCreepModulusLabel(stresses[q][o], ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                run().orientationLabel(E130I, CM, q, o));
      for (double h = 1; h <= 1000; h *= 10)
        EXPECT_GT(run().value(E130I, CM, 0, 0, h), run().value(E130I, CM, q, o, h) - 1e-9);
    }
  }
  EXPECT_EQ(nullptr, run().find(E130I, CM, 0, 2));
  EXPECT_EQ(nullptr, run().find(E130I, CM, 1, 3));
}

// The dielectric lines to IEC 60250 and 61189-2-721: E130i's permittivity
// 4.0, 4.3, 3.9, 3.8 and 3.9 at its five breakpoints and its dissipation
// factor constant above 1 GHz; E115i's from 1 kHz and 1 MHz.
TEST(LCPsP04_VectraE115iToE130i, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const double f[] = {100, 1000, 1e6, 1e9, 2e9}, dk[] = {4.0, 4.3, 3.9, 3.8, 3.9};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(dk[i], run().value(E130I, DK, 0, 0, f[i]), 1e-6) << f[i];
  EXPECT_EQ("6.00000000E-03", str(run().at(E130I, DF, 0, 0).getEquation(2)));
  EXPECT_EQ(1000.0, run().at(E115, DK, 0, 0).getTemperature(0));
  EXPECT_EQ(1e6, run().at(E115, DF, 0, 0).getTemperature(0));
  for (long uid : {E115, E130I}) {
    for (int p : {DK, DF}) {
      EXPECT_EQ(str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_IEC_60250_61189_2_721_LABEL),
                run().phaseLabel(uid, p, 0));
      EXPECT_EQ(296.15, run().at(uid, p, 0, 0).getRefTemperatureK());
    }
  }
  EXPECT_EQ(nullptr, run().find(E130G, DK, 0, 0));
}

}  // namespace
