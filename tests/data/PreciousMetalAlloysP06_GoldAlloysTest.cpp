// The copper-rich gold-copper, gold-manganese and gold-palladium alloys
// (zDefinePreciousMetalAlloysP06): identity with the compounds' formula
// weights, the resistivity and conductivity pairs (of ln y from 95 %
// copper on), the residual values the conductivity notes name, the
// orientations of the conductivities and of Au2Mn's density, the phase
// change of the 6 % manganese alloy and the releases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(6, 6, 190, 25);
  return run;
}

const std::vector<long> COPPER = {15324, 15325, 15326, 15327, 15328, 15329, 15330, 15331, 15332, 15333, 15334};
const std::vector<long> MANGANESE = {9066, 9067, 9068, 9069, 9360, 9065, 9361};
const std::vector<long> PALLADIUM = {9061, 9062, 9063, 9064, 15221};
const long AU2MN = 9065, AUMN = 9361, AU6MN = 9069;

double C(double celsius) { return celsius + 273.15; }

TEST(PreciousMetalAlloysP06_GoldAlloys, AppendsTwentyFiveRecordsInThreeGroups) {
  // clang-format off
  expectEntries(alloys(), {
      {15324, "Au - 60 Cu (wt %)",   "Au Cu", C(971.8),  C(992.4),  3},
      {15325, "Au - 65 Cu (wt %)",   "Cu",    C(981.8),  C(1004.1), 3},
      {15326, "Au - 70 Cu (wt %)",   "Cu",    C(992.6),  C(1015.6), 3},
      {15327, "Au - 75 Cu (wt %)",   "Cu",    C(1004.4), C(1027.1), 3},
      {15328, "Au - 80 Cu (wt %)",   "Cu",    C(1017.2), C(1038.6), 3, 1},
      {15329, "Au - 85 Cu (wt %)",   "Cu",    C(1031.2), C(1050.1), 3, 1},
      {15330, "Au - 90 Cu (wt %)",   "Cu",    C(1046.4), C(1061.6), 3, 1},
      {15331, "Au - 95 Cu (wt %)",   "Cu",    C(1062.9), C(1073.1), 3, 1},
      {15332, "Au - 97 Cu (wt %)",   "Cu",    C(1069.8), C(1077.7), 3, 1},
      {15333, "Au - 99 Cu (wt %)",   "Cu",    C(1077.1), C(1082.4), 3, 1},
      {15334, "Au - 99.5 Cu (wt %)", "Cu",    C(1078.8), C(1083.5), 3, 1},
      {-1, "-----", "Au"},
      {9066, "Au - 1 Mn (wt %)", "Au", C(1037), C(1044), 2, 1},
      {9067, "Au - 2 Mn (wt %)", "Au", C(1015), C(1022), 2, 1},
      {9068, "Au - 4 Mn (wt %)", "Au", C(986),  C(994),  2, 1},
      {9069, "Au - 6 Mn (wt %)", "Au", C(969),  C(972),  2, 1},
      {9360, "Au - 8.51 Mn (wt %) (CC(Au3Mn)CC)", "Au", C(958), C(961), 2, 1},
      {9065, "CC(Au2Mn)CC", "Au Mn", C(958), C(1015), 2, 1, false, "MnAu2", C(958)},
      {9361, "Au - 21.8 (wt %) (AuMn)", "Au", C(1260), C(1260), 2},
      {-1, "-----", "Au"},
      {9061,  "Au - 0.44 Pd (wt %)", "Au", C(1072.5), C(1079.3), 3, 1},
      {9062,  "Au - 1 Pd (wt %)",    "Au", C(1081.8), C(1097.8), 3, 1},
      {9063,  "Au - 1.7 Pd (wt %)",  "Au", C(1093.7), C(1119.1), 3, 1},
      {9064,  "Au - 2.2 Pd (wt %)",  "Au", C(1102.4), C(1133.4), 3, 1},
      {15221, "Au - 3 Pd (wt %)",    "Au", C(1116.3), C(1154.4), 3, 1},
  });
  // clang-format on
}

