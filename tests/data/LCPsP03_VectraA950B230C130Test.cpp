// Vectra A950, B230 and C130 (zDefineLCPsP03): records and counts with a
// separator after each of the first two, the versions and references, the
// resistivity pairs and surface resistivities, the expansion groups (A950's
// negative along the flow), A950's melt viscosity, B230's tensile values
// over temperature, values by wall thickness and flexural fatigue, and the
// stress-strain curves by test temperature.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long A950 = 12922, B230 = 12923, C130 = 12924;

const LCPs& run() { return classRun(3, 5); }

// clang-format off
const Record RECORDS[] = {
    {A950, "Vectra A950", 0, 553.15, 0,  14, 8},
    {-1,   "-----",       0, 0,      0,  0,  0},
    {B230, "Vectra B230", 0, 553.15, 30, 19, 22},
    {-1,   "-----",       0, 0,      0,  0,  0},
    {C130, "Vectra C130", 0, 553.15, 30, 19, 7},
};
// clang-format on

TEST(LCPsP03_VectraA950B230C130, AppendsThreeGradesEachInAGroupOfItsOwn) {
  expectRecords(run(), RECORDS);
  for (int i : {1, 3}) {
    EXPECT_EQ(str(Material::BREAK_STRING), str(run().record(i).getFullName())) << i;
    EXPECT_EQ("", str(run().record(i).getComposition())) << i;
  }
  for (long uid : {A950, B230, C130}) expectDataSheetVersions(run(), uid);
  EXPECT_EQ(std::string::npos, str(run().byId(C130).getMaterialNote()).find("UL 94"));
  EXPECT_EQ(0u, str(run().byId(A950).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", "));
  // B230's note ends in its permittivity at 1 MHz.
  const std::string b = str(run().byId(B230).getMaterialNote()), dk = str(UserLabels::DC_single_value("1 MHz", "32"));
  EXPECT_EQ(dk, b.substr(b.size() - dk.size()));
}

// B230's tensile values over temperature, wall-thickness values, stress-
// strain curves and fatigue come from the design guide, as do C130's
// stress-strain curves and A950's melt viscosity; everything else from the
// data sheet.
TEST(LCPsP03_VectraA950B230C130, ReferencesByRecord) {
  const std::string guide = str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE);
  int fromGuide = 0;
  for (long uid : {A950, B230, C130}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool tensile = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::PERCENT_ELONGATION ||
                           p == P::ENG_STRESS_ENG_STRAIN || p == P::FATIGUE_S_N_CURVE;
      const bool flexuralByWall = (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) && q == 1;
      const bool b230 = uid == B230 && ((p == P::ELASTIC_MODULUS && q != 1) || tensile || flexuralByWall);
      const bool guided = b230 || (uid == C130 && p == P::ENG_STRESS_ENG_STRAIN) || (uid == A950 && p == P::VISCOSITY);
      EXPECT_EQ(guided ? guide : str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
      if (guided) ++fromGuide;
    });
  }
  EXPECT_EQ(3 + 16 + 5 + 1 + 5 + 1, fromGuide);
}

// Volume resistivities 1e13, 1000 and 1e13 ohm-cm; surface resistivities
// 1e14 and 100 ohm to the standard, C130's 1e15 with the minimum-value note.
TEST(LCPsP03_VectraA950B230C130, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), A950, 1e13);
  expectResistivityPair(run(), B230, 1000);
  expectResistivityPair(run(), C130, 1e13);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  for (long uid : {A950, B230}) EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(uid, SR, 0).note)) << uid;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(C130, SR, 0).note));
  EXPECT_EQ(1e14, run().value(A950, SR, 0, -1, 293));
  EXPECT_EQ(100.0, run().value(B230, SR, 0, -1, 293));
  EXPECT_EQ(1e15, run().value(C130, SR, 0, -1, 293));
}

// The unfilled A950 shrinks along the flow as it warms.
TEST(LCPsP03_VectraA950B230C130, ExpansionGroups) {
  expectVectraExpansion(run(), A950, -2.4e-6, 8.1e-5, 1.40);
  expectVectraExpansion(run(), B230, 1e-6, 9e-6, 1.50);
  expectVectraExpansion(run(), C130, 6e-6, 1.8e-5, 1.62);
  EXPECT_LT(run().value(A950, P::DL_L, 0, 0, 393), 0);
}

// A950 alone has a melt: its viscosity at 1/s in two pieces from 553 to
// 597 K, falling.
TEST(LCPsP03_VectraA950B230C130, MeltViscosityOfTheUnfilledGrade) {
  const BlockOfData& v = run().at(A950, P::VISCOSITY, 1, 0);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, v.getEquationType());
  EXPECT_EQ(2, v.getNumOfEqu());
  EXPECT_EQ(553.0, v.getTemperature(0));
  EXPECT_EQ(568.0, v.getTemperature(1));
  EXPECT_EQ(597.0, v.getTemperature(2));
  for (double t = 553; t < 597; t += 2) {
    EXPECT_GT(run().value(A950, P::VISCOSITY, 1, 0, t), run().value(A950, P::VISCOSITY, 1, 0, t + 2)) << t;
  }
  for (long uid : {B230, C130}) EXPECT_EQ(nullptr, run().find(uid, P::VISCOSITY, 1, 0)) << uid;
}

// B230's modulus in three phases (the tensile curve over temperature, 33
// GPa in compression, four wall thicknesses), its tensile values by wall
// thickness and its flexural fatigue line from 1000 cycles at R = -1.
TEST(LCPsP03_VectraA950B230C130, CarbonFibreGradeByWallThicknessAndFatigue) {
  const double values[4][4] = {
      {41, 41.7, 32.1, 28.3}, {295, 293, 190, 177}, {20.6, 23.3, 32.4, 31.1}, {352, 380, 337, 312}};
  expectWallThicknessSeries(run(), B230, values);
  EXPECT_FALSE(run().at(B230, P::ELASTIC_MODULUS, 0).isSinglePointData());
  EXPECT_EQ(33.0, run().value(B230, P::ELASTIC_MODULUS, 1, -1, 293));
  expectCompressionStandard(run(), B230, "ISO(604)ISO");
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ(2, run().at(B230, p, 0, 0).getNumOfEqu()) << p;
    EXPECT_EQ(473.16, run().at(B230, p, 0, 0).getTemperature(2)) << p;
  }
  const BlockOfData& f = run().at(B230, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(1000.0, f.getTemperature(0));
  EXPECT_EQ(1e7, f.getTemperature(1));
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, f.getKtForFatigue());
  EXPECT_EQ("longitudinal", run().phaseLabel(B230, P::FATIGUE_S_N_CURVE, 0));
}

// Stress-strain curves: A950's one at 23 C, B230's from -40 to 200 C and
// C130's from -40 to 220 C.
TEST(LCPsP03_VectraA950B230C130, StressStrainCurves) {
  expectStressStrainByTemperature(run(), A950, {23});
  expectStressStrainByTemperature(run(), B230, {-40, 23, 80, 120, 200});
  expectStressStrainByTemperature(run(), C130, {-40, 23, 80, 120, 220});
  EXPECT_EQ(3, run().at(B230, P::ENG_STRESS_ENG_STRAIN, 0, 4).getNumOfEqu());
  EXPECT_EQ("ISO 527", run().phaseLabel(A950, P::ELASTIC_MODULUS, 0));
  for (long uid : {B230, C130}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
}

}  // namespace
