// SABIC's XENOY X5330WX, X5600WX, X5630P and X5630Q
// (zDefinePolycarbonatesP146): counts, identities, the wording of their
// tensile and flexural sets, and the expansion triples with their density
// lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP142_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long X5330WX = 12124, X5600WX = 12125, X5630P = 12126, X5630Q = 12127;

const Polycarbonates& only() {
  static const Polycarbonates n(std::vector<int>{146}, 8, 4);
  return n;
}

// Four grades and no separator, 15 sets each, every one citing the data
// sheet with the history 948.
TEST(PolycarbonatesP146_XenoyX5330WXToX5630Q, AppendsFourGrades) {
  expectRecordCounts(only(), {{X5330WX, 10, 5}, {X5600WX, 10, 5}, {X5630P, 10, 5}, {X5630Q, 10, 5}});
  for (int i = 0; i < 4; ++i) expectXenoySources(only().record(i));
}

// Names and compositions; the PC/PBT blend of the PBT polymer type, the
// PC/PET blends of the PC type; X5630Q alone filled.
TEST(PolycarbonatesP146_XenoyX5330WXToX5630Q, Identities) {
  const std::string pet = "PC PET polycarbonate";
  expectXenoyGrades(only(), {{X5330WX, "XENOY X5330WX", "PC PBT polycarbonate", "PC/PBT blend", 0, vicat50(135), 43},
                             {X5600WX, "XENOY X5600WX", pet, "PC/PET blend", 0, vicat50(130), 48},
                             {X5630P, "XENOY X5630P", pet, "PC/PET blend", 0, vicat50(125), 48},
                             {X5630Q, "XENOY X5630Q", pet, "19% mineral filled PC/PET blend", 19, vicat50(137), 48}});
}

// The room-temperature values and their wording: X5330WX and X5600WX to
// ASTM, the modulus at the tensile 50 mm/min, X5630P and X5630Q to ISO at 5
// mm/min; each property's phase keeps its own label.
TEST(PolycarbonatesP146_XenoyX5330WXToX5630Q, TensileAndFlexuralValues) {
  expectXenoyValues(only(), {{X5330WX, 62, 110, 2.55, 96, 2.48},
                             {X5600WX, 61, 120, 2.48, 99, 2.48},
                             {X5630P, 56, 8, 4.15, 90, 4.05},
                             {X5630Q, 56, 14, 4.2, 92, 4.1}});
  for (long uid : {X5330WX, X5600WX}) expectXenoyTests(only(), astmTests(uid, 50));
  for (long uid : {X5630P, X5630Q}) expectXenoyTests(only(), isoTests(uid, 5));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), only().phaseLabel(X5330WX, Prop::MTE, 0));
  EXPECT_EQ("12124|13|0|0", str(only().at(X5330WX, Prop::YIELD_STRENGTH, 0, 0).getDatasetUniqueIdentifierStr()));
}

// The expansion triples with their density lines (1.23, 1.2, 1.35 and 1.35
// g/cm3), the first two from 233 to 313.16 K, the others from 243 to 353.16
// K; X5330WX's mean coefficients to ASTM E831, the others' to ISO 11359-2.
TEST(PolycarbonatesP146_XenoyX5330WXToX5630Q, ExpansionTriplesAndDensityLines) {
  expectXenoyTriples(only(),
                     {{X5330WX, 1.23, 233, 313.16},
                      {X5600WX, 1.2, 233, 313.16},
                      {X5630P, 1.35, 243, 353.16},
                      {X5630Q, 1.35, 243, 353.16}},
                     6e-7);
  expectExpansionNotes(only(), X5330WX, flowTails(", ASTM(E831)ASTM"));
  for (long uid : {X5600WX, X5630P, X5630Q}) expectExpansionNotes(only(), uid, flowTails(", ISO(11359-2)ISO"));
  EXPECT_NEAR(7.56e-5, valueOf(only(), X5330WX, Prop::MTE, 0, 1, 300), 1e-15);
  EXPECT_NEAR(1e-4, valueOf(only(), X5630Q, Prop::CTE, 0, 1, 300), 1e-15);
  EXPECT_EQ("12124|24|0|-1", str(only().at(X5330WX, Prop::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("12127|0|0|2", str(only().at(X5630Q, Prop::DL_L, 0, 2).getDatasetUniqueIdentifierStr()));
}

}  // namespace
