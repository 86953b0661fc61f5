// The silver-palladium series (zDefinePreciousMetalAlloysP04): the
// separator and 27 alloys, the 60 % alloy's designation, density and
// annealed values of the 1950 review, the resistivity and conductivity
// pairs with their base notes, the 2 % alloy's handbook pair, the
// conductivity notes' residual values, the ranges and the releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(4, 4, 120, 28);
  return run;
}

// Position, unique ID, palladium (wt %), family, solidus, liquidus, the
// residual value of the conductivity note (0: none), the release of the
// density and of the resistivity pair.
struct Row {
  long uid;
  double pd;
  const char* family;
  double sol, liq, residual;
  const char *densityVersion, *pairVersion;
};
const char* const D = "948";
// clang-format off
const Row ROWS[] = {
    {15260, 0.5, "Ag", 1245, 1248, 0.24, "958", "970"},    {9089, 1, "Ag", 1247, 1252, 0.49, D, "958 970"},
    {9090, 2, "Ag", 1252, 1261, 0, D, D},                  {9091, 3, "Ag", 1252, 1265, 1.39, D, "958 970"},
    {9092, 4, "Ag", 1261, 1275, 0, D, "958 970"},          {9093, 5, "Ag", 1265, 1288, 2.26, D, "958 970"},
    {9094, 10, "Ag", 1301, 1333, 4.46, D, "958 970"},      {15261, 15, "Ag", 1333, 1374, 6.46, "958", "970"},
    {15262, 20, "Ag", 1370, 1415, 8.41, "958", "970"},     {15263, 25, "Ag", 1406, 1456, 10.6, "958", "970"},
    {15264, 30, "Ag", 1442, 1497, 13.01, "958", "970"},    {15265, 35, "Ag", 1474, 1528, 15.62, "958", "970"},
    {15266, 40, "Ag", 1501, 1560, 18.44, "958", "970"},    {15267, 45, "Ag Pd", 1528, 1592, 21.56, "958", "970"},
    {9130, 50, "Ag Pd", 1555, 1619, 27.44, "958", "958 970"}, {15268, 55, "Ag Pd", 1583, 1646, 36.5, "958", "970"},
    {15269, 60, "Pd", 1605, 1673, 40.15, "988", "970"},    {15277, 65, "Ag Pd", 1628, 1700, 39.4, "958", "970"},
    {9131, 70, "Ag Pd", 1646, 1719, 35.11, D, "958 970"},  {15270, 75, "Pd", 1669, 1737, 29.95, "958", "970"},
    {15271, 80, "Pd", 1692, 1750, 24.13, "958", "970"},    {15272, 85, "Pd", 1723, 1769, 18.15, "958", "970"},
    {15273, 90, "Pd", 1755, 1787, 12.16, "958", "970"},    {9132, 95, "Pd", 1791, 1805, 6.08, D, "958 970"},
    {15274, 97, "Pd", 1805, 1814, 3.67, "958", "970"},     {15275, 99, "Pd", 1823, 1825, 1.27, "958", "970"},
    {15276, 99.5, "Pd", 1826, 1827, 0.66, "958", "970"},
};
// clang-format on
const long AG_2PD = 9090, AG_60PD = 15269;

std::string nameOf(double pd) {
  std::ostringstream s;
  s << "Ag - " << pd << " Pd (wt %)";
  return s.str();
}

TEST(PreciousMetalAlloysP04_SilverPalladium, AppendsTheSeparatorAndTwentySevenAlloys) {
  std::vector<std::string> names;
  for (const Row& r : ROWS) names.push_back(nameOf(r.pd));
  std::vector<Entry> entries = {{-1, "-----", "Ag"}};
  for (size_t i = 0; i < names.size(); ++i) {
    const Row& r = ROWS[i];
    entries.push_back({r.uid, names[i].c_str(), r.family, r.sol, r.liq, 3, r.uid == AG_60PD ? 3 : 1});
  }
  expectEntries(alloys(), entries);
  const Material& m = alloys().byId(AG_60PD);
  EXPECT_EQ("B731", str(m.getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ(0u, str(m.getComposition()).find("40 Ag, 60 Pd (wt %) or "));
}

// The 60 % alloy's density, strength and elongation are the 1950
// review's, the strength 51 ksi converted at load; its annealed values
// sit on a phase of that label.
TEST(PreciousMetalAlloysP04_SilverPalladium, The60PercentAlloyHasTheReviewsValues) {
  const std::string review = str(References::PLATINUM_METALS_REVIEW_JECS_1950);
  const BlockOfData& rho = alloys().at(AG_60PD, P::DENSITY, 0);
  EXPECT_EQ("", str(rho.note));  // the stored note, without the room-temperature words
  EXPECT_EQ(review, str(rho.getReference()));
  EXPECT_NEAR(11.3, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  const BlockOfData& uts = alloys().at(AG_60PD, P::ULTIMATE_TENSILE_STRENGTH, 0);
  EXPECT_NEAR(51 * 6.895, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15), 1e-9);
  EXPECT_NEAR(47, valueAt(alloys().at(AG_60PD, P::PERCENT_ELONGATION, 0), P::PERCENT_ELONGATION, 293.15), 1e-12);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ("annealed", alloys().phaseLabel(AG_60PD, p, 0));
    EXPECT_EQ("annealed", str(alloys().at(AG_60PD, p, 0).note));
    EXPECT_EQ(review, str(alloys().at(AG_60PD, p, 0).getReference()));
    EXPECT_EQ("988", str(alloys().at(AG_60PD, p, 0).getAddEditHistoryVersionStr()));
  }
  for (const Row& r : ROWS) {
    if (r.uid == AG_60PD) continue;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::VOLUME_AVERAGED_VALUE_FROM_ELEMENTS),
              str(alloys().at(r.uid, P::DENSITY, 0).note));
  }
}

