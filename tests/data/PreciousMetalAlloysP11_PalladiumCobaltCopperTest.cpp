// The last palladium-cobalt-gold alloys and the palladium-copper alloys of
// 0.5 to 20 wt % copper (zDefinePreciousMetalAlloysP11): identity and
// compositions, the resistivity and conductivity pairs, the residual
// resistivity and uncertainty the thermal conductivity notes name, the
// strength and elongation of annealed and hydrogen-exposed foil, the 5 %
// alloy's stress-strain curve, and the releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(11, 11, 50, 13);
  return run;
}

const std::vector<long> PD_CO_AU = {9221, 9205, 9206, 9224, 9223};
const std::vector<long> PD_CU = {15362, 15204, 15205, 15198, 15199, 15200, 15201};
const std::vector<long> FOIL = {15198, 15199, 15200, 15201};

TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, AppendsThirteenRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {9221,  "45 Pd - 10 Co - 45 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9205,  "40 Pd - 40 Co - 20 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9206,  "40 Pd - 30 Co - 30 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9224,  "40 Pd - 25 Co - 35 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9223,  "40 Pd - 20 Co - 40 Au (wt %)", "Pd", 0, 0, 2, 0},
      {-1,    "-----", "Pd"},
      {15362, "Pd - 0.5 Cu (wt %)", "Pd", 2091.65, 2094.35, 3, 1},
      {15204, "Pd - 1 Cu (wt %)",   "Pd", 2079.95, 2089.15, 3, 1},
      {15205, "Pd - 3 Cu (wt %)",   "Pd", 2039.15, 2068.35, 3, 1},
      {15198, "Pd - 5 Cu (wt %)",   "Pd", 2006.25, 2047.85, 4, 22},
      {15199, "Pd - 10 Cu (wt %)",  "Pd", 1946.35, 1998.35, 3, 22},
      {15200, "Pd - 15 Cu (wt %)",  "Pd", 1904.05, 1952.15, 3, 22},
      {15201, "Pd - 20 Cu (wt %)",  "Pd", 1869.65, 1909.25, 3, 22},
  });
  // clang-format on
  EXPECT_EQ(0u, str(alloys().byId(9221).getComposition()).find("45 Pd, 10 Co, 45 Au (wt %) or "));
  EXPECT_EQ(0u, str(alloys().byId(15362).getComposition()).find("99.5 Pd, 0.5 Cu (wt %) or "));
}

