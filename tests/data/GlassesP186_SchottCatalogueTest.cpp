// The Schott optical glasses of zDefineGlassesP186: after a separator the barium crowns N-BAK1, N-BAK2, N-BAK4 and
// N-BAK4HT, each named by its glass code, with the data sheet's room-temperature values, expansion, density,
// conductivity and melt, and from the overview file the index at four temperatures and three wavelengths and the
// internal transmission of 25 and 10 mm; N-BAK4HT with N-BAK4's code and rows but for its 20 C index's first zone and
// its transmission.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_BAK1 = 10677, N_BAK2 = 10678, N_BAK4 = 10679, N_BAK4HT = 10680;
const long GLASSES[] = {N_BAK1, N_BAK2, N_BAK4, N_BAK4HT};

const Glasses& classP186() { return oharaClass(186, 5); }

// clang-format off
const CountRow ROWS[] = {
    {-1, "-----", 0, 0},
    {N_BAK1, "Schott N-BAK1", 15, 6}, {N_BAK2, "Schott N-BAK2", 15, 6}, {N_BAK4, "Schott N-BAK4", 15, 6},
    {N_BAK4HT, "Schott N-BAK4HT", 15, 6}};
// clang-format on

TEST(GlassesP186_SchottCatalogue, AppendsASeparatorAndFourGlasses) {
  const Glasses& g = classP186();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(60, total.curves);
  EXPECT_EQ(24, total.singles);
  const Material& separator = g.record(0);
  EXPECT_EQ("Si", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getOtherNames()).empty());
  EXPECT_TRUE(str(separator.getComposition()).empty());
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  EXPECT_EQ(0.0, separator.getTg());
  for (long uid : GLASSES) expectSchottCodedGlass(g, uid);
}

TEST(GlassesP186_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP186();
  for (long uid : GLASSES) expectSchottCatalogueRecord(g, {uid});
}

// N-BAK4HT repeats N-BAK4 in every identity field but its ID and name and in every row but the 20 C index and the
// transmission; its 20 C index keeps N-BAK4's second and third zones and its first zone but for the constant, that
// zone running to 615 nm instead of 610 nm.
TEST(GlassesP186_SchottCatalogue, TheHighTransmissionGradeSharesTheRows) {
  const Glasses& g = classP186();
  const Material &a = g.byId(N_BAK4), &b = g.byId(N_BAK4HT);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTg(), b.getTg());
  DataTest::forEachDataSet(a, [&](int property, int phase, int o, const BlockOfData& d) {
    const bool own = property == P::TRANSMISSION_VS_WL || (property == P::REFRACTIVE_INDEX_VS_WL && o == 1);
    EXPECT_EQ(!own, setTexts(d) == setTexts(g.at(N_BAK4HT, property, phase, o))) << property << ", " << o;
  });
  const BlockOfData &twenty = g.at(N_BAK4, P::REFRACTIVE_INDEX_VS_WL, 0, 1),
                    &twentyHT = g.at(N_BAK4HT, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
  expectSchottShiftedFirstZone(twenty, twentyHT, 610, 615);
  auto n = [](const BlockOfData& d, double wl) { return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl); };
  // At 612 nm N-BAK4 reads its second zone, N-BAK4HT its first.
  EXPECT_NEAR(n(twenty, 612), n(twentyHT, 612), 2e-5);
}

// The data sheet for the room-temperature values, expansion, density, conductivity and melt, the overview file for
// every index curve and the transmission.
TEST(GlassesP186_SchottCatalogue, References) {
  expectSchottCatalogueReferences(classP186(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
