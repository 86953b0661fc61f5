// The Hostaform grades of zDefineAcetalsP50, EC140XF to LM25: records and
// counts in three groups, sources and versions, the surface and volume
// resistivities of the dissipative and conductive grades, values to ISO
// and tensile values over temperature, the expansion with the density
// along it, and stress-strain curves that meet the grades' tensile values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long EC140XF = 13531, EC141SXF = 13532, EC270TX = 13533, LG450UV = 13534, LM25 = 13535;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(50, 7); }

// clang-format off
const Record RECORDS[] = {
    {EC140XF,  "Hostaform EC140XF",          0, 439.15, 0, 18, 7},
    {EC141SXF, "Hostaform EC141SXF 10/9022", 0, 443.15, 0, 16, 5},
    {EC270TX,  "Hostaform EC270TX",          0, 439.15, 0, 1,  8},
    {-1,       "-----",                      0, 0,      0, 0,  0},
    {LG450UV,  "Hostaform LG450UV-D",        0, 440.15, 0, 10, 5},
    {-1,       "-----",                      0, 0,      0, 0,  0},
    {LM25,     "Hostaform LM25",             0, 440.15, 0, 10, 4},
};
// clang-format on

TEST(AcetalsP50_HostaformEC140XFToLM25, AppendsFiveGradesInThreeGroups) {
  expectRecords(run(), RECORDS);
  const std::vector<Identity> identities = {
      {EC140XF, "electrostatic dissipative POM polyoxymethylene acetal copolymer",
       "electrostatic dissipative, acetal resin, POM", "hardness Rockwell M 75"},
      {EC141SXF, "electroconductive POM polyoxymethylene acetal copolymer", "electroconductive, acetal resin, POM", ""},
      {EC270TX, "electroconductive impact modified POM polyoxymethylene acetal copolymer",
       "electroconductive, impact modified, acetal resin, POM", ""},
      {LG450UV, "UV-stabilized POM polyoxymethylene acetal copolymer", "UV-stabilized, unfilled, acetal resin, POM",
       ""},
      {LM25, "POM polyoxymethylene acetal copolymer", "unfilled, acetal resin, POM", ""},
  };
  expectIdentities(run(), identities);
  for (const auto& r : identities) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(0.0, m.getFillerContentWtPct()) << r.uid;
  }
  for (int i : {3, 5}) {
    int sets = 0;
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData&) { ++sets; });
    EXPECT_EQ(0, sets) << i;
    EXPECT_EQ(-1, run().record(i).getUniqueID()) << i;
  }
}

TEST(AcetalsP50_HostaformEC140XFToLM25, SourcesAndVersions) { HostaformSheets::expectSources(run()); }

