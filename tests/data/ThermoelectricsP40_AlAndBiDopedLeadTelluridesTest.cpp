// zDefineThermoelectricsP40: Al-doped lead telluride beside its undoped
// sample, and nanostructured Bi-doped lead telluride cold-pressed and
// hot-pressed.  What could slip: no separator, the undoped sample being
// lead telluride's direct current hot-pressed one, which sets carry the
// tested composition (none in the loops), the Al samples' specific heats
// and diffusivities, the Bi samples' ranges by property and carriers by
// route, the signs and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p40() { return classRun(40, 2); }
const Material& alDoped() { return p40().record(0); }
const Material& biDoped() { return p40().record(1); }

const int TD = DefinePropNames::THERMAL_DIFFUSIVITY;
const int AL = 12, PB = 81, TE = 51, BI = 82;

TEST(ThermoelectricsP40, TwoMaterialsWithoutSeparator) {
  EXPECT_EQ(p40().start() + 2, p40().end());
  const long ids[] = {15556, 15578};
  const int sets[] = {30, 48};
  for (int i : {0, 1}) {
    const Material& m = p40().record(i);
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m));
    EXPECT_EQ("Pb Te", str(m.getElementFamily()));
    EXPECT_EQ(0u, str(m.getComposition()).find(compositionOf({{PB, 1}, {TE, 1}})));
    EXPECT_NEAR(207.2 + 127.6, m.getMolecularWeight(), 0.01);
    EXPECT_EQ(i == 1, !str(m.getOtherNames()).empty());
    EXPECT_EQ("", str(m.getMaterialNote()));
    // Every set is a polynomial curve.
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_FALSE(d.isSinglePointData()) << p << " " << q << " " << o;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
  }
}

// The undoped sample is lead telluride's direct current hot-pressed sample:
// the same labels, notes and curves, its heat capacity the specific heat
// times the record's weight.
TEST(ThermoelectricsP40, TheUndopedSampleIsLeadTelluridesDirectCurrentHotPressedOne) {
  const Material& pbte = classRun(39, 3).record(1);
  const struct {
    int property, phase, orientation;
  } there[] = {{SEEBECK, 3, 0}, {K, 3, 0}, {RES, 3, 0}, {COND, 3, 0}, {CP, 1, -1}, {CPM, 1, -1}, {TD, 2, 0}};
  for (const auto& t : there) {
    const BlockOfData &mine = set(alDoped(), t.property, 0, 0), &its = set(pbte, t.property, t.phase, t.orientation);
    EXPECT_EQ(curveTexts(its), curveTexts(mine)) << t.property;
    EXPECT_EQ(str(its.getNote()), str(mine.getNote())) << t.property;
    EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << t.property;
    EXPECT_EQ("", str(mine.getComposition()));
    EXPECT_EQ("undoped", str(DataTest::phaseLabel(alDoped(), t.property, 0)));
  }
  EXPECT_EQ(str(DataTest::orientationLabel(pbte, K, 3, 0)), str(DataTest::orientationLabel(alDoped(), K, 0, 0)));
  for (double T = 293; T <= 773; T += 40)
    EXPECT_NEAR(alDoped().getMolecularWeight(),
                valueAt(set(alDoped(), CPM, 0, 0), CPM, T) / valueAt(set(alDoped(), CP, 0, 0), CP, T), 0.03)
        << T;
  EXPECT_EQ(773.16, set(alDoped(), CP, 0, 0).getTemperature(1));
  EXPECT_EQ(713.16, set(alDoped(), TD, 0, 0).getTemperature(1));
}

// The Al samples: the amount in the label composes every set outside the
// pair; the largest amount has no specific heat, only the undoped sample
// a heat capacity, and the two largest amounts' diffusivities run past
// their Seebeck curves.
TEST(ThermoelectricsP40, AlSamples) {
  EXPECT_EQ(1, countSetsOf(alDoped(), CPM));
  EXPECT_EQ(4, countSetsOf(alDoped(), CP));
  EXPECT_EQ(nullptr, DataTest::dataSet(alDoped(), CP, 1, 3));
  for (int o = 0; o < 4; ++o) {
    const std::string label = str(DataTest::orientationLabel(alDoped(), SEEBECK, 1, o));
    const std::string composition = compositionOf({{AL, std::atof(label.c_str())}, {PB, 1}, {TE, 1}});
    EXPECT_NEAR(0.01 * (o + 1), std::atof(label.c_str()), 1e-12) << label;
    DataTest::forEachDataSet(alDoped(), [&](int p, int q, int r, const BlockOfData& d) {
      if (q != 1 || r != o) return;
      EXPECT_EQ(label, str(DataTest::orientationLabel(alDoped(), p, q, r))) << p;
      EXPECT_EQ(p == RES || p == COND ? "" : composition, str(d.getComposition())) << p << " " << o;
      EXPECT_EQ(293, d.getTemperature(0));
    });
    const BlockOfData &td = set(alDoped(), TD, 1, o), &s = set(alDoped(), SEEBECK, 1, o);
    EXPECT_EQ(o >= 2, td.getTemperature(td.getNumOfEqu()) > s.getTemperature(s.getNumOfEqu()) + 10) << o;
  }
}

