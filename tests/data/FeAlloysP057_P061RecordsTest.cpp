// The records the 19-9 DX, nickel steel, HP 9-4 and AerMet classes append:
// order, unique IDs, names, designations, compositions, the separator, and
// per record the number of data sets of each property.
#include <gtest/gtest.h>

#include <map>

#include "data/FeAlloysP057_P061Support.h"

using namespace FeAlloysTest;
using namespace FeAlloysP057Test;

namespace {

struct Row {
  int part;  // the class that appends it
  RecordRow record;
  std::map<int, int> setsPerProperty;  // property -> curve data sets
};

const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {57,
       {9462, "19-9 DX", {{0, "S63199"}, {5, "652"}, {7, "5538"}}, "austenitic",
        "bal. Fe, (18-21) Cr, (9-11) Ni, (0.28-0.35) C, (0.75-1.5) Mn, (0.3-0.8) Si, (1.25-2) Mo, (0.4-0.75) Ti, "
        "(1-1.75) W, 0.5 Cu (wt %)",
        209, 0},
       {{P::DL_L, 1}, {P::CTE, 1}, {P::DENSITY, 1}, {P::MTE, 1}, {P::THERMAL_CONDUCTIVITY, 1},
        {P::ELASTIC_MODULUS, 1}, {P::SHEAR_MODULUS, 1}, {P::POISSONS_RATIO, 1}, {P::BULK_MODULUS, 1},
        {P::ULTIMATE_TENSILE_STRENGTH, 8}, {P::YIELD_STRENGTH, 8}, {P::COMP_YIELD_STRENGTH, 2},
        {P::STRESS_RUPTURE, 10}, {P::CREEP_STRENGTH, 79}, {P::ISOCHRONOUS_CREEP, 83}, {P::CREEP_RATE, 10}}},
  };
  return r;
}

}  // namespace

TEST(FeAlloysP057_P061, AppendTheRecordsInOrder) {
  ASSERT_EQ((size_t)steels().records(), rows().size());
  for (size_t i = 0; i < rows().size(); ++i) {
    const Row& row = rows()[i];
    const Material& m = steels().record((int)i);
    if (row.record.uid < 0) {
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_STREQ("-----", m.getFullName().text());
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    expectRecord(m, row.record);
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      auto it = row.setsPerProperty.find(p);
      SetCounts n = countSets(m, p);
      EXPECT_EQ(it == row.setsPerProperty.end() ? 0 : it->second, n.curves) << row.record.name << ", property " << p;
      EXPECT_EQ(0, n.singles) << row.record.name << ", property " << p;
    }
  }
}

TEST(FeAlloysP057_P061, EachClassAdvancesTheIndexByItsRecords) {
  std::map<int, std::pair<long, long>> runs;  // part -> records, first unique ID
  for (const Row& r : rows()) {
    auto it = runs.find(r.part);
    if (it == runs.end()) runs[r.part] = {1, r.record.uid};
    else ++it->second.first;
  }
  for (const auto& run : runs) expectAppends(ClassRun{run.first, run.second.first, run.second.second}, 40, 60);
}

TEST(FeAlloysP057_P061, DataSetIdentifiersTakeTheRecordsUniqueId) {
  steels().forEachSet([](const Material& m, int p, int q, int o, const BlockOfData& d) {
    char id[64];
    std::snprintf(id, sizeof id, "%ld|%d|%d|%d", m.getUniqueID(), p, q, o);
    EXPECT_STREQ(id, d.getDatasetUniqueIdentifierStr().text());
  });
}

TEST(FeAlloysP057_P061, The19_9DxSolidusAndLiquidus) {
  const Material& m = steels().byId(9462);
  EXPECT_DOUBLE_EQ(1643.15, m.getTsol());
  EXPECT_DOUBLE_EQ(1698.15, m.getTliq());
}
