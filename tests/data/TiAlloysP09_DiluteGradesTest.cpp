// Ti - 0.3 Mo - 0.8 Ni (Grade 12) and Ti - 0.05 Pd (Grades 16 and 17),
// zDefineTiAlloysP09: the three records, the table of counts of their data
// sets, the physical data they share with each other and with the
// palladium grades of zDefineTiAlloysP08 (one block), and their tensile
// curves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

const long UIDS[] = {9351, 9347, 9348};
// The palladium grades' class and this one, loaded together.
const Titanium& ti() { static const Titanium t(8, 9, 21, 7); return t; }

TEST(TiAlloysP09, AppendsThreeRecords) {
  EXPECT_EQ(ti().start() + 7, ti().end());
  const struct {
    const char* name;
    double liquidus;
    std::vector<int> standards;
    bool otherNames;
  } rows[] = {{"Ti - 0.3 Mo - 0.8 Ni (Grade 12)", 1933.15, {0, 1, 2, 4, 7}, false},
              {"Ti - 0.05 Pd (Grade 16)", 0, {0, 4}, true},
              {"Ti - 0.05 Pd (Grade 17)", 0, {0, 4}, true}};
  for (int i = 0; i < 3; ++i) {
    const Material& m = ti().record(4 + i);
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(UIDS[i], m.getUniqueID());
    EXPECT_EQ(rows[i].name, str(m.getFullName()));
    EXPECT_EQ("Ti", str(m.getElementFamily()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_DOUBLE_EQ(rows[i].liquidus, m.getTliq());
    std::vector<int> given;
    for (int s = 0; s < 13; ++s)
      if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) given.push_back(s);
    EXPECT_EQ(rows[i].standards, given);
    EXPECT_EQ(rows[i].otherNames, !str(m.getOtherNames()).empty());
    EXPECT_EQ(22, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
  }
}

// Each record: 15 properties, 18 phase-level and 4 orientation-level sets.
TEST(TiAlloysP09, SetsByPropertyPhaseAndOrientation) {
  for (long uid : UIDS) {
    SCOPED_TRACE(uid);
    std::vector<int> properties;
    int phaseLevel = 0, orientationLevel = 0;
    DataTest::forEachDataSet(ti().byId(uid), [&](int p, int, int r, const BlockOfData&) {
      if (properties.empty() || properties.back() != p) properties.push_back(p);
      (r < 0 ? phaseLevel : orientationLevel)++;
    });
    EXPECT_EQ((std::vector<int>{0, 1, 3, 5, 8, 9, 11, 13, 16, 19, 20, 24, 25, 27, 29}), properties);
    EXPECT_EQ(18, phaseLevel);
    EXPECT_EQ(4, orientationLevel);
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
      EXPECT_TRUE(ti().find(uid, p, 0, 0) && ti().find(uid, p, 1) && !ti().find(uid, p, 0)) << p;
      EXPECT_EQ("annealed", ti().orientationLabel(uid, p, 0, 0));
    }
    EXPECT_EQ("oxidized", ti().orientationLabel(uid, P::HEMI_TOTAL_EMISSIVITY, 0, 0));
    EXPECT_EQ("not oxidized", ti().orientationLabel(uid, P::HEMI_TOTAL_EMISSIVITY, 0, 1));
  }
  EXPECT_EQ("9351|1|1|-1", str(ti().at(9351, P::THERMAL_CONDUCTIVITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9351|20|0|1", str(ti().at(9351, P::HEMI_TOTAL_EMISSIVITY, 0, 1).getDatasetUniqueIdentifierStr()));
}

// The 19 physical sets are those of the palladium grades (Grade 7 here):
// one curve, note, reference, tested material and history each.
TEST(TiAlloysP09, PhysicalDataAreTheDiluteGradesShared) {
  int shared = 0;
  DataTest::forEachDataSet(ti().byId(9345), [&](int p, int q, int r, const BlockOfData& g7) {
    if (p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION) return;
    ++shared;
    for (long uid : UIDS) {
      const BlockOfData* d = ti().find(uid, p, q, r);
      ASSERT_TRUE(d) << uid << " " << p << "|" << q << "|" << r;
      EXPECT_TRUE(FeAlloysTest::sameCurve(g7, *d)) << uid << " " << p;
      EXPECT_EQ(str(g7.note), str(d->note));
      EXPECT_EQ(str(g7.getReference()), str(d->getReference()));
      EXPECT_EQ(str(g7.getComposition()), str(d->getComposition()));
      EXPECT_EQ(str(g7.getAddEditHistoryVersionStr()), str(d->getAddEditHistoryVersionStr()));
    }
  });
  EXPECT_EQ(19, shared);
  const std::string tested = str(ti().at(9348, P::SHEAR_MODULUS, 0).getComposition());
  const std::string atPart = "99.18 Ti, 0.426 Al, 0.255 V, 0.058 Fe, 0.067 C, 0.011 O, 0.001 N, 0.0005 H (at %)";
  EXPECT_EQ(tested.size() - atPart.size(), tested.rfind(atPart));
  EXPECT_NEAR(-1.490937427E-03, valueAt(ti().at(9351, P::DL_L, 0), P::DL_L, 0), 1e-15);
  EXPECT_NEAR(0, valueAt(ti().at(9351, P::DL_L, 0), P::DL_L, 293), 1e-12);
  EXPECT_NEAR(4.5303, valueAt(ti().at(9351, P::DENSITY, 0), P::DENSITY, 0), 5e-5);
  EXPECT_NEAR(4.5100, valueAt(ti().at(9351, P::DENSITY, 0), P::DENSITY, 293), 5e-5);
  EXPECT_NEAR(4.1517, valueAt(ti().at(9351, P::DENSITY, 1), P::DENSITY, 1873), 5e-5);
}

// Each grade's tensile curves, one note for the three, at 293 K.
TEST(TiAlloysP09, TensileCurvesOfEachGrade) {
  const double at293[3][3] = {{565.61, 448.25, 22.99}, {492.34, 375.62, 24.00}, {328.24, 187.82, 23.94}};
  const int props[] = {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = ti().at(UIDS[i], props[k], 0);
      EXPECT_NEAR(at293[i][k], valueAt(d, props[k], 293), 0.005) << UIDS[i] << " " << props[k];
      EXPECT_EQ(588.71, d.getTemperature(1));
      EXPECT_EQ(str(ti().at(UIDS[i], P::ULTIMATE_TENSILE_STRENGTH, 0).note), str(d.note));
    }
  // Grade 16 has Grade 7's yield and elongation curves, Grade 17 Grade 11's
  // tensile and yield curves (the sources give the same values).
  EXPECT_TRUE(FeAlloysTest::sameCurve(ti().at(9345, P::YIELD_STRENGTH, 0), ti().at(9347, P::YIELD_STRENGTH, 0)));
  EXPECT_TRUE(FeAlloysTest::sameCurve(ti().at(9346, P::ULTIMATE_TENSILE_STRENGTH, 0), ti().at(9348, P::ULTIMATE_TENSILE_STRENGTH, 0)));
}

}  // namespace
