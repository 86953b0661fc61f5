// Vectra E471i, E473i, E480i, E488i and E531i (zDefineLCPsP06): records and
// counts with no separator, versions and references, the resistivity pairs
// (E480i's to IEC 60093) and surface resistivities, the moduli, the
// expansion groups, the conductivities past the melting point, the strength
// and elongation of E473i and E488i over temperature, the stress-strain
// curves by test temperature and E471i's dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/LCPsTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace LCPsTest;

constexpr long E471 = 12932, E473 = 12933, E480 = 12956, E488 = 12934, E531 = 12935;

const LCPs& run() { return classRun(6, 5); }

// clang-format off
const Record RECORDS[] = {
    {E471, "Vectra E471i", 388.15, 608.15, 45, 14, 9},
    {E473, "Vectra E473i", 0,      608.15, 32, 16, 6},
    {E480, "Vectra E480i", 0,      608.15, 40,  1, 8},
    {E488, "Vectra E488i", 0,      608.15,  0, 16, 7},
    {E531, "Vectra E531i", 0,      553.15, 30, 10, 8},
};
// clang-format on

TEST(LCPsP06_VectraE471iToE531i, AppendsFiveGradesAndNoSeparator) {
  expectRecords(run(), RECORDS);
  // E488i gets no filler content: it keeps a fresh record's.
  EXPECT_EQ(Material().getFillerContentWtPct(), run().byId(E488).getFillerContentWtPct());
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(E480).getMaterialNote()));
  EXPECT_EQ(0u, str(run().byId(E471).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", "));
  const std::string e473 = str(run().byId(E473).getMaterialNote()), e488 = str(run().byId(E488).getMaterialNote()),
                    t473 = ", " + str(UserLabels::DC_DF_single_value("1 MHz", "4", "0.034")),
                    t488 = ", " + str(UserLabels::DC_DF_single_value("1 MHz", "4.24", "0.045"));
  EXPECT_EQ(t473, e473.substr(e473.size() - std::min(e473.size(), t473.size())));
  EXPECT_EQ(t488, e488.substr(e488.size() - std::min(e488.size(), t488.size())));
}

// The design guide gives the two conductivities and, with the data sheet,
// E471i's dielectric lines; everything else comes from the data sheet.
TEST(LCPsP06_VectraE471iToE531i, VersionsAndReferences) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    guide = str(ReferencesCelanese::CELANESE_VECTRA_LCP_DESIGN_GUIDE),
                    both = sheet + str(NoteAndReference::getReferenceSeparator()) + guide;
  for (long uid : {E471, E473, E480, E488, E531}) {
    expectDataSheetVersions(run(), uid);
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      const std::string& want = p == P::THERMAL_CONDUCTIVITY ? guide
                                : p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR
                                    ? both
                                    : sheet;
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << r;
    });
  }
}

