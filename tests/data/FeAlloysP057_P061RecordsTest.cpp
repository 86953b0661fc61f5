// The records the 19-9 DX, nickel steel, HP 9-4 and AerMet classes append:
// order, unique IDs, names, designations, compositions, the separator, and
// per record the number of data sets of each property.
#include <gtest/gtest.h>

#include <map>

#include "data/FeAlloysP057_P061Support.h"

using namespace FeAlloysTest;
using namespace FeAlloysP057Test;

namespace {

// What one appended record must hold. A property missing from both maps is expected to have no
// data at all, so the maps list just what is present.
struct Row {
  int classNumber;  // the class that appends it (57 for zDefineFeAlloysP057)
  RecordRow record;
  std::map<int, int> setsPerProperty;     // property -> curve data sets
  std::map<int, int> singlesPerProperty;  // property -> single values
};

// The expected records in the order they are appended; position i is compared with record i, and
// rows of one class must stay together. The two numbers closing each record agree with the maps: 8
// Ni steel has 2 curves and 3 single values, hence 5 and 3, and AerMet 100 has 60 curves and 1
// single value, hence 61 and 1. A new data set changes both places.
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
        {P::STRESS_RUPTURE, 10}, {P::CREEP_STRENGTH, 79}, {P::ISOCHRONOUS_CREEP, 83}, {P::CREEP_RATE, 10}},
       {}},
      {58,
       {15116, "8 Ni steel", {}, "", "bal. Fe, 0.116 C, 7.97 Ni, 0.033 Al, 0.005 Si, 0.01 Mn, 0.001 P, 0.0015 S (wt %)", 5,
        3},
       {{P::TRUE_STRESS_TRUE_STRAIN, 1}, {P::FATIGUE_S_N_CURVE, 1}},
       {{P::ULTIMATE_TENSILE_STRENGTH, 1}, {P::YIELD_STRENGTH, 1}, {P::PERCENT_ELONGATION, 1}}},
      {58,
       {1211, "9 Ni steel", {{0, "K81340"}, {4, "A333 / A1334 / A353M / A522 / A553M"}}, "2800",
        "bal. Fe, 0.13 C max, (8.5-9.5) Ni, (0.15-0.3) Si, 0.9 Mn max, 0.035 P max, 0.04 S max (wt %)", 29, 0},
       {{P::DL_L, 1}, {P::CTE, 1}, {P::DENSITY, 1}, {P::MTE, 1}, {P::THERMAL_CONDUCTIVITY, 1},
        {P::ULTIMATE_TENSILE_STRENGTH, 2}, {P::YIELD_STRENGTH, 2}, {P::PERCENT_ELONGATION, 1}, {P::ELASTIC_MODULUS, 1},
        {P::TRUE_STRESS_TRUE_STRAIN, 5}, {P::COMP_TRUE_STRESS_STRAIN, 1}, {P::FATIGUE_S_N_CURVE, 8},
        {P::FATIGUE_E_N_CURVE, 4}},
       {}},
      {58,
       {1212, "HP 9-4-20", {{0, "K91461 / K91472"}, {7, "6468 / 6523 / 6525"}}, "precipitation hardening",
        "bal. Fe, (8.5-9.5) Ni, (4.25-4.75) Co, (0.65-0.85) Cr, (0.1-0.35) Mn, (0.9-1.1) Mo, (0.16-0.23) C, "
        "(0.06-0.12) V, 0.2 Si max, 0.01 S max, 0.01 P max (wt %)",
        13, 0},
       {{P::DL_L, 1}, {P::MTE, 1}, {P::DENSITY, 1}, {P::SPECIFIC_HEAT, 2}, {P::ELASTIC_MODULUS, 1},
        {P::ULTIMATE_TENSILE_STRENGTH, 1}, {P::COMP_YIELD_STRENGTH, 1}, {P::YIELD_STRENGTH, 1},
        {P::TRUE_STRESS_TRUE_STRAIN, 2}, {P::COMP_TRUE_STRESS_STRAIN, 2}},
       {}},
      {59,
       {8988, "HP 9-4-25", {{0, "K91122"}, {7, "6546"}}, "precipitation hardening",
        "bal. Fe, (7.5-9) Ni, (3.5-4.5) Co, (0.35-0.55) Cr, (0.1-0.35) Mn, (0.35-0.55) Mo, (0.24-0.3) C, "
        "(0.06-0.12) V, 0.1 Si max, 0.01 P max, 0.01 S max (wt %)",
        146, 0},
       {{P::DL_L, 1}, {P::CTE, 1}, {P::DENSITY, 1}, {P::MTE, 1}, {P::ELASTIC_MODULUS, 15},
        {P::ULTIMATE_TENSILE_STRENGTH, 4}, {P::YIELD_STRENGTH, 4}, {P::COMP_YIELD_STRENGTH, 4},
        {P::PERCENT_ELONGATION, 4}, {P::FATIGUE_S_N_CURVE, 12}, {P::STRESS_RUPTURE, 5}, {P::CREEP_STRENGTH, 12},
        {P::ISOCHRONOUS_CREEP, 82}},
       {}},
      {60,
       {1213, "HP 9-4-30", {{0, "K91283"}}, "precipitation hardening",
        "bal. Fe, (7-8) Ni, (4.25-4.75) Co, (0.9-1.1) Cr, (0.1-0.35) Mn, (0.9-1.1) Mo, (0.29-0.34) C, (0.06-0.12) V, "
        "0.1 Si max, 0.01 P max, 0.02 S max (wt %)",
        35, 0},
       {{P::DL_L, 1}, {P::CTE, 1}, {P::DENSITY, 1}, {P::MTE, 1}, {P::ELASTIC_MODULUS, 2},
        {P::ULTIMATE_TENSILE_STRENGTH, 5}, {P::YIELD_STRENGTH, 5}, {P::COMP_YIELD_STRENGTH, 1},
        {P::PERCENT_ELONGATION, 4}, {P::TRUE_STRESS_TRUE_STRAIN, 12}, {P::FATIGUE_S_N_CURVE, 2}},
       {}},
      {60,
       {8989, "HP 9-4-45", {}, "precipitation hardening",
        "bal. Fe, (7-8.5) Ni, (3.5-4.5) Co, (0.2-0.35) Cr, (0.1-0.25) Mn, (0.2-0.35) Mo, (0.42-0.48) C, (0.06-0.12) V, "
        "0.1 Si max, 0.01 P max, 0.01 S max (wt %)",
        38, 0},
       {{P::DL_L, 1}, {P::CTE, 1}, {P::DENSITY, 1}, {P::MTE, 1}, {P::ELASTIC_MODULUS, 6},
        {P::ULTIMATE_TENSILE_STRENGTH, 4}, {P::YIELD_STRENGTH, 4}, {P::COMP_YIELD_STRENGTH, 4},
        {P::PERCENT_ELONGATION, 4}, {P::FATIGUE_S_N_CURVE, 12}},
       {}},
      {61, {-1, "-----", {}, "", "", 0, 0}, {}, {}},
      {61,
       {1214, "AerMet 100", {{0, "K92580"}, {7, "6532 / 6478"}}, "",
        "bal. Fe, (13-14) Co, (11-12) Ni, (2.9-3.3) Cr, (1.1-1.3) Mo, (0.21-0.25) C (wt %)", 61, 1},
       {{P::DL_L, 3}, {P::MTE, 3}, {P::DENSITY, 3}, {P::CTE, 3}, {P::THERMAL_CONDUCTIVITY, 1},
        {P::ULTIMATE_TENSILE_STRENGTH, 1}, {P::YIELD_STRENGTH, 1}, {P::TRUE_STRESS_TRUE_STRAIN, 5},
        {P::COMP_TRUE_STRESS_STRAIN, 31}, {P::FATIGUE_S_N_CURVE, 1}, {P::MAGNETIC_FLUX_DENSITY_B, 2},
        {P::ABSOLUTE_PERMEABILITY, 2}, {P::RELATIVE_PERMEABILITY, 2}, {P::MAGNETIC_FIELD_INTENSITY_H, 2}},
       {{P::ELASTIC_MODULUS, 1}}},
      {61,
       {8946, "AerMet 340", {}, "", "bal. Fe, 15.6 Co, 12 Ni, 2.25 Cr, 1.85 Mo, 0.33 C (wt %)", 13, 0},
       {{P::DL_L, 3}, {P::MTE, 3}, {P::DENSITY, 3}, {P::CTE, 3}, {P::FATIGUE_S_N_CURVE, 1}},
       {}},
  };
  return r;
}

}  // namespace

