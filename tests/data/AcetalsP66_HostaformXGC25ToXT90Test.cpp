// The Hostaform grades of zDefineAcetalsP66, the 25 % glass-fiber
// reinforced XGC25 XAP, XGC25 XAP ECO-B and XGC25 EF XAP 2 and behind a
// separator the impact modified XT 20 and XT 90: records and counts,
// sources and versions, ECO-B as XGC25 XAP, values to ISO and tensile
// values over temperature, the expansion with the density along it, and
// stress-strain curves meeting the tensile values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long XGC25 = 13610, XGC25_ECO_B = 13611, XGC25_EF = 13612, XT20 = 13613, XT90 = 13614;
constexpr int EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(66, 6); }

// clang-format off
const Record RECORDS[] = {
    {XGC25,       "Hostaform XGC25 XAP",       0, 439.15, 25, 15, 2},
    {XGC25_ECO_B, "Hostaform XGC25 XAP ECO-B", 0, 439.15, 25, 15, 2},
    {XGC25_EF,    "Hostaform XGC25 EF XAP 2",  0, 439.15, 25, 4,  2},
    {-1,          "-----",                     0, 0,      0,  0,  0},
    {XT20,        "Hostaform XT 20",           0, 439.15, 0,  16, 3},
    {XT90,        "Hostaform XT 90",           0, 439.15, 0,  11, 5},
};
// clang-format on

TEST(AcetalsP66_HostaformXGC25ToXT90, AppendsFiveGradesInTwoGroups) {
  expectRecords(run(), RECORDS);
  const std::string glass = "25% glass fiber reinforced POM polyoxymethylene acetal copolymer",
                    glassComposition = "25% glass fiber reinforced, acetal resin, POM",
                    impact = "impact modified POM polyoxymethylene acetal copolymer",
                    impactComposition = "impact modified, unfilled, acetal resin, POM";
  const std::vector<Identity> identities = {{XGC25, glass, glassComposition, "hardness Rockwell M 96"},
                                            {XGC25_ECO_B, glass, glassComposition, "hardness Rockwell M 96"},
                                            {XGC25_EF, glass, glassComposition, ""},
                                            {XT20, impact, impactComposition, ""},
                                            {XT90, impact, impactComposition, "hardness Shore D 69"}};
  expectIdentities(run(), identities);
}

TEST(AcetalsP66_HostaformXGC25ToXT90, SourcesAndVersions) { expectHostaformSources(run()); }

TEST(AcetalsP66_HostaformXGC25ToXT90, EcoBAsXGC25) { expectSameSets(run(), XGC25, XGC25_ECO_B); }

