// zDefineThermoelectricsP03: alpha As2Te3 from 5 K along and across its
// pressing direction, the RB44Si2 boride silicides and the Ba-Al-Ga-Si
// clathrates.  What could slip: the averaged and derived As2Te3 curves, the
// pair of the Ba8Al15Si31 sample given as a conductivity, the record
// without a composition, and the carriers' signs.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

constexpr int DIF = DefinePropNames::THERMAL_DIFFUSIVITY;

const Thermoelectrics& p03() {
  static const Thermoelectrics run(3, 3, 25, 13);
  return run;
}

const Material& as2Te3() { return p03().record(1); }

TEST(ThermoelectricsP03, RecordsSeparatorsAndTheRecordWithoutComposition) {
  const long ids[] = {-1, 15417, -1, 1373, 1374, 1375, 1376, -1, 15545, 15630, 15631, 15632, 15515};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(ids[i], p03().record(i).getUniqueID()) << i;
  const Material& mixed = p03().record(12);
  EXPECT_TRUE(str(mixed.getComposition()).empty());
  EXPECT_EQ(0.0, mixed.getMolecularWeight());
  EXPECT_EQ(nullptr, DataTest::dataSet(mixed, DefinePropNames::DENSITY, 0));
  const double densities[] = {3.36, 4.22, 4.16, 4.06, 3.96, 3.94};
  const int phases[] = {0, 1, 2, 2, 2, 2}, orientations[] = {0, 0, 0, 1, 2, 3};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(
        densities[k],
        valueAt(set(mixed, DefinePropNames::DENSITY, phases[k], orientations[k]), DefinePropNames::DENSITY, 293.15),
        1e-6)
        << k;
}

// The As2Te3 averages are the means of the two directions, and its
// diffusivities k / (rho cp) of the conductivities with the specific heat
// and the density 6.26 (the quoted parallel diffusivity within 1 % above
// 50 K, the derived ones within 1 %).
TEST(ThermoelectricsP03, As2Te3AveragesAndDiffusivitiesFollowTheirRelations) {
  const Material& m = as2Te3();
  EXPECT_EQ("solid", str(DataTest::phaseLabel(m, DefinePropNames::DENSITY, 0)));
  EXPECT_EQ("alpha phase", str(DataTest::phaseLabel(m, K, 0)));
  const BlockOfData& cp = set(m, CP, 0);
  for (double T : {60.0, 120.0, 250.0, 400.0, 510.0}) {
    SCOPED_TRACE(T);
    const double k0 = valueAt(set(m, K, 0, 0), K, T), k1 = valueAt(set(m, K, 0, 1), K, T);
    EXPECT_NEAR((k0 + k1) / 2, valueAt(set(m, K, 0, 2), K, T), 0.01 * k0);
    const double s0 = valueAt(set(m, SEEBECK, 0, 0), SEEBECK, T), s1 = valueAt(set(m, SEEBECK, 0, 1), SEEBECK, T);
    EXPECT_NEAR((s0 + s1) / 2, valueAt(set(m, SEEBECK, 0, 2), SEEBECK, T), 1.0);
    for (int o = 0; o < 2; ++o) {
      const double k = valueAt(set(m, K, 0, o), K, T);
      const double expected = k / (4.184 * 6.26 * valueAt(cp, CP, T));
      EXPECT_NEAR(expected, valueAt(set(m, DIF, 0, o), DIF, T), 0.01 * expected) << o;
    }
  }
}

// The Ba8Al15Si31 pair is given as a conductivity: the resistivity note
// says it is the reciprocal; the ErB44Si2 pair the other way round.
TEST(ThermoelectricsP03, PairNotesNameTheMeasuredProperty) {
  const Material& ba = p03().record(8);
  const std::string r = str(set(ba, RES, 0, 0).getNote()), c = str(set(ba, COND, 0, 0).getNote());
  EXPECT_EQ(c + ", calculated as the reciprocal of the conductivity", r);
  EXPECT_NE(std::string::npos, c.find("extrapolated from $$50C$$ to $$20C$$", c.size() - 40));
  EXPECT_EQ(
      "crystals near 100% dense, p-type, extrapolated from $$50C$$ to $$20C$$, calculated as the reciprocal of "
      "the resistivity",
      str(set(p03().record(3), COND, 0, 0).getNote()));
  EXPECT_NEAR(1 / 7.611862955e-06, valueAt(set(ba, COND, 0, 0), COND, 293), 1e-3 / 7.611862955e-06);
}

// p-type borides and As2Te3 along the pressing direction positive, the
// n-type clathrates negative, at both ends of every curve.
TEST(ThermoelectricsP03, SeebeckSignsFollowTheCarriers) {
  int checked = 0;
  for (int i = 0; i < p03().count(); ++i) checked += expectRecordCarrierSigns(p03().record(i));
  EXPECT_EQ(18, checked);
}

}  // namespace
