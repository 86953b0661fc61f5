// The generic PET, the printed PET-G, the Mylar films 24 C, 92 C and 92 EL
// and the glass fibre filled Impet 330R and 340R (zDefinePETsP00): records
// and counts, the separators, the composition made of the atomic weights
// handed on, the versions, the resistivity pairs, the films' shared
// dielectric lines, the expansion groups, the extra values and the test
// temperatures converted at load, and the fatigue strains stored as
// fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/PETsTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PETsTest;

constexpr long PET = 1806, PETG = 15123, M24 = 10588, M92C = 10589, M92EL = 10590, I330 = 3360, I340 = 3361;

const PETs& run() { return classRun(0, 9); }

// clang-format off
const Record RECORDS[] = {
    {PET,   "PET (CC(C10H8O4)CC)",                       342,    553,    0,  6,  2},
    {PETG,  "PET-G (polyethylene terephthalate glycol)", 356.15, 0,      0, 17, 13},
    {-1,    "-----",                                     0,      0,      0,  0,  0},
    {M24,   "Mylar 24 C",                                0,      0,      0,  9,  0},
    {M92C,  "Mylar 92 C",                                0,      0,      0,  4,  0},
    {M92EL, "Mylar 92 EL",                               0,      0,      0,  4,  0},
    {-1,    "-----",                                     0,      0,      0,  0,  0},
    {I330,  "Impet 330R",                                346.15, 517.15, 30, 16,  8},
    {I340,  "Impet 340R",                                346.15, 517.15, 45, 11,  7},
};
// clang-format on

TEST(PETsP00_GenericPETToImpet340R, AppendsNineRecordsWithSeparatorsThirdAndSeventh) {
  expectRecords(run(), RECORDS);
  for (int i : {2, 6}) {
    const Material& sep = run().record(i);
    EXPECT_EQ(-1, sep.getUniqueID()) << i;
    EXPECT_EQ("", str(sep.getComposition())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(sep)) << i;
  }
  EXPECT_EQ(PETG_TYPE, (int)run().byId(PETG).getGenericPolymerType());
  for (long uid : {PET, M24, M92C, M92EL, I330, I340})
    EXPECT_EQ(PET_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  // The films and the glass fibre grades name their polymer as their
  // composition.
  for (long uid : {M24, M92C, M92EL, I330, I340})
    EXPECT_EQ(str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(str(run().byId(PETG).getFullName()), str(run().byId(PETG).getComposition()));
  EXPECT_EQ("", str(run().byId(PET).getOtherNames()));
  EXPECT_EQ(0u, str(run().byId(I340).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.81"))));
}

// The generic PET's composition is the builder's text of C10 H8 O4 with the
// weights the loader hands on, and its molecular weight 192.17 the one the
// text ends with: with other weights both change.
TEST(PETsP00_GenericPETToImpet340R, CompositionFollowsTheAtomicWeights) {
  int elements[] = {5, 0, 7}, count = 3;
  double atoms[] = {10, 8, 4};
  const std::string made =
      str(CompoStr::getCompoStrWithMW_from_at(ElementTest::atomicWeights(), &count, elements, atoms));
  EXPECT_EQ(made, str(run().byId(PET).getComposition()));
  EXPECT_NEAR(192.17, run().byId(PET).getMolecularWeight(), 1e-9);
  std::vector<double> equal(ElementTest::NUM_ELEMENTS, 10.0);
  FXArray<Material> m;
  ASSERT_EQ(14, DataTest::load(m, classNames(0, 0), 5, 20, equal.data()));
  EXPECT_NE(made, str(m[5].getComposition()));
  EXPECT_NEAR(220.0, m[5].getMolecularWeight(), 1e-9);
}

// The versions that differ from the default, by set; every other set of
// the class carries the default.
struct Version {
  long uid;
  int property, phase, orientation;
  const char* version;
};

TEST(PETsP00_GenericPETToImpet340R, VersionsBySet) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  const Version special[] = {{PET, P::DENSITY, 0, 0, "990"},
                             {PET, P::DENSITY, 0, 1, "990"},
                             {PET, P::HEAT_CAPACITY, 0, 0, "990"},
                             {I330, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, "992"}};
  for (const Version& v : special)
    EXPECT_EQ(v.version, str(run().at(v.uid, v.property, v.phase, v.orientation).getAddEditHistoryVersionStr()));
  EXPECT_EQ(def + " 990", str(run().at(PET, P::SPECIFIC_HEAT, 0, 0).getAddEditHistoryVersionStr()));
  // PET-G: the thermal values of the first article "968", its expansion
  // and density "968 988", the fatigue article's values "958".
  DataTest::forEachDataSet(run().byId(PETG), [&](int p, int q, int r, const BlockOfData& d) {
    const bool expansion = p == P::MTE || p == P::DL_L || p == P::CTE || p == P::DENSITY;
    const bool thermal = p == P::SPECIFIC_HEAT || p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY;
    const std::string want = expansion ? "968 988" : thermal ? "968" : "958";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << r;
  });
  for (long uid : {M24, M92C, M92EL, I340})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      EXPECT_EQ(def, str(d.getAddEditHistoryVersionStr())) << uid << ", " << p << "|" << q << "|" << r;
    });
}

// Four resistivities are stored alike as conductivity: the films' curves
// and the glass fibre grades' values, the property-10 set reading the
// reciprocal under the builder's note of the resistivity's.
TEST(PETsP00_GenericPETToImpet340R, ResistivitiesAreStoredAlikeAsConductivity) {
  PolymerGradesTest::expectResistivityPairOf(run(), I330, 7e14, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), I340, 1e14, -1);
  for (long uid : {M92C, M92EL}) {
    SCOPED_TRACE(uid);
    const BlockOfData &r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0),
                      &c = run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    ASSERT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
    for (int i = 0; i < r.getNumOfEqu(); ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i)));
    for (double T : {293.0, 340.0, 398.0})
      EXPECT_NEAR(1.0,
                  run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, -1, T) *
                      run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, T),
                  1e-9);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(P::ELECTRICAL_CONDUCTIVITY, r.note)),
              str(c.note));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  }
  // The data sheet's pair of 340R, the polyester manual's of 330R.
  EXPECT_NE(str(run().at(I330, P::ELECTRICAL_RESISTIVITY, 0).getReference()),
            str(run().at(I340, P::ELECTRICAL_RESISTIVITY, 0).getReference()));
}

