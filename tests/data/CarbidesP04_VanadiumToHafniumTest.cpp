// The vanadium to hafnium carbides (zDefineCarbidesP04): nine records in
// four groups, the carbon-deficient VC and ZrC specimens with their own
// compositions, W2C's expansion per axis, the heat-capacity and
// resistivity pairs, and the derived elastic and transport sets.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/CarbidesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace CarbidesTest;
using P = DefinePropNames;

constexpr long VC = 205, WC = 206, W2C = 207, ZRC = 208, HF2PBC = 209, HF2SNC = 210;
const Carbides& run() {
  static const Carbides c(4, 4, 230, 9);
  return c;
}
double value(long uid, int p, int phase, int o, double x) { return FeAlloysTest::valueAt(run().at(uid, p, phase, o), p, x); }

// The text the composition builder makes for one metal atom and x carbon.
std::string specimen(int metal, double carbon) {
  int count = 2, elements[] = {metal, 5};
  double atoms[] = {1, carbon};
  return str(CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements, atoms));
}

TEST(CarbidesP04_VanadiumToHafnium, NineRecordsInFourGroups) {
  expectRecords(run(), 9, {2, 5, 7},
                {{1, VC, 15, 4}, {3, WC, 15, 0}, {4, W2C, 12, 0}, {6, ZRC, 20, 20}, {8, HF2PBC, 4, 0}, {9, HF2SNC, 4, 0}},
                70, 24);
  expectIdentity(run().byId(VC), {VC, "VC", "vanadium carbide", "vanadium carbide", "V C", {{22, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(W2C), {W2C, "CC(W2C)CC", "ditungsten carbide", "tungsten carbide", "W C", {{73, 2}, {5, 1}}, 0});
  expectIdentity(run().byId(ZRC), {ZRC, "ZrC", "zirconium carbide", "zirconium carbide", "Zr C", {{39, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(HF2PBC), {HF2PBC, "CC(Hf2PbC)CC", "", "", "Hf Pb C", {{71, 2}, {81, 1}, {5, 1}}, 0});
  expectIdentity(run().byId(HF2SNC), {HF2SNC, "CC(Hf2SnC)CC", "", "", "Hf Sn C", {{71, 2}, {49, 1}, {5, 1}}, 0});
}

// Each specimen's sets carry its label and the builder's text for its
// carbon content; ZrC's orientation indices count within each property;
// the single crystal's four elastic sets share one analysis.
TEST(CarbidesP04_VanadiumToHafnium, SpecimensCarryTheirCompositions) {
  struct Set {
    long uid;
    int property, orientation;
    double carbon;
    const char* label;
  };
  std::vector<Set> sets;
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    sets.push_back({VC, p, 0, 0.89, "CC(VC0.89)CC"});
    sets.push_back({VC, p, 1, 0.73, "CC(VC0.73)CC"});
  }
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    sets.push_back({VC, p, 0, 0.83, "CC(VC0.83)CC"});
  const double carbons[] = {0.903, 0.82, 0.756, 0.718, 0.628};
  const char* const names[] = {"CC(ZrC0.903)CC", "CC(ZrC0.82)CC", "CC(ZrC0.756)CC", "CC(ZrC0.718)CC", "CC(ZrC0.628)CC"};
  std::vector<std::string> sintered;
  for (int i = 0; i < 5; ++i) sintered.push_back(std::string(names[i]) + ", sintered");
  for (int i = 0; i < 5; ++i) {
    sets.push_back({ZRC, P::THERMAL_CONDUCTIVITY, i + 1, carbons[i], names[i]});
    sets.push_back({ZRC, P::SEEBECK_COEFF, i, carbons[i], names[i]});
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      sets.push_back({ZRC, p, i + 2, carbons[i], sintered[i].c_str()});
  }
  ASSERT_EQ(30u, sets.size());  // and the single crystal's four below: 34
  for (const Set& s : sets) {
    SCOPED_TRACE(std::to_string(s.uid) + " " + std::to_string(s.property) + " " + std::to_string(s.orientation));
    EXPECT_EQ(specimen(s.uid == VC ? 22 : 39, s.carbon), str(run().at(s.uid, s.property, 0, s.orientation).getComposition()));
    EXPECT_EQ(s.label, run().orientationLabel(s.uid, s.property, 0, s.orientation));
    EXPECT_EQ(s.uid == ZRC, str(run().at(s.uid, s.property, 0, s.orientation).getAddEditHistoryVersionStr()) == "976");
  }
  EXPECT_EQ(nullptr, run().find(ZRC, P::SEEBECK_COEFF, 0, 5));
  EXPECT_EQ(nullptr, run().find(ZRC, P::THERMAL_CONDUCTIVITY, 0, 6));
  EXPECT_EQ(nullptr, run().find(ZRC, P::ELECTRICAL_CONDUCTIVITY, 0, 7));
  EXPECT_EQ("", str(run().at(ZRC, P::THERMAL_CONDUCTIVITY, 0, 0).getComposition()));
  // Only the most carbon-poor specimen conducts by holes.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(i == 4, value(ZRC, P::SEEBECK_COEFF, 0, i, 293.15) > 0) << i;
  const std::string crystal = str(run().at(ZRC, P::ELASTIC_MODULUS, 0).getComposition());
  EXPECT_EQ(0u, crystal.find("CC(ZrC0.94)CC, "));
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_EQ(crystal, str(run().at(ZRC, p, 0).getComposition())) << p;
}

// VC's specific heat is its bulletin fit with the record's molecular
// weight as a fifth number; the other carbides' polynomial specific heats
// divide their heat capacities by it.
TEST(CarbidesP04_VanadiumToHafnium, SpecificHeatsFollowTheirHeatCapacities) {
  const Material& vc = run().byId(VC);
  const BlockOfData& hc = run().at(VC, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = run().at(VC, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ(str(hc.getEquation(0)) + str(vc.getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_EQ(" 62.9500", str(vc.getMolecularWeightStr()));
  BoridesTest::expectSpecificHeatOfFit(vc, hc, sh);
  for (long uid : {WC, W2C, ZRC}) {
    SCOPED_TRACE(uid);
    expectSpecificHeatOfCurve(run().byId(uid), run().at(uid, P::HEAT_CAPACITY, 0), run().at(uid, P::SPECIFIC_HEAT, 0));
  }
}

// The resistivity pairs: identical texts, the conductivity's note adding
// the reciprocal, on the curves and on ZrC's specimen values.
TEST(CarbidesP04_VanadiumToHafnium, ResistivityPairsShareTheirTexts) {
  struct Pair {
    long uid;
    int orientation;
  };
  std::vector<Pair> pairs = {{VC, 0}, {WC, 0}, {ZRC, 0}, {ZRC, 1}};
  for (int o = 2; o <= 6; ++o) pairs.push_back({ZRC, o});
  for (const Pair& c : pairs) {
    SCOPED_TRACE(std::to_string(c.uid) + " " + std::to_string(c.orientation));
    const BlockOfData& r = run().at(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation);
    const BlockOfData& k = run().at(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation);
    expectResistivityPair(r, k, false);
    EXPECT_EQ(run().orientationLabel(c.uid, P::ELECTRICAL_RESISTIVITY, 0, c.orientation),
              run().orientationLabel(c.uid, P::ELECTRICAL_CONDUCTIVITY, 0, c.orientation));
    EXPECT_EQ(c.orientation >= 2, r.isSinglePointData());
  }
  EXPECT_EQ(3, run().at(ZRC, P::ELECTRICAL_RESISTIVITY, 0, 1).getNumOfEqu());
  EXPECT_NEAR(1.662e-6, value(ZRC, P::ELECTRICAL_RESISTIVITY, 0, 6, 293.15), 1e-12);
}

// W2C's polycrystal is the mean of its axes; every coefficient is the
// slope and the secant of its expansion; each density follows its
// expansion from the room-temperature value.
TEST(CarbidesP04_VanadiumToHafnium, ExpansionAndDensity) {
  for (double x : {500.0, 1100.0}) {
    const double mean = (2 * value(W2C, P::DL_L, 0, 1, x) + value(W2C, P::DL_L, 0, 2, x)) / 3;
    EXPECT_NEAR(mean, value(W2C, P::DL_L, 0, 0, x), 1e-3 * mean) << x;
  }
  EXPECT_EQ("hexagonal", run().phaseLabel(W2C, P::MTE, 0));
  EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(W2C, P::CTE, 0, 2));
  EXPECT_EQ("hexagonal structure, calculated from the " + str(PhaseOrientationNames::A_AXIS()) + " and " +
                str(PhaseOrientationNames::C_AXIS()) + " values",
            str(run().at(W2C, P::DL_L, 0, 0).note));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(W2C, P::DENSITY, 0));
  EXPECT_EQ("hexagonal", run().orientationLabel(W2C, P::DENSITY, 0, 0));
  struct Expansion {
    long uid;
    int orientation;  // of the expansion
    int density;      // orientation of its density, -2 for none
    double to;
  };
  for (const Expansion& s : {Expansion{VC, 0, -2, 888.16}, Expansion{VC, 1, -2, 933.16}, Expansion{WC, -1, -1, 2523.16},
                             Expansion{W2C, 0, 0, 1200}, Expansion{W2C, 1, -2, 1200}, Expansion{ZRC, -1, -1, 2973.16},
                             Expansion{HF2PBC, -1, -1, 1273.16}, Expansion{HF2SNC, -1, -1, 1273.16}}) {
    SCOPED_TRACE(std::to_string(s.uid) + " " + std::to_string(s.orientation));
    EXPECT_NEAR(0.0, value(s.uid, P::DL_L, 0, s.orientation, 293), 1e-8);
    for (double x : {600.0, s.to}) {
      const double e = value(s.uid, P::DL_L, 0, s.orientation, x), h = 1.0;
      const double slope = (e - value(s.uid, P::DL_L, 0, s.orientation, x - h)) / h;
      EXPECT_NEAR(slope, value(s.uid, P::CTE, 0, s.orientation, x - h / 2), 2e-3 * slope) << x;
      EXPECT_NEAR(e / (x - 293), value(s.uid, P::MTE, 0, s.orientation, x), 1e-3 * slope) << x;
      if (s.density == -2) continue;
      const double rho0 = value(s.uid, P::DENSITY, 0, s.density, 293);
      EXPECT_NEAR(rho0 / std::pow(1 + e, 3), value(s.uid, P::DENSITY, 0, s.density, x), 3e-4 * rho0) << x;
    }
  }
  // The ternaries' slope and mean coefficient carry the expansion's error.
  EXPECT_EQ("3% error, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(run().at(HF2SNC, P::MTE, 0).note));
  EXPECT_EQ(str(run().at(HF2PBC, P::CTE, 0).getEquation(0)), str(run().at(HF2PBC, P::MTE, 0).getEquation(0)));
}

// The derived elastic and transport sets follow the sets they come from.
TEST(CarbidesP04_VanadiumToHafnium, DerivedSetsFollowTheirSources) {
  // VC0.83: G and B from the modulus at room temperature and v.
  const double nu = value(VC, P::POISSONS_RATIO, 0, 0, 293.15), e = value(VC, P::ELASTIC_MODULUS, 0, 0, 293.15);
  EXPECT_NEAR(e / (2 * (1 + nu)), value(VC, P::SHEAR_MODULUS, 0, 0, 293.15), 1e-3 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(VC, P::BULK_MODULUS, 0, 0, 293.15), 1e-3 * e);
  // WC: v and B from E and G; ZrC's polycrystal averages keep E = 2 G (1 + v).
  for (double x : {100.0, 800.0, 2500.0}) {
    const double ew = value(WC, P::ELASTIC_MODULUS, 0, -1, x), gw = value(WC, P::SHEAR_MODULUS, 0, -1, x);
    EXPECT_NEAR(ew / (2 * gw) - 1, value(WC, P::POISSONS_RATIO, 0, -1, x), 1e-4) << x;
    EXPECT_NEAR(ew * gw / (3 * (3 * gw - ew)), value(WC, P::BULK_MODULUS, 0, -1, x), 1e-3 * ew) << x;
  }
  for (double x : {10.0, 150.0, 297.0}) {
    const double ez = value(ZRC, P::ELASTIC_MODULUS, 0, -1, x), n = value(ZRC, P::POISSONS_RATIO, 0, -1, x);
    EXPECT_NEAR(ez, 2 * value(ZRC, P::SHEAR_MODULUS, 0, -1, x) * (1 + n), 1e-3 * ez) << x;
    EXPECT_NEAR(ez, 3 * value(ZRC, P::BULK_MODULUS, 0, -1, x) * (1 - 2 * n), 1e-3 * ez) << x;
  }
  // Diffusivities k / (4.184 cp rho); VC's density is its single value.
  struct Diffusivity {
    long uid;
    double lo, hi;
  };
  for (const Diffusivity& d : {Diffusivity{VC, 300, 1590}, Diffusivity{WC, 810, 1890}, Diffusivity{ZRC, 300, 1590}})
    for (int i = 0; i <= 4; ++i) {
      const double x = d.lo + (d.hi - d.lo) * i / 4;
      const double rho = d.uid == VC ? value(VC, P::DENSITY, 0, -1, 293.15) : value(d.uid, P::DENSITY, 0, -1, x);
      const double k = value(d.uid, P::THERMAL_CONDUCTIVITY, 0, 0, x), cp = value(d.uid, P::SPECIFIC_HEAT, 0, -1, x);
      EXPECT_NEAR(k / (4.184 * cp * rho), value(d.uid, P::THERMAL_DIFFUSIVITY, 0, 0, x), 0.01 * k / (4.184 * cp * rho))
          << d.uid << " " << x;
    }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
            str(run().at(ZRC, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
}

// Versions, ranges and the tensile sets' strain rate.
TEST(CarbidesP04_VanadiumToHafnium, VersionsRangesAndStrainRate) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectVersionsAndRanges(run(), {
      {VC, P::HEMI_TOTAL_EMISSIVITY, 0, 0, "976", 380, 1368.16},
      {VC, P::NORMAL_TOTAL_EMISSIVITY, 0, -1, def, 1120, 3100},
      {VC, P::ELASTIC_MODULUS, 0, 0, def, 273, 1923.16},
      {VC, P::DENSITY, 0, -1, def, 293.15, 293.15},
      {WC, P::HEAT_CAPACITY, 0, -1, "908 952", 293, 2500},
      {WC, P::SPECIFIC_HEAT, 0, -1, "908 952", 293, 2500},
      {WC, P::THERMAL_CONDUCTIVITY, 0, 0, def, 800, 1900},
      {WC, P::POISSONS_RATIO, 0, -1, def, 50, 3000},
      {WC, P::NORMAL_TOTAL_EMISSIVITY, 0, -1, def, 720, 2870},
      {W2C, P::HEAT_CAPACITY, 0, -1, def, 293, 2000},
      {ZRC, P::NORMAL_TOTAL_EMISSIVITY, 0, 1, "978", 2300, 2900},
      {ZRC, P::NORMAL_TOTAL_EMISSIVITY, 0, 0, def, 1180, 2980},
      {ZRC, P::ELECTRICAL_RESISTIVITY, 0, 0, def, 293, 3550},
      {ZRC, P::ELASTIC_MODULUS, 0, -1, def, 0, 2473.16},
      {ZRC, P::SHEAR_MODULUS, 0, -1, def, 0, 298.16},
      {ZRC, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, def, 293, 2523.16},
      {ZRC, P::ULTIMATE_TENSILE_STRENGTH, 0, 1, def, 293, 3073.16},
  });
  EXPECT_EQ(298.0, run().at(ZRC, P::ELASTIC_MODULUS, 0).getTemperature(2));
  EXPECT_EQ(2155.0, run().at(ZRC, P::NORMAL_TOTAL_EMISSIVITY, 0, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(0.0028, run().at(ZRC, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, run().at(ZRC, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(293.0, run().at(VC, P::MTE, 0, 1).getRefTemperatureK());
  EXPECT_EQ(0.0, run().at(VC, P::CTE, 0, 1).getRefTemperatureK());
}

}  // namespace