// Every resistivity has its conductivity pair; the first palladium-cobalt-
// gold alloy's values; the palladium-copper alloys' pairs run from 1 K to
// 1200.16 K, the 0.5 % alloy's constant to 20.5 K and continuous at 73 K.
TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, ResistivitiesComeWithTheirConductivities) {
  expectConductivityPairs(alloys(), PD_CO_AU);
  expectConductivityPairs(alloys(), PD_CU);
  auto rho = [](long uid, double T) {
    return valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T);
  };
  EXPECT_NEAR(8.6112e-7, rho(9221, 293), 1e-11);
  EXPECT_NEAR(1.16127e6, valueAt(alloys().at(9221, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 293),
              10);
  EXPECT_NEAR(1.09295e-6, rho(9221, 373.16), 1e-11);
  for (long uid : PD_CU) {
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(str(ReferencesGovernment::BINARY_ALLOY_RESISTIVITY_CINDAS_1981_BASE_NOTE), str(r.getNote())) << uid;
    EXPECT_EQ(1, r.getTemperature(0));
    EXPECT_EQ(1200.16, r.getTemperature(r.getNumOfEqu()));
    EXPECT_EQ("solid", alloys().phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  for (double T : {1.0, 10.0, 20.5}) EXPECT_NEAR(1.0995e-8, rho(15362, T), 1e-12) << T;
  const BlockOfData& r = alloys().at(15362, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_NEAR(2.4984e-8, valueAt(r, P::ELECTRICAL_RESISTIVITY, 73 - 1e-9), 1e-12);
  EXPECT_NEAR(2.4984e-8, valueAt(r, P::ELECTRICAL_RESISTIVITY, 73 + 1e-9), 1e-12);
  const BlockOfData& k = alloys().at(15362, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_NEAR(0.61462, valueAt(k, P::THERMAL_CONDUCTIVITY, 300 - 1e-9), 1e-5);
  EXPECT_NEAR(0.61462, valueAt(k, P::THERMAL_CONDUCTIVITY, 300 + 1e-9), 1e-5);
}

// The thermal conductivity of the disordered alloys: the review's base
// note, the uncertainty (14 % for the 10 % alloy alone) and the residual
// resistivity, which the resistivity shows at 1 K within 5 %.
TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, ConductivityNotesNameTheResidualResistivity) {
  const std::string base = str(References::BINARY_ALLOY_TC_PHYS_CHEM_REF_DATA_1978_BASE_NOTE);
  for (long uid : PD_CU) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(nullptr, alloys().find(uid, P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ("disordered", alloys().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    const BlockOfData& k = alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ(1200, k.getTemperature(k.getNumOfEqu()));
    const std::string note = str(k.getNote());
    EXPECT_EQ(0u, note.find(base + ", estimated +/- ")) << note;
    EXPECT_EQ(uid == 15199 ? 14 : 15, numberAfter(note, base + ", estimated +/- "));
    const double residual = numberAfter(note, "residual resistivity = EE(") * 1e-8;
    EXPECT_NEAR(residual, valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1),
                0.05 * residual);
  }
}

// The foil's strength and elongation: annealed (phase 0) and after
// hydrogen at six temperatures (phase 1, orientations 0 to 5), the
// exposure named alike in label and note, at 0.0011/s, the yield under
// the tensile strength; the 5 % alloy's tensile strength after 100 C.
TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, FoilStrengthAfterHydrogenExposure) {
  const std::string specimen = str(References::PD_CU_HYDROGEN_MATS_2023_BASE_NOTE);
  const int exposures[] = {25, 50, 75, 100, 125, 150};
  for (long uid : FOIL) {
    SCOPED_TRACE(uid);
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ("vacuum annealed", alloys().phaseLabel(uid, p, 0));
      EXPECT_EQ("LL(0.25 mm)LL thick foil", alloys().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ(specimen, str(alloys().at(uid, p, 0, 0).getNote()).substr(0, specimen.size()));
      EXPECT_EQ("CC(H2)CC exposed", alloys().phaseLabel(uid, p, 1));
      for (int o = 0; o < 6; ++o) {
        const std::string at = "$$" + std::to_string(exposures[o]) + "C$$";
        EXPECT_EQ("CC(H2)CC exposed at " + at, alloys().orientationLabel(uid, p, 1, o));
        const BlockOfData& d = alloys().at(uid, p, 1, o);
        const std::string note = str(d.getNote());
        EXPECT_EQ(0u, note.find(specimen + ", exposed to CC(H2)CC at ")) << note;
        EXPECT_NE(std::string::npos, note.find(" Pa at " + at)) << note;
        EXPECT_EQ(0.0011, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(str(References::PD_CU_HYDROGEN_MATS_2023), str(d.getReference()));
      }
      EXPECT_EQ(nullptr, alloys().find(uid, p, 1, 6));
    }
    for (int phase : {0, 1}) {
      for (int o = 0; o < (phase == 0 ? 1 : 6); ++o) {
        const double uts =
            valueAt(alloys().at(uid, P::ULTIMATE_TENSILE_STRENGTH, phase, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15);
        const double ys = valueAt(alloys().at(uid, P::YIELD_STRENGTH, phase, o), P::YIELD_STRENGTH, 293.15);
        EXPECT_LT(ys, uts) << phase << " " << o;
      }
    }
  }
  const BlockOfData& d = alloys().at(15198, P::ULTIMATE_TENSILE_STRENGTH, 1, 3);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ(293.15, d.getTemperature(0));
  EXPECT_EQ(200, valueAt(d, P::ULTIMATE_TENSILE_STRENGTH, 293.15));
  for (long uid : {15362L, 15204L, 15205L}) EXPECT_EQ(nullptr, alloys().find(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
}

// The 5 % alloy's true stress-strain curve of the annealed foil at 25 C:
// the label's temperature in kelvin, the room-temperature values of the
// annealed foil in its note.
TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, AnnealedFoilHasItsStressStrainCurve) {
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  EXPECT_EQ((std::vector<double>{298.15}), expectTestTemperaturesOfLabels(alloys(), 15198, SS, 0, 1));
  EXPECT_EQ("vacuum annealed", alloys().phaseLabel(15198, SS, 0));
  const BlockOfData& d = alloys().at(15198, SS, 0, 0);
  EXPECT_EQ(0.0011, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(113.147428, valueAt(d, SS, 0), 1e-6);
  EXPECT_NEAR(211.49, valueAt(d, SS, 0.095), 0.01);
  double uts = 170, ys = 108, el = 20, uel = 15;
  EXPECT_EQ(str(References::PD_CU_HYDROGEN_MATS_2023_BASE_NOTE) + ", " +
                str(UserLabels::UTS_et_al_MPa_at_RT(uts, ys, el, uel)) + ", " +
                str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN),
            str(d.getNote()));
  EXPECT_EQ(uts, valueAt(alloys().at(15198, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
}

// The sets are of release 958 but the palladium-cobalt-gold pairs (948)
// and the palladium-copper resistivity pairs (970).
TEST(PreciousMetalAlloysP11_PalladiumCobaltCopper, VersionsAreTheReleases) {
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    const long uid = m.getUniqueID();
    const bool cobalt = std::find(PD_CO_AU.begin(), PD_CO_AU.end(), uid) != PD_CO_AU.end();
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      std::string want = "958";
      if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) {
        want = cobalt ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "970";
      }
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
}

}  // namespace
