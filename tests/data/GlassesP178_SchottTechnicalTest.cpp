// The Schott technical glasses 8455 to 8488 of zDefineGlassesP178: twelve records without separators, 8455 and 8456
// with the lists' mean CTE and the brochure's density and melt, the solder glasses 8465 to 8474 with their softening
// point and dielectric data and the mean CTE (to 250 C for 8471 to 8474), 8486 to 8488 with the whole schedule.
#include <gtest/gtest.h>

#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8455 = 14701, S8456 = 14702, S8465 = 14710, S8467 = 14711, S8468 = 14712, S8470 = 14713, S8471 = 14714,
           S8472 = 14715, S8474 = 14716, S8486 = 14742, S8487 = 14743, S8488 = 14744;
const long SOLDERS[] = {S8465, S8467, S8468, S8470, S8471, S8472, S8474};
const long LISTED[] = {S8486, S8487, S8488};

const Glasses& classP178() { return oharaClass(178, 12); }

// clang-format off
const CountRow ROWS[] = {
    {S8455, "Schott 8455", 5, 0}, {S8456, "Schott 8456", 5, 0},
    {S8465, "Schott 8465", 4, 0}, {S8467, "Schott 8467", 4, 0}, {S8468, "Schott 8468", 4, 0},
    {S8470, "Schott 8470", 4, 0}, {S8471, "Schott 8471", 4, 0}, {S8472, "Schott 8472", 4, 0},
    {S8474, "Schott 8474", 4, 0},
    {S8486, "Schott 8486", 7, 6}, {S8487, "Schott 8487", 7, 6}, {S8488, "Schott 8488", 7, 6}};
// clang-format on

TEST(GlassesP178_SchottTechnical, AppendsTwelveGlasses) {
  const Glasses& g = classP178();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(59, total.curves);
  EXPECT_EQ(18, total.singles);
  for (const CountRow& r : ROWS) expectSchottGlass(g, r.uid, false);
  for (long uid : {S8455, S8456}) {
    EXPECT_TRUE(str(g.byId(uid).getMaterialNote()).empty()) << uid;
    EXPECT_TRUE(str(g.byId(uid).getOtherNames()).empty()) << uid;
  }
  for (long uid : LISTED) EXPECT_TRUE(str(g.byId(uid).getOtherNames()).empty()) << uid;
}

// The solder glasses: the dielectric data first, then the softening point alone, above the Tg; the expansion group
// from the lists' mean CTE with the brochure's density, to 300 C or (8471 to 8474) 250 C; no melt.
TEST(GlassesP178_SchottTechnical, SolderGlasses) {
  const Glasses& g = classP178();
  for (long uid : SOLDERS) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("solder glass", str(m.getOtherNames()));
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ(0u, note.find("at 1 MHz: Dk = "));
    const std::vector<int> points = schottPointsOf(note);
    EXPECT_EQ(0, points[0]);
    EXPECT_EQ(0, points[1]);
    EXPECT_EQ(0, points[3]);
    EXPECT_GT(points[2] + 273.15, m.getTg());
    EXPECT_EQ(nullptr, g.find(uid, P::VISCOSITY, 1));
    const bool short250 = uid == S8471 || uid == S8472 || uid == S8474;
    expectSchottExpansion(g, uid, 2e-6, short250 ? 523.16 : 573.16);
    EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(g.at(uid, P::DENSITY, 0).getReference()));
    EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_TECHNICAL_GLASSES_PHYSICAL_TECH_PROPS),
              str(g.at(uid, P::MTE, 0).getReference()));
    EXPECT_EQ("limited data", str(g.at(uid, P::MTE, 0).getNote()));
  }
}

// 8455 and 8456: the mean CTE, the brochure's density and a melt of one Arrhenius line; 8486 to 8488: the points and
// dielectric data, the moduli through E and v, the measured expansion, the resistivity pair and the melt through the
// points; every set of theirs naming the technical lists.
TEST(GlassesP178_SchottTechnical, TheOtherGlasses) {
  const Glasses& g = classP178();
  for (long uid : {S8455, S8456}) {
    SCOPED_TRACE(uid);
    expectSchottExpansion(g, uid);
    expectSchottMelt(g, uid);
    EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET), str(g.at(uid, P::VISCOSITY, 1).getReference()));
    EXPECT_EQ(std::string::npos, str(g.at(uid, P::VISCOSITY, 1).getEquation(0)).find("x2"));
  }
  for (long uid : LISTED) {
    SCOPED_TRACE(uid);
    const std::string note = str(g.byId(uid).getMaterialNote());
    EXPECT_NEAR(schottPointsOf(note)[1] + 273.15, g.byId(uid).getTg(), 40.0);
    EXPECT_NE(std::string::npos, note.find(", at 1 MHz: Dk = "));
    expectSchottModuli(g, uid, 0.01);
    expectSchottExpansion(g, uid);
    expectSchottResistivity(g, uid, FXString());
    expectSchottMelt(g, uid, 0.1);
    DataTest::forEachDataSet(g.byId(uid), [&](int, int, int, const BlockOfData& d) {
      EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_TECHNICAL_GLASSES_PHYSICAL_TECH_PROPS),
                str(d.getReference()));
    });
  }
}

}  // namespace