// The dissipative and conductive grades: the surface resistivity 1000 ohm
// and the volume resistivity, stored twice, 5, 3 and 10 ohm-m; the other
// two grades have neither.
TEST(AcetalsP50_HostaformEC140XFToLM25, Resistivities) {
  const std::pair<long, double> volumes[] = {{EC140XF, 5}, {EC141SXF, 3}, {EC270TX, 10}};
  for (const auto& v : volumes) {
    EXPECT_EQ(1000.0, run().value(v.first, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << v.first;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(v.first, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    expectVolumeResistivity(run(), v.first, v.second);
  }
  for (long uid : {LG450UV, LM25}) {
    for (int p :
         {(int)P::SURFACE_ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
      EXPECT_EQ(nullptr, run().find(uid, p, 0, 0)) << uid << " " << p;
    }
  }
}

// The values to ISO: modulus, yield strength and elongations as single
// values or curves over -40 C to 100 or 80 C (from 233 K, to 373.16 and
// 353.16 K), the elongation at orientation 0 at break for the first three
// grades and at yield for the last two, flexural values where given.
TEST(AcetalsP50_HostaformEC140XFToLM25, ValuesToIso) {
  const struct {
    long uid;
    double e, fm, fs, top;
    bool yieldCurve, breakCurve, yieldOnly;
  } grades[] = {{EC140XF, 2.7, 2.65, 70, 373.16, true, false, false},
                {EC141SXF, 3.2, 3, NAN, 353.16, true, true, false},
                {EC270TX, 1.95, NAN, NAN, 0, false, false, false},
                {LG450UV, 2.3, 2.3, 61, 0, false, false, true},
                {LM25, 2.5, 2.5, NAN, 0, false, false, true}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectIso527At50(run(), g.uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), g.uid, EL, 0, !g.yieldOnly);
    if (g.yieldOnly) {
      EXPECT_EQ(nullptr, run().find(g.uid, EL, 0, 1));
    } else {
      expectIso527At50(run(), g.uid, EL, 1, false);
    }
    const std::pair<int, bool> curves[] = {{P::YIELD_STRENGTH, g.yieldCurve}, {EL, g.breakCurve}};
    for (const auto& c : curves) {
      EXPECT_EQ(!c.second, run().at(g.uid, c.first, 0, 0).isSinglePointData()) << c.first;
    }
    if (g.yieldCurve) {
      for (int p : {(int)P::YIELD_STRENGTH, EL}) {
        const BlockOfData& d = run().at(g.uid, p, 0, p == EL ? 1 : 0);
        EXPECT_EQ(233.0, d.getTemperature(0)) << p;
        EXPECT_EQ(g.top, d.getTemperature(1)) << p;
      }
    }
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_MODULUS, -1, g.fm);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_STRENGTH, 0, g.fs);
  }
  const std::pair<long, double> singles[] = {{EC270TX, 44}, {LG450UV, 53}, {LM25, 64}};
  for (const auto& s : singles) {
    EXPECT_EQ(s.second, run().value(s.first, P::YIELD_STRENGTH, 0, 0, 293.15)) << s.first;
  }
  EXPECT_EQ(12.0, run().value(EC140XF, EL, 0, 0, 293.15));
  EXPECT_EQ(15.0, run().value(EC270TX, EL, 0, 0, 293.15));
  EXPECT_EQ(11.0, run().value(EC270TX, EL, 0, 1, 293.15));
  EXPECT_EQ(8.0, run().value(LG450UV, EL, 0, 0, 293.15));
  EXPECT_EQ(12.0, run().value(LM25, EL, 0, 0, 293.15));
}

// The expansion by flow direction with the density along its weighted
// average: EC140XF and EC141SXF share one expansion (their densities
// differ), LG450UV-D expands more across the flow than along it, LM25
// alike in every direction; EC270TX has the density at room temperature
// alone.
TEST(AcetalsP50_HostaformEC140XFToLM25, ExpansionAndDensity) {
  const struct {
    long uid;
    double a0, a1, rho;
  } grades[] = {{EC140XF, 1e-4, 1.1e-4, 1.42025},
                {EC141SXF, 1e-4, 1.1e-4, 1.50026},
                {LG450UV, 1.1e-4, 1.2e-4, 1.38030},
                {LM25, 1.1e-4, 1.1e-4, 1.41027}};
  for (const auto& g : grades) {
    expectFlowExpansion(run(), g.uid, g.a0, g.a1, g.rho);
    expectExchangedRemark(run(), g.uid, false, false);
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(str(run().at(EC140XF, p, 0, o).getEquation(0)), str(run().at(EC141SXF, p, 0, o).getEquation(0)))
          << p << " " << o;
      EXPECT_EQ(str(run().at(LM25, p, 0, 0).getEquation(0)), str(run().at(LM25, p, 0, o).getEquation(0)))
          << p << " " << o;
    }
  }
  EXPECT_NE(str(run().at(EC140XF, P::DENSITY, 0).getEquation(0)),
            str(run().at(EC141SXF, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ(ConstantsForPlasticsData::ISO_10350_MAX_T, run().at(LM25, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(328.16, run().at(LM25, P::DENSITY, 0).getTemperature(1));
  EXPECT_EQ(1.38, run().value(EC270TX, P::DENSITY, 0, -1, 293.15));
  EXPECT_TRUE(run().at(EC270TX, P::DENSITY, 0).isSinglePointData());
  EXPECT_EQ("ISO(1183)ISO", str(run().at(EC270TX, P::DENSITY, 0).note));
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    EXPECT_EQ(nullptr, run().find(EC270TX, p, 0, 0)) << p;
  }
}

// EC140XF's curves tested to yield from -40 to 100 C, each rising to the
// yield strength of its curve over temperature (within 4 %) at its
// elongation at yield (within 0.25 %-points).
TEST(AcetalsP50_HostaformEC140XFToLM25, EC140XFCurvesToYield) {
  std::vector<TensileCurve> curves;
  const std::pair<int, std::vector<double>> tests[] = {{-40, {0, 0.0154, 0.0378}}, {23, {0, 0.02, 0.0428}},
                                                       {40, {0, 0.023, 0.049}},    {60, {0, 0.025, 0.0581}},
                                                       {80, {0, 0.035, 0.0653}},   {100, {0, 0.0425, 0.0705}}};
  for (const auto& t : tests) curves.push_back({t.first, t.second, End::YIELD, NAN});
  expectTensileCurves(run(), EC140XF, curves);
  EXPECT_EQ(6, expectCurvesMeetTensileValues(run(), EC140XF, 1, {0.04, 0.25, -1}));
  for (int o = 1; o < 6; ++o) {
    EXPECT_LT(run().value(EC140XF, SS, 0, o, 0.01), run().value(EC140XF, SS, 0, o - 1, 0.01)) << o;
  }
}

// The conductive grades' curves tested to break: EC141SXF's at -40, 23 and
// 80 C peak at the yield strength of its curve over temperature (within
// 0.5 %) near its elongation at yield (1.1 %-points) and end at its
// elongation at break (0.5 %-points); EC270TX's at 23 C peaks 5.6 % below
// its yield strength at 9.5 % strain (its elongation at yield 11 %) and
// ends at 14 % (at break 15 %).  The other two grades have no curve.
TEST(AcetalsP50_HostaformEC140XFToLM25, ConductiveCurvesToBreak) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(run(), EC141SXF, 50, rate,
                          {{-40, {0, 0.03, 0.09}}, {23, {0, 0.0258, 0.0774, 0.2}}, {80, {0, 0.0452, 0.12, 0.492}}});
  expectSheetStressStrain(run(), EC270TX, 50, rate, {{23, {0, 0.0238, 0.0636, 0.14}}});
  EXPECT_EQ(3, expectCurvesMeetTensileValues(run(), EC141SXF, 1, {0.005, 1.1, 0.5}));
  EXPECT_EQ(1, expectCurvesMeetTensileValues(run(), EC270TX, 1, {0.06, 1.6, 1.1}));
  for (long uid : {LG450UV, LM25}) {
    EXPECT_EQ(nullptr, run().find(uid, SS, 0, 0)) << uid;
  }
}

}  // namespace