// The Bi samples: one content per orientation in both routes, composed
// from the label outside the pair; Seebeck curves from 173 K, pairs from
// 123 K, thermal conductivities from 293 K with their extrapolation.  The
// carriers each note states give its resistivity at 283 K, where the
// low-temperature run ends.
TEST(ThermoelectricsP40, BiSamples) {
  const std::string extrapolated = str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
  int stated = 0;
  for (int q : {0, 1})
    for (int o = 0; o < 6; ++o) {
      const std::string label = str(DataTest::orientationLabel(biDoped(), SEEBECK, q, o));
      const double x = std::atof(label.c_str()) / 100;
      EXPECT_NEAR(0.01 * (o + 1), x, 1e-12) << label;
      const std::string composition = compositionOf({{PB, 1 - x}, {TE, 1 - x}, {BI, x}});
      const double start[] = {173, 293, 123, 123};
      int i = 0;
      for (int p : {SEEBECK, K, RES, COND}) {
        const BlockOfData& d = set(biDoped(), p, q, o);
        EXPECT_EQ(label, str(DataTest::orientationLabel(biDoped(), p, q, o)));
        EXPECT_EQ(p == RES || p == COND ? "" : composition, str(d.getComposition())) << p << " " << q << " " << o;
        EXPECT_EQ(start[i++], d.getTemperature(0)) << p;
        EXPECT_EQ(773.16, d.getTemperature(d.getNumOfEqu())) << p;
        const std::string note = str(d.getNote());
        EXPECT_EQ(p == K, note.size() > extrapolated.size() &&
                              note.compare(note.size() - extrapolated.size(), extrapolated.size(), extrapolated) == 0)
            << p;
      }
      double rho = 0;
      if (statedCarrierResistivity(str(set(biDoped(), RES, q, o).getNote()), rho)) {
        ++stated;
        EXPECT_NEAR(rho, valueAt(set(biDoped(), RES, q, o), RES, 283), 0.02 * rho) << q << " " << o;
      }
      // The two routes' notes differ, the labels not.
      EXPECT_NE(str(set(biDoped(), SEEBECK, 0, o).getNote()), str(set(biDoped(), SEEBECK, 1, o).getNote()));
      EXPECT_EQ(str(DataTest::orientationLabel(biDoped(), K, 0, o)),
                str(DataTest::orientationLabel(biDoped(), K, 1, o)));
    }
  EXPECT_EQ(12, stated);
  EXPECT_EQ(0, countSetsOf(biDoped(), CP) + countSetsOf(biDoped(), CPM) + countSetsOf(biDoped(), TD));
}

// Every pair is a conductivity the source gave, stored as its resistivity;
// every Seebeck coefficient is negative over its whole range.
TEST(ThermoelectricsP40, PairsAndSigns) {
  EXPECT_EQ(5, expectResistivityPairs(alDoped(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(12, expectResistivityPairs(biDoped(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(5, expectRecordCarrierSigns(alDoped()));
  EXPECT_EQ(12, expectRecordCarrierSigns(biDoped()));
  for (const Material* m : {&alDoped(), &biDoped()})
    DataTest::forEachDataSet(*m, [&](int p, int q, int o, const BlockOfData& d) {
      if (p != SEEBECK) return;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      for (int j = 0; j <= 40; ++j) EXPECT_LT(valueAt(d, p, lo + (hi - lo) * j / 40), 0) << q << " " << o;
    });
}

TEST(ThermoelectricsP40, Versions) {
  for (int i : {0, 1})
    DataTest::forEachDataSet(p40().record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(i == 0 ? 964 : 966, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
