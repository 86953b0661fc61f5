// zDefineThermoelectricsP22: wittichenite, tetrahedrites, the thiospinel
// CuCo2S4 and CuCrS2, three untagged separators among them.  What could
// slip: the records' order and IDs, the molecular weights of the
// off-stoichiometric CuCrS2 records, which study gave conductivities, the
// tested samples and stated carriers, the thiospinel's places and elastic
// constants, the CuCrS2 studies' fits and notes, and the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p22() {
  static const Thermoelectrics run(22, 22, 25, 12);
  return run;
}

const Material& record(int i) { return p22().record(i); }

constexpr int Cu = 28, Cr = 23, S = 15, Sb = 50, Co = 26, Se = 33;

TEST(ThermoelectricsP22, NineMaterialsAndThreeSeparators) {
  const long ids[] = {-1, 9478, 16287, 16290, -1, 14619, -1, 15441, 15442, 15443, 15444, 15445};
  const int sets[] = {0, 5, 13, 16, 0, 9, 0, 17, 4, 4, 4, 3};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(ids[i] < 0, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(i == 1 || i == 2 || i == 3 || i == 5 || i == 7, record(i).getMolecularWeight() > 0) << i;
    const std::string note = str(record(i).getMaterialNote());
    EXPECT_EQ(i >= 7, note.find(str(ConstantsForDiscontinuities::MAGNETIC_TRANSFORMATION)) == 0) << i;
    EXPECT_EQ(i >= 7, note.find("$$40K$$") != std::string::npos) << i;
  }
  EXPECT_EQ(p22().start() + 12, p22().end());
  EXPECT_EQ(compositionOf({{Cu, 0.8}, {Cr, 1}, {S, 2.3}}), str(record(11).getComposition()));
  EXPECT_EQ(0, countSetsOf(record(11), K));
  EXPECT_NEAR(63.546 + 51.996 + 2 * 32.065, record(7).getMolecularWeight(), 0.01);
}

// Only the hot-pressed tetrahedrite study gave conductivities.
TEST(ThermoelectricsP22, PairsNameTheReciprocalOnTheDerivedSet) {
  int pairs = 0;
  for (int i = 0; i < 12; ++i)
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i != 2; });
  EXPECT_EQ(19, pairs);
}

// Tested samples: the 500 C tetrahedrite only, and every substituted
// tetrahedrite by its label, Cu 12 - m, Co m, S 13 - n, Se n; the stated
// carriers give the 500 C sample's and the thiospinel's resistivities.
TEST(ThermoelectricsP22, TestedSamplesAndStatedCarriers) {
  for (int o = 0; o < 3; ++o)
    for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ(o == 2, !str(set(record(2), p, 0, o).getComposition()).empty());
  for (int q = 0; q < 5; ++q) {
    const std::string label = str(DataTest::phaseLabel(record(3), SEEBECK, q));
    const double m = amountIn(label, "m = "), n = amountIn(label, "n = ");
    const std::string sample = n > 0 ? compositionOf({{Cu, 12 - m}, {Co, m}, {Sb, 4}, {S, 13 - n}, {Se, n}})
                                     : compositionOf({{Cu, 12 - m}, {Co, m}, {Sb, 4}, {S, 13}});
    for (int p : {SEEBECK, RES, COND}) {
      const BlockOfData& d = set(record(3), p, q, 0);
      EXPECT_EQ(sample, str(d.getComposition())) << label;
      EXPECT_EQ(240, d.getTemperature(0));
      EXPECT_EQ(308.16, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(p != SEEBECK && q == 1 ? 2 : 1, d.getNumOfEqu()) << q;
    }
  }
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(2), 0.01));
  EXPECT_EQ(1, expectStatedCarrierResistivities(record(5), 0.01));
}

