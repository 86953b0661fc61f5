// Monel R-405 and alloy N06025 (zDefineNiAlloysP06): the records around their
// separator, the physical data Monel R-405 shares with Monel 400 from one
// place, its joined references, and the fatigue curves of RA 602 CA.
#include <gtest/gtest.h>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long R405 = 1845, RA602 = 9328, MONEL_400 = 1842;

// The catalog is built on the first call and then shared by the tests of this file. They get it by
// const reference, so no test can change what a later one reads.
const Alloys& monelR405() {
  static const Alloys a(6, 6);
  return a;
}

}  // namespace

TEST(NiAlloysP06, AppendsItsRecordsAroundASeparator) {
  expectRows(monelR405(), 6,
             {{R405, "Monel R-405", {{0, "N04405"}}, "", "Ni",
               "63 Ni+Co min, (28-34) Cu, 2.5 Fe max, 2 Mn max, 0.5 Si max, 0.3 C max, (0.025-0.06) S (wt %)", 10, 6, 1573.15,
               1623.15},
              separator("Ni"),
              {RA602, "UNS N06025 (RA 602 CA)", {{0, "N06025"}, {1, "2.4633"}}, "RA 602 CA Nicrofer 6025 HT", "Ni",
               "bal. Ni, (24-26) Cr, (8-11) Fe, (1.8-2.4) Al, (0.15-0.25) C, (0.1-0.2) Ti, (0.05-0.12 ) Y, (0.01-0.1) Zr, 0.5 Si "
               "max, 0.15 Mn max, 0.1 Cu max, 0.02 P max, 0.01 S max (wt %)",
               12, 0, 1593.15, 1643.15}});
  EXPECT_EQ("Curie temperature = $$70F$$ to $$120F$$", str(monelR405().byId(R405).getMaterialNote()));
  // Both alloys must carry the same history text on each of their data sets. The callback ignores
  // phase and orientation, so a failure names only the property.
  for (long uid : {R405, RA602}) {
    expectOwnIdentifiers(monelR405().byId(uid));
    DataTest::forEachDataSet(monelR405().byId(uid), [](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
}

// "same data as for Monel 400": the conductivity, specific heat, modulus and
// resistivity pair of Monel R-405 are Monel 400's curves.
TEST(NiAlloysP06, SharesMonel400sPhysicalData) {
  // Monel 400 comes from its own catalog, built with other arguments, so the comparison is between
  // two separately built objects and not between one object and itself.
  static const Alloys monel400(3, 3);
  const struct {
    // The conductivity (property 1) is looked up on orientation 0, while the other four are looked
    // up with -1. A pair with the wrong orientation would ask for a set at another place.
    int property, orientation;
  } shared[] = {{1, 0}, {9, -1}, {3, -1}, {2, -1}, {10, -1}};
  for (const auto& k : shared) {
    SCOPED_TRACE(k.property);
    const BlockOfData& a = monelR405().at(R405, k.property, 0, k.orientation);
    const BlockOfData& b = monel400.at(MONEL_400, k.property, 0, k.orientation);
    expectSameCurve(a, b);
  }
  // Equal curves do not mean equal notes: Monel R-405 names Monel 400 as its origin and Monel 400
  // itself says only "annealed". Sharing the note along with the curve would break one of these
  // two lines.
  EXPECT_EQ("annealed, same data as for Monel 400", str(monelR405().at(R405, 1, 0, 0).note));
  EXPECT_EQ("annealed", str(monel400.at(MONEL_400, 1, 0, 0).note));
  expectTwin(monelR405().at(R405, 2, 0), monelR405().at(R405, 10, 0), "");
  EXPECT_NEAR(186.93, valueAt(monelR405().at(R405, 3, 0), 3, 293), 0.01);
}

TEST(NiAlloysP06, ReferencesAreJoined) {
  const Alloys& a = monelR405();
  const std::string expansion = str(a.at(R405, 0, 0).getReference());
  const size_t sep = expansion.find("|||");
  // This must stop the test on failure: npos + 3 wraps round to 2, and the next search would start
  // near the front of the text and report something meaningless.
  ASSERT_NE(std::string::npos, sep);
  // The search resumes just past the three characters of the first mark, so exactly two references
  // are joined, not three.
  EXPECT_EQ(std::string::npos, expansion.find("|||", sep + 3));
  for (int p : {16, 24, 8}) EXPECT_EQ(expansion, str(a.at(R405, p, 0).getReference())) << p;
  for (int p : {0, 16, 24, 8}) EXPECT_EQ(0, a.at(R405, p, 0).getTemperature(0)) << p;
  // Index 0 is the start of the curve and index 1 the end of its first segment, so the expansion's
  // first segment runs from 0 to 152.
  EXPECT_EQ(152, a.at(R405, 0, 0).getTemperature(1));
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(a.at(R405, 25, 0, 0).getReference()));
}

TEST(NiAlloysP06, FatigueOfRa602) {
  const Alloys& a = monelR405();
  const double celsius[] = {1000, 1100, 1150};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(RA602, 6, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    // The curves at 1000 and 1100 C have two segments and the one at 1150 C has one.
    EXPECT_EQ(o < 2 ? 2 : 1, d.getNumOfEqu());
    // A curve of n segments has n + 1 breakpoints, so index n is its upper end: index 2 for the
    // first two curves and index 1 for the last.
    EXPECT_EQ(1800000, d.getTemperature(d.getNumOfEqu()));
    expectExtras(d, -1, 1e10, 1.0);
    // "maximum stress" has 14 characters, so this compares the end of the label. A label shorter
    // than that would make the subtraction wrap and substr throw.
    EXPECT_EQ("maximum stress", a.orientationLabel(RA602, 6, 0, o).substr(a.orientationLabel(RA602, 6, 0, o).size() - 14));
  }
  // The loop takes its expected values from the converter itself; this written number, 1150 +
  // 273.15, also catches an error in the conversion.
  EXPECT_NEAR(1423.15, a.at(RA602, 6, 0, 2).getRefTemperatureK(), 1e-9);
  EXPECT_EQ("solution annealed, quenched", a.orientationLabel(RA602, 5, 0, 0));
}