TEST(FeAlloysP057_P061, AppendTheRecordsInOrder) {
  // The counts must match before the loop, which uses one index for both lists; a difference ends
  // the test here.
  ASSERT_EQ((size_t)steels().records(), rows().size());
  for (size_t i = 0; i < rows().size(); ++i) {
    const Row& row = rows()[i];
    const Material& m = steels().record((int)i);
    // A separator has the ID -1 and no data. It is checked by itself and skips the comparison
    // below, but must still carry the family "Fe".
    if (row.record.uid < 0) {
      EXPECT_EQ(-1, m.getUniqueID());
      EXPECT_STREQ("-----", m.getFullName().text());
      EXPECT_STREQ("Fe", m.getElementFamily().text());
      EXPECT_EQ(0, DataTest::countDataSets(m));
      continue;
    }
    expectRecord(m, row.record);
    // Walks every property and not just the listed ones, so data filed under an unexpected
    // property fails against an expected count of 0.
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      auto curves = row.setsPerProperty.find(p);
      auto singles = row.singlesPerProperty.find(p);
      SetCounts n = countSets(m, p);
      EXPECT_EQ(curves == row.setsPerProperty.end() ? 0 : curves->second, n.curves) << row.record.name << ", property " << p;
      EXPECT_EQ(singles == row.singlesPerProperty.end() ? 0 : singles->second, n.singles)
          << row.record.name << ", property " << p;
    }
  }
}

