// zDefineThermoelectricsP46: p-type lead telluride with Na and MgTe, and
// n-type lead telluride with Sb and SnSe and with SnSe and Cu, after two
// separators.  What could slip: the separators and identities, the counts
// per property, each doping level as an orientation of its dopant's phase
// with the tested composition its label implies (every curve of the first
// orientation, only the pairs of the others), the densities, the sample
// stored again from the CoSe2 composites, the pairs, signs and versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p46() { return classRun(46, 5); }
const Material& record(int i) { return p46().record(i); }

const int RHO = DefinePropNames::DENSITY, TD = DefinePropNames::THERMAL_DIFFUSIVITY;
const int NA = 10, MG = 11, CU = 28, SE = 33, SN = 49, SB = 50, TE = 51, PB = 81;

TEST(ThermoelectricsP46, ThreeMaterialsAfterTwoSeparators) {
  EXPECT_EQ(p46().start() + 5, p46().end());
  const long ids[] = {-1, 15484, -1, 15559, 15560};
  const int sets[] = {0, 49, 0, 20, 20};
  for (int i = 0; i < 5; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(ids[i] < 0 ? "" : "Pb Te", str(m.getElementFamily())) << i;
    EXPECT_EQ(ids[i] < 0 ? "" : "thermoelectric", str(m.getOtherNames())) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ("", str(m.getComposition())) << i;
    EXPECT_EQ("", str(m.getMaterialNote())) << i;
  }
}

TEST(ThermoelectricsP46, SetsPerProperty) {
  const int properties[] = {RHO, SEEBECK, K, CP, TD, RES, COND};
  const int counts[][3] = {{7, 0, 0}, {7, 5, 5}, {7, 5, 5}, {7, 0, 0}, {7, 0, 0}, {7, 5, 5}, {7, 5, 5}};
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(counts[k][i], countSetsOf(record(i == 0 ? 1 : 2 + i), properties[k]));
}

// The tested composition of an orientation from its label: x per cent of
// the dopant ("4% MgTe, ...") or none for the undoped sample.
std::string testedComposition(int record, const std::string& label) {
  const double x = label.find('%') == std::string::npos ? 0 : std::atof(label.c_str()) / 100;
  const double f = 1 - x;
  if (record == 1)
    return x == 0 ? compositionOf({{PB, 0.98}, {NA, 0.02}, {TE, 1.0}})
                  : compositionOf({{PB, 0.98 * f}, {NA, 0.02 * f}, {TE, 1.0}, {MG, x}});
  if (record == 3)
    return x == 0 ? compositionOf({{PB, 0.985}, {SB, 0.015}, {TE, 1.0}})
                  : compositionOf({{PB, 0.985 * f}, {SB, 0.015 * f}, {TE, f}, {SN, x}, {SE, x}});
  return compositionOf({{PB, 0.7 * f}, {TE, 0.7}, {SN, 0.3}, {SE, 0.3}, {CU, x}});
}

// Every set lies at an orientation; the first orientation of each material
// passes its composition with every curve, the others only with the pair,
// and no density carries one.
TEST(ThermoelectricsP46, OrientationsAndTestedCompositions) {
  int withComposition = 0;
  for (int i : {1, 3, 4})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      ASSERT_GE(o, 0) << i << " " << p << " " << q;
      const std::string label = str(DataTest::orientationLabel(record(i), p, q, o));
      EXPECT_NE(std::string::npos, label.find("mobility")) << label;
      const bool carries = !d.isSinglePointData() && ((q == 0 && o == 0) || p == RES || p == COND);
      EXPECT_EQ(carries ? testedComposition(i, label) : "", str(d.getComposition())) << i << " " << p << " " << q;
      withComposition += carries;
      EXPECT_EQ(std::to_string(record(i).getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(q) + "|" +
                    std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
    });
  // The first orientations' 6, 4 and 4 curves and the other orientations'
  // 6, 4 and 4 pairs.
  EXPECT_EQ(6 + 4 + 4 + 2 * (6 + 4 + 4), withComposition);
}

// A density is a single value at 293.15 K with an empty note (as the CoSe2
// composites' density shows it), beside its orientation's curves under the
// same labels.
TEST(ThermoelectricsP46, DensitiesAreSingleValues) {
  const std::string emptyNote = str(set(classRun(45, 5).record(3), RHO, 0).getNote());
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < (q == 0 ? 1 : 6); ++o) {
      const BlockOfData& rho = set(record(1), RHO, q, o);
      EXPECT_TRUE(rho.isSinglePointData());
      EXPECT_EQ(emptyNote, str(rho.getNote()));
      EXPECT_EQ(str(set(record(1), K, q, o).getReference()), str(rho.getReference()));
      EXPECT_EQ(str(DataTest::orientationLabel(record(1), K, q, o)),
                str(DataTest::orientationLabel(record(1), RHO, q, o)));
      EXPECT_GT(valueAt(rho, RHO, 293.15), 7.8);
      EXPECT_LT(valueAt(rho, RHO, 293.15), 8.3);
    }
}

// The sample without MgTe is the sodium-doped sample of the CoSe2
// composites: the same curves, notes and reference.
TEST(ThermoelectricsP46, TheSampleWithoutMgTeIsTheCompositesOwn) {
  const Material& composite = classRun(45, 5).record(3);
  for (int p : {SEEBECK, K, CP, TD, RES, COND}) {
    const BlockOfData &here = set(record(1), p, 0, 0), &there = set(composite, p, 0, 0);
    EXPECT_EQ(curveTexts(there), curveTexts(here)) << p;
    EXPECT_EQ(str(there.getNote()), str(here.getNote())) << p;
    EXPECT_EQ(str(there.getReference()), str(here.getReference())) << p;
    EXPECT_EQ(str(there.getComposition()), str(here.getComposition())) << p;
  }
  EXPECT_EQ(valueAt(set(composite, RHO, 0), RHO, 293.15), valueAt(set(record(1), RHO, 0, 0), RHO, 293.15));
}

// Both studies gave resistivities; the MgTe samples are p-type and the
// SnSe and Cu samples n-type, and every sample's carriers give its
// resistivity at room temperature.  The pairs span their curves' range.
TEST(ThermoelectricsP46, PairsSignsAndCarriers) {
  const int pairs[] = {7, 5, 5};
  for (int i = 0; i < 3; ++i) {
    const Material& m = record(i == 0 ? 1 : 2 + i);
    EXPECT_EQ(pairs[i], expectResistivityPairs(m, [](int, const BlockOfData&) { return true; }));
    EXPECT_EQ(pairs[i], expectRecordCarrierSigns(m)) << i;
    EXPECT_EQ(pairs[i], expectStatedCarrierResistivities(m, 0.05));
    const double top = i == 0 ? 930.16 : 773.16;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      EXPECT_EQ(293, d.getTemperature(0)) << p << " " << q << " " << o;
      EXPECT_EQ(top, d.getTemperature(d.getNumOfEqu())) << p << " " << q << " " << o;
    });
  }
  EXPECT_EQ(3, set(record(1), RES, 1, 5).getNumOfEqu());
  EXPECT_EQ(1, set(record(3), RES, 1, 3).getNumOfEqu());
}

TEST(ThermoelectricsP46, VersionsAndFitTypes) {
  for (int i : {1, 3, 4})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(0, d.getRefTemperatureK());
      EXPECT_LE(d.getNumOfEqu(), 3);
    });
}

}  // namespace