// Au2Mn melts at its solidus; the compounds carry their formula weight.
TEST(PreciousMetalAlloysP06_GoldAlloys, CompoundsHaveFormulaWeights) {
  EXPECT_EQ(alloys().byId(AU2MN).getTsol(), alloys().byId(AU2MN).getTmp());
  const double au = 196.96657, mn = 54.938044;
  const std::vector<std::pair<long, double>> weights = {{9360, 3 * au + mn}, {AU2MN, 2 * au + mn}, {AUMN, au + mn}};
  for (const auto& w : weights) EXPECT_NEAR(w.second, alloys().byId(w.first).getMolecularWeight(), 0.05) << w.first;
  EXPECT_EQ(0, alloys().byId(9066).getMolecularWeight());
  const BlockOfData& rho = alloys().at(AU2MN, P::DENSITY, 0, 0);
  EXPECT_EQ("tetragonal", alloys().orientationLabel(AU2MN, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, alloys().find(AU2MN, P::DENSITY, 0));
  EXPECT_NEAR(14.57, valueAt(rho, P::DENSITY, 293.15), 1e-12);
  EXPECT_EQ(nullptr, alloys().find(AUMN, P::DENSITY, 0));
}

// The copper alloys' pairs run from their residual value; from 95 %
// copper on they are stored as ln of the resistivity.
TEST(PreciousMetalAlloysP06_GoldAlloys, CopperAlloysPairs) {
  for (long uid : COPPER) {
    expectConductivityPair(alloys(), uid);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const bool ln = uid >= 15331;
    EXPECT_EQ(ln ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y : EquationTypeEnums::POLYNOMINAL, r.getEquationType())
        << uid;
    const std::string note = str(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0).getNote());
    const size_t at = note.find("residual resistivity = EE(");
    ASSERT_NE(std::string::npos, at) << note;
    const double residual = std::stod(note.substr(at + 26)) * 1e-8;
    EXPECT_NEAR(residual, valueAt(r, P::ELECTRICAL_RESISTIVITY, 1), 0.01 * residual) << uid;
  }
  EXPECT_NEAR(8.7e-9, valueAt(alloys().at(15331, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 10),
              0.05e-9);
}

// The manganese alloys' and compounds' pairs; the 6 % alloy's two segments
// meet at its phase change, 451 K.
TEST(PreciousMetalAlloysP06_GoldAlloys, ManganeseAlloysPairs) {
  for (long uid : MANGANESE) {
    expectConductivityPair(alloys(), uid);
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  }
  const BlockOfData& r = alloys().at(AU6MN, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(4.089e-7, valueAt(r, P::ELECTRICAL_RESISTIVITY, 451 - 1e-9), 0.002e-7);
  EXPECT_NEAR(4.089e-7, valueAt(r, P::ELECTRICAL_RESISTIVITY, 451 + 1e-9), 0.002e-7);
  EXPECT_EQ(
      0u, str(r.getNote()).find("alpha (Au) + MnAu4 to alpha (Au) " + str(ConstantsForDiscontinuities::PHASE_CHANGE)));
  // More manganese, more resistance, at every temperature of the wires.
  for (double T : {72.0, 293.0, 700.0}) {
    double last = 0;
    for (long uid : {9066L, 9067L, 9068L, AU6MN}) {
      const double v = valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T);
      EXPECT_GT(v, last) << uid << " at " << T;
      last = v;
    }
  }
}

// The palladium alloys' conductivity is phase-level, its note the review's
// uncertainty; the 0.44 % alloy's was measured on a 0.5 % lot.
TEST(PreciousMetalAlloysP06_GoldAlloys, PalladiumAlloys) {
  for (long uid : PALLADIUM) {
    expectConductivityPair(alloys(), uid);
    const BlockOfData& k = alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(0u,
              str(k.getNote()).find("for alloys not severely cold worked or quenched, estimated +/- 14% uncertainty"));
    EXPECT_EQ("958", str(k.getAddEditHistoryVersionStr()));
    EXPECT_EQ(uid == 9061, !str(k.getComposition()).empty()) << uid;
  }
  EXPECT_EQ(0u, str(alloys().at(9061, P::THERMAL_CONDUCTIVITY, 0).getComposition()).find("99.5 Au, 0.5 Pd (wt %)"));
  EXPECT_EQ(str(ReferencesGovernment::CINDAS_REPORT_59_1981),
            str(alloys().at(15221, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
  EXPECT_EQ("970", str(alloys().at(15221, P::ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : {9063L, 9064L}) {
    const std::string n = str(alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote());
    EXPECT_EQ(n.size() - str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS).size(),
              n.rfind(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS)));
  }
}

}  // namespace