// CuCo2S4: the Seebeck value in the phase labelled with the carriers, the
// curves in the dense phase with that label, the estimated elastic
// constants consistent with isotropy, the density on the cubic lattice.
TEST(ThermoelectricsP22, ThiospinelPlacesAndElasticConstants) {
  const Material& m = record(5);
  const BlockOfData& s = set(m, SEEBECK, 0);
  EXPECT_TRUE(s.isSinglePointData());
  const std::string carriers = str(DataTest::phaseLabel(m, SEEBECK, 0));
  EXPECT_EQ(0u, carriers.find("carrier concentration = "));
  EXPECT_NE(std::string::npos, str(s.getNote()).find(", " + carriers));
  for (int p : {K, RES, COND}) {
    EXPECT_EQ(carriers, str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ(str(DataTest::phaseLabel(m, p, 0)),
              str(DataTest::orientationLabel(m, DefinePropNames::ELASTIC_MODULUS, 0, 0)));
  }
  const double E = valueAt(set(m, DefinePropNames::ELASTIC_MODULUS, 0, 0), DefinePropNames::ELASTIC_MODULUS, 293.15);
  const double v = valueAt(set(m, DefinePropNames::POISSONS_RATIO, 0, 0), DefinePropNames::POISSONS_RATIO, 293.15);
  const double G = valueAt(set(m, DefinePropNames::SHEAR_MODULUS, 0, 0), DefinePropNames::SHEAR_MODULUS, 293.15);
  const double B = valueAt(set(m, DefinePropNames::BULK_MODULUS, 0, 0), DefinePropNames::BULK_MODULUS, 293.15);
  EXPECT_NEAR(E / (2 * (1 + v)), G, 0.001 * G);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), B, 0.005 * B);
  EXPECT_EQ("cubic", str(DataTest::orientationLabel(m, DefinePropNames::DENSITY, 0, 0)));
  EXPECT_EQ("cubic", str(DataTest::orientationLabel(record(1), DefinePropNames::DENSITY, 0, 0)));
  EXPECT_EQ(valueAt(set(record(2), DefinePropNames::DENSITY, 0), DefinePropNames::DENSITY, 293.15),
            valueAt(set(record(3), DefinePropNames::DENSITY, 0), DefinePropNames::DENSITY, 293.15));
}

// CuCrS2: the pressed study's phase without thermal conductivity, its
// pairs fit 8 from 293 K, the 97% sample's Seebeck set from 313 K without
// the extrapolation its pair's note adds; the sintered samples' thermal
// conductivities fit 7.
TEST(ThermoelectricsP22, CuCrS2StudiesFitsAndNotes) {
  const Material& m = record(7);
  EXPECT_EQ(1, countSetsOf(m, K));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& r = set(m, RES, 1, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.getEquationType());
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(o == 3 ? 313 : 293, set(m, SEEBECK, 1, o).getTemperature(0));
  }
  EXPECT_EQ(str(set(m, SEEBECK, 1, 3).getNote()) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C),
            str(set(m, RES, 1, 3).getNote()));
  for (int o = 0; o < 3; ++o) EXPECT_EQ(str(set(m, SEEBECK, 1, o).getNote()), str(set(m, RES, 1, o).getNote()));
  // The sintered samples' thermal conductivities: fit 7, with the first
  // sample's phonon peak near 24 K, its dip at the magnetic transition
  // near 47 K, and falling from 75 K on.
  for (int i = 7; i <= 10; ++i) {
    const BlockOfData& k = set(record(i), K, 0, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, k.getEquationType()) << i;
    EXPECT_GT(valueAt(k, K, 24), valueAt(k, K, k.getTemperature(0))) << i;
    for (double T = 75; T < k.getTemperature(k.getNumOfEqu()) - 5; T += 5)
      EXPECT_GT(valueAt(k, K, T), valueAt(k, K, T + 5)) << i << " " << T;
  }
  EXPECT_EQ(14, set(m, RES, 0, 0).getTemperature(0));
  EXPECT_EQ(str(DataTest::orientationLabel(m, SEEBECK, 0, 0)),
            str(DataTest::orientationLabel(record(11), SEEBECK, 0, 0)));
}

// Every Seebeck coefficient is p-type; reference temperatures 0; versions
// by record and place.
TEST(ThermoelectricsP22, SignsAndVersions) {
  int signs = 0;
  for (int i = 0; i < 12; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(19, signs);
  for (int i = 0; i < 12; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int, const BlockOfData& d) {
      int version = 948;
      if ((i == 1 && p == SEEBECK) || (i == 5 && p == SEEBECK) || (i == 7 && q == 0 && p != DefinePropNames::DENSITY) ||
          i >= 8)
        version = 962;
      if (i == 2 || i == 3) version = 974;
      if (i == 7 && (q == 1 || p == DefinePropNames::DENSITY)) version = 968;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q;
      if (!d.isSinglePointData()) {
        EXPECT_EQ(0, d.getRefTemperatureK());
      }
    });
}

}  // namespace
