// The palladium-copper-cobalt, palladium-nickel, palladium-ruthenium,
// palladium-ruthenium-rhodium and platinum-copper alloys
// (zDefinePreciousMetalAlloysP13): identity and compositions (cobalt the
// balance of the ternaries), the resistivity and conductivity pairs with
// their base notes, the annealed and quenched platinum-copper states, the
// 1950 review's and the 1939 study's values, and the releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(13, 13, 50, 29);
  return run;
}

const std::vector<long> PD_CU_CO = {9225, 9192, 9226, 9193, 9227, 9194, 9195, 9196, 9228, 9197, 9198, 9229};
const std::vector<long> PD_NI = {9123, 9124, 9125, 9126, 9127, 9128, 9129};
const std::vector<long> PT_CU = {9207, 9208, 9209};
const long PD_RU = 17549, PD_RU_RH = 9458;

TEST(PreciousMetalAlloysP13_PalladiumNickelPlatinumCopper, AppendsTwentyNineRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {-1, "-----", "Pd"},
      {9225, "80 Pd - 5 Cu - 15 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9192, "80 Pd - 15 Cu - 5 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9226, "69 Pd - 12 Cu - 19 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9193, "68 Pd - 27 Cu - 5 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9227, "60 Pd - 10 Cu - 30 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9194, "59 Pd - 24 Cu - 17 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9195, "48 Pd - 36 Cu - 16 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9196, "47 Pd - 41 Cu - 12 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9228, "47 Pd - 21 Cu - 32 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9197, "40 Pd - 40 Cu - 20 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9198, "40 Pd - 30 Cu - 30 Co (wt %)", "Pd", 0, 0, 2, 0},
      {9229, "40 Pd - 20 Cu - 40 Co (wt %)", "Pd", 0, 0, 2, 0},
      {-1, "-----", "Pd"},
      {9123, "Pd - 6 Ni (wt %)", "Pd", 1703.15, 1741.15, 2, 1},
      {9124, "Pd - 11 Ni (wt %)", "Pd", 1635.15, 1686.15, 2, 1},
      {9125, "Pd - 21 Ni (wt %)", "Pd", 1550.15, 1584.15, 2, 1},
      {9126, "Pd - 31 Ni (wt %)", "Pd", 1516.15, 1533.15, 2, 1},
      {9127, "Pd - 41 Ni (wt %)", "Pd", 1510.15, 1510.65, 2, 1},
      {9128, "Pd - 50 Ni (wt %)", "Pd Ni", 1516.15, 1529.15, 2, 1},
      {9129, "Pd - 61 Ni (wt %)", "Pd Ni", 1541.15, 1567.15, 2, 1},
      {-1, "-----", "Pt"},
      {17549, "Pd - 4.5 Ru (wt %)", "Pd", 1842.0, 1850.0, 2, 3},
      {-1, "-----", "Pd"},
      {9458, "Pd - 4 Ru - 1 Rh (wt %)", "Pd", 0, 0, 2, 1},
      {-1, "-----", "Pd"},
      {9207, "Pt - 5 Cu (wt %)", "Pt", 1995.15, 2007.15, 4, 1},
      {9208, "Pt - 10 Cu (wt %)", "Pt", 1943.15, 1962.15, 4, 1},
      {9209, "Pt - 18 Cu (wt %)", "Pt", 1863.15, 1897.15, 4, 1},
  });
  // clang-format on
}

// The ternaries' cobalt is the balance of the palladium and copper passed;
// the first and sixth alloys' names follow those amounts (the handbook's
// "89 Pd - 5 Cu - 6 Co" and "59 Pd - 24 Cu - 12 Co" do not), and the
// palladium-ruthenium alloy is palladium's (the handbook's record gives
// platinum).
TEST(PreciousMetalAlloysP13_PalladiumNickelPlatinumCopper, CompositionsHoldTheAmounts) {
  auto composition = [](long uid) { return str(alloys().byId(uid).getComposition()); };
  EXPECT_EQ(0u, composition(9225).find("80 Pd, 5.4 Cu, 14.6 Co (wt %) or "));
  EXPECT_EQ(0u, composition(9194).find("59.1 Pd, 24 Cu, 16.9 Co (wt %) or "));
  EXPECT_EQ(0u, composition(9226).find("69.1 Pd, 12.3 Cu, 18.6 Co (wt %) or "));
  EXPECT_EQ(0u, composition(PD_RU).find("95.5 Pd, 4.5 Ru (wt %) or "));
  EXPECT_EQ(std::string::npos, composition(PD_RU).find("Pt"));
  for (long uid : PD_CU_CO) {
    const std::string name = str(alloys().byId(uid).getFullName());
    const std::string c = composition(uid);
    EXPECT_NEAR(numberAfter(name, ""), numberAfter(c, ""), 1.0) << name << " | " << c;
  }
  // The first alloy's resistivity is what 14.6 % cobalt gives: above the
  // 80 Pd - 15 Cu - 5 Co alloy's, whose copper adds less than the cobalt.
  auto rho = [](long uid) {
    return valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 293);
  };
  EXPECT_GT(rho(9225), 1.02 * rho(9192));
}

