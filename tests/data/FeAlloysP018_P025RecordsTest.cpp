// The low-alloy steel classes from 4142 to A201 Grade B: the records they
// append, in order, with their identity and the number of their data sets.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/FeAlloysP018_P025Data.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

using namespace LowAlloySteels;

namespace {

// unique ID, full name, designations {index, text}, other names, composition,
// number of data sets, number of single values
struct RecordRow {
  long uid;
  const char* name;
  std::vector<std::pair<int, const char*>> designations;
  const char* otherNames;
  const char* composition;
  int dataSets, singleValues;
};

const RecordRow ROWS[] = {
#include "data/FeAlloysP018_P025Records.inc"
};

int countSingles(const Material& m) {
  int n = 0;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    for (int q = 0; prop && q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      if (ph->getDataSet() && ph->getDataSet()->isSinglePointData()) ++n;
      for (int r = 0; r < 64; ++r)
        if (ph->getOrientation(r) && ph->getOrientation(r)->getDataSet() &&
            ph->getOrientation(r)->getDataSet()->isSinglePointData())
          ++n;
    }
  }
  return n;
}

std::set<int> propertiesOf(const Material& m) {
  std::set<int> out;
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p)
    if (m.getProperty(p)) out.insert(p);
  return out;
}

}  // namespace

TEST(FeAlloysP018_P025, AppendTheRecordsInOrder) {
  ASSERT_EQ((int)(sizeof ROWS / sizeof ROWS[0]), RECORDS);
  const FXArray<Material>& m = steels();
  int sets = 0, singles = 0;
  for (int i = 0; i < RECORDS; ++i) {
    const RecordRow& r = ROWS[i];
    const Material& rec = m[(FXint)(START + i)];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, rec.getUniqueID());
    EXPECT_EQ(std::string(r.name), str(rec.getFullName()));
    EXPECT_EQ("Fe", str(rec.getElementFamily()));
    EXPECT_EQ(std::string(r.otherNames), str(rec.getOtherNames()));
    EXPECT_EQ(std::string(r.composition), str(rec.getComposition()));
    EXPECT_EQ(0.0, rec.getMolecularWeight());
    for (int type = 0; type < MaterialStandardsEnums::NUM_STANDARDS; ++type) {
      std::string expected;
      for (const auto& d : r.designations)
        if (d.first == type) expected = d.second;
      EXPECT_EQ(expected, str(rec.standards[type])) << "designation " << type;
    }
    EXPECT_EQ(r.dataSets, DataTest::countDataSets(rec));
    EXPECT_EQ(r.singleValues, countSingles(rec));
    sets += r.dataSets;
    singles += r.singleValues;
  }
  EXPECT_EQ(660, sets);
  EXPECT_EQ(40, singles);
  EXPECT_EQ(-1, m[(FXint)(START + RECORDS)].getUniqueID());  // nothing written past the last record
}

TEST(FeAlloysP018_P025, EachClassAdvancesTheIndexByItsRecords) {
  const struct {
    int part;
    long records, firstId;
  } cases[] = {{18, 7, 3271}, {19, 1, 1108}, {20, 6, 1109}, {21, 4, 1154},
               {22, 7, 1156}, {23, 7, 1159}, {24, 5, 1161}, {25, 3, 1164}};
  for (const auto& c : cases) {
    FXArray<Material> m;
    const long end = DataTest::load(m, DataTest::range("zDefineFeAlloysP", c.part, c.part, 3), 30, 50);
    EXPECT_EQ(30 + c.records, end) << c.part;
    EXPECT_EQ(c.firstId, m[30].getUniqueID()) << c.part;
    EXPECT_EQ(-1, m[(FXint)(30 + c.records)].getUniqueID()) << c.part;
  }
}

TEST(FeAlloysP018_P025, TheSeparatorOpensTheAstmGroup) {
  const Material& sep = steels()[(FXint)(START + 34)];
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(sep));
  for (int type = 0; type < MaterialStandardsEnums::NUM_STANDARDS; ++type) EXPECT_EQ("", str(sep.standards[type]));
  EXPECT_EQ(15079, steels()[(FXint)(START + 33)].getUniqueID());
  EXPECT_EQ(1162, steels()[(FXint)(START + 35)].getUniqueID());
}

TEST(FeAlloysP018_P025, MeltingRangesOfTheRecordsThatGiveThem) {
  for (long uid : {1106L, 1107L}) {
    EXPECT_DOUBLE_EQ(1723.15, byId(uid).getTsol()) << uid;
    EXPECT_DOUBLE_EQ(1838.15, byId(uid).getTliq()) << uid;
  }
  EXPECT_DOUBLE_EQ(1798, byId(1160).getTliq());
  for (long uid : {3271L, 1104L, 1108L, 1155L, 1162L}) EXPECT_EQ(0.0, byId(uid).getTliq()) << uid;
}

TEST(FeAlloysP018_P025, PropertiesOfEachRecord) {
  const struct {
    long uid;
    std::set<int> properties;
  } cases[] = {
      {3271, {3, 6, 11, 14, 19, 24, 27, 38}}, {3389, {3, 6, 11, 19, 24, 27}}, {10288, {3, 6, 11, 19, 24, 27}},
      {1104, {0, 3, 4, 8, 11, 12, 16, 19, 24, 27}}, {1105, {0, 3, 4, 8, 11, 12, 16, 19, 24, 27}},
      {1106, {0, 3, 4, 8, 12, 16, 24}}, {1107, {0, 3, 6, 8, 16, 24}},
      {1108, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 16, 19, 21, 22, 24, 25, 27, 30, 39, 51}},
      {1109, {0, 3, 4, 8, 11, 16, 19, 24, 27}}, {11572, {0, 1, 2, 3, 4, 5, 8, 9, 10, 13, 16, 24, 25, 29}},
      {1154, {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 16, 19, 24, 25, 27}}, {6249, {3, 6, 11, 19, 24, 27}}, {3388, {6, 24}},
      {1155, {0, 3, 4, 6, 8, 11, 12, 16, 19, 21, 24, 27}}, {1156, {0, 8, 16, 24}},
      {1159, {0, 3, 6, 8, 11, 16, 19, 24, 27}}, {6251, {1, 3, 4, 9, 11, 19, 24, 25, 27}},
      {1160, {1, 2, 6, 10, 12, 24, 25}}, {10210, {6, 24}}, {8924, {6, 24}}, {10211, {4, 5, 6, 13, 14, 24, 29}},
      {11657, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 13, 16, 24, 25}}, {1161, {14, 24}}, {15079, {12, 24}},
      {1162, {0, 1, 3, 4, 5, 6, 8, 9, 11, 13, 16, 19, 22, 24, 25, 27, 29, 30}},
      {1163, {0, 1, 3, 5, 8, 9, 11, 13, 14, 16, 19, 24, 25, 27, 29}},
      {1164, {0, 3, 8, 9, 11, 13, 14, 16, 19, 22, 24, 27, 30}}, {11630, {0, 3, 8, 9, 11, 13, 16, 19, 22, 24, 27, 30}},
      {1165, {0, 1, 3, 5, 8, 9, 11, 13, 16, 19, 24, 25, 27, 29}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.properties, propertiesOf(byId(c.uid))) << c.uid;
}
