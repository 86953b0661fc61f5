// SABIC's XENOY X4830, X4850, X4870HH, X5100 and X5230
// (zDefinePolycarbonatesP145): counts, identities, the wording of their
// tensile and flexural sets, the thermal conductivity, and the expansion
// triples with their density lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long X4830 = 12119, X4850 = 12120, X4870HH = 12121, X5100 = 12122, X5230 = 12123;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{145}, 8, 5);
  return n;
}

// Five grades and no separator, 16 sets each but X5230's 15 (it has no
// thermal conductivity); every set cites the data sheet with the history
// 948.
TEST(PolycarbonatesP145_XenoyX4830ToX5230, AppendsFiveGrades) {
  expectRecordCounts(only(), {{X4830, 10, 6}, {X4850, 10, 6}, {X4870HH, 10, 6}, {X5100, 10, 6}, {X5230, 10, 5}});
  for (int i = 0; i < 5; ++i) expectXenoySources(only().record(i));
  expectNoSets(only().byId(X5230), {Prop::THERMAL_CONDUCTIVITY});
}

// Names and compositions; the PC/PBT blends of the PBT polymer type and the
// PC/PET blends of the PC type, whatever their filler; X4850 and X5230
// mineral filled.
TEST(PolycarbonatesP145_XenoyX4830ToX5230, Identities) {
  const std::string pbt = "PC PBT polycarbonate", pet = "PC PET polycarbonate";
  expectXenoyGrades(only(), {{X4830, "XENOY X4830", pbt, "PC/PBT blend", 0, vicat50(133), 43},
                             {X4850, "XENOY X4850", pbt, "12% mineral filled PC/PBT blend", 12, vicat50(125), 43},
                             {X4870HH, "XENOY X4870HH", pet, "PC/PET blend", 0, vicat50(125), 48},
                             {X5100, "XENOY X5100", pbt, "PC/PBT blend", 0, vicat50(117), 43},
                             {X5230, "XENOY X5230", pet, "16% mineral filled PC/PET blend", 16, vicat50(137), 48}});
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(vicat50(i == 0 ? 133 : i == 4 ? 137 : i == 3 ? 117 : 125), str(only().record(i).getMaterialNote()));
  }
}

// The room-temperature values and their wording: the first three to ASTM
// (the modulus at 5 mm/min), X5100 and X5230 to ISO at 50 and 5 mm/min;
// the conductivity of 0.2 W/m-K of the first four, at phase level.
TEST(PolycarbonatesP145_XenoyX4830ToX5230, TensileFlexuralAndThermalValues) {
  expectXenoyValues(only(), {{X4830, 60, 140, 3.4, 96, 3.1},
                             {X4850, 65, 130, 4.0, 99, 3.7},
                             {X4870HH, 65, 30, 4.6, 104, 4.25},
                             {X5100, 54, 50, 2.15, 80, 2.05},
                             {X5230, 53, 21, 3.99, 90, 3.81}});
  for (long uid : {X4830, X4850, X4870HH}) expectXenoyTests(only(), astmTests(uid, 5));
  expectXenoyTests(only(), isoTests(X5100, 50));
  expectXenoyTests(only(), isoTests(X5230, 5));
  for (long uid : {X4830, X4850, X4870HH, X5100}) {
    EXPECT_NEAR(0.002, valueOf(only(), uid, Prop::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15) << uid;
    EXPECT_EQ(ElementTest::singleNote("ISO(8302)ISO"), str(only().at(uid, Prop::THERMAL_CONDUCTIVITY, 0).getNote()));
  }
  EXPECT_EQ("12119|13|0|0", str(only().at(X4830, Prop::YIELD_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12119|1|0|-1", str(only().at(X4830, Prop::THERMAL_CONDUCTIVITY, 0).getDatasetUniqueIdentifierStr()));
}

// The expansion triples with their density lines (1.27, 1.31, 1.34, 1.22
// g/cm3) from 233 to 313.16 K, worded to ASTM E831 in the ASTM grades and to
// ISO 11359-2 in the ISO grades; X5230's expansion from 243 to 353.16 K,
// its density line of 1.33 g/cm3 from 233 to 313.16 K.
TEST(PolycarbonatesP145_XenoyX4830ToX5230, ExpansionTriplesAndDensityLines) {
  expectXenoyTriples(only(),
                     {{X4830, 1.27, 233, 313.16},
                      {X4850, 1.31, 233, 313.16},
                      {X4870HH, 1.34, 233, 313.16},
                      {X5100, 1.22, 233, 313.16}},
                     7e-7);
  expectExpansionTriple(only(), X5230, 1.33, 2e-6, 243, 353.16);
  const BlockOfData& density = only().at(X5230, Prop::DENSITY, 0);
  EXPECT_EQ(233.0, density.getTemperature(0));
  EXPECT_EQ(313.16, density.getTemperature(1));
  EXPECT_NEAR(1.33, valueOf(only(), X5230, Prop::DENSITY, 0, -1, 293), 2e-7);
  for (double t = 243; t <= 313.16; t += 5) {
    const double d = 1 + valueOf(only(), X5230, Prop::DL_L, 0, 2, t);
    EXPECT_NEAR(1.33 / (d * d * d), valueOf(only(), X5230, Prop::DENSITY, 0, -1, t), 5e-7 * 1.33) << t;
  }
  const std::string astm = ", ASTM(E831)ASTM", iso = ", ISO(11359-2)ISO";
  for (long uid : {X4830, X4850, X4870HH}) expectExpansionNotes(only(), uid, flowTails(astm));
  for (long uid : {X5100, X5230}) expectExpansionNotes(only(), uid, flowTails(iso));
  EXPECT_NEAR(9.7e-5, valueOf(only(), X5230, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_EQ("12121|0|0|2", str(only().at(X4870HH, Prop::DL_L, 0, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12123|24|0|-1", str(only().at(X5230, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
