// zDefineThermoelectricsP24: the chalcopyrite CuFeS2 copper-poor and with
// Zn, and with Se for S, bornite's heat capacity, a Cu-Fe-Sn sulfide
// composite, CuIn5S8's expansion and Cl-doped Cu2Se, among three
// separators.  What could slip: the records' order and IDs, the samples
// the chalcopyrites share with the plain CuFeS2, which studies gave
// conductivities, the heat-capacity twins, the diffusivities made of the
// conductivities, the tested samples and stated carriers, each property's
// own Cu2Se orientations, the composite's joule-given specific heat, and
// the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p24() { return classRun(24, 9); }

const Material& record(int i) { return p24().record(i); }

constexpr int Cu = 28, Fe = 25, S = 15, Se = 33, Cl = 16;
constexpr int DIFFUSIVITY = DefinePropNames::THERMAL_DIFFUSIVITY, DENSITY = DefinePropNames::DENSITY;

TEST(ThermoelectricsP24, SixMaterialsAndThreeSeparators) {
  const long ids[] = {14609, 15529, 15781, -1, 16291, -1, 2172, -1, 15411};
  const int sets[] = {25, 27, 2, 0, 7, 0, 4, 0, 31};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(ids[i] < 0 && i != 7, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(ids[i] > 0 && i != 4, record(i).getMolecularWeight() > 0) << i;
    EXPECT_EQ(ids[i] > 0 && i != 2, !str(record(i).getOtherNames()).empty()) << i;
    EXPECT_EQ(i == 0 || i == 8, !str(record(i).getMaterialNote()).empty()) << i;
  }
  EXPECT_EQ("Cu", str(record(7).getElementFamily()));
  EXPECT_EQ(p24().start() + 9, p24().end());
}

// The chalcopyrite studies' samples are the plain CuFeS2's (the class
// before): the hot-pressed, sintered and copper-poor samples of the first
// record, the hot-pressed sample and the natural ore of the second.
TEST(ThermoelectricsP24, ChalcopyriteSamplesAreThePlainCuFeS2s) {
  const Thermoelectrics& plain = classRun(23, 6);
  const Material& cufes2 = plain.record(4);
  for (int p : {SEEBECK, K, RES, COND}) {
    for (int o = 0; o < 2; ++o) {
      EXPECT_EQ(str(set(cufes2, p, 0, o).getEquation(0)), str(set(record(0), p, 0, o).getEquation(0))) << p;
      EXPECT_EQ(str(set(cufes2, p, 0, o).getNote()), str(set(record(0), p, 0, o).getNote())) << p;
    }
    // The copper-poor samples: phases 1 and 2 here, 2 and 3 of the plain
    // record's pair.
    for (int q : {1, 2}) {
      const int there = p == RES || p == COND ? q + 1 : q;
      EXPECT_EQ(str(set(cufes2, p, there, 0).getEquation(0)), str(set(record(0), p, q, 0).getEquation(0))) << p;
      EXPECT_EQ(str(set(cufes2, p, there, 0).getComposition()), str(set(record(0), p, q, 0).getComposition())) << p;
    }
    EXPECT_EQ(str(set(cufes2, p, 0, 0).getEquation(1)), str(set(record(1), p, 0, 0).getEquation(1))) << p;
  }
  for (int p : {RES, COND})
    EXPECT_EQ(str(set(cufes2, p, 1, 0).getEquation(1)), str(set(record(1), p, 0, 1).getEquation(1)));
  EXPECT_EQ(str(set(cufes2, CPM, 0).getEquation(0)), str(set(record(0), CPM, 0).getEquation(0)));
}

// The selenium and chalcopyrite studies gave resistivities, the composite
// and selenide studies conductivities; every heat capacity has its
// specific-heat twin with the record's molecular weight.
TEST(ThermoelectricsP24, PairsAndHeatCapacityTwins) {
  const int pairs[] = {5, 7, 0, 0, 1, 0, 0, 0, 6};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i), [&](int, const BlockOfData&) { return i < 2; })) << i;
  for (int i : {0, 2, 8}) {
    const BlockOfData &hc = set(record(i), CPM, 0), &sh = set(record(i), CP, 0);
    ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
    for (int k = 0; k < hc.getNumOfEqu(); ++k)
      EXPECT_EQ(str(hc.getEquation(k)) + str(record(i).getMolecularWeightStr()), str(sh.getEquation(k))) << i;
    EXPECT_EQ(str(hc.getNote()), str(sh.getNote())) << i;
    EXPECT_EQ(1, countSetsOf(record(i), CPM)) << i;
  }
  EXPECT_EQ(3, set(record(2), CPM, 0).getNumOfEqu());
}

// Every diffusivity of the chalcopyrites and the selenide is k / (4.184 cp
// density) of the same place's thermal conductivity, the record's specific
// heat and its 4.2 or 6.64 g/cm^3; the composite's takes the authors'
// constant specific heat, stored from joules.
TEST(ThermoelectricsP24, DiffusivitiesComeFromTheConductivities) {
  int made = 0;
  for (int i : {0, 8}) {
    const double density = i == 0 ? 4.2 : 6.64;
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& td) {
      if (p != DIFFUSIVITY) return;
      const BlockOfData& k = set(record(i), K, q, o);
      const BlockOfData& cp = set(record(i), CP, 0);
      ++made;
      for (double T : {td.getTemperature(0) + 1, td.getTemperature(td.getNumOfEqu()) - 1}) {
        const double expected = valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * density);
        EXPECT_NEAR(expected, valueAt(td, DIFFUSIVITY, T), 0.01 * expected) << i << " " << q << " " << o << " " << T;
      }
    });
  }
  EXPECT_EQ(8, made);
  const Material& m = record(4);
  const double cp = valueAt(set(m, CP, 0), CP, 293.15);
  EXPECT_NEAR(0.49 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-8);
  EXPECT_NEAR(4.7894736842105265, valueAt(set(m, DENSITY, 0), DENSITY, 293.15), 1e-7);
  for (double T : {300.0, 620.0})
    EXPECT_NEAR(valueAt(set(m, K, 0), K, T) / (4.184 * cp * 4.7894736842105265),
                valueAt(set(m, DIFFUSIVITY, 0), DIFFUSIVITY, T), 1e-6);
}