// Volume resistivities 1e14 but E480i's 1e16 to IEC 60093; surface
// resistivities 1e15 but E488i's 1e17, the first two as minimum values.
TEST(LCPsP06_VectraE471iToE531i, ResistivityPairsAndSurfaceResistivity) {
  for (long uid : {E471, E473, E488, E531}) expectResistivityPair(run(), uid, 1e14);
  PolymerGradesTest::expectResistivityPairOf(run(), E480, 1e16, 0);
  EXPECT_EQ("IEC 60093", run().orientationLabel(E480, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(E480, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_NEAR(1e-14, run().value(E471, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293), 1e-20);
  const int SR = P::SURFACE_ELECTRICAL_RESISTIVITY;
  const long uids[] = {E471, E473, E480, E488, E531};
  const double surface[] = {1e15, 1e15, 1e15, 1e17, 1e15};
  const std::string minimum = str(ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(P::ELECTRICAL_RESISTIVITY));
  const std::string notes[] = {minimum, minimum, "IEC(60093)IEC", "IEC(62631-3-2)IEC", "IEC(62631-3-2)IEC"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(surface[i], run().value(uids[i], SR, 0, -1, 293)) << uids[i];
    EXPECT_EQ(notes[i], str(run().at(uids[i], SR, 0).note)) << uids[i];
  }
}

// Tension and compression moduli of E471i and E488i as two phases; E473i's
// in tension alone; E480i's and E531i's labelled by their standard.
TEST(LCPsP06_VectraE471iToE531i, Moduli) {
  for (long uid : {E471, E488}) expectCompressionStandard(run(), uid, "ISO(604)ISO");
  for (long uid : {E471, E473, E488}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(E473, P::ELASTIC_MODULUS, 1));
  for (long uid : {E480, E531}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ELASTIC_MODULUS, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::ELASTIC_MODULUS, 1)) << uid;
  }
}

// E480i has neither expansion nor density.
TEST(LCPsP06_VectraE471iToE531i, ExpansionGroups) {
  expectVectraExpansion(run(), E471, 7e-6, 6.2e-5, 1.67);
  expectVectraExpansion(run(), E473, 6e-6, 1.1e-5, 1.63);
  expectVectraExpansion(run(), E488, 8e-6, 4.2e-5, 1.77);
  expectVectraExpansion(run(), E531, 7e-6, 3.8e-5, 1.64);
  EXPECT_NEAR(7.0112e-4, run().value(E471, P::DL_L, 0, 0, VECTRA_MAX_T), 1e-8);
  EXPECT_EQ(nullptr, run().find(E480, P::DL_L, 0, 0));
  EXPECT_EQ(nullptr, run().find(E480, P::DENSITY, 0));
}

// Both conductivities start at 293 K and end past the 608.15 K melting point.
TEST(LCPsP06_VectraE471iToE531i, ConductivityBeyondTheMelt) {
  const double ends[] = {616, 611};
  const long uids[] = {E471, E480};
  for (int i = 0; i < 2; ++i) {
    const BlockOfData& k = run().at(uids[i], P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(293.0, k.getTemperature(0)) << uids[i];
    EXPECT_EQ(ends[i], k.getTemperature(1)) << uids[i];
    EXPECT_GT(ends[i], run().byId(uids[i]).getTmp()) << uids[i];
    EXPECT_EQ(str(ConstantsForEstimatedFrom::EXTRAP_35C_TO_20C), str(k.note)) << uids[i];
  }
  EXPECT_EQ(nullptr, run().find(E531, P::THERMAL_CONDUCTIVITY, 0));
}

// E473i's and E488i's strength a phase-level curve to 473.16 K, E488i's in
// two pieces meeting at 353 K, the elongation under "at break" with a
// "limited data" note; the other three keep single values at orientation 0.
TEST(LCPsP06_VectraE471iToE531i, StrengthAndElongationOverTemperature) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, EL = P::PERCENT_ELONGATION;
  for (long uid : {E473, E488}) {
    SCOPED_TRACE(uid);
    const BlockOfData &s = run().at(uid, UTS, 0), &el = run().at(uid, EL, 0, 0);
    EXPECT_EQ(uid == E488 ? 2 : 1, s.getNumOfEqu());
    EXPECT_EQ(233.0, s.getTemperature(0));
    EXPECT_EQ(473.16, s.getTemperature(s.getNumOfEqu()));
    EXPECT_EQ(473.16, el.getTemperature(el.getNumOfEqu()));
    EXPECT_EQ(nullptr, run().find(uid, UTS, 0, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)), str(s.note));
    EXPECT_EQ(
        "limited data, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + str(ConstantsForPlasticsData::AT_BREAK),
        str(el.note));
  }
  EXPECT_NEAR(64.6076, run().value(E488, UTS, 0, -1, 353), 1e-3);
  for (long uid : {E471, E480, E531}) EXPECT_TRUE(run().at(uid, UTS, 0, 0).isSinglePointData()) << uid;
}

// E471i's curve at 23 C; E473i's and E488i's from -40 to 200 C converted
// from true stress and strain, E473i's at 80 C in two pieces meeting at
// about 41.42 MPa; none for E480i and E531i.  E473i's and E488i's curves
// end on their strength over temperature.
TEST(LCPsP06_VectraE471iToE531i, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  expectStressStrainByTemperature(run(), E471, {23});
  expectStressStrainByTemperature(run(), E473, {-40, 23, 80, 200});
  expectStressStrainByTemperature(run(), E488, {-40, 23, 80, 200});
  for (long uid : {E480, E531}) EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (long uid : {E473, E488}) {
    EXPECT_EQ(str(run().at(E471, SS, 0, 0).getNote()) + converted, str(run().at(uid, SS, 0, 0).getNote())) << uid;
    for (int o = 0; o < 4; ++o) {
      EXPECT_EQ(o == 2 && uid == E473 ? 2 : 1, run().at(uid, SS, 0, o).getNumOfEqu()) << uid << ", " << o;
    }
    expectCurvesEndOnStrength(run(), uid, 4, 0.01, 0.02);
  }
  EXPECT_NEAR(41.42, run().value(E473, SS, 0, 2, 0.0057), 0.01);
  EXPECT_NEAR(130, run().value(E471, SS, 0, 0, 0.017), 0.5);
}

// E471i's dielectric lines from 1 MHz to 10 GHz: the dissipation factor's
// four pieces pass the data sheet's six values.
TEST(LCPsP06_VectraE471iToE531i, DielectricLines) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const double f[] = {1e6, 1e7, 1e9, 2e9, 5e9, 1e10}, df[] = {0.031, 0.007, 0.031, 0.0049, 0.0047, 0.0045};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(df[i], run().value(E471, DF, 0, 0, f[i]), 2e-5) << f[i];
  EXPECT_EQ(1, run().at(E471, DK, 0, 0).getNumOfEqu());
  EXPECT_EQ(1e10, run().at(E471, DK, 0, 0).getTemperature(1));
  EXPECT_EQ(str(run().at(E471, DK, 0, 0).note), str(run().at(E471, DF, 0, 0).note));
  for (long uid : {E473, E480, E488, E531}) EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
}

}  // namespace
