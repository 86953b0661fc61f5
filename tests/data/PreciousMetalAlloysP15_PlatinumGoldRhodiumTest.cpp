// The platinum-gold, platinum-gold-rhodium and platinum-rhodium alloys of
// zDefinePreciousMetalAlloysP15: identity and compositions of its records,
// the 1957 study's stress rupture at 900 C, the 5 % gold alloy's
// rupture at 1600 C and its master curve, which the test curves follow,
// and the 10 % gold film's fatigue curve.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/PreciousMetalAlloysP07_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesMetalCompanies.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(15, 15, 50, 17);
  return run;
}

const long PT_5AU = 3377, PT_10AU = 15078;
// The records with the study's rupture at 900 C, and their rupture times (h).
const std::map<long, std::pair<double, double>> AT_900C = {
    {3377, {10, 1000}}, {9466, {40, 830}}, {9467, {10, 1000}}, {9468, {16, 1000}}, {9465, {40, 1000}}};

TEST(PreciousMetalAlloysP15_PlatinumGoldRhodium, AppendsTheRecordsInOrder) {
  // clang-format off
  expectRecords(alloys(), {
      {3377, "Pt - 5 Au (wt %)", "Pt", 1985.15, 2007.15, 3, 1},
      {15078, "Pt - 10 Au (wt %)", "Pt", 1916.15, 1980.15, 1, 1},
      {-1, "separator", "Pt"},
      {9466, "Pt - 1 Au - 0.5 Rh (wt %)", "Pt", 0, 0, 1, 1},
      {9467, "Pt - 3 Au - 0.5 Rh (wt %)", "Pt", 0, 0, 1, 1},
      {9468, "Pt - 5 Au - 0.5 Rh (wt %)", "Pt", 0, 0, 1, 1},
      {-1, "separator", "Pt"},
      {9465, "Pt - 0.5 Rh (wt %)", "Pt", 2046.15, 2051.15, 1, 1},
      {16341, "Pt - 5 Rh (wt %) (PtRh5)", "Pt", 2079.15, 2089.15, 16, 1},
      {16233, "Pt - 7 Rh (wt %) (PtRh7)", "Pt", 2089.15, 2105.15, 2, 1},
      {3378, "Pt - 10 Rh (wt %) (PtRh10)", "Pt", 2108.15, 2123.15, 18, 0},
      {9344, "Pt - 12 Rh (wt %)", "Pt", 2117.15, 2136.15, 8, 0},
      {16306, "Pt - 13 Rh (wt %)", "Pt", 2126.15, 2141.15, 1, 0},
      {16234, "Pt - 15 Rh (wt %) (PtRh15)", "Pt", 2131.15, 2150.15, 2, 0},
      {3382, "Pt - 20 Rh (wt %) (PtRh20)", "Pt", 2150.15, 2169.15, 15, 0},
      {16235, "Pt - 30 Rh (wt %) (PtRh30)", "Pt", 2178.15, 2197.15, 4, 0},
      {9359, "Pt - 40 Rh (wt %)", "Pt Rh", 2197.15, 2216.15, 3, 1},
  });
  // clang-format on
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    EXPECT_EQ(m.getUniqueID() == PT_5AU ? "Pt5Au" : "", str(m.getOtherNames())) << m.getUniqueID();
  }
  EXPECT_EQ(0u, str(alloys().byId(9467).getComposition()).find("96.5 Pt, 3 Au, 0.5 Rh (wt %) or "));
}

// The study's curves at 900 C: condition unknown, the test temperature in
// kelvin, stress in ln t on the rupture times; more gold holds more stress.
TEST(PreciousMetalAlloysP15_PlatinumGoldRhodium, StressRuptureAt900C) {
  const std::string base = str(References::PLATINUM_ALLOYS_CREEP_PMR_1957_BASE_NOTE);
  for (const auto& [uid, times] : AT_900C) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = alloys().at(uid, P::STRESS_RUPTURE, 0, 0);
    EXPECT_EQ("condition unknown", alloys().phaseLabel(uid, P::STRESS_RUPTURE, 0));
    EXPECT_EQ("tested at $$900C$$", alloys().orientationLabel(uid, P::STRESS_RUPTURE, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(900), d.getRefTemperatureK());
    EXPECT_EQ(uid == 9466 ? base + ", limited data" : base, str(d.getNote()));
    EXPECT_EQ(str(References::PLATINUM_ALLOYS_CREEP_PMR_1957), str(d.getReference()));
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(times.first, d.getTemperature(0));
    EXPECT_EQ(times.second, d.getTemperature(1));
  }
  auto stress = [](long uid, double t) {
    return valueAt(alloys().at(uid, P::STRESS_RUPTURE, 0, 0), P::STRESS_RUPTURE, t);
  };
  // The 5 % gold alloy's quoted cubic in ln t: 37.4 MPa at 10 h.
  EXPECT_NEAR(37.403, stress(PT_5AU, 10), 1e-3);
  for (double t : {40.0, 100.0, 800.0}) {
    EXPECT_GT(stress(9468, t), stress(9467, t)) << t;
    EXPECT_GT(stress(9467, t), stress(9466, t)) << t;
    EXPECT_GT(stress(9466, t), stress(9465, t)) << t;
  }
}

