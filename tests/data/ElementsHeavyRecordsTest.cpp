// The element records platinum to lawrencium: positions, identity fields,
// material notes and the number of curves and single values of each.
#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "model/Elements.h"

using namespace ElementTest;

namespace {

// A record's identity (its symbol as the other names) and its numbers of
// curves and of single values.
struct RecordCase {
  ElementRecord record;
  int curves, singles;
};

// Melting and boiling points as stored (kelvin; given in degrees C where
// the element's source does, then + 273.15; 0 = not given).
const RecordCase RECORDS[] = {
    {{77, 912, "Platinum", "Pt", 195.08, 2041.4, 4098}, 35, 0},
    {{78, 913, "Gold", "Au", 196.9665, 1337.3, 3243}, 29, 0},
    {{79, 914, "Mercury", "Hg", 200.59, 234.3, 629.9}, 27, 0},
    {{80, 915, "Thallium", "Tl", 204.37, 577, 1746}, 21, 1},
    {{81, 916, "Lead", "Pb", 207.2, 600.6, 2022}, 36, 0},
    {{82, 917, "Bismuth", "Bi", 208.9804, 544.7, 1837}, 50, 0},
    {{83, 918, "Polonium", "Po", 209.98, 527, 1235}, 1, 2},
    {{84, 919, "Astatine", "At", 209.99, 575, 610}, 1, 2},
    {{85, 920, "Radon", "Rn", 222.018, 202, 211.5}, 5, 0},
    {{86, 921, "Francium", "Fr", 223.02, 303, 953}, 8, 7},
    {{87, 922, "Radium", "Ra", 226.025, 973, 2010.15}, 3, 2},
    {{88, 923, "Actinium", "Ac", 227.028, 1500.15, 3471.15}, 3, 3},
    {{89, 924, "Thorium", "Th", 232.038, 2023.15, 5061.15}, 15, 0},
    {{90, 925, "Protactinium", "Pa", 231.04, 1841.15, 4300.15}, 9, 3},
    {{91, 926, "Uranium", "U", 238.03, 1406.15, 4404.15}, 1, 1},
    {{92, 927, "Neptunium", "Np", 237.05, 917.15, 4447.15}, 9, 1},
    {{93, 928, "Plutonium", "Pu", 239.05, 913.15, 3501.15}, 1, 1},
    {{94, 929, "Americium", "Am", 241.06, 1449.15, 2880.15}, 17, 2},
    {{95, 930, "Curium", "Cm", 244.06, 1613.15, 3373.15}, 7, 3},
    {{96, 931, "Berkelium", "Bk", 249.08, 1259.15, 2900.15}, 0, 3},
    {{97, 932, "Californium", "Cf", 252.08, 1173.15, 1743.15}, 0, 2},
    {{98, 933, "Einsteinium", "Es", 252.08, 1133.15, 1269.15}, 0, 2},
    {{99, 934, "Fermium", "Fm", 257.1, 1800.15, 0}, 0, 2},
    {{100, 142, "Mendelevium", "Md", 258.1, 1100.15, 0}, 0, 2},
    {{101, 837, "Nobelium", "No", 259.1, 1100.15, 0}, 0, 2},
    {{102, 852, "Lawrencium", "Lr", 262.11, 1900.15, 0}, 0, 2},
};

struct Counts {
  int curves = 0;
  int singles = 0;
};

// Curves and single room-temperature values of a record, phase and
// orientation level together.
Counts countSets(const Material& m) {
  Counts c;
  DataTest::forEachDataSet(m, [&c](int, int, int, const BlockOfData& d) { ++(d.isSinglePointData() ? c.singles : c.curves); });
  return c;
}

TEST(ElementsHeavyRecords, IdentityFieldsAtTheirIndices) {
  for (const RecordCase& c : RECORDS) {
    expectRecord(c.record);
    const Material& r = element(c.record.index);
    EXPECT_EQ(Elements::ELEMENT_SYMBOLS[c.record.index], r.getOtherNames()) << c.record.name;
    // The loader sets the element family after the last element class.
    EXPECT_EQ(FXString(), r.getElementFamily()) << c.record.name;
  }
}

TEST(ElementsHeavyRecords, CurvesAndSingleValuesPerRecord) {
  for (const RecordCase& c : RECORDS) {
    SCOPED_TRACE(c.record.name);
    Counts n = countSets(element(c.record.index));
    EXPECT_EQ(c.curves, n.curves);
    EXPECT_EQ(c.singles, n.singles);
  }
}

// The fluids at their critical point carry its label; no other record has a note.
TEST(ElementsHeavyRecords, MaterialNotes) {
  for (const RecordCase& c : RECORDS) {
    const char* note = "";
    if (c.record.index == 79) note = "critical point: $$1750.1K$$ and SS(174.00 MPa)SS, triple point: $$234.3K$$ and 1.7e-07 kPa";
    if (c.record.index == 85) note = "critical point: $$377.0K$$ and SS(6.28 MPa)SS, triple point: $$202.0K$$ and 70.0 kPa";
    EXPECT_EQ(std::string(note), str(element(c.record.index).getMaterialNote())) << c.record.name;
  }
}

TEST(ElementsHeavyRecords, TheClassesFillTheirSlotsAndNoOther) {
  FXArray<Material> materials;
  EXPECT_EQ(103, DataTest::load(materials, classNames(36, 40), 77, 110));
  EXPECT_EQ(-1, materials[76].getUniqueID());
  EXPECT_EQ(FXString(), materials[103].getFullName());
  // Started elsewhere, the classes still write one record per slot.
  EXPECT_EQ(103 + 11, DataTest::load(materials, classNames(36, 40), 77 + 11, 140));
}

}  // namespace