TEST(FeAlloysP057_P061, EachClassAdvancesTheIndexByItsRecords) {
  // Built from the rows, so that the counts can't drift from the table. Class 58 gives 3 records
  // starting with 15116; class 61 gives 3 starting with -1, because its separator comes first.
  std::map<int, std::pair<long, long>> runs;  // class number -> records, first unique ID
  for (const Row& r : rows()) {
    auto it = runs.find(r.classNumber);
    // The first row of a class fixes its first ID and later rows just raise the count, which is
    // why the order of the rows matters.
    if (it == runs.end()) runs[r.classNumber] = {1, r.record.uid};
    else ++it->second.first;
  }
  for (const auto& run : runs) expectAppends(ClassRun{run.first, run.second.first, run.second.second}, 40, 60);
}

// Each data set's identifier must be built from its record's ID and its own place, as ID,
// property, phase and orientation joined by bars. A set copied from another material with the old
// ID left in, or stored at another index, fails here.
TEST(FeAlloysP057_P061, DataSetIdentifiersTakeTheRecordsUniqueId) {
  steels().forEachSet([](const Material& m, int p, int q, int o, const BlockOfData& d) {
    // Room for the longest case: 20 characters for a 64-bit ID, three times 11 for 32-bit numbers,
    // three bars and the closing zero make 57.
    char id[64];
    std::snprintf(id, sizeof id, "%ld|%d|%d|%d", m.getUniqueID(), p, q, o);
    EXPECT_STREQ(id, d.getDatasetUniqueIdentifierStr().text());
  });
}

TEST(FeAlloysP057_P061, SolidusAndLiquidusWhereGiven) {
  // Temperatures in kelvin, with 0 for a material that has none: 1643.15 K is 1370 C. Every
  // material of the table is listed, so a value appearing where none is expected fails as well.
  const struct {
    long uid;
    double solidus, liquidus;
  } cases[] = {{9462, 1643.15, 1698.15}, {15116, 0, 0}, {1211, 1633.15, 1683.15}, {1212, 0, 0}, {8988, 0, 0}, {1213, 1713.15, 1753.15}, {8989, 0, 0}, {1214, 0, 0}, {8946, 0, 0}};
  for (const auto& c : cases) {
    const Material& m = steels().byId(c.uid);
    EXPECT_DOUBLE_EQ(c.solidus, m.getTsol()) << c.uid;
    EXPECT_DOUBLE_EQ(c.liquidus, m.getTliq()) << c.uid;
  }
}

// Counts the records as loaded, without the expected table, so a wrong edit to that table can't
// hide a lost or extra entry.
TEST(FeAlloysP057_P061, TogetherAppendTenEntriesOfNineMaterials) {
  int materials = 0, separators = 0;
  for (int i = 0; i < steels().records(); ++i) {
    const Material& m = steels().record(i);
    if (m.getUniqueID() < 0) {
      ++separators;
      // One record of class 57, three of 58, one of 59 and two of 60 fill positions 0 to 6, which
      // puts the separator at 7. Adding a material before it moves this number.
      EXPECT_EQ(7, i);  // the separator opens the AerMet group
    } else {
      ++materials;
    }
  }
  EXPECT_EQ(9, materials);
  EXPECT_EQ(1, separators);
}
