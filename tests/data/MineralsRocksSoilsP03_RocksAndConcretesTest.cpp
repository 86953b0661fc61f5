// The New Mexico cores, the sandstones and shales, the further rocks and
// minerals and the concretes (zDefineMineralsRocksSoilsP03): their records
// and set counts, the compositions built from the atomic weights, the
// average curves that are the means of their samples, the properties
// derived from three others, and the labels and metadata of the sets.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/MineralsRocksSoilsP03_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace min03;

constexpr long ANHYDRITE = 12291, ROCK_SALT = 12290, SANDSTONE = 17500, SILTSTONE = 1771, SHALE = 12292,
               BARITE = 1775, TALC = 17093, CONCRETE = 1777, HP_CONCRETE = 1778, SHOT_EARTH = 18886;

const BlockOfData* set(long uid, int p, int phase, int o = -1) { return p03().find(uid, p, phase, o); }

}  // namespace

TEST(MineralsRocksSoilsP03, RecordsAndSets) {
  const Minerals& r = p03();
  BoridesTest::expectRecords(r, 21, {{1, "Si"}, {4, ""}, {6, "Si"}, {12, "Si"}, {17, "Si"}, {20, "Si"}},
                             {{2, ANHYDRITE, 5, 0},
                              {3, ROCK_SALT, 6, 0},
                              {5, SANDSTONE, 33, 9},
                              {7, SILTSTONE, 2, 1},
                              {8, SHALE, 5, 0},
                              {9, 1772, 1, 1},
                              {10, 1773, 1, 1},
                              {11, 1774, 1, 1},
                              {13, BARITE, 4, 1},
                              {14, TALC, 2, 8},
                              {15, 1776, 1, 1},
                              {16, 1790, 1, 1},
                              {18, CONCRETE, 4, 1},
                              {19, HP_CONCRETE, 4, 0},
                              {21, SHOT_EARTH, 2, 3}},
                             72, 28);
  for (long i = r.start(); i < r.end(); ++i) {
    const Material& m = r.materials()[(FXint)i];
    expectMineralRecord(m, m.getUniqueID() == -1);
  }
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(r.record(i).getUniqueID() == SANDSTONE, !str(r.record(i).getOtherNames()).empty()) << i;
  const std::string talc = str(r.byId(TALC).getElementFamily()), tag = str(CompoStr::COMPLEX_OXIDES_FAMILY);
  EXPECT_EQ(talc.size() - tag.size(), talc.rfind(tag)) << talc;
  std::map<std::string, int> versions;
  for (int i = 0; i < 21; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int, int, int, const BlockOfData& d) {
      ++versions[str(d.getAddEditHistoryVersionStr())];
    });
  EXPECT_EQ((std::map<std::string, int>{
                {"948", 45}, {"958", 6}, {"970", 2}, {"976", 1}, {"980", 10}, {"982", 24}, {"988", 7}, {"994", 5}}),
            versions);
}

// The formulas' compositions come from the atomic weights; only barite's
// carries the molecular weight, and the talc's is the listed oxides'.
TEST(MineralsRocksSoilsP03, CompositionsFromTheAtomicWeights) {
  const Minerals& r = p03();
  expectNominalFormula(r.byId(ANHYDRITE), {19, 15, 7}, {1, 1, 4}, false);
  expectNominalFormula(r.byId(ROCK_SALT), {10, 16}, {1, 1}, false);
  expectNominalFormula(r.byId(BARITE), {55, 15, 7}, {1, 1, 4}, true);
  const double* w = atomicWeights();
  EXPECT_NEAR(w[55] + w[15] + 4 * w[7], r.byId(BARITE).getMolecularWeight(), 0.005);  // the text's two decimals
  EXPECT_EQ(0.0, r.byId(ANHYDRITE).getMolecularWeight());
  const std::string talc = str(r.byId(TALC).getComposition());
  EXPECT_EQ(str(CompoStr::getCompoStrForSaltMixesAsCompounds(
                w, "61.73 SiO2, 30.43 MgO, 0.38 CaO, 0.85 Al2O3, 0.89 Fe2O3, 0.02 K2O, 0.06 Na2O (wt %)")),
            talc);
  EXPECT_NE(std::string::npos, talc.find("Si")) << talc;
  EXPECT_NE(std::string::npos, talc.find("Mg")) << talc;
}