// Mylar 92 C and 92 EL share their dielectric constant and dissipation
// factor in every field but the record's ID; Mylar 24 C has three
// permittivity and six dissipation temperatures.
TEST(PETsP00_GenericPETToImpet340R, TheNinetyTwoFilmsShareTheirDielectricLines) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData &a = run().at(M92C, p, 0, 0), &b = run().at(M92EL, p, 0, 0);
    EXPECT_EQ(str(a.note), str(b.note));
    EXPECT_EQ(str(a.getReference()), str(b.getReference()));
    EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int i = 0; i <= a.getNumOfEqu(); ++i) EXPECT_EQ(a.getTemperature(i), b.getTemperature(i));
    for (int i = 0; i < a.getNumOfEqu(); ++i) EXPECT_EQ(str(a.getEquation(i)), str(b.getEquation(i)));
    EXPECT_EQ(std::to_string(M92C) + "|" + std::to_string(p) + "|0|0", str(a.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(std::to_string(M92EL) + "|" + std::to_string(p) + "|0|0", str(b.getDatasetUniqueIdentifierStr()));
  }
  for (int o = 0; o < 6; ++o) {
    EXPECT_NE(nullptr, run().find(M24, P::DISSIPATION_FACTOR, 0, o)) << o;
    EXPECT_EQ(o < 3, run().find(M24, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, o) != nullptr) << o;
  }
}

// The test temperatures, given in Celsius, converted at load.
struct TestTemperature {
  long uid;
  int property, phase, orientation;
  double celsius;
};

TEST(PETsP00_GenericPETToImpet340R, TestTemperaturesAreConvertedAtLoad) {
  const TestTemperature cases[] = {{PETG, P::ENG_STRESS_ENG_STRAIN, 0, 0, 20},
                                   {PETG, P::FATIGUE_E_N_CURVE, 0, 2, 20},
                                   {M24, P::DISSIPATION_FACTOR, 0, 1, 50},
                                   {M24, P::DISSIPATION_FACTOR, 0, 5, 150},
                                   {M24, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 2, 125},
                                   {M92EL, P::DISSIPATION_FACTOR, 0, 0, 25},
                                   {I330, P::CREEP_MODULUS_PLASTICS, 1, 0, 60},
                                   {I330, P::CREEP_MODULUS_PLASTICS, 2, 0, 125},
                                   {I340, P::ENG_STRESS_ENG_STRAIN, 0, 0, 23},
                                   {I330, P::DISSIPATION_FACTOR, 0, 0, 23}};
  for (const TestTemperature& t : cases)
    EXPECT_EQ(TempConversion::convertCtoK(t.celsius),
              run().at(t.uid, t.property, t.phase, t.orientation).getRefTemperatureK())
        << t.uid << ", " << t.property << "|" << t.phase << "|" << t.orientation;
}

