// The platinum-rhodium alloys of zDefinePreciousMetalAlloysP15 (after the
// second separator): the product brochures' PtRh5 and PtRh10 with the
// expansion calculated from the density, PtRh5's thermal set with the
// diffusivity from it, the electrical pairs, the elastic constants of the
// 2001 review, strength and elongation against temperature, and the
// stress-rupture curves at their test temperatures with the master curves
// they follow.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesMetalCompanies.h"
#include "notes/ReferencesNASA.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(15, 15, 50, 17);
  return run;
}

const long PT_RH5 = 16341, PT_RH7 = 16233, PT_RH10 = 3378, PT_12RH = 9344, PT_13RH = 16306, PT_RH15 = 16234,
           PT_RH20 = 3382, PT_RH30 = 16235, PT_40RH = 9359;
const std::string BROCHURE = brochure();
const std::string V948_976 = defaultReleaseAnd("976");

// One stress-rupture orientation: its test temperature (C; 0 for the
// master curve), rupture times or parameter range, reference and release.
struct Rupture {
  int orientation;
  int celsius;
  double lo, hi;
  std::string reference, version;
};
const std::string KEM_2000 = "Key Engineering Materials (2000)";
const std::map<long, std::vector<Rupture>> RUPTURES = {
    {PT_RH5,
     {{0, 1200, 1, 1000, BROCHURE, "976"},
      {1, 1400, 0.1, 10000, str(ReferencesMetalCompanies::HERAEUS_PtRh5_DPH), "976"},
      {2, 1600, 1, 1000, BROCHURE, "976"},
      {3, 0, 16.639, 26.784, "", "976"}}},
    {PT_RH10,
     {{0, 850, 1, 1000, BROCHURE, "976"},
      {1, 1200, 1, 10000, BROCHURE, "976"},
      {2, 1400, 1, 10000, BROCHURE, "976"},
      {3, 1450, 0.1, 1000, KEM_2000, V948_976},
      {4, 1600, 1, 10000, BROCHURE, V948_976},
      {5, 0, 12.578, 28.478, "", V948_976}}},
    {PT_RH20,
     {{0, 1450, 0.1, 1000, KEM_2000, "948"},
      {1, 1600, 0.1, 1000, str(ReferencesMetalCompanies::HERAEUS_DPH_2005), "948"},
      {2, 0, 18.93, 27.86, "", "948"}}},
};
// The master curves' Larson-Miller records: C, lowest and highest
// temperature (K), spread (%).
const std::map<long, std::vector<double>> LMP = {
    {PT_RH5, {11.3, 1472, 1873, 21}}, {PT_RH10, {11.2, 1123, 1873, 21}}, {PT_RH20, {12.0, 1723, 1874, 5}}};
// The 2015 study's alloys, the breakpoints of their elongation.
const std::map<long, std::vector<double>> AMM_2015 = {{PT_RH7, {1373, 1473, 1673.16}},
                                                      {PT_12RH, {1373, 1673.16}},
                                                      {PT_RH15, {1373, 1673.16}},
                                                      {PT_RH20, {1373, 1473, 1573, 1673.16}}};

// PtRh5 and PtRh10: dL/L calculated from the density (zero at 293 K), the
// coefficients its quotient and slope, all of the brochure's release 976.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, BrochureExpansionFollowsTheDensity) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (const auto& [uid, hi] : std::map<long, double>{{PT_RH5, 1673.16}, {PT_RH10, 1773.16}}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDlL(alloys(), uid, 0, 1e-3, true);
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      EXPECT_EQ(p == P::DENSITY ? "" : fromDensity, str(d.getNote())) << p;
      EXPECT_EQ(BROCHURE, str(d.getReference())) << p;
      EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(293, d.getTemperature(0)) << p;
      EXPECT_EQ(hi, d.getTemperature(1)) << p;
    }
    EXPECT_EQ(293, alloys().at(uid, P::DL_L, 0).getRefTemperatureK());
    EXPECT_EQ(0, alloys().at(uid, P::DENSITY, 0).getRefTemperatureK());
  }
}

