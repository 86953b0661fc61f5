// Aluminium alloys 2224, 2297, 2319 and 2419 with the separators before 2319
// and 2419: the records, the plate values stored to seven digits, 2297's
// density, the relations the quoted physical curves keep, and 2419's
// fatigue, rupture and creep sets with their master curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, FEN = DefinePropNames::FATIGUE_E_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH;
constexpr long A2224 = 3013, A2297 = 3014, A2319 = 41, A2419 = 8998;

/// The class's six records, loaded once at index 600, and their sets.
const Grades& records() {
  static const Grades g(17, 17, 600, 6);
  return g;
}
const BlockOfData& set(long uid, int property, int phase, int orientation = -1) {
  return records().at(uid, property, phase, orientation);
}

}  // namespace

TEST(AlAlloysP17, FourAlloysAndTwoSeparators) {
  const Grades& g = records();
  ASSERT_EQ(g.start() + 6, g.end());
  // Position, unique ID, name, UNS number, other names, element family,
  // how the composition opens and the number of sets.
  const struct {
    int position;
    long uid;
    const char *name, *uns, *otherNames, *family, *composition;
    int sets;
  } alloys[] = {{0, A2224, "2224", "A92224", "1163", "Al", "bal. Al, (3.8-4.4) Cu,", 13},
                {1, A2297, "2297", "A92297", "", "Al Li", "bal. Al, (2.5-3.1) Cu, (1.1-1.8) Li,", 12},
                {3, A2319, "2319", "A92319", "", "Al", "bal. Al, (5.8-6.8) Cu, 0.3 Fe,", 8},
                {5, A2419, "2419", "A92419", "", "Al", "bal. Al, (5.8-6.8) Cu, 0.18 Fe max,", 32}};
  for (const auto& a : alloys) {
    const Material& m = g.record(a.position);
    SCOPED_TRACE(a.name);
    EXPECT_EQ(a.uid, m.getUniqueID());
    EXPECT_EQ(a.name, str(m.getFullName()));
    EXPECT_EQ(a.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(a.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(a.family, str(m.getElementFamily()));
    EXPECT_EQ(0u, str(m.getComposition()).find(a.composition));
    EXPECT_TRUE(endsWith(str(m.getComposition()), " (wt %)"));
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ(0.0, m.getTsol());
    EXPECT_EQ(0.0, m.getTliq());
    EXPECT_EQ(a.sets, DataTest::countDataSets(m));
  }
  for (int i : {2, 4}) {
    EXPECT_EQ(-1, g.record(i).getUniqueID());
    EXPECT_EQ("-----", str(g.record(i).getFullName()));
    EXPECT_EQ("Al", str(g.record(i).getElementFamily()));
    EXPECT_EQ(0, DataTest::countDataSets(g.record(i)));
  }
  g.forEachSet([](const Material& m, int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << m.getUniqueID() << "|" << p << "|" << q << "|" << o;
  });
  EXPECT_EQ("3013|5|0|1", str(set(A2224, UTS, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("3014|24|0|-1", str(set(A2297, RHO, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("41|3|0|-1", str(set(A2319, E, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("8998|22|0|3", str(set(A2419, SR, 0, 3).getDatasetUniqueIdentifierStr()));
}

// The plate values are single values at 293.15 K, written to seven digits;
// each note is its phase label and direction.
TEST(AlAlloysP17, PlateValuesToSevenDigits) {
  const struct {
    long uid;
    int property, orientation;
    double value;
  } values[] = {{A2224, UTS, 0, 493}, {A2224, YS, 1, 341},  {A2224, EL, 1, 17}, {A2297, UTS, 1, 452},
                {A2297, YS, 2, 386},  {A2297, EL, 0, 11.6}, {A2297, EL, 2, 5.2}};
  for (const auto& v : values) {
    const BlockOfData& d = set(v.uid, v.property, 0, v.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(293.15, d.getTemperature(1));
    EXPECT_NEAR(v.value, valueAt(d, v.property, 293.15), 1e-6 * v.value) << v.uid << "|" << v.property;
    EXPECT_EQ(str(DataTest::phaseLabel(records().byId(v.uid), v.property, 0)) + ", " +
                  str(DataTest::orientationLabel(records().byId(v.uid), v.property, 0, v.orientation)),
              str(d.note));
  }
  EXPECT_EQ("4.930000E+02", str(set(A2224, UTS, 0, 0).getEquation(0)));
  EXPECT_EQ("1.160000E+01", str(set(A2297, EL, 0, 0).getEquation(0)));
  EXPECT_EQ("transverse/long transverse", str(DataTest::orientationLabel(records().byId(A2224), YS, 0, 1)));
}

// 2297's density is given with it as 2.82 g/cm3, a lithium-free 2xxx
// alloy's; it is stored as the handbooks' 2.65 of this Al-Li alloy, a
// phase-level single value with neither note nor reference.
TEST(AlAlloysP17, Alloy2297DensityIsThatOfAnAluminiumLithiumAlloy) {
  const BlockOfData& d = set(A2297, RHO, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_EQ("2.65000000E+00", str(d.getEquation(0)));
  EXPECT_EQ("", str(d.note));
  EXPECT_EQ("", str(d.getReference()));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& f = set(A2297, FEN, 0, o);
    EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1e10, f.getTrueStrainAtOnsetOfNecking_eNStrainRate());
    EXPECT_EQ(1.0, f.getKtForFatigue());
    EXPECT_NEAR(293.15, f.getRefTemperatureK(), 1e-9);
  }
}

// The quoted expansion, density and diffusivity curves keep the relations
// their notes state, checked as if they were supplied: the coefficient is
// the slope of dL/L, the mean coefficient its chord from 293 K, dL/L is
// zero at 293 K, the density follows the expansion and 2224's diffusivity
// is its conductivity over its density and specific heat.
TEST(AlAlloysP17, QuotedPhysicalCurvesKeepTheirRelations) {
  for (int i : {0, 3, 5}) {
    std::vector<std::string> problems;
    DataChecker::check(records().record(i), records().start() + i, nullptr, problems);
    EXPECT_TRUE(problems.empty()) << str(records().record(i).getFullName()) << ": " << problems.front();
  }
}

// 2419: the notched curve at 250 F and 350 F is one curve stored twice,
// Kt 3.0 against the smooth curves' 1.0, all at R = 0.1; temperatures given
// in Fahrenheit are converted at load; both master curves are the fourth
// orientation at reference temperature 0, the creep one carrying its strain
// level; 2419's rupture strength lies above its creep strength.
TEST(AlAlloysP17, Alloy2419FatigueRuptureAndCreep) {
  const BlockOfData &at250 = set(A2419, FSN, 1, 1), &at350 = set(A2419, FSN, 1, 2);
  EXPECT_EQ(at250.getNumOfEqu(), at350.getNumOfEqu());
  for (int k = 0; k < at250.getNumOfEqu(); ++k) EXPECT_EQ(str(at250.getEquation(k)), str(at350.getEquation(k)));
  for (int k = 0; k <= at250.getNumOfEqu(); ++k) EXPECT_EQ(at250.getTemperature(k), at350.getTemperature(k));
  EXPECT_EQ(0u, str(at350.note).find("same data give for $$250F$$ and $$350F$$, T851 temper"));
  const double kelvin[] = {TempConversion::convertCtoK(20), TempConversion::convertFtoK(250),
                           TempConversion::convertFtoK(350)};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = set(A2419, FSN, q, o);
      EXPECT_EQ(0.1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(q == 0 ? 1.0 : 3.0, d.getKtForFatigue()) << q << "|" << o;
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    }
  EXPECT_EQ(TempConversion::convertFtoK(500), set(A2419, SR, 0, 2).getRefTemperatureK());
  const BlockOfData &rupture = set(A2419, SR, 0, 3), &creep = set(A2419, CS, 0, 3);
  for (const BlockOfData* m : {&rupture, &creep}) {
    EXPECT_EQ(6, (int)m->getEquationType());
    EXPECT_EQ(0.0, m->getRefTemperatureK());
    EXPECT_EQ(394, m->getLMP_MinT());
    EXPECT_EQ(534, m->getLMP_MaxT());
    EXPECT_EQ(5, m->getLMP_info().percentSpread);
  }
  EXPECT_EQ(17.5, rupture.getLMP_Constant());
  EXPECT_EQ(18.0, creep.getLMP_Constant());
  EXPECT_EQ(1e10, rupture.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 4; ++o)
    EXPECT_EQ(0.2, set(A2419, CS, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("calculated from the creep strength data", str(creep.getReference()));
  const CreepAndRupture plate[] = {{0, 0, 0}};
  EXPECT_EQ(3, expectRuptureAboveCreep(records().byId(A2419), plate));
  EXPECT_EQ("T851 temper, plate, in compression", str(DataTest::phaseLabel(records().byId(A2419), E, 1)));
  EXPECT_NE(std::string::npos, str(set(A2419, DLL, 0, 0).note).find("limited data, limited data, only 1"));
}
