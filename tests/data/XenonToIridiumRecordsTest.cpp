// The element records xenon to iridium: identity, data-set counts and identifiers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// Lists the expected identity of 24 consecutive element records and checks the loaded classes
// against it. The array index is the atomic number less one and the unique id is the index plus
// 835, so xenon has 53 and 888. One test loads the classes singly and then in sequence to check
// the running index; the others read the shared element array. The number before the remark is the
// record's count of data sets, and these counts add up to the total of 846 checked further down,
// so a data set added to a record changes both.
const ElementRecord RECORDS[] = {
    {53, 888, "Xenon", "Xe", 131.29, 161.4, 165.0, 94,
     "critical point: $$289.8K$$ and SS(5.84 MPa)SS, triple point: $$161.3K$$ and 81.5 kPa"},
    {54, 889, "Caesium", "Cs Cesium", 132.9054, 301.7, 944, 24, "critical point: $$1938.0K$$ and SS(9.50 MPa)SS"},
    {55, 890, "Barium", "Ba", 137.33, 1000, 2118, 20, ""},
    {56, 891, "Lanthanum", "La", 138.906, 1193, 3737, 23, ""},
    {57, 892, "Cerium", "Ce", 140.115, 1068, 3716, 27, ""},
    {58, 893, "Praseodymium", "Pr", 140.9077, 1208, 3403, 23, ""},
    {59, 894, "Neodymium", "Nd", 144.24, 1297, 3347, 28, ""},
    {60, 895, "Promethium", "Pm", 146.92, 1315, 3273, 6, ""},
    {61, 896, "Samarium", "Sm", 150.362, 1345, 2173, 21, "Neel point = $$109.7K$$"},
    {62, 897, "Europium", "Eu", 151.965, 1100, 1802, 22, ""},
    {63, 898, "Gadolinium", "Gd", 157.253, 1585, 3546, 25, ""},
    {64, 899, "Terbium", "Tb", 158.925, 1629, 3396, 19, ""},
    {65, 900, "Dysprosium", "Dy", 162.5, 1680, 2840, 24, ""},
    {66, 901, "Holmium", "Ho", 164.9303, 1734, 2873, 15, ""},
    {67, 902, "Erbium", "Er", 167.26, 1802, 3141, 20, ""},
    {68, 903, "Thulium", "Tm", 168.9342, 1818, 2223, 10, ""},
    {69, 904, "Ytterbium", "Yb", 173.05, 1097, 1469, 19, ""},
    {70, 905, "Lutetium", "Lu", 174.967, 1925, 3675, 19, ""},
    {71, 906, "Hafnium", "Hf", 178.49, 2506, 4876, 36, ""},
    {72, 907, "Tantalum", "Ta", 180.948, 3293, 5731, 170, ""},
    {73, 908, "Tungsten", "W", 183.85, 3695, 6203, 99, ""},
    {74, 909, "Rhenium", "Re", 186.207, 3459, 5903, 54, ""},
    {75, 910, "Osmium", "Os", 190.2, 3306, 5281, 17, ""},
    {76, 911, "Iridium", "Ir", 192.22, 2719, 4403, 31, ""},
};

TEST(XenonToIridium, EachClassAppendsItsRecordsAtTheRunningIndex) {
  for (int part = 27; part <= 35; ++part) {
    FXArray<Material> m;
    // Each class is loaded alone into an empty array, starting at its own first index, and load
    // returns the index after its last record. A class starting at 54 with three records returns
    // 57, where the next class begins.
    EXPECT_EQ(DataTest::load(m, {className(part)}, firstIndex(part), 100), firstIndex(part) + RECORDS_OF_CLASS[part])
        << className(part);
  }
  // loaded one after another the classes fill 53 to 76 without a gap
  FXArray<Material> all;
  // This is an assertion because the loop below reads up to index 76, which makes sense just when
  // the load has reached 77.
  ASSERT_EQ(DataTest::load(all, classNames(27, 35), 53, 100), 77);
  for (long i = 53; i < 77; ++i) EXPECT_EQ(all[(FXint)i].getUniqueID(), 835 + i) << i;
}

TEST(XenonToIridium, RecordIdentityAsDefined) {
  for (const ElementRecord& r : RECORDS) expectRecord(r);
}