TEST(MineralsRocksSoilsP03, BariteSpecificHeatIsItsHeatCapacityOverTheMolarMass) {
  const Material& m = p03().byId(BARITE);
  const BlockOfData& hc = p03().at(BARITE, P::HEAT_CAPACITY, 0);
  const BlockOfData& sh = p03().at(BARITE, P::SPECIFIC_HEAT, 0);
  BoridesTest::expectSpecificHeatOfFit(m, hc, sh);
  EXPECT_NEAR(m.getMolecularWeight(), valueAt(hc, P::HEAT_CAPACITY, 600) / valueAt(sh, P::SPECIFIC_HEAT, 600), 1e-3);
}

// Each "average" curve is the mean of the samples it averages.
TEST(MineralsRocksSoilsP03, AveragesAreTheMeansOfTheirSamples) {
  const int K = P::THERMAL_CONDUCTIVITY;
  expectMeanOf(*set(ANHYDRITE, K, 0, 4), {set(ANHYDRITE, K, 0, 0), set(ANHYDRITE, K, 0, 1), set(ANHYDRITE, K, 0, 2),
                                          set(ANHYDRITE, K, 0, 3)},
               K, 0.01);
  expectMeanOf(*set(ROCK_SALT, K, 0, 5), {set(ROCK_SALT, K, 0, 0), set(ROCK_SALT, K, 0, 1), set(ROCK_SALT, K, 0, 2),
                                          set(ROCK_SALT, K, 0, 3), set(ROCK_SALT, K, 0, 4)},
               K, 0.005, 40);
  expectMeanOf(*set(SANDSTONE, K, 4, 2), {set(SANDSTONE, K, 4, 0), set(SANDSTONE, K, 4, 1)}, K);
  expectMeanOf(*set(SHALE, K, 0, 3), {set(SHALE, K, 0, 0), set(SHALE, K, 0, 1), set(SHALE, K, 0, 2)}, K);
  for (int p : {K, (int)P::THERMAL_DIFFUSIVITY}) {
    std::vector<const BlockOfData*> cores;
    for (int o = 0; o < 5; ++o) cores.push_back(set(SANDSTONE, p, 2, o));
    expectMeanOf(*set(SANDSTONE, p, 2, 5), cores, p, 0.005);
  }
}

// k = 4.184 a cp density: the Acrogem conductivity from its diffusivity,
// specific heat and density, the Khewra specific heats from conductivity
// and diffusivity at each core's density, the Ordos diffusivity from
// conductivity and specific heat at its 2.45 g/cm3.
TEST(MineralsRocksSoilsP03, DerivedSetsFollowTheirThreeSources) {
  const int K = P::THERMAL_CONDUCTIVITY, A = P::THERMAL_DIFFUSIVITY, CP = P::SPECIFIC_HEAT, RHO = P::DENSITY;
  expectConductivityTriple(*set(SANDSTONE, K, 0), *set(SANDSTONE, A, 0), *set(SANDSTONE, CP, 0), set(SANDSTONE, RHO, 0),
                           0, 293, 773.16, 0.015);
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& cp = *set(SANDSTONE, CP, 2, o);
    const double density = valueAt(*set(SANDSTONE, RHO, 2, o), RHO, 293.15);
    expectConductivityTriple(*set(SANDSTONE, K, 2, o), *set(SANDSTONE, A, 2, o), cp, nullptr, density,
                             cp.getTemperature(0), cp.getTemperature(1), 0.003);
  }
  expectConductivityTriple(*set(SANDSTONE, K, 1), *set(SANDSTONE, A, 1), *set(SANDSTONE, CP, 1), nullptr,
                           valueAt(*set(SANDSTONE, RHO, 1), RHO, 293.15), 293, 1273.16, 0.02);
}

