// The Schott technical glasses 8625 to 8660 of zDefineGlassesP180: six records without separators, each with its
// points in the note, n_d, the measured expansion and density and the melt; 8625 to 8652 with the room-temperature
// moduli and conductivity, 8625, 8651, 8656 and 8660 with the resistivity pair; 8651's room-temperature values and
// density from the brochure, 8660's sets from the chemical-industry list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP176_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8625 = 14750, S8650 = 14751, S8651 = 10646, S8652 = 14752, S8656 = 14753, S8660 = 14761;
const long GLASSES[] = {S8625, S8650, S8651, S8652, S8656, S8660};

const Glasses& classP180() { return oharaClass(180, 6); }

// clang-format off
const CountRow ROWS[] = {
    {S8625, "Schott 8625", 7, 6}, {S8650, "Schott 8650", 5, 6}, {S8651, "Schott 8651", 7, 6},
    {S8652, "Schott 8652", 5, 6}, {S8656, "Schott 8656", 7, 1}, {S8660, "Schott 8660", 7, 1}};
// clang-format on

TEST(GlassesP180_SchottTechnical, AppendsSixGlasses) {
  const Glasses& g = classP180();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(38, total.curves);
  EXPECT_EQ(26, total.singles);
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_TRUE(str(m.getComposition()).empty());
    EXPECT_TRUE(str(m.getOtherNames()).empty());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    expectSchottSets(g, uid);
    expectSchottExpansion(g, uid);
    expectSchottMelt(g, uid, 0.02);
    const bool electrical = uid != S8650 && uid != S8652;
    EXPECT_EQ(electrical, g.find(uid, P::ELECTRICAL_RESISTIVITY, 0) != nullptr);
    if (electrical) {
      expectSchottResistivity(g, uid, FXString());
    }
    if (uid != S8656 && uid != S8660) {
      expectSchottModuli(g, uid, 0.01);
      EXPECT_EQ("at $$90C$$", str(g.at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote()).substr(0, 10));
    }
  }
}

// The notes: the points and dielectric data but 8660's, which names its softening and working points alone, its melt
// running from the softening point (10^6.6 Pa-s) in one Arrhenius line.
TEST(GlassesP180_SchottTechnical, NotesAndTheSofteningPointMelt) {
  const Glasses& g = classP180();
  for (long uid : GLASSES) {
    SCOPED_TRACE(uid);
    const std::string note = str(g.byId(uid).getMaterialNote());
    EXPECT_EQ(uid != S8660, note.find(", at 1 MHz: Dk = ") != std::string::npos);
    if (uid != S8660) {
      EXPECT_NEAR(schottPointsOf(note)[1] + 273.15, g.byId(uid).getTg(), 40.0);
    }
  }
  const std::vector<int> points = schottPointsOf(str(g.byId(S8660).getMaterialNote()));
  EXPECT_EQ(0, points[1]);
  const BlockOfData& melt = g.at(S8660, P::VISCOSITY, 1);
  EXPECT_EQ(points[2] + 273.0, melt.getTemperature(0));
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, points[2] + 273.0)), 0.05);
  EXPECT_EQ(std::string::npos, str(melt.getEquation(0)).find("x2"));
}

// 8651's room-temperature values and density name the brochure, its other curves the technical lists; 8660's sets the
// chemical-industry list; every other set the technical lists.
TEST(GlassesP180_SchottTechnical, References) {
  const Glasses& g = classP180();
  const std::string lists = trimmedText(ReferencesGlasses::SCHOTT_GLASS_TECHNICAL_GLASSES_PHYSICAL_TECH_PROPS);
  for (long uid : GLASSES) {
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int, const BlockOfData& d) {
      std::string expected = lists;
      if (uid == S8660) expected = trimmedText(ReferencesGlasses::SCHOTT_GLASS_CHEM_INDUSTRY_ELECTRICAL_ENGG);
      if (uid == S8651 && (d.isSinglePointData() || property == P::DENSITY))
        expected = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET);
      EXPECT_EQ(expected, str(d.getReference())) << uid << ", " << property;
    });
  }
}

}  // namespace
