// What the property selection offers: phases and orientations that hold
// data, the orientation measured nearest room temperature, the Classic
// directions, Workbench's rule on stress-strain curves, and Select all.
#include <gtest/gtest.h>

#include "export/ExportPropertyChoices.h"
#include "support/DroppedOrientations.h"
#include "support/EmptyLevels.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFixtures;
using C = ExportPropertyChoices;

namespace {

void addCurve(Material* m, int property, int orientation, double start, double testTemperatureK) {
  const double x[2] = {start, 0.2};
  const FXString eq[1] = {"1.0E+03x + 1.0E+02"};
  FXString name;
  name.format("at %.0f K", testTemperatureK);
  m->setData(property, 0, orientation, "solid", name, "", "", testTemperatureK, 1, E::POLYNOMINAL, x, eq, "");
}

}  // namespace

TEST(ExportPropertyChoices, PhasesAndOrientationsWithData) {
  Material m = steel();
  addSet(&m, CONDUCTIVITY, 1500.0, 3000.0, "3.0E-01", 3);
  const C choices(&m, W::SOLIDWORKS_DB, OutputOptions::Formatting());
  const std::vector<C::Entry> phases = choices.phases(CONDUCTIVITY);
  ASSERT_EQ(phases.size(), 2u);
  EXPECT_EQ(phases[1].index, 3);
  EXPECT_STREQ(phases[1].name.text(), "liquid");
  EXPECT_TRUE(choices.phases(2).empty());
  const C::Orientations none = choices.orientations(CONDUCTIVITY, 0);
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.selected, -1);
}

// A user material whose orientations were dropped or deleted offers the
// phases and data sets of the set order, as the data sheet does: not the
// solid, whose own curve lies behind its dropped orientations.
TEST(ExportPropertyChoices, PhasesOfAMaterialWhoseOrientationsAreGone) {
  namespace D = DroppedOrientations;
  Material editing;
  D::fill(editing);
  const Material copy(editing);  // as the data sheet holds it
  for (const Material* m : std::vector<const Material*>{&editing, &copy}) {
    const C choices(m, W::SOLIDWORKS_DB, OutputOptions::Formatting());
    std::vector<std::pair<int, int>> offered;
    for (const C::Entry& phase : choices.phases(D::PROPERTY)) {
      const C::Orientations o = choices.orientations(D::PROPERTY, phase.index);
      if (o.entries.empty()) offered.push_back({phase.index, -1});
      for (const C::Entry& e : o.entries) offered.push_back({phase.index, e.index});
    }
    EXPECT_EQ(offered, D::itsDataSets()) << (m == &copy ? "copy" : "as edited");
  }
}

// Places of the tree without a data set offer nothing, as on the sheet.
TEST(ExportPropertyChoices, PlacesWithoutADataSetAreNotOffered) {
  Material m;
  EmptyLevels::fill(m);
  const C choices(&m, W::SOLIDWORKS_DB, OutputOptions::Formatting());
  const std::vector<C::Entry> phases = choices.phases(EmptyLevels::PROPERTY);
  ASSERT_EQ(phases.size(), 2u);
  EXPECT_EQ(phases[0].index, 0);
  EXPECT_EQ(phases[1].index, 1);
  const C::Orientations solid = choices.orientations(EmptyLevels::PROPERTY, 0);
  ASSERT_EQ(solid.entries.size(), 1u);
  EXPECT_EQ(solid.entries[0].index, 0);
  EXPECT_STREQ(solid.entries[0].name.text(), "rolled");
  EXPECT_FALSE(choices.orientations(EmptyLevels::PROPERTY, 2).anyWithData);
}

TEST(ExportPropertyChoices, RoomTemperatureCurveIsPreferred) {
  Material m;
  addCurve(&m, STRESS_STRAIN, 0, 0.0, 700.0);
  addCurve(&m, STRESS_STRAIN, 1, 0.0, 295.0);
  addCurve(&m, STRESS_STRAIN, 2, 0.002, 293.0);
  const C solid(&m, W::SOLIDWORKS_DB, OutputOptions::Formatting());
  const C::Orientations all = solid.orientations(STRESS_STRAIN, 0);
  ASSERT_EQ(all.entries.size(), 3u);
  EXPECT_EQ(all.entries[all.selected].index, 2);  // the last within 8 K of 293 K
  // Workbench lists only curves from zero strain.
  const C workbench(&m, W::ZADAR_WB_12_DB, OutputOptions::Formatting());
  const C::Orientations zero = workbench.orientations(STRESS_STRAIN, 0);
  ASSERT_EQ(zero.entries.size(), 2u);
  EXPECT_EQ(zero.entries[zero.selected].index, 1);
  EXPECT_TRUE(workbench.stressStrainFromZero(STRESS_STRAIN));
  Material late;
  addCurve(&late, STRESS_STRAIN, 0, 0.002, 293.0);
  EXPECT_FALSE(C(&late, W::ZADAR_WB_12_DB, OutputOptions::Formatting()).stressStrainFromZero(STRESS_STRAIN));
}

TEST(ExportPropertyChoices, DirectionsAndStressStrainRule) {
  const std::vector<FXString> ex = C::classicDirections(MODULUS);
  ASSERT_EQ(ex.size(), 3u);
  EXPECT_STREQ(ex[1].text(), "EY");
  EXPECT_EQ(C::classicDirections(DENSITY).size(), 1u);
  EXPECT_TRUE(C::classicDirections(STRESS_STRAIN).empty());
  bool ticked[52] = {};
  ticked[4] = true;
  EXPECT_FALSE(C::moreThanOneStressStrain(ticked));
  ticked[35] = true;
  EXPECT_TRUE(C::moreThanOneStressStrain(ticked));
}

TEST(ExportPropertyChoices, SelectAllTicksOneStressStrainCurve) {
  struct Case {
    std::vector<int> enabled, tickedBefore;
    int curveKept;  ///< the one stress-strain curve ticked after, -1 none
  } cases[] = {{{4, 12, 35, 36, 24}, {}, 4},
               {{12, 36, 24}, {}, 12},
               {{4, 12, 35, 36}, {36}, 36},
               {{4, 35}, {4, 35}, 4},  // two ticked by hand: the first stays
               {{24, 1}, {}, -1}};
  for (const Case& c : cases) {
    bool enabled[52] = {}, ticked[52] = {};
    for (int p : c.enabled) enabled[p] = true;
    for (int p : c.tickedBefore) ticked[p] = true;
    C::selectAll(enabled, ticked);
    EXPECT_FALSE(C::moreThanOneStressStrain(ticked));
    for (int p = 0; p < 52; ++p) {
      const bool expected = enabled[p] && (!C::isStressStrain(p) || p == c.curveKept);
      EXPECT_EQ(ticked[p], expected) << p << " kept " << c.curveKept;
    }
  }
}