// PtRh5's thermal conductivity on two segments, its specific heat, and the
// diffusivity calculated from them and the density; its modulus a single
// value; strength and elongation interpolated below 1150 C.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, PtRh5ThermalAndMechanicalSets) {
  expectBrochureThermalSet(alloys(), PT_RH5);
  EXPECT_EQ(1673.16, alloys().at(PT_RH5, P::THERMAL_DIFFUSIVITY, 0).getTemperature(1));
  const BlockOfData& e = alloys().at(PT_RH5, P::ELASTIC_MODULUS, 0);
  EXPECT_TRUE(e.isSinglePointData());
  EXPECT_EQ(190.0, valueAt(e, P::ELASTIC_MODULUS, 293.15));
  EXPECT_EQ(nullptr, alloys().find(PT_RH5, P::POISSONS_RATIO, 0));
  const std::string interpolated = "no data between $$20C$$ and $$1150C$$, data in this range was interpolated";
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    const BlockOfData& d = alloys().at(PT_RH5, p, 0);
    EXPECT_EQ(interpolated, str(d.getNote())) << p;
    EXPECT_EQ(293, d.getTemperature(0)) << p;
    EXPECT_EQ(1873.16, d.getTemperature(d.getNumOfEqu())) << p;
    EXPECT_EQ(p == P::PERCENT_ELONGATION ? 2 : 1, d.getNumOfEqu()) << p;
  }
  EXPECT_EQ(1423, alloys().at(PT_RH5, P::PERCENT_ELONGATION, 0).getTemperature(1));
  DataTest::forEachDataSet(alloys().byId(PT_RH5), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr())) << p;
    if (p != P::STRESS_RUPTURE) {
      EXPECT_EQ(BROCHURE, str(d.getReference())) << p;
    }
  });
}

// The electrical pairs of PtRh5 and PtRh10: the one-argument notes (none
// on the resistivity), the brochure, and the releases 976 and 948 976.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, ElectricalPairsOfTheBrochures) {
  for (long uid : {PT_RH5, PT_RH10}) {
    SCOPED_TRACE(uid);
    expectConductivityPair(alloys(), uid);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(BROCHURE, str(r.getReference()));
    EXPECT_EQ(uid == PT_RH5 ? "976" : V948_976, str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(1773.16, r.getTemperature(1));
  }
}

// PtRh10's elastic constants of the 2001 review on 293 to 1373.16 K, and
// its wires and sheets of the 1939 and 2015 studies at 0.0014/s.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, PtRh10ElasticAndWireData) {
  expectElasticOfThe2001Review(alloys(), PT_RH10, 2e-3);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
    const BlockOfData& d = alloys().at(PT_RH10, p, 0);
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
    EXPECT_EQ(1373.16, d.getTemperature(1)) << p;
  }
  const std::string base = "data of the 1939 study: " + str(References::PLATINUM_METALS_TENSILE_AIME_1939_BASE_NOTE);
  const std::string scatter = ", significant scatter in the data especially above $$1000C$$";
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(nullptr, alloys().find(PT_RH10, p, 0));
    const BlockOfData& d = alloys().at(PT_RH10, p, 0, 0);
    EXPECT_EQ("wires and sheets", alloys().phaseLabel(PT_RH10, p, 0));
    EXPECT_EQ("annealed at $$1100C$$ for 5 minutes", alloys().orientationLabel(PT_RH10, p, 0, 0));
    const std::string note = str(d.getNote());
    EXPECT_EQ(0u, note.find(base)) << note;
    const size_t sheets = note.find(" were LL(1.5 mm)LL sheets and LL(2 mm)LL wires");
    EXPECT_EQ(p == P::PERCENT_ELONGATION ? note.size() - scatter.size() : note.size(),
              sheets + std::string(" were LL(1.5 mm)LL sheets and LL(2 mm)LL wires").size())
        << note;
    EXPECT_EQ(str(References::PLATINUM_METALS_TENSILE_AIME_1939 + NoteAndReference::getReferenceSeparator() +
                  References::PT_RH_TENSILE_AMM_2015),
              str(d.getReference()));
    EXPECT_EQ(0.0014, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 974", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == P::PERCENT_ELONGATION ? 1 : 2, d.getNumOfEqu());
    EXPECT_EQ(1673.16, d.getTemperature(d.getNumOfEqu()));
  }
  EXPECT_EQ(1273, alloys().at(PT_RH10, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getTemperature(1));
  EXPECT_EQ("974", str(alloys().at(PT_RH7, P::DENSITY, 0).getAddEditHistoryVersionStr()));
}