// The extra values: the printed PET-G's strain rate, the Impet curves' ISO
// 527 rate, the creep stress, and the fatigue curves' R ratio with the
// default Kt and no e-N strain rate.
TEST(PETsP00_GenericPETToImpet340R, ExtraValuesAreTheTestConditions) {
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH})
    EXPECT_EQ(0.0013, run().at(PETG, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  EXPECT_EQ(
      0.0013,
      run().at(PETG, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (long uid : {I330, I340})
    EXPECT_EQ(
        ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_UNKNOWN_MM_MIN,
        run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int q = 0; q < 3; ++q)
    EXPECT_EQ(
        27.58,
        run().at(I330, P::CREEP_MODULUS_PLASTICS, q, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& f = run().at(PETG, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_EQ(0.1, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_EQ(ConstantsForCreepFatigueData::UNKNOWN_VALUE, f.getTrueStrainAtOnsetOfNecking_eNStrainRate()) << o;
    EXPECT_EQ(1.0, f.getKtForFatigue()) << o;
  }
  EXPECT_EQ(nullptr, run().find(I340, P::CREEP_MODULUS_PLASTICS, 0, 0));
  EXPECT_EQ(nullptr, run().find(I340, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
}

// The article's strain-life curves give the strain in per cent; stored as
// fractions they lie below the 9.1 % elongation at break, the elastic
// amplitude times the modulus below the tensile strength, and the total
// amplitude is the elastic and plastic ones together.
TEST(PETsP00_GenericPETToImpet340R, FatigueStrainsAreFractions) {
  const double E = run().value(PETG, P::ELASTIC_MODULUS, 0, -1, 293.15) * 1000;
  const double uts = run().value(PETG, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15);
  const double elongation = run().value(PETG, P::PERCENT_ELONGATION, 0, 0, 293.15) / 100;
  for (double n : {450.0, 1000.0, 5000.0, 20000.0}) {
    const double total = run().value(PETG, P::FATIGUE_E_N_CURVE, 0, 0, n),
                 elastic = run().value(PETG, P::FATIGUE_E_N_CURVE, 0, 1, n),
                 plastic = run().value(PETG, P::FATIGUE_E_N_CURVE, 0, 2, n);
    EXPECT_LT(total, elongation) << n;
    EXPECT_LT(elastic * E, uts) << n;
    EXPECT_NEAR(total, elastic + plastic, 0.05 * total) << n;
  }
}

// The glass fibre grades' expansion by flow direction, and the printed
// PET-G's: dL/L the mean coefficient times (T - 293) and the CTE its
// derivative in each print direction.
TEST(PETsP00_GenericPETToImpet340R, ExpansionGroupsHoldTheirRelations) {
  expectFlowExpansion(run(), I330, 1.8e-5, 7e-5);
  expectFlowExpansion(run(), I340, 1.4e-5, 8.3e-5);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    for (double T : {300.0, 330.0, 370.0}) {
      const double dll = run().value(PETG, P::DL_L, 0, o, T);
      EXPECT_NEAR(run().value(PETG, P::MTE, 0, o, T) * (T - 293), dll, 1e-6 * std::fabs(dll) + 1e-9) << T;
      const double h = 0.01,
                   slope =
                       (run().value(PETG, P::DL_L, 0, o, T + h) - run().value(PETG, P::DL_L, 0, o, T - h)) / (2 * h);
      EXPECT_NEAR(slope, run().value(PETG, P::CTE, 0, o, T), 1e-3 * slope) << T;
    }
  }
  // The printed density is the solid's; the printed values the fused
  // filament phase's.
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(PETG, P::DENSITY, 0));
  EXPECT_EQ(str(PhaseOrientationNames::FILAMENT_FUSION_PLASTICS), run().phaseLabel(PETG, P::MTE, 0));
  EXPECT_EQ(std::to_string(PET) + "|3|0|-1", str(run().at(PET, P::ELASTIC_MODULUS, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
