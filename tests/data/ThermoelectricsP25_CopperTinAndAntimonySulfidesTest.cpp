// zDefineThermoelectricsP25: Cu2SnS3 hot-pressed, as a film and sintered,
// famatinite Cu3SbS4, Mg-doped tetrahedrite and Cu3-xSbSe4, after a tagged
// and an untagged separator.  What could slip: the records' order and IDs,
// each property's own Cu2SnS3 phases, which studies gave conductivities,
// the tested samples and stated carriers, the doped tetrahedrite pairs'
// reference, the joined density reference, the notes' extrapolations and
// the version codes.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermoelectrics.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p25() { return classRun(25, 6); }

const Material& record(int i) { return p25().record(i); }

constexpr int Cu = 28, Sn = 49, Ni = 27, Mg = 11, Sb = 50, S = 15;

TEST(ThermoelectricsP25, FourMaterialsAndTwoSeparators) {
  const long ids[] = {-1, 14641, -1, 14651, 16299, 15640};
  const int sets[] = {0, 26, 0, 10, 16, 17};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ids[i], record(i).getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(record(i))) << i;
    EXPECT_EQ(i == 2, str(record(i).getElementFamily()).empty()) << i;
    EXPECT_EQ(ids[i] > 0, record(i).getMolecularWeight() > 0) << i;
    EXPECT_EQ("", str(record(i).getMaterialNote())) << i;
  }
  EXPECT_EQ("Cu", str(record(0).getElementFamily()));
  EXPECT_EQ(p25().start() + 6, p25().end());
  EXPECT_EQ(0, countSetsOf(record(3), SEEBECK));
}

// The hot-pressed Cu2SnS3 and Cu3-xSbSe4 studies gave resistivities, the
// film, famatinite and tetrahedrite studies conductivities.
TEST(ThermoelectricsP25, PairsNameTheReciprocalOnTheDerivedSet) {
  const int pairs[] = {0, 6, 0, 3, 4, 4};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(pairs[i], expectResistivityPairs(record(i),
                                               [&](int q, const BlockOfData&) { return (i == 1 && q == 0) || i == 5; }))
        << i;
}

// Cu2SnS3: the Seebeck coefficient only hot-pressed, the thermal
// conductivity also sintered, the pair also the film from 76 K; the
// hot-pressed orientations are labelled with their pressing temperature and
// the carriers their notes state, which give their resistivities (the
// cubic sample's own curve aside); the hot-pressed samples' resistivities
// rise with temperature and the film's falls.
TEST(ThermoelectricsP25, CopperTinSulfidePlacesAndCarriers) {
  const Material& m = record(1);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 1, 0));
  EXPECT_EQ(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()), str(DataTest::phaseLabel(m, K, 1)));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RES, 1)));
  EXPECT_EQ("monoclinic", str(DataTest::orientationLabel(m, DefinePropNames::DENSITY, 0, 0)));
  EXPECT_EQ(76, set(m, RES, 1, 0).getTemperature(0));
  for (int o = 0; o < 5; ++o) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 0, o));
    EXPECT_NE(std::string::npos, str(set(m, SEEBECK, 0, o).getNote()).find(label.substr(label.find("carrier")))) << o;
    EXPECT_NE(std::string::npos, str(set(m, K, 0, o).getNote()).find("hot-pressed at " + label.substr(0, 8))) << o;
    const BlockOfData& r = set(m, RES, 0, o);
    if (o > 0) {
      EXPECT_LT(valueAt(r, RES, 293), valueAt(r, RES, 773)) << o;
    }
  }
  EXPECT_GT(valueAt(set(m, RES, 1, 0), RES, 100), valueAt(set(m, RES, 1, 0), RES, 490));
  EXPECT_EQ(5, expectStatedCarrierResistivities(m, 0.01, [](int q, int o) { return q == 0 && o == 0; }));
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(5), 0.01));
}