// Every pair is the 1981 report's from 1 K to 1100.16 K but the 2 % alloy's,
// the handbook's wire from 65 K to 777 K; the first segment is the residual
// value the conductivity note names, where the note names one.
TEST(PreciousMetalAlloysP04_SilverPalladium, PairsAndTheirResidualValues) {
  const std::string cindas = str(ReferencesGovernment::CINDAS_REPORT_59_1981);
  const std::string neighbours = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    expectConductivityPair(alloys(), r.uid);
    const BlockOfData& res = alloys().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& k = alloys().at(r.uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(r.pairVersion, str(res.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.densityVersion, str(alloys().at(r.uid, P::DENSITY, 0).getAddEditHistoryVersionStr()));
    EXPECT_EQ("958", str(k.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.pd >= 97 ? 293 : 4, k.getTemperature(0));
    EXPECT_EQ(1200, k.getTemperature(k.getNumOfEqu()));
    EXPECT_EQ(0u, str(k.getNote()).find("for not severely cold worked or quenched, estimated "));
    if (r.uid == AG_2PD) {
      EXPECT_EQ(str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960), str(res.getReference()));
      EXPECT_EQ(65, res.getTemperature(0));
      EXPECT_EQ(777, res.getTemperature(1));
      EXPECT_EQ(0u, str(res.getNote()).find("heated to 100;deg;C above the melting point"));
      continue;
    }
    EXPECT_EQ(cindas, str(res.getReference()));
    EXPECT_EQ(1, res.getTemperature(0));
    EXPECT_EQ(1100.16, res.getTemperature(res.getNumOfEqu()));
    if (r.residual > 0) {
      std::ostringstream s;
      s << "residual resistivity = EE(" << r.residual << "^-6)EE ohm-cm";
      EXPECT_NE(std::string::npos, str(k.getNote()).find(s.str())) << str(k.getNote());
      EXPECT_NEAR(r.residual * 1e-8, valueAt(res, P::ELECTRICAL_RESISTIVITY, 1), 0.15 * r.residual * 1e-8);
    } else {
      EXPECT_EQ(str(k.getNote()).size() - neighbours.size(), str(k.getNote()).rfind(neighbours));
    }
  }
  EXPECT_EQ(str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE) + ", " + neighbours,
            str(alloys().at(9092, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  const BlockOfData& dilute = alloys().at(15260, P::ELECTRICAL_RESISTIVITY, 0);
  for (double T = 1; T <= 10; T += 1) EXPECT_EQ(2.1e-9, valueAt(dilute, P::ELECTRICAL_RESISTIVITY, T)) << T;
}

// The residual resistivity peaks near 60 % palladium, where the resistivity
// hardly changes with temperature; the dilute ends follow their metal.
TEST(PreciousMetalAlloysP04_SilverPalladium, ResistivityRunsAsTheSeriesDoes) {
  auto rise = [](long uid) {
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    return valueAt(r, P::ELECTRICAL_RESISTIVITY, 1100) / valueAt(r, P::ELECTRICAL_RESISTIVITY, 293);
  };
  EXPECT_LT(rise(AG_60PD), 1.05);
  EXPECT_GT(rise(15260), 3.5);
  EXPECT_GT(rise(15276), 2.5);
  double peak = 0;
  long at = 0;
  for (const Row& r : ROWS) {
    if (r.residual > peak) {
      peak = r.residual;
      at = r.uid;
    }
  }
  EXPECT_EQ(AG_60PD, at);
}

}  // namespace
