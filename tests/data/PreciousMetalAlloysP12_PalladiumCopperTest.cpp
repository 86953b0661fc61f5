// The palladium-copper alloys of 25 to 99.5 wt % copper
// (zDefinePreciousMetalAlloysP12): identity and melting ranges, the
// disordered alloys' thermal conductivity and resistivity pairs with the
// residual resistivity their notes name, the 40 % alloy's ordered and
// disordered states, the 25 % alloy's foil strength, and the releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

// The static inside the function is built on the first call and then shared by the tests below,
// which read it through a const reference. The last argument, 18, equals the number of uids in
// ALL.
const Alloys& alloys() {
  static const Alloys run(12, 12, 50, 18);
  return run;
}

// The loops below branch on this uid: its electrical sets are read at orientations 0 and 1, where
// the other alloys use -1.
const long ORDERING = 15208;
// The order is by rising copper content, not by uid, which is why 15206 stands next to last. The
// first test pairs this list by index with its three tables and with fixed positions such as 3, 11
// and 17, so an insertion here must be carried through all of them.
const std::vector<long> ALL = {15202, 15203, 15207, 15208, 15209, 15210, 15211, 15212, 15213,
                               15214, 15215, 15216, 15217, 15218, 15219, 15220, 15206, 15361};

TEST(PreciousMetalAlloysP12_PalladiumCopper, AppendsEighteenRecordsAtTheIndex) {
  const double copper[] = {25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 97, 99, 99.5};
  const double solidusC[] = {1565.8, 1537.3, 1510.7, 1486.2, 1463.9, 1444.1, 1426.6, 1411.6, 1397.9,
                             1387.3, 1378.6, 1371.7, 1367.0, 1363.3, 1360.7, 1359.0, 1358.5, 1358.4};
  const double liquidusC[] = {1596.6, 1560.3, 1527.4, 1497.9, 1471.6, 1448.7, 1429.0, 1412.4, 1398.7,
                              1387.7, 1379.0, 1372.3, 1367.3, 1363.6, 1360.8, 1359.8, 1358.9, 1358.6};
  std::vector<Entry> entries;
  // The names are finished before the second loop takes their c_str() pointers; a later push_back
  // or assignment could leave such a pointer dangling.
  std::vector<std::string> names;
  for (size_t i = 0; i < ALL.size(); ++i)
    names.push_back("Pd - " + replaced(std::to_string(copper[i]), ".000000", "") + " Cu (wt %)");
  // std::to_string writes six decimals, so 25 gives "25.000000" and loses its zeros, but 99.5
  // gives "99.500000", which the replacement does not match. The last name is therefore set by
  // hand.
  names[17] = "Pd - 99.5 Cu (wt %)";
  for (size_t i = 0; i < ALL.size(); ++i) {
    // Both bounds belong to the middle group: 35 % copper gives "Pd", 40 and 60 % give "Pd Cu",
    // and 65 % gives "Cu".
    const char* family = copper[i] < 40 ? "Pd" : copper[i] <= 60 ? "Pd Cu" : "Cu";
    // The cases go by index: 0 is the 25 % alloy, 3 the 40 % one, and 11 onwards 80 % copper and
    // above. The 5 in the entry for index 3 is the usual three sets plus the ordered state's
    // resistivity and conductivity.
    const int singles = i == 0 ? 21 : i == 3 ? 2 : i >= 11 ? 1 : 0;
    entries.push_back(
        {ALL[i], names[i].c_str(), family, solidusC[i] + 273.15, liquidusC[i] + 273.15, i == 3 ? 5 : 3, singles});
  }
  expectRecords(alloys(), entries);
  // The comparison is exact. In doubles 1565.8 + 273.15 lands one step below the value nearest
  // 1838.95, so the rounded literal would fail here.
  EXPECT_EQ(1838.9499999999998, alloys().byId(15202).getTsol());
}