// Labels: one per phase within a property; the Khewra compositions on its
// first five cores only; concrete's "moist" written before "dry" yet both
// at their own indices.
TEST(MineralsRocksSoilsP03, PhaseAndOrientationLabels) {
  const Minerals& r = p03();
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r.phaseLabel(SANDSTONE, P::DENSITY, 1));
  EXPECT_EQ(str(r.at(SANDSTONE, P::DENSITY, 1).note), r.phaseLabel(SANDSTONE, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ(r.phaseLabel(SANDSTONE, P::SPECIFIC_HEAT, 1), r.phaseLabel(SANDSTONE, P::ELASTIC_MODULUS, 1));
  for (int o = 0; o < 6; ++o) {
    const std::string compo = str(r.at(SANDSTONE, P::DENSITY, 2, o).getComposition());
    EXPECT_EQ(o < 5, !compo.empty()) << o;
    for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT})
      EXPECT_EQ(compo, str(r.at(SANDSTONE, p, 2, o).getComposition())) << o << " " << p;
  }
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_NE(r.orientationLabel(CONCRETE, p, 0, 0), r.orientationLabel(CONCRETE, p, 0, 1));
    EXPECT_GT(valueAt(r.at(CONCRETE, p, 0, 1), p, 293), valueAt(r.at(CONCRETE, p, 0, 0), p, 293));
  }
  // Talc: each phase is the solid, fired or not; each note names the
  // orientation's pressure (its label but for the leading "at ").
  EXPECT_NE(r.phaseLabel(TALC, P::THERMAL_CONDUCTIVITY, 0), r.phaseLabel(TALC, P::THERMAL_CONDUCTIVITY, 1));
  for (int phase : {0, 1}) {
    EXPECT_EQ(0u, r.phaseLabel(TALC, P::THERMAL_CONDUCTIVITY, phase).find(str(PhaseOrientationNames::SOLID_PHASE) + ", "));
    for (int o = 0; o < 5; ++o) {
      const std::string label = r.orientationLabel(TALC, P::THERMAL_CONDUCTIVITY, phase, o);
      EXPECT_NE(std::string::npos, str(r.at(TALC, P::THERMAL_CONDUCTIVITY, phase, o).note).find(label.substr(3))) << label;
      EXPECT_EQ(o < 4, r.at(TALC, P::THERMAL_CONDUCTIVITY, phase, o).isSinglePointData());
    }
  }
  EXPECT_DOUBLE_EQ(135, r.at(TALC, P::THERMAL_CONDUCTIVITY, 0, 4).getTemperature(0));
  EXPECT_DOUBLE_EQ(293, r.at(TALC, P::THERMAL_CONDUCTIVITY, 1, 4).getTemperature(0));
  // Conductivity rises with pressure at room temperature, in both phases.
  for (int phase : {0, 1})
    for (int o = 1; o < 5; ++o)
      EXPECT_GT(valueAt(r.at(TALC, P::THERMAL_CONDUCTIVITY, phase, o), P::THERMAL_CONDUCTIVITY, 293.15),
                valueAt(r.at(TALC, P::THERMAL_CONDUCTIVITY, phase, o - 1), P::THERMAL_CONDUCTIVITY, 293.15))
          << phase << " " << o;
}

// The densities without a source carry the typical-value note; the
// shot-earth density cites the maker.
TEST(MineralsRocksSoilsP03, DensitiesWithoutASource) {
  const Minerals& r = p03();
  for (long uid : {BARITE, 1776L, CONCRETE}) {
    const BlockOfData& d = r.at(uid, P::DENSITY, 0);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::TYPICAL_VALUE), str(d.note)) << uid;
    EXPECT_EQ("", str(d.getReference())) << uid;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_BY_WEXO_SOFTWARE),
            str(r.at(SHOT_EARTH, P::DENSITY, 0).getReference()));
}

