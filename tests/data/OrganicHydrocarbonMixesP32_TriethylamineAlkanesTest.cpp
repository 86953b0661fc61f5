// Triethylamine with n-hexane and with n-octane (zDefineOrganicHydrocarbonMixesP32):
// the separator and the two series in order, their identity and counts,
// each composition's label and composition, the five sets of every
// composition under their notes, reference, reference temperature, range
// and version code, the expansion each density gives, and pure
// triethylamine the same in both series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP31_Support.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Triethylamine;
using OrganicHydrocarbonMixesTest::Mixtures;
using FeAlloysTest::countSets;
using IJTP = ReferencesInternationalJournalOfThermophysics;

const Mixtures& run() { return OrganicHydrocarbonMixesTest::classRun(32, 40, 3); }

// A series: its record, alkane and the printed mole per cent of
// triethylamine of each orientation.
struct Series {
  long uid;
  const char* alkane;
  const char* formula;
  int carbons;
  const char* cas;
  const char* ec;
  std::vector<int> pct;
};
const Series SERIES[] = {
    {17273, "n-hexane", "C6H14", 6, "121-44-8 / 110-54-3", "204-469-4 / 203-777-6", {0, 11, 21, 41, 51, 61, 80, 90, 100}},
    {17274, "n-octane", "C8H18", 8, "121-44-8 / 111-65-9", "204-469-4 / 203-892-1", {0, 20, 40, 51, 60, 80, 90, 100}},
};

const BlockOfData& set(const Series& s, int p, int o) { return run().at(s.uid, p, LIQUID_PHASE, o); }

TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, RecordsIdentityAndCounts) {
  EXPECT_EQ(run().start() + 3, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  const Material& separator = run().record(0);
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(separator.getFullName()));
  EXPECT_EQ("C H", str(separator.getElementFamily()));
  EXPECT_EQ(0, countSets(separator).curves);
  for (int r = 0; r < 2; ++r) {
    const Series& s = SERIES[r];
    SCOPED_TRACE(s.alkane);
    const Material& m = run().record(1 + r);
    EXPECT_EQ(s.uid, m.getUniqueID());
    EXPECT_EQ(std::string("CC(C6H15N)CC - CC(") + s.formula + ")CC " + str(PhaseOrientationNames::MIXTURES) +
                  " (triethylamine/" + s.alkane + ")",
              str(m.getFullName()));
    EXPECT_EQ(s.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(s.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(std::string("Et3N TEA N,N-Diethylethanamine C6H15N (C6H15)N N(CH2CH3)3 (CH2CH3)3N n-") + s.formula,
              str(m.getOtherNames()));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    // The compositions are the data sets'; the record has none.
    EXPECT_EQ("", str(m.getComposition()));
    EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
    const int n = (int)s.pct.size();
    EXPECT_EQ(5 * n, countSets(m).curves);
    EXPECT_EQ(0, countSets(m).singles);
    for (int p : FIVE) EXPECT_EQ(n, countSets(m, p).curves) << p;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(LIQUID_PHASE, q) << p;
      EXPECT_LE(0, o) << p;
      EXPECT_EQ(1, d.getNumOfEqu()) << p;
    });
  }
}

// Every composition's five sets: its label and composition, the note of
// each (no extrapolation on the density of orientation 6, as the article
// gives it), the article, dL/L and MTE from 293 K, the viscosity from
// 303 K, version 982.
TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, CompositionsUnderTheirLabels) {
  for (const Series& s : SERIES) {
    for (int o = 0; o < (int)s.pct.size(); ++o) {
      for (int p : FIVE) {
        SCOPED_TRACE(testing::Message() << s.alkane << " " << s.pct[o] << " mol % " << p);
        const BlockOfData& d = set(s, p, o);
        EXPECT_EQ(labelWithAlkane(s.pct[o], s.carbons), run().orientationLabel(s.uid, p, LIQUID_PHASE, o));
        expectCompositionWithAlkane(str(d.composition.getComposition()), s.pct[o], s.carbons);
        EXPECT_EQ(p817Note(p, o != 6), str(d.getNote()));
        EXPECT_EQ(str(IJTP::IJTP_P817_1992), str(d.getReference()));
        EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
        EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
        expectBreakpoints(d, {p == P::VISCOSITY ? 303.0 : 293.0, 313.16});
        EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      }
    }
    EXPECT_EQ(nullptr, run().find(s.uid, P::DENSITY, LIQUID_PHASE, (int)s.pct.size()));
    EXPECT_EQ(nullptr, run().find(s.uid, P::DENSITY, LIQUID_PHASE));
  }
}

// dL/L vanishes at 293 K and the CTE is its slope term by term (twice the
// x2 and once the x coefficient); each expansion is the one its density
// gives, the MTE its mean from 293 K.
TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, ExpansionOfEachDensity) {
  for (const Series& s : SERIES) {
    for (int o = 0; o < (int)s.pct.size(); ++o) {
      SCOPED_TRACE(testing::Message() << s.alkane << " " << s.pct[o] << " mol %");
      EXPECT_NEAR(0, valueAt(set(s, P::DL_L, o), P::DL_L, 293), 5e-12);
      for (double T : {295.0, 305.0, 313.16}) {
        const double h = 0.5;
        const double slope =
            (valueAt(set(s, P::DL_L, o), P::DL_L, T + h) - valueAt(set(s, P::DL_L, o), P::DL_L, T - h)) / (2 * h);
        EXPECT_NEAR(slope, valueAt(set(s, P::CTE, o), P::CTE, T), 1e-12) << T;
      }
      expectExpansionOfDensity(set(s, P::DENSITY, o), set(s, P::DL_L, o), set(s, P::CTE, o), set(s, P::MTE, o),
                               {295, 300, 305, 313.16}, 0.005);
    }
  }
}

// Pure triethylamine closes both series with the same texts and
// composition.
TEST(OrganicHydrocarbonMixesP32_TriethylamineAlkanes, PureTriethylamineAlike) {
  for (int p : FIVE) {
    const BlockOfData& a = set(SERIES[0], p, 8);
    const BlockOfData& b = set(SERIES[1], p, 7);
    EXPECT_EQ(str(a.getEquation(0)), str(b.getEquation(0))) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.composition.getComposition()), str(b.composition.getComposition())) << p;
  }
}

}  // namespace
