// Vectra S540, S625 and V143XL, Xydar G-930 and Zenite 251
// (zDefineLCPsP12): three separators between the trade-name groups,
// records and counts, versions and references (Xydar's Solvay's), the
// resistivity pairs, Xydar's values to the ASTM standards, S625's specific
// heat, the expansion groups over their ranges with the densities along
// them, the dielectric lines, Xydar's melt viscosity, the S grades'
// strength and elongation over temperature and the stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace LCPsTest;

constexpr long S540 = 12953, S625 = 12954, V143 = 12955, XYDAR = 12911, Z251 = 13177;

const LCPs& run() { return classRun(12, 8); }

// clang-format off
const Record RECORDS[] = {
    {S540,  "Vectra S540",   0, 623.15, 40,  6, 4},
    {S625,  "Vectra S625",   0, 623.15, 25,  5, 5},
    {-1,    "-----",         0, 0,       0,  0, 0},
    {V143,  "Vectra V143XL", 0, 608.15, 40, 11, 8},
    {-1,    "-----",         0, 0,       0,  0, 0},
    {XYDAR, "Xydar G-930",   0, 0,      30, 14, 7},
    {-1,    "-----",         0, 0,       0,  0, 0},
    {Z251,  "Zenite 251",    0, 623.15,  0, 11, 5},
};
// clang-format on