// The moduli and flexural values, the expansion along and across the flow
// with the density along it (XGC25 EF XAP 2 the density at room
// temperature alone) and the tensile values: the glass-fiber grades'
// tensile strength at 5 mm/min and elongation at break (at 5 mm/min, XGC25
// EF XAP 2's at 50), XT 20's yield and elongations over temperature, XT
// 90's single values.
TEST(AcetalsP66_HostaformXGC25ToXT90, ValuesAndExpansion) {
  const struct {
    long uid;
    double e, fm, fs, a0, a1, rho;
  } grades[] = {{XGC25, 9, 8.3, NAN, 3e-5, 6e-5, 1.58002},
                {XGC25_EF, 9, NAN, NAN, NAN, NAN, 1.58},
                {XT20, 1.2, 1.1, 31, 1.2e-4, 1.2e-4, 1.33011},
                {XT90, 0.95, 0.95, 25, 1e-4, 1.2e-4, 1.32010}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_MODULUS, -1, g.fm);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_STRENGTH, 0, g.fs);
    expectExpansionOrRoomDensity(run(), g.uid, g.a0, g.a1, g.rho);
  }
  const std::string speed5 = str(UserLabels::getCrossHeadSpeedLabel(5)),
                    note5 = str(UserLabels::getCrossHeadSpeedNote(5));
  for (long uid : {XGC25, XGC25_EF}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, UTS, 0));
    EXPECT_EQ(speed5, run().orientationLabel(uid, UTS, 0, 0));
    EXPECT_EQ(note5 + ", ISO(527)ISO", str(run().at(uid, UTS, 0, 0).note));
    EXPECT_EQ(nullptr, run().find(uid, P::YIELD_STRENGTH, 0, 0));
  }
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ("ISO 527, " + speed5, run().phaseLabel(XGC25, EL, 0));
  EXPECT_EQ(atBreak + ", " + note5 + ", ISO(527)ISO", str(run().at(XGC25, EL, 0, 0).note));
  const BlockOfData& el = run().at(XGC25, EL, 0, 0);
  ASSERT_EQ(2, el.getNumOfEqu());
  EXPECT_EQ(296.0, el.getTemperature(1));
  EXPECT_NEAR(DataTest::polynomialValue(el.getEquation(0), 296), DataTest::polynomialValue(el.getEquation(1), 296),
              1e-6);
  expectIso527At50(run(), XGC25_EF, EL, 0, true);
  const struct {
    long uid;
    int p, o;
    double from, to;
  } bounds[] = {{XGC25, UTS, 0, 233, 363.16},
                {XGC25, EL, 0, 233, 363.16},
                {XGC25_EF, UTS, 0, 293, 353.16},
                {XGC25_EF, EL, 0, 293, 353.16},
                {XT20, P::YIELD_STRENGTH, 0, 233, 353.16},
                {XT20, EL, 0, 233, 296.16},
                {XT20, EL, 1, 233, 353.16}};
  for (const auto& b : bounds) {
    const BlockOfData& d = run().at(b.uid, b.p, 0, b.o);
    EXPECT_EQ(b.from, d.getTemperature(0)) << b.uid << " " << b.p << " " << b.o;
    EXPECT_EQ(b.to, d.getTemperature(d.getNumOfEqu())) << b.uid << " " << b.p << " " << b.o;
  }
  expectIso527At50(run(), XT20, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), XT20, EL, 0, true);
  expectIso527At50(run(), XT20, EL, 1, false);
  expectIso527At50(run(), XT90, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), XT90, EL, 0, false);
  EXPECT_EQ(30.0, run().value(XT90, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ(25.0, run().value(XT90, EL, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(XT90, EL, 0, 1));
}

// The glass-fiber grades' curves at 5 mm/min tested to break, rising to
// the tensile strength of their line at the test temperature (within 1 %)
// at its elongation at break (0.3 %-points); XT 20's at 50 mm/min at -40,
// 23 and 80 C (stopped before break), peaking at the yield strength of its
// line near its elongation at yield, the two tested to break ending at its
// elongation at break (within 3 %); XT 90's one curve at 23 C, converted from true
// stress and strain, drawn out to 500 %.
TEST(AcetalsP66_HostaformXGC25ToXT90, StressStrainCurves) {
  const double rate5 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  const struct {
    long uid;
    std::vector<int> celsius;
    std::vector<std::vector<double>> x;
  } glass[] = {{XGC25, {-40, 23, 90}, {{0, 0.0325}, {0, 0.0324}, {0, 0.043}}},
               {XGC25_EF, {23, 80}, {{0, 0.0322}, {0, 0.0375}}}};
  for (const auto& g : glass) {
    SCOPED_TRACE(g.uid);
    std::vector<SheetCurve> curves;
    for (std::size_t o = 0; o < g.x.size(); ++o) curves.push_back({g.celsius[o], g.x[o]});
    expectSheetStressStrain(run(), g.uid, 5, rate5, curves);
    for (std::size_t o = 0; o < g.x.size(); ++o) {
      const double t = TempConversion::convertCtoK(g.celsius[o]), end = g.x[o].back(),
                   top = run().value(g.uid, UTS, 0, 0, t);
      EXPECT_NEAR(top, run().value(g.uid, SS, 0, (int)o, end), 0.01 * top) << o;
      EXPECT_NEAR(run().value(g.uid, EL, 0, 0, t), 100 * end, 0.3) << o;
      for (int k = 1; k <= 20; ++k) {
        EXPECT_GT(run().value(g.uid, SS, 0, (int)o, end * k / 20),
                  run().value(g.uid, SS, 0, (int)o, end * (k - 1) / 20))
            << o << " " << k;
      }
    }
  }
  const double rate50 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN;
  expectSheetStressStrain(
      run(), XT20, 50, rate50,
      {{-40, {0, 0.0101, 0.0607, 0.268}}, {23, {0, 0.041, 0.18, 1.08, 3.0}}, {80, {0, 0.0252, 0.207, 0.87}, false}});
  EXPECT_EQ(3, expectCurvesMeetTensileValues(run(), XT20, 1, {0.01, 1.0, -1}));
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& d = run().at(XT20, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu());
    EXPECT_NEAR(run().value(XT20, EL, 0, 0, d.getRefTemperatureK()), 100 * end, 0.03 * 100 * end) << o;
  }
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(std::string::npos, str(run().at(XT20, SS, 0, o).note).find(converted)) << o;
  }
  expectSheetStressStrain(run(), XT90, 50, rate50, {{23, {0, 0.0458, 0.618, 5.0}, false}});
  const std::string note = str(run().at(XT90, SS, 0, 0).note);
  EXPECT_EQ(converted, note.substr(note.size() - converted.size()));
}

}  // namespace