// Every resistivity has its conductivity pair with its base note; the 50
// and 61 % nickel alloys share one curve; the platinum-copper alloys'
// annealed and quenched states, the 10 % alloy's quenched one constant.
TEST(PreciousMetalAlloysP13_PalladiumNickelPlatinumCopper, ResistivitiesComeWithTheirConductivities) {
  expectConductivityPairs(alloys(), PD_CU_CO);
  for (long uid : PD_CU_CO) {
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("annealed for 150 h at $$1000C$$ in vacuum, cooled over 10 h", str(r.getNote()));
    EXPECT_EQ(1, degreeOf(str(r.getEquation(0))));
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(373.16, r.getTemperature(1));
  }
  expectConductivityPairs(alloys(), PD_NI);
  const int degrees[] = {3, 3, 4, 2, 2, 2, 2};
  const double first[] = {293, 293, 293, 253, 293, 207, 207};
  const std::string shared = ", same data given for Pd - 50 Ni and Pd - 61 Ni alloys";
  for (size_t i = 0; i < PD_NI.size(); ++i) {
    const BlockOfData& r = alloys().at(PD_NI[i], P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(degrees[i], degreeOf(str(r.getEquation(0)))) << PD_NI[i];
    EXPECT_EQ(first[i], r.getTemperature(0)) << PD_NI[i];
    EXPECT_EQ(i >= 5 ? 333.16 : 753.16, r.getTemperature(1)) << PD_NI[i];
    const std::string note = str(r.getNote());
    EXPECT_EQ(i >= 5, note.size() > shared.size() && note.substr(note.size() - shared.size()) == shared) << note;
  }
  EXPECT_TRUE(
      sameCurve(alloys().at(9128, P::ELECTRICAL_RESISTIVITY, 0), alloys().at(9129, P::ELECTRICAL_RESISTIVITY, 0)));
  EXPECT_TRUE(
      sameCurve(alloys().at(9128, P::ELECTRICAL_CONDUCTIVITY, 0), alloys().at(9129, P::ELECTRICAL_CONDUCTIVITY, 0)));
  for (long uid : PT_CU) {
    for (int o : {0, 1}) expectConductivityPair(alloys(), uid, 0, o);
    EXPECT_EQ("annealed", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ("quenched", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 1));
    EXPECT_EQ("quenched from $$900C$$", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 1).getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  const BlockOfData& q = alloys().at(9208, P::ELECTRICAL_RESISTIVITY, 0, 1);
  EXPECT_EQ(0, degreeOf(str(q.getEquation(0))));
  for (double T : {293.0, 333.0, 373.16}) {
    EXPECT_NEAR(6.377301e-7, valueAt(q, P::ELECTRICAL_RESISTIVITY, T), 1e-15);
    EXPECT_NEAR(1 / 6.377301e-7,
                valueAt(alloys().at(9208, P::ELECTRICAL_CONDUCTIVITY, 0, 1), P::ELECTRICAL_CONDUCTIVITY, T), 1e-3);
  }
}

// The 1950 review's palladium-ruthenium alloy: 50 ksi in MPa, all five
// sets of release 988; the 1939 study's wire against temperature.
TEST(PreciousMetalAlloysP13_PalladiumNickelPlatinumCopper, ReviewAndWireValues) {
  EXPECT_DOUBLE_EQ(50 * 6.895,
                   valueAt(alloys().at(PD_RU, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
  EXPECT_EQ("annealed", alloys().phaseLabel(PD_RU, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ(25, valueAt(alloys().at(PD_RU, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, 293.15));
  int sets = 0;
  DataTest::forEachDataSet(alloys().byId(PD_RU), [&](int p, int, int, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(str(References::PLATINUM_METALS_REVIEW_JECS_1950), str(d.getReference())) << p;
  });
  EXPECT_EQ(5, sets);
  EXPECT_EQ("annealed", alloys().orientationLabel(PD_RU, P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = alloys().at(PD_RU_RH, p, 0, 0);
    EXPECT_EQ("LL(0.05 inch)LL diameter wire", alloys().phaseLabel(PD_RU_RH, p, 0));
    EXPECT_EQ("annealed at $$1100C$$ for 5 minutes", alloys().orientationLabel(PD_RU_RH, p, 0, 0));
    EXPECT_EQ(str(References::PLATINUM_METALS_TENSILE_AIME_1939_BASE_NOTE), str(d.getNote()));
    EXPECT_EQ(0.0014, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(1373.2, d.getTemperature(1));
  }
  // The wire's strength falls with temperature.
  const BlockOfData& uts = alloys().at(PD_RU_RH, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_GT(valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293), valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 1373.2));
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    if (m.getUniqueID() == PD_RU) continue;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(base, str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << " property " << p;
    });
  }
}

}  // namespace
