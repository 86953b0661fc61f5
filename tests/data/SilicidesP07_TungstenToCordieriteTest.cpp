// The last silicides and cordierite (zDefineSilicidesP07): records and
// separators, the resistivity pairs, cordierite's tested lots and its
// dielectric data at 23 C, and W5Si3's name.
#include <gtest/gtest.h>

#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& last() {
  static const Silicides s(7, 7, 35, 14);
  return s;
}

}  // namespace

TEST(SilicidesP07, RecordsAndSetCounts) {
  const Silicides& r = last();
  expectRecordsAndSets(r, {2637, -1, 2638, 16076, -1, 2639, 2640, 2641, 2642, 2643, -1, 2644, -1, 2645},
                       {5, 0, 12, 2, 0, 10, 3, 3, 2, 2, 0, 16, 0, 10});
  EXPECT_EQ("", str(r.byId(2645).getElementFamily()));
  EXPECT_EQ("pentatungsten trisilicide", str(r.byId(16076).getChemicalCompoundName()));
}

// Each resistivity pair stores one text; its conductivity's note is the
// resistivity's followed by how it is found.
TEST(SilicidesP07, ResistivityPairs) {
  const Silicides& r = last();
  const struct {
    long uid;
    int orientation;
  } pairs[] = {{2640, -1}, {2641, -1}, {2642, -1}, {2643, -1}, {2644, -1}, {2645, 0}};
  for (const auto& p : pairs) {
    const BlockOfData& res = r.at(p.uid, P::ELECTRICAL_RESISTIVITY, 0, p.orientation);
    const BlockOfData& con = r.at(p.uid, P::ELECTRICAL_CONDUCTIVITY, 0, p.orientation);
    EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0))) << p.uid;
    const std::string base = str(res.note);
    EXPECT_EQ(base.empty() ? std::string("calculated as the reciprocal of the resistivity")
                           : base + ", calculated as the reciprocal of the resistivity",
              str(con.note))
        << p.uid;
  }
}

// Cordierite's N-600 dielectric sets are tested at 23 C over frequency.
TEST(SilicidesP07, CordieriteDielectricData) {
  const Silicides& r = last();
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = r.at(2645, p, 0, 0);
    EXPECT_DOUBLE_EQ(296.15, d.getRefTemperatureK()) << p;
    EXPECT_EQ("N-600", r.phaseLabel(2645, p, 0));
  }
  EXPECT_NE(std::string::npos, str(r.at(2645, P::ELECTRICAL_RESISTIVITY, 0, 0).getComposition()).find("MgO"));
}