// The 2015 study's strength (1373 to 1673.16 K) and elongation of wires
// and sheets at the phase, the 12 % alloy's estimated from its neighbours.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, StrengthAt1100To1400C) {
  const std::string base = str(References::PT_RH_TENSILE_AMM_2015_BASE_NOTE);
  for (const auto& [uid, elongation] : AMM_2015) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& d = alloys().at(uid, p, 0);
      EXPECT_EQ("wires and sheets", alloys().phaseLabel(uid, p, 0));
      EXPECT_EQ(uid == PT_12RH ? base + ", " + str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) : base,
                str(d.getNote()));
      EXPECT_EQ(str(References::PT_RH_TENSILE_AMM_2015), str(d.getReference()));
      EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
      const std::vector<double> x = p == P::PERCENT_ELONGATION ? elongation : std::vector<double>{1373, 1673.16};
      ASSERT_EQ((int)x.size() - 1, d.getNumOfEqu());
      for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], d.getTemperature((int)i)) << i;
    }
  }
  // Rhodium strengthens: more of it, more strength at 1373 K.
  double last = 0;
  for (long uid : {PT_RH7, PT_12RH, PT_RH15, PT_RH20}) {
    const double s = valueAt(alloys().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 1373);
    EXPECT_GT(s, last) << uid;
    last = s;
  }
}

// The 1986 study's annealed expansion of the 12 and 20 % alloys on 250 to
// 825 K, the coefficients and the density from it; the 1963 report's
// pairs of the 12, 20 and 40 % alloys (the 12 % one estimated from its
// neighbours); the elastic constants of PtRh20 and PtRh30, Poisson's ratio
// and the bulk modulus on two segments.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, ExpansionResistivityAndElasticOfTheRhodiumRichAlloys) {
  const std::string fromDlL = "annealed, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L);
  const std::string density = str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L);
  for (long uid : {PT_12RH, PT_RH20}) {
    SCOPED_TRACE(uid);
    expectExpansionFromDlL(alloys(), uid, 0, 1e-3, true);
    EXPECT_EQ("annealed", str(alloys().at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(fromDlL, str(alloys().at(uid, P::MTE, 0).getNote()));
    EXPECT_EQ(fromDlL, str(alloys().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(uid == PT_12RH ? "annealed, room temperature value was estimated from near-by compositions and " + density
                             : "annealed, " + density,
              str(alloys().at(uid, P::DENSITY, 0).getNote()));
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      EXPECT_EQ(250, d.getTemperature(0)) << p;
      EXPECT_EQ(825, d.getTemperature(1)) << p;
      EXPECT_EQ(str(ReferencesGovernment::PT_RH_EXPANSION_JRNBS_1986), str(d.getReference())) << p;
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr())) << p;
    }
  }
  for (long uid : {PT_12RH, PT_RH20, PT_40RH}) {
    SCOPED_TRACE(uid);
    expectConductivityPair(alloys(), uid);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(uid == PT_12RH ? str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS) : "",
              str(r.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::CONDUCTORS_ASD_TDR_62_481_1963), str(r.getReference()));
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(1473.16, r.getTemperature(1));
  }
  for (const auto& [uid, knee] : std::map<long, double>{{PT_RH20, 1273}, {PT_RH30, 1373}}) {
    SCOPED_TRACE(uid);
    expectElasticOfThe2001Review(alloys(), uid, 2e-3);
    for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS}) {
      const BlockOfData& d = alloys().at(uid, p, 0);
      const bool kinked = p == P::POISSONS_RATIO || p == P::BULK_MODULUS;
      ASSERT_EQ(kinked ? 2 : 1, d.getNumOfEqu()) << p;
      EXPECT_EQ(1473.16, d.getTemperature(d.getNumOfEqu())) << p;
      if (kinked) {
        EXPECT_EQ(knee, d.getTemperature(1)) << p;
        EXPECT_NEAR(valueAt(d, p, knee - 1e-6), valueAt(d, p, knee + 1e-6), 2e-3 * valueAt(d, p, knee)) << p;
      }
    }
  }
}