// The shot-earth fatigue curves: tested at 23 C, R = 0, stress amplitude;
// the bending curve's sloping segment meets its constant endurance level;
// the compressive strength carries its loading rate.
TEST(MineralsRocksSoilsP03, ShotEarthFatigueAndStrengths) {
  const Minerals& r = p03();
  const std::string amplitude = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::Fatigue_SN_Types(1)));
  for (int phase : {0, 1}) {
    SCOPED_TRACE(phase);
    const BlockOfData& sn = r.at(SHOT_EARTH, P::FATIGUE_S_N_CURVE, phase, 0);
    EXPECT_DOUBLE_EQ(296.15, sn.getRefTemperatureK());
    EXPECT_EQ(0.0, sn.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, sn.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, sn.getKtForFatigue());
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, sn.getEquationType());
    const std::string label = r.orientationLabel(SHOT_EARTH, P::FATIGUE_S_N_CURVE, phase, 0);
    EXPECT_EQ(label.size() - amplitude.size(), label.rfind(amplitude));
    const std::string note = str(sn.note);
    EXPECT_EQ(note.size() - amplitude.size(), note.rfind(amplitude));
  }
  const BlockOfData& bending = r.at(SHOT_EARTH, P::FATIGUE_S_N_CURVE, 0, 0);
  ASSERT_EQ(2, bending.getNumOfEqu());
  const double knee = bending.getTemperature(1);
  EXPECT_NEAR(1.0777, valueAt(bending, P::FATIGUE_S_N_CURVE, knee * 0.999999), 1e-4);
  EXPECT_NEAR(1.0777, valueAt(bending, P::FATIGUE_S_N_CURVE, 4.9e6), 1e-9);
  EXPECT_GT(valueAt(bending, P::FATIGUE_S_N_CURVE, 23800), valueAt(bending, P::FATIGUE_S_N_CURVE, 1e6));
  const BlockOfData& fc = r.at(SHOT_EARTH, P::COMPRESSIVE_STRENGTH, 0);
  EXPECT_TRUE(fc.isSinglePointData());
  EXPECT_EQ(0.00034, fc.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(14.6, valueAt(fc, P::COMPRESSIVE_STRENGTH, 293.15), 1e-9);
  EXPECT_GT(valueAt(fc, P::COMPRESSIVE_STRENGTH, 293.15),
            valueAt(r.at(SHOT_EARTH, P::FLEXURAL_STRENGTH, 0), P::FLEXURAL_STRENGTH, 293.15));
}

// HP concrete: the constant coefficients of its dL/L, zero at 293 K.
TEST(MineralsRocksSoilsP03, HighPerformanceConcreteExpansion) {
  const Minerals& r = p03();
  const BlockOfData& dll = r.at(HP_CONCRETE, P::DL_L, 0);
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-8);
  EXPECT_DOUBLE_EQ(293, r.at(HP_CONCRETE, P::MTE, 0).getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, r.at(HP_CONCRETE, P::CTE, 0).getRefTemperatureK());
  const double slope = (valueAt(dll, P::DL_L, 313) - valueAt(dll, P::DL_L, 273)) / 40;
  EXPECT_NEAR(slope, valueAt(r.at(HP_CONCRETE, P::CTE, 0), P::CTE, 300), 1e-10);
  EXPECT_NEAR(slope, valueAt(r.at(HP_CONCRETE, P::MTE, 0), P::MTE, 300), 1e-4 * slope);
  const BlockOfData& rho = r.at(HP_CONCRETE, P::DENSITY, 0);
  EXPECT_NEAR(valueAt(rho, P::DENSITY, 293) / std::pow(1 + valueAt(dll, P::DL_L, 313), 3), valueAt(rho, P::DENSITY, 313),
              1e-5);
}