// Xydar G-930 has no melting point, Zenite 251 no filler content (a fresh
// record's), S540 no note.
TEST(LCPsP12_VectraS540ToZenite251, AppendsFiveGradesBetweenThreeSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(Material().getFillerContentWtPct(), run().byId(Z251).getFillerContentWtPct());
  EXPECT_EQ("", str(run().byId(S540).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.4")), str(run().byId(Z251).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(XYDAR).getMaterialNote())
                    .find(str(UserLabels::getULFlammability("V-0 (BK)", "0.4", "0.75 mm", 200)) + ", "));
}

TEST(LCPsP12_VectraS540ToZenite251, VersionsAndReferences) {
  for (long uid : {S540, S625, V143, XYDAR, Z251}) {
    expectDataSheetVersions(run(), uid);
    const std::string want =
        str(uid == XYDAR ? ReferencesSolvay::SOLVAY_DATA_SHEET : ReferencesCelanese::CELANESE_DATASHEET);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// V143XL's 1e14 ohm-m to IEC 62631-3-1 and Xydar's to ASTM D257, read as
// 1e-14 S/m; only V143XL has a surface resistivity.
TEST(LCPsP12_VectraS540ToZenite251, ResistivityPairs) {
  expectResistivityPair(run(), V143, 1e14);
  PolymerGradesTest::expectResistivityPairOf(run(), XYDAR, 1e14, 0);
  EXPECT_EQ("ASTM D257", run().orientationLabel(XYDAR, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("ASTM(D257)ASTM", str(run().at(XYDAR, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_NEAR(1e-14, run().value(XYDAR, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-20);
  EXPECT_EQ(1e17, run().value(V143, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293));
  for (long uid : {S540, S625, XYDAR, Z251}) {
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0)) << uid;
  }
}

// Xydar's values to ASTM D638 and D790, its strength at phase level; the
// others' to ISO 527 and 178, V143XL's and Zenite's strength at
// orientation 0.
TEST(LCPsP12_VectraS540ToZenite251, TestStandards) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  EXPECT_EQ("ASTM D638", run().phaseLabel(XYDAR, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("ASTM D638", run().phaseLabel(XYDAR, UTS, 0));
  EXPECT_TRUE(run().at(XYDAR, UTS, 0).isSinglePointData());
  EXPECT_EQ("ASTM(D638)ASTM, " + str(ConstantsForPlasticsData::AT_BREAK),
            str(run().at(XYDAR, P::PERCENT_ELONGATION, 0, 0).note));
  EXPECT_EQ("ASTM(D790)ASTM", str(run().at(XYDAR, P::FLEXURAL_STRENGTH, 0).note));
  for (long uid : {V143, Z251}) EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
  for (long uid : {S540, S625, V143, Z251}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ("ISO(178)ISO", str(run().at(uid, P::FLEXURAL_MODULUS, 0).note)) << uid;
  }
}

// S625's specific heat is the source's 0.1271 J/g-K in cal/(g K), about
// 0.030378, as it states it (a tenth of a filled liquid crystal
// polyester's); the S grades' densities are single values.
TEST(LCPsP12_VectraS540ToZenite251, SpecificHeatAndDensities) {
  const BlockOfData& cp = run().at(S625, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  EXPECT_NEAR(0.1271 * ConstantsForSinglePointData::JOULES_TO_CALS, valueAt(cp, P::SPECIFIC_HEAT, 293), 1e-10);
  EXPECT_NEAR(0.030378, valueAt(cp, P::SPECIFIC_HEAT, 293), 5e-7);
  EXPECT_EQ("ASTM(E1461)ASTM", str(cp.note));
  EXPECT_EQ(1.74, run().value(S540, P::DENSITY, 0, -1, 293));
  EXPECT_EQ(1.53, run().value(S625, P::DENSITY, 0, -1, 293));
  EXPECT_NEAR(1.60, run().value(XYDAR, P::DENSITY, 0, -1, 293), 5e-4);
  EXPECT_EQ(nullptr, run().find(Z251, P::DENSITY, 0));
}

// V143XL's group is the Vectra data sheet's; Xydar's runs from 273 to
// 373.16 K with a "+/- 33% spread" and ASTM D696, Zenite's from 253 to
// 373.16 K.
TEST(LCPsP12_VectraS540ToZenite251, ExpansionGroups) {
  expectVectraExpansion(run(), V143, 8e-6, 3.1e-5, 1.67);
  expectLinearExpansion(run(), XYDAR, 273, 373.16, 5.4e-6, 5.95e-5);
  expectLinearExpansion(run(), Z251, 253, 373.16, 1.5e-5, 5e-5);
  EXPECT_EQ(0u, str(run().at(XYDAR, P::DL_L, 0, 0).note).find("limited data, +/- 33% spread in values, "));
  const std::string mte = str(run().at(XYDAR, P::MTE, 0, 1).note), z = str(run().at(Z251, P::MTE, 0, 1).note);
  EXPECT_EQ(", ASTM(D696)ASTM", mte.substr(mte.size() - 16));
  EXPECT_EQ(", ISO(11359-2)ISO", z.substr(z.size() - 17));
}

// Lines in ln f through the data sheets' two values each.
TEST(LCPsP12_VectraS540ToZenite251, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  EXPECT_NEAR(4.2, run().value(XYDAR, DK, 0, 0, 60), 1e-6);
  EXPECT_NEAR(3.9, run().value(XYDAR, DK, 0, 0, 1e6), 1e-6);
  EXPECT_EQ(TempConversion::convertCtoK(25), run().at(XYDAR, DK, 0, 0).getRefTemperatureK());
  EXPECT_NEAR(2.7, run().value(Z251, DK, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(3.0, run().value(Z251, DK, 0, 0, 1e10), 1e-6);
  EXPECT_NEAR(0.0070, run().value(Z251, DF, 0, 0, 1e6), 1e-7);
  EXPECT_NEAR(0.0029, run().value(Z251, DF, 0, 0, 1e10), 1e-7);
  EXPECT_EQ(nullptr, run().find(XYDAR, DF, 0, 0));
}

// Xydar's melt at 330, 365 and 380 C, the liquid's only sets, with no note;
// it thins as it warms.
TEST(LCPsP12_VectraS540ToZenite251, XydarMeltViscosity) {
  const int V = P::APPARENT_VISCOSITY;
  const double celsius[] = {330, 365, 380};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(XYDAR, V, 1, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ("", str(d.note)) << o;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(XYDAR, V, 1));
    if (o > 0) {
      EXPECT_LT(run().value(XYDAR, V, 1, o, 1000), run().value(XYDAR, V, 1, o - 1, 1000)) << o;
    }
  }
  EXPECT_NEAR(54.69, run().value(XYDAR, V, 1, 0, 636), 0.01);
  EXPECT_EQ(nullptr, run().find(XYDAR, V, 1, 3));
}

// S540's curves from -40 to 200 C and S625's to 80 C converted from true
// stress and strain, their 23 C curves sharing the first piece; V143XL's at
// 23 C.  S540's and S625's end on their strength over temperature.
TEST(LCPsP12_VectraS540ToZenite251, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectStressStrainByTemperature(run(), S540, {-40, 23, 80, 200});
  expectStressStrainByTemperature(run(), S625, {-40, 23, 80});
  expectStressStrainByTemperature(run(), V143, {23});
  const std::string converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {S540, S625, V143}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, SS, 0, 0).getNote()).find(converted)) << uid;
  }
  EXPECT_EQ(str(run().at(S540, SS, 0, 1).getEquation(0)), str(run().at(S625, SS, 0, 1).getEquation(0)));
  const int segments[2][4] = {{1, 2, 2, 1}, {1, 2, 2, 0}};
  const long uids[] = {S540, S625};
  for (int i = 0; i < 2; ++i) {
    for (int o = 0; o < (i == 0 ? 4 : 3); ++o) {
      EXPECT_EQ(segments[i][o], run().at(uids[i], SS, 0, o).getNumOfEqu()) << uids[i] << ", " << o;
    }
    expectCurvesEndOnStrength(run(), uids[i], i == 0 ? 4 : 3, 0.02, 0.05);
  }
  for (long uid : {XYDAR, Z251}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
}

}  // namespace
