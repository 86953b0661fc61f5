// The Schott technical glasses 8490 to 8596 of zDefineGlassesP179: nine records without separators, 8490 to 8533 with
// the technical lists' whole schedule (8531's room-temperature values and density from the brochure), the solder
// glasses 8587 to 8596 with their dielectric data, the lists' mean CTE and the brochure's density.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8490 = 14745, S8512 = 14746, S8516 = 14747, S8531 = 10645, S8532 = 14748, S8533 = 14749, S8587 = 14719,
           S8593 = 14717, S8596 = 14718;
const long LISTED[] = {S8490, S8512, S8516, S8531, S8532, S8533};
const long SOLDERS[] = {S8587, S8593, S8596};

const Glasses& classP179() { return oharaClass(179, 9); }

// clang-format off
const CountRow ROWS[] = {
    {S8490, "Schott 8490", 7, 6}, {S8512, "Schott 8512", 7, 6}, {S8516, "Schott 8516", 7, 6},
    {S8531, "Schott 8531", 7, 6}, {S8532, "Schott 8532", 7, 6}, {S8533, "Schott 8533", 7, 6},
    {S8587, "Schott 8587", 4, 0}, {S8593, "Schott 8593", 4, 0}, {S8596, "Schott 8596", 4, 0}};
// clang-format on

TEST(GlassesP179_SchottTechnical, AppendsNineGlasses) {
  const Glasses& g = classP179();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(54, total.curves);
  EXPECT_EQ(36, total.singles);
  for (const CountRow& r : ROWS) expectSchottGlass(g, r.uid, false);
  // The density of each at 293 K, as the lists and the brochure give it.
  const double RHO[] = {2.61, 2.53, 2.56, 4.34, 4.47, 2.57, 6.6, 5.8, 6.4};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(RHO[i], DataChecker::value(g.at(ROWS[i].uid, P::DENSITY, 0), P::DENSITY, 293), 2e-6) << ROWS[i].name;
}

// 8490 to 8533: the points and dielectric data, Tg within 40 K of the annealing point, the moduli through E and v,
// the conductivity at 90 C, the measured expansion, the resistivity pair and the melt through the points; every set
// naming the lists but 8531's room-temperature values and density, which name the brochure.
TEST(GlassesP179_SchottTechnical, TheListedGlassesWholeSchedule) {
  const Glasses& g = classP179();
  const std::string lists = trimmedText(ReferencesGlasses::SCHOTT_GLASS_TECHNICAL_GLASSES_PHYSICAL_TECH_PROPS);
  const std::string brochure = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET);
  for (long uid : LISTED) {
    SCOPED_TRACE(uid);
    const std::string note = str(g.byId(uid).getMaterialNote());
    EXPECT_NEAR(schottPointsOf(note)[1] + 273.15, g.byId(uid).getTg(), 40.0);
    EXPECT_NE(std::string::npos, note.find(", at 1 MHz: Dk = "));
    expectSchottModuli(g, uid, 0.01);
    EXPECT_EQ("at $$90C$$", str(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()).substr(0, 10));
    expectSchottExpansion(g, uid);
    expectSchottResistivity(g, uid, FXString());
    expectSchottMelt(g, uid, 0.01);
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      const bool fromBrochure = uid == S8531 && (d.isSinglePointData() || property == P::DENSITY);
      EXPECT_EQ(fromBrochure ? brochure : lists, str(d.getReference())) << property;
    });
  }
  // 8490 at 250 C, about 5.01E+05 ohm-m.
  EXPECT_NEAR(5.01e5, DataChecker::value(g.at(S8490, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 523),
              0.01e5);
}

// The solder glasses: the dielectric data alone in the note, the lists' mean CTE ("limited data") carried into dL/L
// and the CTE, the brochure's density; no melt and no electrical data.
TEST(GlassesP179_SchottTechnical, SolderGlasses) {
  const Glasses& g = classP179();
  for (long uid : SOLDERS) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("solder glass", str(m.getOtherNames()));
    EXPECT_EQ(0u, str(m.getMaterialNote()).find("at 1 MHz: Dk = "));
    EXPECT_EQ(std::string::npos, str(m.getMaterialNote()).find("point"));
    EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 1));
    EXPECT_EQ(nullptr, g.find(uid, P::ELECTRICAL_RESISTIVITY, 0));
    expectSchottExpansion(g, uid);
    EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(g.at(uid, P::DENSITY, 0).getReference()));
    EXPECT_EQ("limited data", str(g.at(uid, P::MTE, 0).getNote()));
    for (int p : {P::DL_L, P::CTE, P::DENSITY})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(g.at(uid, p, 0).getNote())) << p;
  }
}

}  // namespace
