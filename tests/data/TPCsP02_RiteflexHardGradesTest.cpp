// The last four Riteflex grades (zDefineTPCsP02): records and counts,
// references and version codes; 663, 672 and 677's data sheets by
// standard with their resistivity and conductivity pairs, flexural-modulus
// lines and expansion along the flow; the flame-retardant XFR 440; the
// stress-strain curves of 663 and XFR 440.
#include <gtest/gtest.h>

#include <string>

#include "data/TPCsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TPCsTest;

constexpr long R663 = 13117, R672 = 13118, R677 = 13119, XFR440 = 13120;
constexpr long HARD[] = {R663, R672, R677};
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(2, 4); }

// clang-format off
const Record RECORDS[] = {
    {R663,   "Riteflex 663",     287.15, 428.15, 0, 5, 10},
    {R672,   "Riteflex 672",     307.15, 488.15, 0, 4, 10},
    {R677,   "Riteflex 677",     335.15, 491.15, 0, 4, 10},
    {XFR440, "Riteflex XFR 440", 0,      468.15, 0, 1, 4},
};
// clang-format on

TEST(TPCsP02_RiteflexHardGrades, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (int i = 0; i < 4; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ("TPC-ET", str(m.getOtherNames()));
    const std::string composition = str(m.getComposition());
    EXPECT_EQ(m.getUniqueID() == XFR440, composition.find("flame retardant") != std::string::npos);
    EXPECT_EQ(str(run().record(0).getComposition()) == composition, m.getUniqueID() != XFR440);
    const char* rating = m.getUniqueID() == XFR440 ? "V-0" : "HB";
    EXPECT_EQ(0u, str(m.getMaterialNote()).find(str(UserLabels::getULFlammability(rating, "1.5"))));
  }
}

// Every set cites the data sheet save 672's resistivity pair (the
// technical manual); only the surface resistivities carry "992"; no set
// outside phase 0.
TEST(TPCsP02_RiteflexHardGrades, ReferencesAndVersions) {
  expectRiteflexSourcesAndVersions(
      run(),
      [](long uid, int p) {
        return uid == R672 && (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY);
      },
      48, 14);
}

// 663, 672 and 677: the resistivity pair shares label and stored value,
// read back as reciprocals; the flexural modulus a line falling from -40
// to 23 C, stiffer with hardness; elongation 300 % (minimum) at break and
// a yield elongation falling with hardness; expansion along the flow,
// dL/L zero at 293 K with the constant coefficient as slope.
TEST(TPCsP02_RiteflexHardGrades, DataSheetsOfTheHardGrades) {
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY, FM = P::FLEXURAL_MODULUS;
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  for (long uid : HARD) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, R, 0, 0), &c = run().at(uid, C, 0, 0);
    EXPECT_EQ(run().orientationLabel(uid, R, 0, 0), run().orientationLabel(uid, C, 0, 0));
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_NE(str(r.note), str(c.note));
    EXPECT_NEAR(1.0, run().value(uid, R, 0, 0, 293) * run().value(uid, C, 0, 0, 293), 1e-9);
    EXPECT_GT(run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293), run().value(uid, R, 0, 0, 293));

    const BlockOfData& fm = run().at(uid, FM, 0, -1);
    EXPECT_EQ(233.0, fm.getTemperature(0));
    EXPECT_EQ(296.0, fm.getTemperature(1));
    EXPECT_GT(run().value(uid, FM, 0, -1, 233), 2 * run().value(uid, FM, 0, -1, 296));
    EXPECT_EQ(uid != R677, str(fm.note).find("limited data") == 0);

    EXPECT_EQ(300.0, run().value(uid, EL, 0, 0, 293));
    EXPECT_NE(std::string::npos, str(run().at(uid, EL, 0, 0).note).find(minimum));
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, EL, 0, 1));
    EXPECT_GT(run().value(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 293),
              run().value(uid, P::YIELD_STRENGTH, 0, 0, 293));

    expectExpansionBlock(run(), uid, 0);
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(uid, P::CTE, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 1));
  }
  for (int i = 1; i < 3; ++i) {
    EXPECT_GT(run().value(HARD[i], P::ELASTIC_MODULUS, 0, -1, 293),
              run().value(HARD[i - 1], P::ELASTIC_MODULUS, 0, -1, 293));
    EXPECT_LT(run().value(HARD[i], EL, 0, 1, 293), run().value(HARD[i - 1], EL, 0, 1, 293));
    EXPECT_GT(run().value(HARD[i], P::DENSITY, 0, -1, 293), run().value(HARD[i - 1], P::DENSITY, 0, -1, 293));
  }
  EXPECT_EQ(run().value(R663, R, 0, 0, 293), run().value(R672, R, 0, 0, 293));
  EXPECT_NE(std::string::npos, str(run().at(R672, R, 0, 0).note).find("ohm-m not ohm-cm"));
}

// XFR 440: modulus, tensile strength, a minimum elongation at break (its
// note leading with the speed) and density only.
TEST(TPCsP02_RiteflexHardGrades, FlameRetardantGrade) {
  for (int p : {P::YIELD_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY, P::SURFACE_ELECTRICAL_RESISTIVITY, P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(nullptr, run().find(XFR440, p, 0)) << p;
    EXPECT_EQ(nullptr, run().find(XFR440, p, 0, 0)) << p;
  }
  EXPECT_EQ(nullptr, run().find(XFR440, EL, 0, 1));
  const std::string note = str(run().at(XFR440, EL, 0, 0).note);
  EXPECT_EQ(0u, note.find(str(UserLabels::getCrossHeadSpeedNote(50))));
  const std::string ab = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(note.size() - ab.size(), note.rfind(ab));
  EXPECT_EQ(50.0, run().value(XFR440, EL, 0, 0, 293));
}

// 663 and XFR 440 at 23 C to ISO 527 at the sheet's unstated speed,
// tested to fracture: four pieces from zero, rising at first, positive,
// meeting; 663 the stronger; 672 and 677 have none.
TEST(TPCsP02_RiteflexHardGrades, StressStrainCurves) {
  for (long uid : {R663, XFR440}) {
    expectStressStrainAt23CToIso527(run(), uid, 4);
  }
  EXPECT_GT(run().value(R663, SS, 0, 0, 1.0), 2 * run().value(XFR440, SS, 0, 0, 1.0));
  for (long uid : {R672, R677}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0)) << uid;
  }
}

}  // namespace
