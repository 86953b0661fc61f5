// zDefineThermoelectricsP50: the Hf- and Nb-substituted ZrNiSn series, one
// composition per phase, then after a separator the thallium tellurides.
// What could slip: the identities (the setter order of Tl2Te, which records
// take a molecular weight), each phase's tested composition on all its
// sets, the moduli, the solid and liquid heat capacities and the specific
// heats made of them, the derived diffusivity, which sources gave
// resistivities, the signs and versions.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p50() { return classRun(50, 6); }
const Material& record(int i) { return p50().record(i); }

constexpr int RHO = DefinePropNames::DENSITY, DIF = DefinePropNames::THERMAL_DIFFUSIVITY,
              E = DefinePropNames::ELASTIC_MODULUS, G = DefinePropNames::SHEAR_MODULUS,
              NU = DefinePropNames::POISSONS_RATIO, B = DefinePropNames::BULK_MODULUS;
const int SERIES = 0, TL2TE = 3;

TEST(ThermoelectricsP50, FiveMaterialsAndASeparator) {
  EXPECT_EQ(p50().start() + 6, p50().end());
  const long ids[] = {16087, -1, 15531, 15660, 15661, 15662};
  const int sets[] = {66, 0, 5, 11, 5, 5};
  for (int i = 0; i < 6; ++i) {
    const Material& m = record(i);
    const bool separator = ids[i] < 0;
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(separator, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(separator, str(m.getElementFamily()).empty()) << i;
    EXPECT_EQ(i > 1, m.getMolecularWeight() > 0) << i;
    EXPECT_EQ(i > 1, str(m.getMaterialNote()).find("Debye T = $$") == 0) << i;
  }
  EXPECT_EQ(726, record(TL2TE).getTmp());
  EXPECT_EQ("", str(record(SERIES).getMaterialNote()));
}

// Every set of a phase lies on its orientation 0 with the phase's tested
// composition; the Poisson's ratio and bulk modulus are calculated from the
// elastic and shear moduli.
TEST(ThermoelectricsP50, SeriesPhasesCarryTheirTestedCompositions) {
  const Material& m = record(SERIES);
  for (int q = 0; q < 6; ++q) {
    const std::string tested = str(set(m, RHO, q, 0).getComposition());
    EXPECT_NE("", tested);
    EXPECT_NE(str(m.getComposition()), tested) << q;
    int sets = 0;
    DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
      if (phase != q) return;
      ++sets;
      EXPECT_EQ(0, o);
      EXPECT_EQ(tested, str(d.getComposition())) << p;
      EXPECT_EQ(970, d.getLastAddEditHistoryVersion());
      EXPECT_EQ(str(DataTest::orientationLabel(m, RHO, q, 0)), str(DataTest::orientationLabel(m, p, q, 0)));
    });
    EXPECT_EQ(11, sets) << q;
    const double e = valueAt(set(m, E, q, 0), E, 293.15), g = valueAt(set(m, G, q, 0), G, 293.15);
    EXPECT_LT(g, e);
    for (int p : {NU, B})
      EXPECT_EQ(0u, str(set(m, p, q, 0).getNote()).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_G))) << p;
    // The diffusivity is the conductivity over 4.184 cp and the density.
    const double rho = valueAt(set(m, RHO, q, 0), RHO, 293.15);
    for (double T : {293.0, 700.0, 1123.16}) {
      const double expected = valueAt(set(m, K, q, 0), K, T) / (4.184 * valueAt(set(m, CP, q, 0), CP, T) * rho);
      EXPECT_NEAR(expected, valueAt(set(m, DIF, q, 0), DIF, T), 2e-3 * expected) << q << " " << T;
    }
  }
  EXPECT_EQ("ZrNiSn", str(DataTest::orientationLabel(m, RHO, 0, 0)));
  // Phase 0's pair is the study's own line, 3.558e-05 ohm-m at 293 K, 19 %
  // under 1 / (n e mu) of the carriers its note states.
  const int RES = DefinePropNames::ELECTRICAL_RESISTIVITY;
  const BlockOfData& r0 = set(m, RES, 0, 0);
  double stated = 0;
  ASSERT_TRUE(statedCarrierResistivity(str(r0.getNote()), stated));
  EXPECT_NEAR(0.811, valueAt(r0, RES, 293) / stated, 0.002);
}

// Tl2Te's heat capacity of the solid and the liquid, and the specific heats:
// the same texts with the record's molecular weight appended.
TEST(ThermoelectricsP50, Tl2TeHeatCapacitiesAndDiffusivity) {
  const Material& m = record(TL2TE);
  for (int q = 0; q < 2; ++q) {
    const BlockOfData &cpm = set(m, CPM, q), &cp = set(m, CP, q);
    EXPECT_EQ(str(cpm.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, cp.getEquationType());
    EXPECT_EQ(str(q == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              str(DataTest::phaseLabel(m, CP, q)));
    EXPECT_EQ(726, cp.getTemperature(q == 0 ? 1 : 0));
    EXPECT_EQ(970, cp.getLastAddEditHistoryVersion());
    const double T = q == 0 ? 500 : 760;
    EXPECT_NEAR(valueAt(cpm, CPM, T), valueAt(cp, CP, T) * m.getMolecularWeight(), 1e-9);
  }
  const BlockOfData& d = set(m, DIF, 0);
  const double rho = valueAt(set(m, RHO, 0), RHO, 293.15);
  for (double T : {293.0, 450.0, 628.16}) {
    const double expected = valueAt(set(m, K, 0), K, T) / (4.184 * valueAt(set(m, CP, 0), CP, T) * rho);
    EXPECT_NEAR(expected, valueAt(d, DIF, T), 2e-3 * expected) << T;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(d.getReference()));
  EXPECT_EQ(str(DataTest::phaseLabel(m, K, 0)), str(DataTest::phaseLabel(m, DIF, 0)));
}

// The series' study gave conductivities, the tellurides' resistivities
// (fits of ln y); the signs follow the carriers each note names.
TEST(ThermoelectricsP50, PairsAndSigns) {
  EXPECT_EQ(6, expectResistivityPairs(record(SERIES), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(6, expectRecordCarrierSigns(record(SERIES)));
  for (int i = 2; i < 6; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; })) << i;
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(m, RES, 0).getEquationType());
    EXPECT_EQ(str(set(m, SEEBECK, 0).getNote()), str(set(m, RES, 0).getNote())) << i;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o);
      EXPECT_EQ("", str(d.getComposition()));
      EXPECT_EQ(p == CP || p == CPM ? 970 : 968, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q;
    });
  }
}

}  // namespace
