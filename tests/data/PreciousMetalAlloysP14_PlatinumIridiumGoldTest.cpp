// The platinum-iridium, platinum-palladium-rhodium, platinum-nickel and
// platinum-gold alloys that close zDefinePreciousMetalAlloysP14 (the
// records after the platinum-iron alloys): the iridium alloys' melting
// ranges as their sources give them and the one standard designation, the 1950 review's
// annealed values and pairs, the elastic constants with the shear and bulk
// moduli from E and v, the 1939 study's wire against temperature and the
// 1957 study's stress rupture at 900 C.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "catalog/TempConversion.h"
#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesMetalCompanies.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(14, 14, 50, 27);
  return run;
}

const std::vector<long> IRIDIUM = {9459, 16236, 16237, 17544, 16238};  // 5 to 30 wt % iridium
const std::vector<long> REVIEWED = {16236, 17544};                     // the 1950 review's 10 and 25 % alloys
// The alloys with elastic constants, and the top of their range.
const std::map<long, double> ELASTIC = {{16236, 1473.16}, {16237, 1573.16}, {16238, 1673.16}};
const std::vector<long> WIRE = {9459, 9461, 9460};
const long NICKEL = 9460, GOLD_1 = 9463, GOLD_3 = 9464;

/// The numbers of decimals the mantissas of a text write.
std::set<int> decimalsOf(const std::string& text) {
  std::set<int> decimals;
  for (size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + 1)) {
    size_t end = at + 1;
    while (end < text.size() && std::isdigit((unsigned char)text[end])) ++end;
    decimals.insert((int)(end - at - 1));
  }
  return decimals;
}

// Platinum melts at 2041.55 K and iridium raises it: the 5 % alloy, its
// handbook range passed to the Celsius setter, melts above it; the 10 to
// 30 % alloys keep their data sheets' Celsius figures as kelvin, some 270 K
// below platinum, rising with iridium as their true ranges do.  The 10 %
// alloy alone carries a standard designation.
TEST(PreciousMetalAlloysP14_PlatinumIridiumGold, IridiumAlloysMeltingRanges) {
  EXPECT_GT(alloys().byId(IRIDIUM[0]).getTsol(), 2041.55);
  double solidus = 0;
  for (size_t i = 1; i < IRIDIUM.size(); ++i) {
    const Material& m = alloys().byId(IRIDIUM[i]);
    EXPECT_GT(m.getTsol(), solidus) << IRIDIUM[i];
    EXPECT_GT(m.getTliq(), m.getTsol()) << IRIDIUM[i];
    EXPECT_LT(m.getTliq(), 2041.55 - 100) << IRIDIUM[i];
    solidus = m.getTsol();
  }
  EXPECT_EQ(1780, alloys().byId(16236).getTsol());
  EXPECT_EQ(1800, alloys().byId(16236).getTliq());
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    EXPECT_EQ(m.getUniqueID() == 16236 ? "B684" : "", str(m.getMaterialStandard(MaterialStandardsEnums::ASTM)))
        << m.getUniqueID();
  }
  EXPECT_EQ(0u, str(alloys().byId(9461).getComposition()).find("75 Pt, 20 Pd, 5 Rh (wt %) or "));
}

