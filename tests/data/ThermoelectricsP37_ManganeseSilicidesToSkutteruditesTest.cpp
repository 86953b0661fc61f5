// zDefineThermoelectricsP37: the higher manganese silicide series with Fe,
// MnSi1.73 composites, MnTe, a Mo2C MXene, Na22Si136, NaZnSb and Nd-filled
// skutterudites, five separators between the groups.  What could slip: the
// separators and the records' identities, the Fe taken into the series'
// formulas, the phase-level n-type sample, the samples MnSi1.73's record
// shares, the composites' tested compositions, which sources gave
// conductivities, MnTe's step and its specific heat from its molecular
// weight, NaZnSb's axes written before the polycrystal and its version
// list, the skutterudites' measured compositions, the signs and the
// versions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p37() { return classRun(37, 15); }
const Material& record(int i) { return p37().record(i); }
const Material& mnSi173() { return classRun(36, 10).record(6); }

const Material& series() { return record(0); }
const Material& composites() { return record(1); }
const Material& mnTe() { return record(3); }
const Material& naZnSb() { return record(9); }

const int C = 5, AL = 12, SI = 13, MN = 24, FE = 25, CO = 26, MO = 41, AG = 46, SB = 50, TE = 51, ND = 59, PB = 81;
const int RHO = DefinePropNames::DENSITY;

TEST(ThermoelectricsP37, TenMaterialsAfterTheirSeparators) {
  EXPECT_EQ(p37().start() + 15, p37().end());
  const long ids[] = {15463, 15542, -1, 15464, -1, 15551, -1, 15606, -1, 15181, -1, 15496, 15497, 15498, 15499};
  const int sets[] = {24, 12, 0, 3, 0, 4, 0, 4, 0, 14, 0, 4, 4, 4, 4};
  for (int i = 0; i < 15; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(ids[i] < 0, str(m.getElementFamily()).empty()) << i;
    const bool weighed = ids[i] == 15464 || ids[i] == 15606 || ids[i] == 15181 || ids[i] == 15498;
    EXPECT_EQ(weighed, m.getMolecularWeight() > 0) << i;
  }
  EXPECT_NEAR(atomicWeights()[MN] + atomicWeights()[TE], mnTe().getMolecularWeight(), 0.01);
  EXPECT_EQ(compositionOf({{MN, 1}, {SI, 1.73}}), str(series().getComposition()));
  EXPECT_EQ(str(series().getComposition()), str(composites().getComposition()));
  int count = 3, elements[] = {MO, C, AL};
  double percents[] = {89.395, 5.605, 5};
  EXPECT_EQ(str(CompoStr::getCompoStr_from_wt(atomicWeights(), &count, elements, percents)),
            str(record(5).getComposition()));
}

// The series by its Fe per formula unit x: Mn 1 - x, Si 1.73 (1 - x) + 2 x
// and Fe x, p-type to x = 0.2 with one sample each labelled by its
// carriers, which end its note; x = 0.3 n-type at phase level.  The study
// gave resistivities.
TEST(ThermoelectricsP37, IronInTheSeries) {
  const Material& m = series();
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const double x = amountIn(str(DataTest::phaseLabel(m, p, q)), "x = ");
    std::vector<std::pair<int, double>> amounts = {{MN, 1 - x}, {SI, 1.73 * (1 - x) + 2 * x}};
    if (x > 0) amounts.push_back({FE, x});
    EXPECT_EQ(compositionOf(amounts), str(d.getComposition())) << p << " " << q;
    EXPECT_EQ(q == 5, o < 0) << p << " " << q;
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << q;
    EXPECT_EQ(348, d.getTemperature(0)) << p << " " << q;
    EXPECT_EQ(723.16, d.getTemperature(1)) << p << " " << q;
    if (o < 0) return;
    const std::string label = str(DataTest::orientationLabel(m, p, q, o)),
                      derived = ", calculated as the reciprocal of the resistivity";
    std::string note = str(d.getNote());
    if (p == COND) note.resize(note.size() - derived.size());
    ASSERT_GT(note.size(), label.size()) << p << " " << q;
    EXPECT_EQ(label, note.substr(note.size() - label.size())) << p << " " << q;
  });
  EXPECT_EQ(6, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(6, expectRecordCarrierSigns(m));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 5, 0));
  EXPECT_LT(valueAt(set(m, SEEBECK, 5), SEEBECK, 723.16), 0);
}

// The stoichiometric sample and the un-alloyed hot-pressed one are
// MnSi1.73's own: the same curves, notes and references under this class's
// labels, the series' sample with its tested composition.
TEST(ThermoelectricsP37, SamplesOfManganeseSilicide173) {
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &mine = set(series(), p, 0, 0), &its = set(mnSi173(), p, 0, 0);
    EXPECT_EQ(curveTexts(its), curveTexts(mine)) << p;
    EXPECT_EQ(str(its.getNote()), str(mine.getNote())) << p;
    EXPECT_EQ(str(its.getReference()), str(mine.getReference())) << p;
    EXPECT_EQ(str(DataTest::orientationLabel(mnSi173(), p, 0, 0)), str(DataTest::orientationLabel(series(), p, 0, 0)));
    EXPECT_TRUE(str(its.getComposition()).empty()) << p;
    const BlockOfData &ours = set(composites(), p, 0), &theirs = set(mnSi173(), p, 2);
    EXPECT_EQ(curveTexts(theirs), curveTexts(ours)) << p;
    EXPECT_EQ(str(theirs.getNote()), str(ours.getNote())) << p;
    EXPECT_EQ(str(theirs.getReference()), str(ours.getReference())) << p;
  }
}