// Pt - 13 Rh's polished emissivity; Pt - 40 Rh, the one record of the
// family "Pt Rh", with the 1966 monograph's thermal conductivity; no
// density single value past PtRh7 but the 40 % alloy's.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, EmissivityAndTheRhodiumRichEnd) {
  const BlockOfData& eps = alloys().at(PT_13RH, P::NORMAL_TOTAL_EMISSIVITY, 0, 0);
  EXPECT_EQ(nullptr, alloys().find(PT_13RH, P::NORMAL_TOTAL_EMISSIVITY, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), alloys().phaseLabel(PT_13RH, P::NORMAL_TOTAL_EMISSIVITY, 0));
  EXPECT_EQ("polished", alloys().orientationLabel(PT_13RH, P::NORMAL_TOTAL_EMISSIVITY, 0, 0));
  EXPECT_EQ("polished", str(eps.getNote()));
  EXPECT_EQ(str(ReferencesNASA::NASA_P445_SP_31_1963 + NoteAndReference::getReferenceSeparator() +
                ReferencesNASA::NASA_P483_SP_31_1963),
            str(eps.getReference()));
  EXPECT_EQ("976", str(eps.getAddEditHistoryVersionStr()));
  EXPECT_EQ(616, eps.getTemperature(0));
  EXPECT_EQ(2055, eps.getTemperature(1));
  const BlockOfData& k = alloys().at(PT_40RH, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NE(std::string::npos, str(k.getReference()).find("NSRDS-NBS 8"));
  EXPECT_EQ("", str(k.getNote()));
  EXPECT_EQ(283, k.getTemperature(0));
  EXPECT_EQ(1883.16, k.getTemperature(1));
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    EXPECT_EQ(m.getUniqueID() == PT_40RH, str(m.getElementFamily()) == "Pt Rh") << m.getUniqueID();
  }
  for (long uid : {PT_RH10, PT_12RH, PT_RH15, PT_RH20, PT_RH30}) {
    const BlockOfData* d = alloys().find(uid, P::DENSITY, 0);
    EXPECT_TRUE(d == nullptr || !d->isSinglePointData()) << uid;
  }
  EXPECT_TRUE(alloys().at(PT_40RH, P::DENSITY, 0).isSinglePointData());
}

// The rupture orientations in order, the master curve last: test
// temperatures in the labels and in kelvin, ln stress in ln t, the notes
// "condition unknown" (PtRh5's phase and master curve "unknown
// condition"); the curves follow their master curve.
TEST(PreciousMetalAlloysP15_PlatinumRhodium, RuptureCurvesFollowTheirMasterCurves) {
  for (const auto& [uid, rows] : RUPTURES) {
    SCOPED_TRACE(uid);
    const std::string condition = uid == PT_RH5 ? "unknown condition" : "condition unknown";
    EXPECT_EQ(condition, alloys().phaseLabel(uid, P::STRESS_RUPTURE, 0));
    EXPECT_EQ(nullptr, alloys().find(uid, P::STRESS_RUPTURE, 0, (int)rows.size()));
    for (const Rupture& r : rows) {
      SCOPED_TRACE(r.orientation);
      const BlockOfData& d = alloys().at(uid, P::STRESS_RUPTURE, 0, r.orientation);
      EXPECT_EQ(r.lo, d.getTemperature(0));
      EXPECT_EQ(r.hi, d.getTemperature(1));
      EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
      const std::string label = alloys().orientationLabel(uid, P::STRESS_RUPTURE, 0, r.orientation);
      if (r.celsius > 0) {
        EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$", label);
        EXPECT_EQ(r.celsius + 273.15, d.getRefTemperatureK());
        EXPECT_EQ("condition unknown", str(d.getNote()));
        EXPECT_EQ(0u, str(d.getReference()).find(r.reference));
        EXPECT_EQ(3, (int)d.getEquationType());
      } else {
        EXPECT_EQ(condition, str(d.getNote()));
        const std::vector<double>& lmp = LMP.at(uid);
        expectMasterCurve(alloys(), uid, r.orientation, lmp[0], (int)lmp[1], (int)lmp[2], (int)lmp[3]);
      }
    }
    expectRuptureFollowsMaster(alloys(), uid, (int)rows.size() - 1, 0.01);
  }
}

}  // namespace