// The data sets' identifiers: the 40 % alloy's electrical sets at the
// disordered and ordered orientations alone, every other alloy's at the
// phase; every thermal conductivity at the disordered orientation.
TEST(PreciousMetalAlloysP12_PalladiumCopper, SetsSitWhereTheirIdentifiersSay) {
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const std::string id = std::to_string(uid);
    // An identifier reads uid, property, phase, orientation, as in "15202|1|0|0"; a set held at
    // the phase itself ends in -1.
    EXPECT_EQ(id + "|1|0|0", str(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ("disordered", alloys().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const std::string prefix = id + "|" + std::to_string(p) + "|0|";
      if (uid == ORDERING) {
        EXPECT_EQ(nullptr, alloys().find(uid, p, 0));
        EXPECT_EQ(prefix + "0", str(alloys().at(uid, p, 0, 0).getDatasetUniqueIdentifierStr()));
        EXPECT_EQ(prefix + "1", str(alloys().at(uid, p, 0, 1).getDatasetUniqueIdentifierStr()));
        EXPECT_EQ("disordered", alloys().orientationLabel(uid, p, 0, 0));
        EXPECT_EQ("ordered", alloys().orientationLabel(uid, p, 0, 1));
      } else {
        EXPECT_EQ(prefix + "-1", str(alloys().at(uid, p, 0).getDatasetUniqueIdentifierStr()));
        EXPECT_EQ(nullptr, alloys().find(uid, p, 0, 0));
      }
    }
  }
}

// Every resistivity has its conductivity pair from 1 K to 1200.16 K (the
// ordered state on 293 to 373.16 K); the thermal conductivity notes name
// the residual resistivity, which the resistivity shows at 1 K within 5 %.
TEST(PreciousMetalAlloysP12_PalladiumCopper, ResistivitiesAndTheResidualTheNotesName) {
  const std::string base = str(References::BINARY_ALLOY_TC_PHYS_CHEM_REF_DATA_1978_BASE_NOTE);
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const int o = uid == ORDERING ? 0 : -1;
    expectConductivityPair(alloys(), uid, 0, o);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, o);
    EXPECT_EQ(str(ReferencesGovernment::BINARY_ALLOY_RESISTIVITY_CINDAS_1981_BASE_NOTE), str(r.getNote()));
    EXPECT_EQ("970", str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(1, r.getTemperature(0));
    // Each equation runs between two neighbouring temperatures, so the index equal to the number
    // of equations gives the upper end of the last one.
    EXPECT_EQ(1200.16, r.getTemperature(r.getNumOfEqu()));
    const std::string note = str(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getNote());
    EXPECT_EQ(0u, note.find(base + ", estimated +/- ")) << note;
    // The first case is a comparison of uid numbers, met in ALL by 15202 and 15203 alone; the 99 %
    // alloy, 15206, falls to the 10 % case.
    EXPECT_EQ(uid <= 15203 ? 14 : uid == 15361 ? 15 : 10, numberAfter(note, base + ", estimated +/- "));
    // The note gives the residual as a multiple of 1e-8, so it is scaled before it is compared
    // with the resistivity, and the tolerance is taken from the scaled value.
    const double residual = numberAfter(note, "residual resistivity = EE(") * 1e-8;
    EXPECT_NEAR(residual, valueAt(r, P::ELECTRICAL_RESISTIVITY, 1), 0.05 * residual);
  }
  // The loop covers orientation 0 of this alloy only, so the ordered pair is checked separately.
  expectConductivityPair(alloys(), ORDERING, 0, 1);
  const BlockOfData& ordered = alloys().at(ORDERING, P::ELECTRICAL_RESISTIVITY, 0, 1);
  EXPECT_EQ(str(References::PLATINUM_METALS_REVIEW_JECS_1950), str(ordered.getReference()));
  EXPECT_EQ("988", str(ordered.getAddEditHistoryVersionStr()));
  EXPECT_EQ(293, ordered.getTemperature(0));
  EXPECT_EQ(373.16, ordered.getTemperature(1));
}