// The 5 % gold alloy at 1600 C (ln stress in ln t) and its master curve
// (ln stress in the Larson-Miller parameter T (C + log t) / 1000), which
// the 900 and 1600 C curves follow within a few per cent.
TEST(PreciousMetalAlloysP15_PlatinumGoldRhodium, MasterCurveOfThe5PercentGoldAlloy) {
  const BlockOfData& hot = alloys().at(PT_5AU, P::STRESS_RUPTURE, 0, 1);
  EXPECT_EQ("tested at $$1600C$$", alloys().orientationLabel(PT_5AU, P::STRESS_RUPTURE, 0, 1));
  EXPECT_EQ(TempConversion::convertCtoK(1600), hot.getRefTemperatureK());
  EXPECT_EQ(3, (int)hot.getEquationType());
  EXPECT_EQ("condition unknown", str(hot.getNote()));
  EXPECT_EQ(str(References::PGM_HIGH_TEMPERATURE_PMR_1999 + NoteAndReference::getReferenceSeparator() +
                ReferencesMetalCompanies::HERAEUS_DPH_2005),
            str(hot.getReference()));
  EXPECT_EQ(0.1, hot.getTemperature(0));
  EXPECT_EQ(1000, hot.getTemperature(1));
  const BlockOfData* master = alloys().find(PT_5AU, P::STRESS_RUPTURE, 0, 2);
  ASSERT_NE(nullptr, master);
  expectMasterCurve(alloys(), PT_5AU, 2, 10.2, 1173, 1874, 8);
  EXPECT_EQ("condition unknown, limited data", str(master->getNote()));
  EXPECT_EQ(13.196, master->getTemperature(0));
  EXPECT_EQ(24.51, master->getTemperature(1));
  EXPECT_EQ(nullptr, alloys().find(PT_5AU, P::STRESS_RUPTURE, 0, 3));
  expectRuptureFollowsMaster(alloys(), PT_5AU, 2, 0.08);
}

// The sputtered film's S-N curve: R = 0.3 in the label and the metadata,
// no strain rate, Kt 1, tested at 20 C, ln stress in ln N.
TEST(PreciousMetalAlloysP15_PlatinumGoldRhodium, SputteredFilmFatigue) {
  const std::string amplitude =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(1)));
  const BlockOfData& d = alloys().at(PT_10AU, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ("DC magnetron sputtered 5 micron film", alloys().phaseLabel(PT_10AU, P::FATIGUE_S_N_CURVE, 0));
  EXPECT_EQ("tested at $$20C$$, R = 0.3, axial, " + amplitude,
            alloys().orientationLabel(PT_10AU, P::FATIGUE_S_N_CURVE, 0, 0));
  const std::string note = str(d.getNote());
  EXPECT_EQ(0u, note.find("DC magnetron sputtered 5 micron film, random grains")) << note;
  EXPECT_EQ(note.size() - amplitude.size(), note.rfind(", " + amplitude) + 2) << note;
  EXPECT_EQ(0.3, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1e10, d.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  EXPECT_EQ(1.0, d.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
  EXPECT_EQ(3, (int)d.getEquationType());
  EXPECT_EQ(20000, d.getTemperature(0));
  EXPECT_EQ(10000000, d.getTemperature(1));
  EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr()));
  EXPECT_NE(std::string::npos, str(d.getReference()).find("Acta Materialia (2022)"));
  // The amplitude falls with the cycles, from about 390 MPa at 2E4.
  EXPECT_NEAR(390, valueAt(d, P::FATIGUE_S_N_CURVE, 20000), 10);
  EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, 20000), valueAt(d, P::FATIGUE_S_N_CURVE, 10000000));
}

}  // namespace
