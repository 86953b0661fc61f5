// Ti - 0.1 Ru (Grades 26 and 27) and Ti - 3 Al - 2.5 V - 0.1 Ru (Grade 28),
// zDefineTiAlloysP11: the three records and their counts, the data they
// take from the dilute grades' and Grade 9's blocks, and the values the
// sources give.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long G26 = 9349, G27 = 9350, G28 = 9354, G9 = 9352, G16 = 9347, G17 = 9348;
// The classes from the palladium grades to this one, loaded together.
const Titanium& ti() { static const Titanium t(8, 11, 30, 13); return t; }

TEST(TiAlloysP11, AppendsThreeRecords) {
  const struct {
    long uid;
    const char* name;
    bool otherNames;
    int curves;
  } rows[] = {{G26, "Ti - 0.1 Ru (Grade 26)", true, 22}, {G27, "Ti - 0.1 Ru (Grade 27)", true, 22},
              {G28, "Ti - 3 Al - 2.5 V - 0.1 Ru (Grade 28)", false, 11}};
  EXPECT_EQ(ti().start() + 13, ti().end());
  for (int i = 0; i < 3; ++i) {
    const Material& m = ti().record(10 + i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ("Ti", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_EQ(0.0, m.getTliq());
    std::vector<int> given;
    for (int s = 0; s < 13; ++s)
      if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) given.push_back(s);
    EXPECT_EQ((std::vector<int>{0, 4}), given);
    EXPECT_EQ(rows[i].otherNames, !str(m.getOtherNames()).empty());
    EXPECT_EQ(rows[i].curves, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
  }
}

// Every set of a ruthenium grade is the palladium grade's of the same
// oxygen level (Grade 26 Grade 16's, Grade 27 Grade 17's); Grade 28's are
// Grade 9's but for its elongation.
TEST(TiAlloysP11, SetsComeFromTheSharedBlocks) {
  const struct {
    long uid, from;
    int expected;
  } pairs[] = {{G26, G16, 22}, {G27, G17, 22}, {G28, G9, 10}};
  for (const auto& pr : pairs) {
    int same = 0;
    DataTest::forEachDataSet(ti().byId(pr.uid), [&](int p, int q, int r, const BlockOfData& d) {
      const BlockOfData* f = ti().find(pr.from, p, q, r);
      if (!f || !FeAlloysTest::sameCurve(*f, d)) return;
      EXPECT_EQ(str(f->note), str(d.note)) << pr.uid << " " << p;
      EXPECT_EQ(str(f->getReference()), str(d.getReference())) << pr.uid << " " << p;
      EXPECT_EQ(str(f->getComposition()), str(d.getComposition())) << pr.uid << " " << p;
      ++same;
    });
    EXPECT_EQ(pr.expected, same) << pr.uid;
  }
  for (long uid : {G26, G27}) {
    EXPECT_TRUE(ti().find(uid, P::THERMAL_CONDUCTIVITY, 0, 0) && ti().find(uid, P::THERMAL_CONDUCTIVITY, 1));
    EXPECT_TRUE(ti().find(uid, P::THERMAL_DIFFUSIVITY, 0, 0) && ti().find(uid, P::THERMAL_DIFFUSIVITY, 1));
  }
}

// The values the sources give at the edges of the ruthenium grades' data.
TEST(TiAlloysP11, ValuesAtTheEdges) {
  const BlockOfData& ld = ti().at(G26, P::DENSITY, 1);
  EXPECT_NEAR(4.1293, valueAt(ld, P::DENSITY, 1941), 5e-5);
  EXPECT_NEAR(4.0587, valueAt(ld, P::DENSITY, 2155.41), 5e-5);
  EXPECT_NEAR(0, valueAt(ti().at(G27, P::DL_L, 1), P::DL_L, 1941), 2e-6);
  const BlockOfData& rho = ti().at(G26, P::DENSITY, 0);
  EXPECT_DOUBLE_EQ(valueAt(rho, P::DENSITY, 0), valueAt(rho, P::DENSITY, 2));
  EXPECT_NEAR(4.5303, valueAt(rho, P::DENSITY, 1), 5e-5);
  EXPECT_NEAR(4.5100, valueAt(rho, P::DENSITY, 293), 5e-5);
  // The specific heat jumps at the alpha-beta change its note names.
  const BlockOfData& cp = ti().at(G26, P::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(0.2256, valueAt(cp, P::SPECIFIC_HEAT, 1156 - 1e-9), 5e-5);
  EXPECT_NEAR(0.1396, valueAt(cp, P::SPECIFIC_HEAT, 1156 + 1e-9), 5e-5);
  EXPECT_NE(std::string::npos, str(cp.note).find("near $$1156K$$"));
  // The bulk modulus carries the note that it is calculated from E and G
  // but is the source's own polynomial.
  EXPECT_NEAR(60.08, valueAt(ti().at(G27, P::BULK_MODULUS, 0), P::BULK_MODULUS, 1073.16), 0.005);
  const BlockOfData& em = ti().at(G26, P::HEMI_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_NEAR(0.5449, valueAt(em, P::HEMI_TOTAL_EMISSIVITY, 700), 5e-5);
  EXPECT_NEAR(0.5947, valueAt(em, P::HEMI_TOTAL_EMISSIVITY, 1088.71), 5e-5);
  EXPECT_EQ("99.99% Ti from Goodfellow", str(ti().at(G27, P::HEMI_TOTAL_EMISSIVITY, 0, 1).getComposition()));
  EXPECT_NEAR(492, valueAt(ti().at(G26, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293), 0.5);
  EXPECT_NEAR(328, valueAt(ti().at(G27, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293), 0.5);
  const BlockOfData& el = ti().at(G28, P::PERCENT_ELONGATION, 0);
  EXPECT_NEAR(23.0, valueAt(el, P::PERCENT_ELONGATION, 293), 0.05);
  EXPECT_NEAR(26.0, valueAt(el, P::PERCENT_ELONGATION, 422), 0.05);
  EXPECT_EQ("mill annealed", ti().phaseLabel(G28, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(1189, ti().at(G28, P::DENSITY, 0).getTemperature(1));
}

}  // namespace