// Tested samples: the Se series by label, Cu 1, Fe 1, S 2 - x, Se x; the Cl
// series Cu 2, Se 1 - y, Cl y on every set; the Zn sample on its Seebeck
// and electrical sets; Cu1.86Se on the selenide's density and pairs of the
// Materiomics study but not its thermal sets; the stated carriers give the
// resistivities of the sintered chalcopyrites and of that Cu1.86Se.
TEST(ThermoelectricsP24, TestedSamplesAndStatedCarriers) {
  for (int q = 1; q <= 5; ++q) {
    const double x = amountIn(str(DataTest::phaseLabel(record(1), SEEBECK, q)), "x = ");
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{Cu, 1}, {Fe, 1}, {S, 2 - x}, {Se, x}}), str(set(record(1), p, q).getComposition()));
  }
  const Material& m = record(8);
  for (int o = 0; o < 3; ++o) {
    const double y = amountIn(str(DataTest::orientationLabel(m, SEEBECK, 1, o)), "");
    for (int p : {SEEBECK, K, DIFFUSIVITY, RES, COND})
      EXPECT_EQ(compositionOf({{Cu, 2}, {Se, 1 - y}, {Cl, y}}), str(set(m, p, 1, o).getComposition())) << o;
  }
  const std::string cu186 = compositionOf({{Cu, 1.86}, {Se, 1}});
  EXPECT_EQ(cu186, str(set(m, DENSITY, 0, 0).getComposition()));
  for (int o = 0; o < 3; ++o)
    for (int p : {K, DIFFUSIVITY, RES, COND})
      EXPECT_EQ(o < 2 && (p == RES || p == COND) ? cu186 : "", str(set(m, p, 0, o).getComposition())) << p << o;
  EXPECT_EQ("", str(set(record(0), K, 3, 0).getComposition()));
  EXPECT_NE("", str(set(record(0), SEEBECK, 3, 0).getComposition()));
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(0), 0.01));
  EXPECT_EQ(1, expectStatedCarrierResistivities(m, 0.01));
}

// Cu2Se: the Seebeck coefficient's undoped phase has one orientation, its
// own label; the other properties' three name their studies; the
// diffusivity of the first Cl sample cites the references, the others the
// study; the first Cl sample's resistivity ends in a constant.
TEST(ThermoelectricsP24, SelenidePlacesAndTexts) {
  const Material& m = record(8);
  EXPECT_EQ("monoclinic structure, space group C2/c", str(DataTest::orientationLabel(m, SEEBECK, 0, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 0, 1));
  for (int p : {K, DIFFUSIVITY, RES, COND}) {
    for (int o : {0, 1})
      EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(m, p, 0, o)).find(", Pemtra et al."));
    EXPECT_NE(std::string::npos, str(DataTest::orientationLabel(m, p, 0, 2)).find("Lunvor et al."));
  }
  const std::string see = str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY);
  EXPECT_EQ(see, str(set(m, DIFFUSIVITY, 1, 0).getReference()));
  for (int o : {1, 2}) EXPECT_EQ(str(set(m, K, 1, o).getReference()), str(set(m, DIFFUSIVITY, 1, o).getReference()));
  EXPECT_EQ(str(ReferencesThermoelectrics::CU2SE_JMAT_2019), str(set(m, RES, 0, 1).getReference()));
  const BlockOfData& r = set(m, RES, 1, 0);
  ASSERT_EQ(3, r.getNumOfEqu());
  EXPECT_EQ(std::string::npos, str(r.getEquation(2)).find('x'));
  EXPECT_NEAR(valueAt(r, RES, 702), valueAt(r, RES, 743), 1e-15);
}

// CuIn5S8's reference temperatures; every Seebeck coefficient has its
// note's sign; versions by study.
TEST(ThermoelectricsP24, SignsAndVersions) {
  const Material& cis = record(6);
  EXPECT_EQ(293, set(cis, DefinePropNames::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293, set(cis, DefinePropNames::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, set(cis, DefinePropNames::CTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, set(cis, DENSITY, 0).getRefTemperatureK());
  int signs = 0;
  for (int i = 0; i < 9; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(16, signs);
  for (int i : {0, 1, 2, 4, 6, 8})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string study = o < 0 ? "" : str(DataTest::orientationLabel(record(i), p, q, o));
      int version = 968;
      if (i == 0 && (p == DENSITY)) version = 948;
      if ((i == 0 && study.find("Dorvane") == 0) || (i == 1 && study != "natural ore")) version = 964;
      if (i == 0 && (p == CPM || p == CP || (p == DIFFUSIVITY && o == 0))) version = 970;
      if (i == 1 && (study == "natural ore" || p == DENSITY)) version = 948;
      if (i == 2) version = 970;
      if (i == 4) version = 974;
      if (i == 6) version = 948;
      if (i == 8) {
        const bool journal = q == 1 || p == SEEBECK || study.find("Lunvor") != std::string::npos;
        version = journal ? 974 : 960;
        if (p == CPM || p == CP || (p == DIFFUSIVITY && !journal)) version = 970;
      }
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
