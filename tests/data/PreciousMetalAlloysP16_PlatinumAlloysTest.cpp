// The platinum-rhodium-chromium, platinum-ruthenium,
// platinum-rhodium-ruthenium and platinum-tungsten alloys that open
// zDefinePreciousMetalAlloysP16: identity and melting data of every
// record of the class (the dispersion-hardened products' data have their
// own test), the 1963 conductor report's pairs and the 1950 review's annealed
// values and pairs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

// Built on the first call and then shared by every test here, so the tests only read from it. The
// arguments load class 16 alone, with its first record at index 50 and 21 records in all: the 16
// alloys and 5 separators of the table below.
const Alloys& alloys() {
  static const Alloys run(16, 16, 50, 21);
  return run;
}

// The order matters: ConductorReportPairs matches these IDs by index with its rows of
// temperatures.
const std::vector<long> CONDUCTOR_REPORT = {9363, 9364, 9362};

// Rows stand in append order, so a record added or moved in the class needs the same change here.
// Temperatures are in kelvin, mostly written as Celsius plus 273.15: 1829 gives 2102.15 K.
TEST(PreciousMetalAlloysP16_PlatinumAlloys, AppendsTheRecordsInOrder) {
  // clang-format off
  expectRecords(alloys(), {
      {-1, "separator", "Pt"},
      {9363, "Pt - 15 Rh - 5 Cr (wt %)", "Pt", 0, 0, 2, 0},
      {9364, "Pt - 15 Rh - 10 Cr (wt %)", "Pt", 0, 0, 2, 0},
      {-1, "separator", "Pt"},
      {17545, "Pt - 5 Ru (wt %)", "Pt", 1829 + 273.15, 1839 + 273.15, 2, 3},
      {17546, "Pt - 10 Ru (wt %)", "Pt", 1878 + 273.15, 1900 + 273.15, 2, 3},
      {-1, "separator", "Pt"},
      {9362, "Pt - 15 Rh - 5 Ru (wt %)", "Pt", 0, 2153.15, 2, 0},
      {-1, "separator", "Pt"},
      {17547, "Pt - 4 W (wt %)", "Pt", 1817 + 273.15, 1931 + 273.15, 2, 3},
      {-1, "separator", "Pt"},
      {3381, "Pt DPH", "Pt", 0, 0, 14, 0, true},
      {16340, "Pt DPH-Advanced", "Pt", 0, 0, 1, 0},
      {16337, "Pt DPH-Strong", "Pt", 0, 0, 10, 1},
      {3379, "PtAu5 DPH", "Pt", 1675 + 273.15, 1745 + 273.15, 1, 0},
      {16338, "PtRh5 DPH", "Pt", 0, 0, 7, 2},
      {3380, "PtRh10-DPH", "Pt", 1840 + 273.15, 1870 + 273.15, 16, 0},
      {16339, "PtRh10 DPH-Advanced", "Pt", 1840 + 273.15, 1870 + 273.15, 8, 1},
      {17126, "Pt-10%Rh DPHhs", "Pt", 1840 + 273.15, 1870 + 273.15, 11, 1},
      {16343, "PtRh20 DPH-L", "Pt", 1870 + 273.15, 1910 + 273.15, 8, 1},
      {16342, "PtRh10 DPH-Strong", "Pt", 1840 + 273.15, 1870 + 273.15, 9, 2},
  }, {{3381, 1769 + 273.15}, {16340, 1769 + 273.15}, {16337, 1769 + 273.15}, {16338, 1810 + 273.15}}, {},
  {3381, 16340, 16337, 3379, 16338, 3380, 16339, 17126, 16343, 16342});
  // clang-format on
  // The products' compositions are texts of platinum's balance and the
  // oxides; three carry a short name, Pt DPH its hardness.
  const std::map<long, std::string> OTHER_NAMES = {
      {16340, "Pt DPH-A"}, {16339, "PtRh10 DPH-A"}, {16342, "PtRh10 DPH-S"}};
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    // Separators share the ID -1 and carry no names or composition to check.
    if (m.getUniqueID() < 0) continue;
    const auto other = OTHER_NAMES.find(m.getUniqueID());
    // An alloy missing from the map must have no other name at all, so a new short name needs an
    // entry above.
    EXPECT_EQ(other == OTHER_NAMES.end() ? "" : other->second, str(m.getOtherNames())) << m.getUniqueID();
    const std::string c = str(m.getComposition());
    // Compositions that open with a stated platinum amount, such as 9364's, skip this check.
    if (c.find("bal. Pt") == 0) {
      // The last "mixed" phrase must start exactly one phrase length before the end, so that
      // nothing follows it. For 17126 the text has 54 characters and the phrase 38, which puts the
      // start at 16.
      EXPECT_EQ(c.size() - std::string("mixed CC(ZrO2)CC and CC(Y2O3)CC (wt %)").size(), c.rfind("mixed CC(ZrO2)CC"))
          << c;
    }
  }
  EXPECT_EQ("hardness HV 60", str(alloys().byId(3381).getMaterialNote()));
  EXPECT_EQ("bal. Pt, 10 Rh, mixed CC(ZrO2)CC and CC(Y2O3)CC (wt %)", str(alloys().byId(17126).getComposition()));
  // Platinum is the remainder, 100 - 15 - 10 = 75. Only the start of the text is compared; what
  // follows "or" is left open.
  EXPECT_EQ(0u, str(alloys().byId(9364).getComposition()).find("75 Pt, 15 Rh, 10 Cr (wt %) or "));
}