// The 10 and 25 % alloys of the 1950 review: strength in ksi times 6.895,
// elongation, the annealed pair with nine-decimal texts, all of release
// 988; the 25 % alloy's density at the solid.
TEST(PreciousMetalAlloysP14_PlatinumIridiumGold, ReviewValuesOfTheAnnealedAlloys) {
  const double ksi[] = {55, 125}, elongation[] = {25, 20};
  for (size_t i = 0; i < REVIEWED.size(); ++i) {
    const long uid = REVIEWED[i];
    SCOPED_TRACE(uid);
    const BlockOfData& uts = alloys().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    EXPECT_DOUBLE_EQ(ksi[i] * ConstantsForSinglePointData::KSI_TO_MPA,
                     valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    EXPECT_EQ(elongation[i], valueAt(alloys().at(uid, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, 293.15));
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("annealed", alloys().phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(0u, str(alloys().at(uid, p, 0).getNote()).find("annealed")) << p;
    }
    expectConductivityPair(alloys(), uid, 0, 0);
    const BlockOfData& rho = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    EXPECT_EQ("annealed", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ("annealed, limited data", str(rho.getNote()));
    EXPECT_EQ(std::set<int>{9}, decimalsOf(str(rho.getEquation(0))));
    EXPECT_EQ(293, rho.getTemperature(0));
    EXPECT_EQ(373.16, rho.getTemperature(1));
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      if (str(d.getReference()) != str(References::PLATINUM_METALS_REVIEW_JECS_1950)) return;
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  EXPECT_NEAR(379.225, valueAt(alloys().at(16236, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293),
              1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(17544, P::DENSITY, 0));
  EXPECT_EQ(str(References::PLATINUM_METALS_REVIEW_JECS_1950), str(alloys().at(17544, P::DENSITY, 0).getReference()));
  EXPECT_EQ("988", str(alloys().at(17544, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(ReferencesMetalCompanies::KANTHAL_AB_DATA_SHEET), str(alloys().at(9459, P::DENSITY, 0).getReference()));
  EXPECT_EQ(nullptr, alloys().find(9461, P::DENSITY, 0));
}

// E and v of the 2001 review from 293 K to the top of each alloy's range,
// the shear and bulk moduli stored precomputed from them.
TEST(PreciousMetalAlloysP14_PlatinumIridiumGold, ShearAndBulkModuliFollowFromEAndV) {
  for (const auto& [uid, hi] : ELASTIC) {
    SCOPED_TRACE(uid);
    for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
      EXPECT_EQ(293, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
      EXPECT_LE(degreeOf(str(d.getEquation(0))), 2) << p;
      EXPECT_EQ(std::set<int>{9}, decimalsOf(str(d.getEquation(0)))) << p;
    }
    expectElasticOfThe2001Review(alloys(), uid, 2e-3);
  }
}

// The 1939 study's annealed wire of the 5 % iridium, palladium-rhodium and
// nickel alloys: strength and then elongation at the wire's labels, the
// nickel alloy's strength on two segments meeting at 749 K.
TEST(PreciousMetalAlloysP14_PlatinumIridiumGold, WireStrengthAndElongationAgainstTemperature) {
  for (long uid : WIRE) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& d = alloys().at(uid, p, 0, 0);
      EXPECT_EQ(nullptr, alloys().find(uid, p, 0));
      EXPECT_EQ("LL(0.05 inch)LL diameter wire", alloys().phaseLabel(uid, p, 0));
      EXPECT_EQ("annealed at $$1100C$$ for 5 minutes", alloys().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(str(References::PLATINUM_METALS_TENSILE_AIME_1939_BASE_NOTE), str(d.getNote()));
      EXPECT_EQ(str(References::PLATINUM_METALS_TENSILE_AIME_1939), str(d.getReference()));
      EXPECT_EQ(0.0014, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      const int segments = uid == NICKEL && p == P::ULTIMATE_TENSILE_STRENGTH ? 2 : 1;
      ASSERT_EQ(segments, d.getNumOfEqu());
      EXPECT_EQ(293, d.getTemperature(0));
      EXPECT_EQ(1373.2, d.getTemperature(segments));
      for (int i = 0; i < segments; ++i) EXPECT_EQ(std::set<int>{8}, decimalsOf(str(d.getEquation(i))));
    }
  }
  const BlockOfData& uts = alloys().at(NICKEL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(749, uts.getTemperature(1));
  EXPECT_NEAR(valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 749 - 1e-6),
              valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 749 + 1e-6), 1e-3);
  EXPECT_EQ("958", str(alloys().at(NICKEL, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// The gold alloys' stress rupture at 900 C: the test temperature in kelvin,
// stress as a polynomial in ln t over the rupture times; the 3 % alloy's
// limited data stand above the 1 % alloy's curve.
TEST(PreciousMetalAlloysP14_PlatinumIridiumGold, StressRuptureAt900C) {
  const std::string base = str(References::PLATINUM_ALLOYS_CREEP_PMR_1957_BASE_NOTE);
  const std::map<long, std::pair<double, double>> TIMES = {{GOLD_1, {40, 850}}, {GOLD_3, {30, 1000}}};
  for (const auto& [uid, times] : TIMES) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, alloys().find(uid, P::STRESS_RUPTURE, 0));
    const BlockOfData& d = alloys().at(uid, P::STRESS_RUPTURE, 0, 0);
    EXPECT_EQ(std::string(uid == GOLD_3 ? base + ", limited data" : base), str(d.getNote()));
    EXPECT_EQ(str(References::PLATINUM_ALLOYS_CREEP_PMR_1957), str(d.getReference()));
    EXPECT_EQ("condition unknown", alloys().phaseLabel(uid, P::STRESS_RUPTURE, 0));
    const std::vector<double> kelvin = expectTestTemperaturesOfLabels(alloys(), uid, P::STRESS_RUPTURE, 0, 1);
    EXPECT_EQ(TempConversion::convertCtoK(900), kelvin[0]);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(times.first, d.getTemperature(0));
    EXPECT_EQ(times.second, d.getTemperature(1));
    EXPECT_EQ(std::set<int>{8}, decimalsOf(str(d.getEquation(0))));
  }
  const BlockOfData& one = alloys().at(GOLD_1, P::STRESS_RUPTURE, 0, 0);
  const BlockOfData& three = alloys().at(GOLD_3, P::STRESS_RUPTURE, 0, 0);
  for (double t : {40.0, 100.0, 300.0, 850.0}) {
    EXPECT_GT(valueAt(three, P::STRESS_RUPTURE, t), valueAt(one, P::STRESS_RUPTURE, t)) << t;
  }
  // The 1 % alloy's cubic in ln t: 14.7 MPa at 40 h, 6.0 at 850 h.
  EXPECT_NEAR(14.663, valueAt(one, P::STRESS_RUPTURE, 40), 1e-3);
  EXPECT_NEAR(5.9645, valueAt(one, P::STRESS_RUPTURE, 850), 1e-3);
}

}  // namespace