TEST(XenonToIridium, EveryDataSetIdentifierStartsWithItsRecordsUniqueId) {
  const FXArray<Material>& m = elements();
  int total = 0;
  for (const ElementRecord& r : RECORDS) {
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%ld|", r.uniqueId);
    // The record is fetched by array index, while its identifiers begin with the unique id; the
    // table row supplies both.
    DataTest::forEachDataSet(m[(FXint)r.index], [&](int p, int ph, int o, const BlockOfData& d) {
      ++total;
      char expected[64];
      // The whole identifier is compared, not just its start: unique id, property, phase and
      // orientation, joined by bars. Property 5, phase 0, orientation 1 of xenon would read
      // "888|5|0|1".
      std::snprintf(expected, sizeof expected, "%s%d|%d|%d", prefix, p, ph, o);
      EXPECT_STREQ(d.getDatasetUniqueIdentifierStr().text(), expected);
    });
  }
  EXPECT_EQ(total, 846);
}

TEST(XenonToIridium, SingleValuesSitAtRoomTemperature) {
  struct Case { long index; int property; double value; const char* version; };
  const Case cases[] = {
      {56, DefinePropNames::DENSITY, 6.146, "948"},        {57, DefinePropNames::ELASTIC_MODULUS, 30, "992"},
      {57, DefinePropNames::POISSONS_RATIO, 0.248, "992"}, {59, DefinePropNames::BULK_MODULUS, 32.7, "992"},
      {60, DefinePropNames::DENSITY, 6.475, "948"},        {61, DefinePropNames::SHEAR_MODULUS, 12.6, "992"},
      {63, DefinePropNames::BULK_MODULUS, 39.04, "992"},    {64, DefinePropNames::THERMAL_DIFFUSIVITY, 0.072634716, "948"},
      {66, DefinePropNames::DENSITY, 8.795, "948"},        {68, DefinePropNames::THERMAL_DIFFUSIVITY, 0.11278, "948"},
      {69, DefinePropNames::SHEAR_MODULUS, 7.0, "992"},    {70, DefinePropNames::DENSITY, 9.841, "948"},
  };
  const FXArray<Material>& m = elements();
  // Indexed directly by array index, so the entries below 53 stay zero and unused.
  int singles[77] = {0};
  for (long i = 53; i < 77; ++i)
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      // Counts sets held at phase 0 without an orientation; single points in other phases or under
      // orientations do not enter the totals.
      const BlockOfData* d = dataSet(m[(FXint)i], p, 0);
      if (d && d->isSinglePointData()) ++singles[i];
    }
  int perClass[9] = {0};
  // Here classOf gives the class number, 27 to 35, and subtracting 27 turns it into a position
  // from 0 to 8.
  for (long i = 53; i < 77; ++i) perClass[classOf(i) - 27] += singles[i];
  const int expected[9] = {0, 1, 9, 13, 13, 0, 0, 0, 0};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(perClass[c], expected[c]) << className(27 + c);
  for (const Case& c : cases) {
    const BlockOfData* d = dataSet(m[(FXint)c.index], c.property, 0);
    // Stops the test before a missing data set is dereferenced below.
    ASSERT_TRUE(d) << c.index << " " << c.property;
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(d->getNumOfEqu(), 1);
    EXPECT_DOUBLE_EQ(d->getTemperature(0), 293.15);
    EXPECT_DOUBLE_EQ(d->getTemperature(1), 293.15);
    // The equation of a single point is its number as text, so it can be parsed directly. The
    // tolerance is relative and relies on the listed values being positive.
    EXPECT_NEAR(std::atof(d->getEquation(0).text()), c.value, 1e-12 * c.value);
    EXPECT_STREQ(d->getAddEditHistoryVersionStr().text(), c.version);
    // as stored; the display note adds "room temperature value"
    EXPECT_STREQ(d->note.text(), c.property == DefinePropNames::THERMAL_DIFFUSIVITY
                                     ? "calculated from the thermal conductivity, specific heat, and density"
                                     : "");
    if (c.property == DefinePropNames::DENSITY) {
      EXPECT_STREQ(d->getReference().text(), "");
    }
  }
}

}  // namespace