// The 1963 report's pairs at the phase, the 5 % chromium alloy's on two
// segments meeting at 473 K; no base note.
TEST(PreciousMetalAlloysP16_PlatinumAlloys, ConductorReportPairs) {
  // Segment bounds in kelvin, one row per ID of CONDUCTOR_REPORT. A curve of n segments has n + 1
  // bounds, so the three bounds of 9363 mean two equations.
  const std::vector<std::vector<double>> x = {{273, 473, 1073.16}, {273, 1073.16}, {273, 873.16}};
  for (size_t i = 0; i < CONDUCTOR_REPORT.size(); ++i) {
    const long uid = CONDUCTOR_REPORT[i];
    SCOPED_TRACE(uid);
    expectConductivityPair(alloys(), uid);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::CONDUCTORS_ASD_TDR_62_481_1963), str(r.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(r.getAddEditHistoryVersionStr()));
    // ASSERT rather than EXPECT, because the next loop reads a bound for each index of the row and
    // relies on the curve having that many. A failure ends the whole test, not just this alloy.
    ASSERT_EQ((int)x[i].size() - 1, r.getNumOfEqu());
    for (size_t k = 0; k < x[i].size(); ++k) EXPECT_EQ(x[i][k], r.getTemperature((int)k)) << k;
  }
  const BlockOfData& r = alloys().at(9363, P::ELECTRICAL_RESISTIVITY, 0);
  // Sampling 1e-6 K to either side of the joint makes each segment give its own value; the two may
  // differ by 0.2 % of the resistivity there.
  EXPECT_NEAR(valueAt(r, P::ELECTRICAL_RESISTIVITY, 473 - 1e-6), valueAt(r, P::ELECTRICAL_RESISTIVITY, 473 + 1e-6),
              2e-3 * valueAt(r, P::ELECTRICAL_RESISTIVITY, 473));
  // More chromium, more resistivity.
  EXPECT_GT(valueAt(alloys().at(9364, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293),
            valueAt(r, P::ELECTRICAL_RESISTIVITY, 293));
}

// The review's annealed ruthenium and tungsten alloys: strength in ksi
// times 6.895, elongation, density at the solid, the pair at orientation
// 0 "annealed" with its base note, all of release 988.
TEST(PreciousMetalAlloysP16_PlatinumAlloys, ReviewValuesOfTheAnnealedAlloys) {
  const std::string limited = "annealed, limited data";
  const struct {
    long uid;
    double ksi, elongation;
    std::string note;
  } ROWS[] = {
      {17545, 60, 34, limited},
      {17546, 85, 31, limited},
      {17547, 75, 25, "annealed, " + str(ConstantsForEstimatedFrom::RT_VALUE_TEMP_DEPENDENCE_FROM_SIMILAR)},
  };
  for (const auto& row : ROWS) {
    SCOPED_TRACE(row.uid);
    // The product is rounded, so the comparison allows a few units in the last place; the
    // elongation below is a plain number and must match exactly.
    EXPECT_DOUBLE_EQ(row.ksi * ConstantsForSinglePointData::KSI_TO_MPA,
                     valueAt(alloys().at(row.uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
    EXPECT_EQ(row.elongation, valueAt(alloys().at(row.uid, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, 293.15));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("annealed", alloys().phaseLabel(row.uid, p, 0)) << p;
    }
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(row.uid, P::DENSITY, 0));
    expectConductivityPair(alloys(), row.uid, 0, 0);
    // The resistivity belongs to orientation 0, so the look-up at phase level has to come back
    // empty. This uses find because at would record a failure for the missing set.
    EXPECT_EQ(nullptr, alloys().find(row.uid, P::ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("annealed", alloys().orientationLabel(row.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    const BlockOfData& r = alloys().at(row.uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    EXPECT_EQ(row.note, str(r.getNote()));
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(373.16, r.getTemperature(1));
    // Visits every data set of the alloy, so a set added from another source or release fails
    // here, with its property number in the message.
    DataTest::forEachDataSet(alloys().byId(row.uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(str(References::PLATINUM_METALS_REVIEW_JECS_1950), str(d.getReference())) << p;
    });
  }
  // 85 ksi times 6.895 written out as a number, which pins the result without relying on
  // KSI_TO_MPA as the loop does.
  EXPECT_DOUBLE_EQ(586.075,
                   valueAt(alloys().at(17546, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
}

}  // namespace
