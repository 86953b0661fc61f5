// Vectra MT1345, MT4310 and MT4350 (zDefineLCPsP10): records and counts
// with no separator, versions and references, the resistivity pairs as
// maximum values and the surface resistivities, the moduli, the expansion
// groups, the strength and elongation over temperature, the dielectric
// lines and the stress-strain curves from -40 to 200 C.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long MT1345 = 12947, MT4310 = 12948, MT4350 = 12949;

const LCPs& run() { return classRun(10, 3); }

// clang-format off
const Record RECORDS[] = {
    {MT1345, "Vectra MT1345", 0, 553.15, 30, 19, 7},
    {MT4310, "Vectra MT4310", 0, 608.15, 30, 19, 7},
    {MT4350, "Vectra MT4350", 0, 608.15, 40, 10, 8},
};
// clang-format on

// MT4350's other names keep the source's "40$"; its note ends in the
// permittivity and dissipation factor at 1 MHz.
TEST(LCPsP10_VectraMT1345ToMT4350, AppendsThreeGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(0u, str(run().byId(MT4350).getOtherNames()).find("40$ mineral"));
  EXPECT_EQ(0u, str(run().byId(MT4350).getComposition()).find("40% mineral"));
  const std::string note = str(run().byId(MT4350).getMaterialNote()),
                    tail = ", " + str(UserLabels::DC_DF_single_value("1 MHz", "3.6", "0.031"));
  EXPECT_EQ(tail, note.substr(note.size() - std::min(note.size(), tail.size())));
  for (long uid : {MT1345, MT4310, MT4350}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(str(ReferencesCelanese::CELANESE_DATASHEET), str(d.getReference()))
          << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// Volume resistivities 1e12, 1e13 and 1e14 as maximum values, the
// conductivities' notes minimum values; surface resistivities 1e15, 1e14
// and 1e15, MT1345's as a minimum value.
TEST(LCPsP10_VectraMT1345ToMT4350, ResistivityPairsAndSurfaceResistivity) {
  const long uids[] = {MT1345, MT4310, MT4350};
  const double volume[] = {1e12, 1e13, 1e14}, surface[] = {1e15, 1e14, 1e15};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(volume[i], run().value(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0, 293)) << uids[i];
    EXPECT_NEAR(1 / volume[i], run().value(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-6 / volume[i]);
    EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0)) << uids[i];
    EXPECT_EQ("maximum value, IEC(62631-3-1)IEC", str(run().at(uids[i], P::ELECTRICAL_RESISTIVITY, 0, 0).note));
    EXPECT_EQ(
        "minimum value, IEC(62631-3-1)IEC, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
        str(run().at(uids[i], P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
    EXPECT_EQ(surface[i], run().value(uids[i], P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293)) << uids[i];
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY)),
            str(run().at(MT1345, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("IEC(62631-3-2)IEC", str(run().at(MT4310, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note));
}

// Moduli in tension and compression but MT4350's, one labelled by its
// standard.
TEST(LCPsP10_VectraMT1345ToMT4350, Moduli) {
  for (long uid : {MT1345, MT4310}) expectCompressionStandard(run(), uid, "ISO(604)ISO");
  EXPECT_EQ("ISO 527", run().phaseLabel(MT4350, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(MT4350, P::ELASTIC_MODULUS, 1));
}

TEST(LCPsP10_VectraMT1345ToMT4350, ExpansionGroups) {
  expectVectraExpansion(run(), MT1345, 1.3e-5, 7.7e-5, 1.65);
  expectVectraExpansion(run(), MT4310, 7e-6, 2e-5, 1.61);
  expectVectraExpansion(run(), MT4350, 1e-5, 3.6e-5, 1.74);
}

// MT1345's strength in three pieces and elongation in two, MT4310's
// strength in one and elongation in two, all phase-level strength curves to
// 473.16 K; MT4350 keeps single values.
TEST(LCPsP10_VectraMT1345ToMT4350, StrengthAndElongationOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  const int strength[] = {3, 1}, elongation[] = {2, 2};
  const double inner[] = {393, 296};
  const long uids[] = {MT1345, MT4310};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(strength[i], run().at(uids[i], UTS, 0).getNumOfEqu()) << uids[i];
    EXPECT_EQ(elongation[i], run().at(uids[i], EL, 0, 0).getNumOfEqu()) << uids[i];
    EXPECT_EQ(inner[i], run().at(uids[i], EL, 0, 0).getTemperature(1)) << uids[i];
    EXPECT_EQ(473.16, run().at(uids[i], UTS, 0).getTemperature(strength[i])) << uids[i];
    EXPECT_EQ(nullptr, run().find(uids[i], UTS, 0, 0)) << uids[i];
  }
  EXPECT_TRUE(run().at(MT4350, UTS, 0, 0).isSinglePointData());
  EXPECT_TRUE(run().at(MT4350, EL, 0, 0).isSinglePointData());
}

// Lines in ln f through the data sheet's values at 100 Hz and 1 MHz;
// none for MT4350.
TEST(LCPsP10_VectraMT1345ToMT4350, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const long uids[] = {MT1345, MT4310};
  const double dk[2][2] = {{3.8, 3.2}, {4.0, 3.3}}, df[2][2] = {{0.010, 0.016}, {0.010, 0.025}};
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < 2; ++k) {
      const double f = k == 0 ? 100 : 1e6;
      EXPECT_NEAR(dk[i][k], run().value(uids[i], DK, 0, 0, f), 1e-6) << uids[i] << ", " << f;
      EXPECT_NEAR(df[i][k], run().value(uids[i], DF, 0, 0, f), 1e-7) << uids[i] << ", " << f;
    }
  }
  EXPECT_EQ(nullptr, run().find(MT4350, DK, 0, 0));
}

// Curves at -40, 23, 80, 120 and 200 C, two pieces each but MT1345's at
// 200 C; MT4310's end on its strength and elongation over temperature.
TEST(LCPsP10_VectraMT1345ToMT4350, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (long uid : {MT1345, MT4310}) {
    expectStressStrainByTemperature(run(), uid, {-40, 23, 80, 120, 200});
    for (int o = 0; o < 5; ++o) {
      EXPECT_EQ(uid == MT1345 && o == 4 ? 1 : 2, run().at(uid, SS, 0, o).getNumOfEqu()) << uid << ", " << o;
    }
  }
  EXPECT_EQ(0.0115, run().at(MT1345, SS, 0, 4).getTemperature(1));
  expectCurvesEndOnStrength(run(), MT4310, 5, 0.01, 0.1);
  EXPECT_EQ(nullptr, run().find(MT4350, SS, 0, 0));
}

}  // namespace
