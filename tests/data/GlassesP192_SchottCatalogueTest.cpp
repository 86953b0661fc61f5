// The Schott optical glasses of zDefineGlassesP192: the lanthanum flints N-LAF33, N-LAF34, N-LAF35 and N-LAF36 and
// the lanthanum crown N-LAK7, each named by its glass code, with the data sheet's room-temperature values, expansion,
// density, conductivity and melt, the index at four temperatures and three wavelengths and (but N-LAF36) the internal
// transmission of 25 and 10 mm; N-LAF35's 20 C index in two zones to 1060 nm, N-LAF36's index from the inquiry file.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP190_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long N_LAF33 = 10727, N_LAF34 = 10728, N_LAF35 = 10729, N_LAF36 = 10789, N_LAK7 = 10702;
const long GLASSES[] = {N_LAF33, N_LAF34, N_LAF35, N_LAF36, N_LAK7};

const Glasses& classP192() { return oharaClass(192, 5); }

// clang-format off
const CountRow ROWS[] = {
    {N_LAF33, "Schott N-LAF33", 15, 6}, {N_LAF34, "Schott N-LAF34", 15, 6}, {N_LAF35, "Schott N-LAF35", 15, 6},
    {N_LAF36, "Schott N-LAF36", 13, 6}, {N_LAK7, "Schott N-LAK7", 15, 6}};
// clang-format on

TEST(GlassesP192_SchottCatalogue, AppendsFiveGlasses) {
  const Glasses& g = classP192();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(73, total.curves);
  EXPECT_EQ(30, total.singles);
  for (long uid : GLASSES) {
    expectSchottCodedGlass(g, uid);
    EXPECT_FALSE(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(uid != N_LAF36, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0) != nullptr) << uid;
    EXPECT_EQ(uid != N_LAF36, g.find(uid, P::TRANSMISSION_VS_WL, 1, 0) != nullptr) << uid;
  }
}

TEST(GlassesP192_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP192();
  for (long uid : GLASSES) expectSchottCatalogueRecord(g, {uid});
}

// The specific heat the product of the load; N-LAF33 and N-LAF35 one value.
TEST(GlassesP192_SchottCatalogue, SpecificHeats) {
  const Glasses& g = classP192();
  const SchottJoules CASES[] = {{N_LAF33, 0.57, 0.13623326959847035},
                                {N_LAF34, 0.56, 0.1338432122370937},
                                {N_LAF35, 0.57, 0.13623326959847035},
                                {N_LAF36, 0.54, 0.12906309751434034},
                                {N_LAK7, 0.53, 0.12667304015296368}};
  expectSchottJoulesSpecificHeats(g, CASES);
}

// N-LAF33 to N-LAF35 one conductivity, N-LAF36 and N-LAK7 their own; N-LAF35's 20 C index from 404 to 1060 nm in
// two zones, the others' to 2326 nm; N-LAK7's transmission ten zones from 300 nm, N-LAF33's seven from 320 nm,
// N-LAF34's and N-LAF35's from 310 nm.
TEST(GlassesP192_SchottCatalogue, SharedAndTellingTexts) {
  const Glasses& g = classP192();
  const std::string k = setTexts(g.at(N_LAF33, P::THERMAL_CONDUCTIVITY, 0));
  for (long uid : GLASSES)
    EXPECT_EQ(uid != N_LAF36 && uid != N_LAK7, k == setTexts(g.at(uid, P::THERMAL_CONDUCTIVITY, 0))) << uid;
  for (long uid : GLASSES) {
    const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
    EXPECT_EQ(uid == N_LAF35 ? 2 : 3, twenty.getNumOfEqu()) << uid;
    EXPECT_EQ(uid == N_LAF35 ? 632 : 610, twenty.getTemperature(1)) << uid;
  }
  const struct {
    long uid;
    int zones;
    double from;
  } GRIDS[] = {{N_LAF33, 7, 320}, {N_LAF34, 7, 310}, {N_LAF35, 7, 310}, {N_LAK7, 10, 300}};
  for (const auto& c : GRIDS) {
    for (int q : {0, 1}) {
      const BlockOfData& t = g.at(c.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(c.zones, t.getNumOfEqu()) << c.uid;
      EXPECT_EQ(c.from, t.getTemperature(0)) << c.uid;
      for (int s = 0; s < t.getNumOfEqu(); ++s) EXPECT_NE(std::string::npos, str(t.getEquation(s)).find('x')) << s;
    }
  }
}

// N-LAF36's seven index curves, and only they, name the inquiry file, whose text is the overview file's; the 20 C
// index of every record names the overview file (or the inquiry file), every other set but the transmission the data
// sheet.
TEST(GlassesP192_SchottCatalogue, References) {
  EXPECT_EQ(str(ReferencesGlasses::SCHOTT_GLASS_INQUIRY_EXCEL_FILE),
            str(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE));
  expectSchottCatalogueReferences(classP192(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
