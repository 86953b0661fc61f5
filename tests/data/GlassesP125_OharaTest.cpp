// The Ohara L-series glass L-BAL35 behind the separator that opens the Ohara glasses (zDefineGlassesP125): two
// entries, the glass keeping the rules of an Ohara record from its own data (its codes and critical temperatures,
// melt, moduli, expansion group, conductivity and index families), its note without a working point, and the
// labels of the whole-numbered wavelengths without decimals.
#include <gtest/gtest.h>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP125_Support.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long LBAL35 = 10791;

const Glasses& classP125() { return oharaClass(125, 2); }

// clang-format off
const CountRow ROWS[] = {{-1, "-----", 0, 0}, {LBAL35, "Ohara L-BAL35", 20, 4}};
const OharaRules RULES[] = {{LBAL35}};
// clang-format on

// The separator first, at the index the loader passes, the glass right
// behind it, and the index two higher.
TEST(GlassesP125_Ohara, ASeparatorAndOneGlass) {
  const SetCounts total = expectCounts(classP125(), ROWS);
  EXPECT_EQ(20, total.curves);
  EXPECT_EQ(4, total.singles);
  expectIdsInLoadOrder(classP125(), {-1, LBAL35});
  const Material& sep = classP125().record(0);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0.0, sep.getTg());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

TEST(GlassesP125_Ohara, TheGlassKeepsTheRules) { expectOharaRules(classP125(), RULES, LBAL35); }

// The note ends after the softening point; the labels of the 480 and 1014 nm
// curves carry no decimals; the -30 C curve's reference temperature is
// converted at load, the expansion's 293 K literal; the CTE and density have
// none.
TEST(GlassesP125_Ohara, EdgesOfTheRecord) {
  const Glasses& g = classP125();
  const std::string note = str(g.byId(LBAL35).getMaterialNote());
  EXPECT_EQ(std::string::npos, note.find("working point"));
  EXPECT_EQ(note.size() - 2, note.rfind("$$"));
  for (int o : {1, 6}) {
    const std::string label = str(g.orientation(LBAL35, P::REFRACTIVE_INDEX_VS_T, 0, o)->getName());
    EXPECT_EQ(std::string::npos, label.find('.')) << label;
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(o == 1 ? 480 : 1014)), label);
  }
  EXPECT_EQ(-30 + 273.15, g.at(LBAL35, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  EXPECT_EQ(243, g.at(LBAL35, P::REFRACTIVE_INDEX_VS_T, 0, 0).getTemperature(0));
  EXPECT_EQ(365, g.at(LBAL35, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  EXPECT_EQ("10791|45|0|3", str(g.at(LBAL35, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("10791|26|1|-1", str(g.at(LBAL35, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), g.phaseLabel(LBAL35, P::VISCOSITY, 1));
  EXPECT_EQ(nullptr, g.find(LBAL35, P::TRANSMISSION_VS_WL, 0, 0));
}

}  // namespace
