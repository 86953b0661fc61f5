// Vectra A530, A625, A700 and A725 (zDefineLCPsP02): records and counts
// with no separator, the versions and references, the resistivity pairs
// and surface resistivities, the compression moduli, the expansion groups,
// the stress-strain curves by test temperature with the strength and
// elongation over temperature, and the dielectric lines through the data
// sheet's values.
#include <gtest/gtest.h>

#include <string>

#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long A530 = 12918, A625 = 12919, A700 = 12920, A725 = 12921;

const LCPs& run() { return classRun(2, 4); }

// clang-format off
const Record RECORDS[] = {
    {A530, "Vectra A530", 0,      553.15, 30, 19, 7},
    {A625, "Vectra A625", 371.15, 553.15, 25, 19, 7},
    {A700, "Vectra A700", 0,      553.15, 30, 10, 9},
    {A725, "Vectra A725", 0,      553.15, 25, 10, 8},
};
// clang-format on

TEST(LCPsP02_VectraA530ToA725, AppendsFourGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {A530, A625, A700, A725}) expectDataSheetVersions(run(), uid);
}

// Every set cites the data sheet but A725's resistivity pair, the design
// guide's.
TEST(LCPsP02_VectraA530ToA725, ReferencesByRecord) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET);
  for (long uid : {A530, A625, A700, A725}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const bool guide = uid == A725 && (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY);
      EXPECT_EQ(guide ? str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE) : sheet, str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// Volume resistivities 1e12, 1e14, 1000 and 10 ohm-cm; the surface
// resistivity of A530 carries the minimum-value note, the others the
// standard.
TEST(LCPsP02_VectraA530ToA725, ResistivityPairsAndSurfaceResistivity) {
  expectResistivityPair(run(), A530, 1e12);
  expectResistivityPair(run(), A625, 1e14);
  expectResistivityPair(run(), A700, 1000);
  expectResistivityPair(run(), A725, 10);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(A530, SR, 0).note));
  for (long uid : {A625, A700, A725}) EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(uid, SR, 0).note)) << uid;
  const double surface[] = {1e15, 1e11, 1e5, 1e4};
  const long uids[] = {A530, A625, A700, A725};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(surface[i], run().value(uids[i], SR, 0, -1, 293)) << uids[i];
}

// A700 gives its compression modulus to ISO 527, A530 and A625 to ISO 604;
// A725 has a tensile modulus alone, labelled by its standard.
TEST(LCPsP02_VectraA530ToA725, Moduli) {
  expectCompressionStandard(run(), A700, "ISO(527)ISO");
  for (long uid : {A530, A625}) expectCompressionStandard(run(), uid, "ISO(604)ISO");
  EXPECT_EQ("ISO 527", run().phaseLabel(A725, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(A725, P::ELASTIC_MODULUS, 1));
}

TEST(LCPsP02_VectraA530ToA725, ExpansionGroups) {
  expectVectraExpansion(run(), A530, 1.3e-5, 7.7e-5, 1.65);
  expectVectraExpansion(run(), A625, 9e-6, 3e-5, 1.54);
  expectVectraExpansion(run(), A700, 8e-6, 2.5e-5, 1.63);
  expectVectraExpansion(run(), A725, 1e-5, 3.1e-5, 1.56);
}

// A530 and A625 have five stress-strain curves, the last at 200 and 220 C
// (A530's in one piece), and their tensile strength over temperature in
// three and two pieces; A700 and A725 their data sheet values.
TEST(LCPsP02_VectraA530ToA725, StressStrainAndStrengthCurves) {
  expectStressStrainByTemperature(run(), A530, {-40, 23, 80, 120, 200});
  expectStressStrainByTemperature(run(), A625, {-40, 23, 80, 120, 220});
  for (int o = 0; o < 5; ++o) {
    EXPECT_EQ(o == 4 ? 1 : 2, run().at(A530, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
    EXPECT_EQ(2, run().at(A625, P::ENG_STRESS_ENG_STRAIN, 0, o).getNumOfEqu()) << o;
  }
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ(3, run().at(A530, UTS, 0).getNumOfEqu());
  EXPECT_EQ(296.0, run().at(A530, UTS, 0).getTemperature(1));
  EXPECT_EQ(473.16, run().at(A530, UTS, 0).getTemperature(3));
  EXPECT_EQ(2, run().at(A625, UTS, 0).getNumOfEqu());
  EXPECT_EQ(493.16, run().at(A625, UTS, 0).getTemperature(2));
  for (long uid : {A700, A725}) {
    EXPECT_EQ(nullptr, run().find(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0)) << uid;
    EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
    EXPECT_TRUE(run().at(uid, P::PERCENT_ELONGATION, 0, 0).isSinglePointData()) << uid;
  }
}

// The dielectric lines run through the data sheet's values at 100 Hz and
// 1 MHz: permittivity 3.8 and 3.2 and dissipation factor 0.01 and 0.016 of
// A530, 30 and 13 and 0.04 and 0.15 of the graphite filled A625.
TEST(LCPsP02_VectraA530ToA725, DielectricLinesThroughTheDataSheetValues) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(3.8, run().value(A530, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(3.2, run().value(A530, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.01, run().value(A530, DF, 0, 0, 100), 1e-8);
  EXPECT_NEAR(0.016, run().value(A530, DF, 0, 0, 1e6), 1e-8);
  EXPECT_NEAR(30, run().value(A625, DK, 0, 0, 100), 1e-6);
  EXPECT_NEAR(13, run().value(A625, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(0.04, run().value(A625, DF, 0, 0, 100), 1e-8);
  EXPECT_NEAR(0.15, run().value(A625, DF, 0, 0, 1e6), 1e-8);
  for (long uid : {A700, A725}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