// The 25 % and 40 % alloys' values; the 70 % alloy's thermal conductivity
// is the 65 % alloy's curve, to the ninth significant digit.
TEST(PreciousMetalAlloysP12_PalladiumCopper, QuotedValuesAndTheSharedCurve) {
  auto v = [](long uid, int p, int o, double T) { return valueAt(alloys().at(uid, p, 0, o), p, T); };
  const int RES = P::ELECTRICAL_RESISTIVITY, K = P::THERMAL_CONDUCTIVITY;
  EXPECT_NEAR(0.17987, v(15202, K, 0, 300), 1e-5);
  EXPECT_NEAR(4.6451e-7, v(15202, RES, -1, 293), 1e-11);
  EXPECT_NEAR(2.1528e6, v(15202, P::ELECTRICAL_CONDUCTIVITY, -1, 293), 100);
  // Reading 1e-9 K to either side of 400 K takes the value from each of the adjoining equations,
  // so a jump at the join would show.
  EXPECT_NEAR(4.7427e-7, v(15202, RES, -1, 400 - 1e-9), 1e-11);
  EXPECT_NEAR(4.7427e-7, v(15202, RES, -1, 400 + 1e-9), 1e-11);
  // At 293 K the ordered state lies only about 1.5 % below the disordered one, but the 1e-11
  // tolerance still tells the two orientations apart.
  EXPECT_NEAR(3.5e-7, v(ORDERING, RES, 1, 293), 1e-11);
  EXPECT_NEAR(3.5521e-7, v(ORDERING, RES, 0, 293), 1e-11);
  for (double T : {17.0, 150.0}) {
    EXPECT_NEAR(v(ORDERING, RES, 0, T - 1e-9), v(ORDERING, RES, 0, T + 1e-9), 1e-11) << T;
  }
  EXPECT_NEAR(3.2695e-7, v(ORDERING, RES, 0, 17), 1e-11);
  EXPECT_NEAR(3.4050e-7, v(ORDERING, RES, 0, 150), 1e-11);
  EXPECT_NEAR(0.14503, v(ORDERING, K, 0, 150 - 1e-9), 1e-5);
  EXPECT_NEAR(0.14503, v(ORDERING, K, 0, 150 + 1e-9), 1e-5);
  const BlockOfData& k65 = alloys().at(15213, K, 0, 0);
  const BlockOfData& k70 = alloys().at(15214, K, 0, 0);
  // The two coefficients are the same number, written with and without a trailing zero. The text
  // is pinned here, while the loop below compares the curves by value at 21 points from 50 to 1200
  // K, 57.5 K apart.
  EXPECT_EQ("-1.283355740E-08", str(k65.getEquation(0)).substr(0, 16));
  EXPECT_EQ("-1.28335574E-08", str(k70.getEquation(0)).substr(0, 15));
  for (int i = 0; i <= 20; ++i) {
    const double T = 50 + 1150.0 * i / 20;
    EXPECT_NEAR(valueAt(k65, K, T), valueAt(k70, K, T), 1e-8 * valueAt(k65, K, T)) << T;
  }
  EXPECT_NE(str(k65.getNote()), str(k70.getNote()));
}

// The 25 % alloy's foil strength after hydrogen at 100 C; the 40 %
// alloy's annealed strength of 75 ksi in MPa and its density of the 1950
// review, without the estimate's note.
TEST(PreciousMetalAlloysP12_PalladiumCopper, StrengthAndDensityValues) {
  // Phase 1 is the hydrogen-exposed foil, and orientation 3 is the 100 C exposure, as the label
  // checked below confirms.
  const BlockOfData& ys = alloys().at(15202, P::YIELD_STRENGTH, 1, 3);
  EXPECT_EQ("15202|13|1|3", str(ys.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(238, valueAt(ys, P::YIELD_STRENGTH, 293.15));
  EXPECT_EQ(0.0011, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("CC(H2)CC exposed at $$100C$$", alloys().orientationLabel(15202, P::YIELD_STRENGTH, 1, 3));
  EXPECT_NE(std::string::npos, str(ys.getNote()).find(" Pa at $$100C$$"));
  for (int o = 0; o < 6; ++o) EXPECT_NE(nullptr, alloys().find(15202, P::PERCENT_ELONGATION, 1, o)) << o;
  const BlockOfData& uts = alloys().at(ORDERING, P::ULTIMATE_TENSILE_STRENGTH, 0);
  // The product is 517.125 MPa; EXPECT_DOUBLE_EQ leaves room for a few units of rounding in the
  // last place.
  EXPECT_DOUBLE_EQ(75 * 6.895, valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293.15));
  EXPECT_EQ("annealed", alloys().phaseLabel(ORDERING, P::ULTIMATE_TENSILE_STRENGTH, 0));
  // A find result of 0 means that the note begins with the word, not merely that it contains it.
  EXPECT_EQ(0u, str(uts.getNote()).find("annealed"));
  const BlockOfData& rho = alloys().at(ORDERING, P::DENSITY, 0);
  EXPECT_EQ(10.6, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(std::string::npos, str(rho.getNote()).find("estimated"));
  EXPECT_EQ(str(References::PLATINUM_METALS_REVIEW_JECS_1950), str(rho.getReference()));
  EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
}

}  // namespace