// The composites: 98 mol % Mn15Si26 and 0.02 formula units of Ag2Te or
// PbTe, to 973.16 K but the un-alloyed sample's thermal conductivity, which
// ends at 933.16 K; the study gave conductivities.
TEST(ThermoelectricsP37, CompositesOfManganeseSilicide) {
  const Material& m = composites();
  const std::string ag2te = compositionOf({{MN, 0.98 * 15}, {SI, 0.98 * 26}, {AG, 0.04}, {TE, 0.02}}),
                    pbTe = compositionOf({{MN, 0.98 * 15}, {SI, 0.98 * 26}, {PB, 0.02}, {TE, 0.02}});
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(q == 0, o < 0) << p << " " << q;
    EXPECT_EQ(q == 0 ? std::string() : q == 1 ? ag2te : pbTe, str(d.getComposition())) << p << " " << q;
    EXPECT_EQ(p == K && q == 0 ? 933.16 : 973.16, d.getTemperature(1)) << p << " " << q;
    EXPECT_EQ(968, d.getLastAddEditHistoryVersion()) << p << " " << q;
  });
  EXPECT_EQ(3, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(3, expectRecordCarrierSigns(m));
}

// MnTe's heat capacity steps up at the transition, 20.19 to 20.31
// cal/mol-K; its specific heat is the same texts with its molecular weight.
// Phase 0 is the solid there and the film for the Seebeck coefficient.
TEST(ThermoelectricsP37, ManganeseTelluride) {
  const Material& m = mnTe();
  const BlockOfData &cpm = set(m, CPM, 0), &cp = set(m, CP, 0);
  ASSERT_EQ(2, cpm.getNumOfEqu());
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(str(cpm.getEquation(i)) + str(m.getMolecularWeightStr()), str(cp.getEquation(i))) << i;
  }
  EXPECT_NEAR(20.19, valueAt(cpm, CPM, 305 - 1e-9), 0.01);
  EXPECT_NEAR(20.31, valueAt(cpm, CPM, 305 + 1e-9), 0.01);
  EXPECT_NEAR(valueAt(cpm, CPM, 500) / m.getMolecularWeight(), valueAt(cp, CP, 500), 1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, CPM, 0)));
  EXPECT_EQ("thin film", str(DataTest::phaseLabel(m, SEEBECK, 0)));
  EXPECT_EQ(1, expectRecordCarrierSigns(m));
}

// The MXene and the clathrate are n-type over their ranges, the clathrate
// from 63 K; their studies gave conductivities.
TEST(ThermoelectricsP37, MXeneAndClathrate) {
  for (int i : {5, 7}) {
    const Material& m = record(i);
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; })) << i;
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
    EXPECT_EQ(i == 5 ? 293 : 63, set(m, SEEBECK, 0).getTemperature(0)) << i;
  }
  EXPECT_EQ(2, set(record(5), DefinePropNames::THERMAL_DIFFUSIVITY, 0).getNumOfEqu());
}

// NaZnSb: the axes and the polycrystal fit together, the density is made of
// them and cites the study and the online entry; transport from 10 K, its
// study having given the resistivity; its Seebeck coefficient revised.
TEST(ThermoelectricsP37, SodiumZincAntimonide) {
  const Material& m = naZnSb();
  expectExpansionFitsTogether(m, 5e-5);
  const int labelled[] = {DefinePropNames::DL_L, DefinePropNames::MTE, DefinePropNames::CTE};
  for (int p : labelled) {
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), str(DataTest::orientationLabel(m, p, 0, 1))) << p;
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), str(DataTest::orientationLabel(m, p, 0, 2))) << p;
  }
  EXPECT_NE(std::string::npos, str(set(m, RHO, 0).getReference()).find("|||"));
  EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(1, expectRecordCarrierSigns(m));
  for (int p : {SEEBECK, K, RES}) EXPECT_EQ(10, set(m, p, 0).getTemperature(0)) << p;
  EXPECT_EQ(968, set(m, SEEBECK, 0).getLastAddEditHistoryVersion());
  EXPECT_EQ(958, set(m, K, 0).getLastAddEditHistoryVersion());
}

// The skutterudites: each labelled by its carriers, which its notes repeat,
// at phase level with the composition it was measured as, not its name's;
// p-type, their study having given conductivities.
TEST(ThermoelectricsP37, NeodymiumFilledSkutterudites) {
  const struct {
    double nd, fe, co, sb;
  } measured[] = {{0.78, 3.84, 0, 11.94}, {0.86, 3.85, 0, 11.97}, {0.9, 3.85, 0, 11.96}, {0.75, 3.42, 0.5, 11.97}};
  for (int i = 0; i < 4; ++i) {
    const Material& m = record(11 + i);
    std::vector<std::pair<int, double>> amounts = {{ND, measured[i].nd}, {FE, measured[i].fe}};
    if (measured[i].co > 0) amounts.push_back({CO, measured[i].co});
    amounts.push_back({SB, measured[i].sb});
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(-1, o) << i << " " << p;
      EXPECT_EQ(compositionOf(amounts), str(d.getComposition())) << i << " " << p;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(str(DataTest::phaseLabel(m, p, q)))) << i << " " << p;
      EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << i << " " << p;
    });
    EXPECT_NE(str(m.getComposition()), compositionOf(amounts)) << i;
    EXPECT_EQ(1, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; })) << i;
    EXPECT_EQ(1, expectRecordCarrierSigns(m)) << i;
  }
}

}  // namespace