// Tested samples: the sintered Ni samples, the famatinite samples by their
// labels' formulas, the Mg samples Cu 12 - x, Mg x, Sb 4, S 13, and every
// Cu3-xSbSe4 phase; none on the undoped and hot-pressed Cu2SnS3, the film
// or the undoped tetrahedrite.
TEST(ThermoelectricsP25, TestedSamples) {
  const Material& m = record(1);
  EXPECT_EQ("", str(set(m, K, 1, 0).getComposition()));
  EXPECT_EQ(compositionOf({{Cu, 2}, {Ni, 0.05}, {Sn, 0.95}, {S, 3}}), str(set(m, K, 1, 1).getComposition()));
  EXPECT_EQ(compositionOf({{Cu, 2}, {Ni, 0.1}, {Sn, 0.9}, {S, 3}}), str(set(m, K, 1, 2).getComposition()));
  for (int o = 0; o < 5; ++o)
    for (int p : {SEEBECK, K, RES}) EXPECT_EQ("", str(set(m, p, 0, o).getComposition()));
  EXPECT_EQ("", str(set(m, COND, 1, 0).getComposition()));
  const double famatinite[3][3] = {{3.07, 1.05, 3.88}, {3.13, 1.04, 3.83}, {3.33, 0.94, 3.73}};
  for (int o = 0; o < 3; ++o) {
    const double* a = famatinite[o];
    const std::string sample = compositionOf({{Cu, a[0]}, {Sb, a[1]}, {S, a[2]}});
    for (int p : {K, RES, COND}) EXPECT_EQ(sample, str(set(record(3), p, 0, o).getComposition())) << o;
    EXPECT_NE(std::string::npos,
              str(DataTest::orientationLabel(record(3), K, 0, o)).find(std::to_string(a[0]).substr(0, 4)));
  }
  for (int o = 0; o < 3; ++o) {
    const double x = amountIn(str(DataTest::orientationLabel(record(4), SEEBECK, 1, o)), "x = ");
    for (int p : {SEEBECK, K, RES, COND})
      EXPECT_EQ(compositionOf({{Cu, 12 - x}, {Mg, x}, {Sb, 4}, {S, 13}}),
                str(set(record(4), p, 1, o).getComposition()));
  }
  for (int p : {SEEBECK, K, RES, COND}) EXPECT_EQ("", str(set(record(4), p, 0).getComposition()));
  for (int q = 0; q < 4; ++q)
    for (int p : {SEEBECK, K, RES, COND}) {
      EXPECT_NE("", str(set(record(5), p, q).getComposition()));
      EXPECT_EQ(str(set(record(5), SEEBECK, q).getComposition()), str(set(record(5), p, q).getComposition()));
    }
}

// The doped tetrahedrites' pairs cite the famatinite study; Cu3-xSbSe4's
// density joins two references; its thermal conductivities end at 523.16 K
// without the extrapolation its other sets' notes end with.
TEST(ThermoelectricsP25, ReferencesNotesAndRanges) {
  const std::string famatinite = str(ReferencesThermoelectrics::FAMATINITE_JEM_2020);
  DataTest::forEachDataSet(record(4), [&](int p, int q, int, const BlockOfData& d) {
    EXPECT_EQ(q == 1 && (p == RES || p == COND), str(d.getReference()) == famatinite) << p << " " << q;
  });
  EXPECT_NE(std::string::npos, str(set(record(5), DefinePropNames::DENSITY, 0).getReference()).find("|||"));
  const std::string extrap = ", " + str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  for (int q = 0; q < 4; ++q) {
    const std::string k = str(set(record(5), K, q).getNote()), s = str(set(record(5), SEEBECK, q).getNote());
    EXPECT_EQ(k + extrap, s) << q;
    EXPECT_EQ(s, str(set(record(5), RES, q).getNote())) << q;
    EXPECT_EQ(523.16, set(record(5), K, q).getTemperature(1));
    EXPECT_EQ(q == 0 ? 533.16 : 523.16, set(record(5), SEEBECK, q).getTemperature(1));
  }
  EXPECT_EQ(3, set(record(4), K, 0).getNumOfEqu());
}

// Every Seebeck coefficient is p-type; versions by study.
TEST(ThermoelectricsP25, SignsAndVersions) {
  int signs = 0;
  for (int i = 0; i < 6; ++i) signs += expectRecordCarrierSigns(record(i));
  EXPECT_EQ(13, signs);
  for (int i : {1, 3, 4, 5})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int, const BlockOfData& d) {
      int version = 948;
      if (i == 1 && q == 0 && p != DefinePropNames::DENSITY) version = 964;
      if (i == 4) version = p == RES || p == COND ? 976 : 968;
      if (i == 5) version = 968;
      EXPECT_EQ(version, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q;
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
}

}  // namespace
