// The impact modified Hostaform grades of zDefineAcetalsP61, S 9364 to
// S 9364 XAP 2: records and counts, sources and versions, values to ISO
// (S 9364's tensile values over temperature, its Poisson's ratio and the
// moduli from it), the expansion and density shared by the line, and
// stress-strain curves that yield where the grades' tensile values say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/AcetalsP50_Support.h"
#include "data/AcetalsP51_Support.h"

namespace {

using namespace AcetalsTest;

constexpr long S9364 = 13588, LPB = 13589, UV = 13590, WS = 13591, XAP2 = 13592;
constexpr int EL = P::PERCENT_ELONGATION, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(61, 5); }

// clang-format off
const Record RECORDS[] = {
    {S9364, "Hostaform S 9364",            0, 439.15, 0, 20, 6},
    {LPB,   "Hostaform S 9364 LPB",        0, 439.15, 0, 10, 4},
    {UV,    "Hostaform S 9364UV",          0, 439.15, 0, 11, 3},
    {WS,    "Hostaform S 9364 WS 10/1570", 0, 439.15, 0, 11, 6},
    {XAP2,  "Hostaform S 9364 XAP 2",      0, 439.15, 0, 11, 6},
};
// clang-format on

TEST(AcetalsP61_HostaformS9364ToS9364XAP2, AppendsTheImpactModifiedGrades) {
  expectRecords(run(), RECORDS);
  const std::vector<Identity> identities = {
      {S9364, "impact modified POM polyoxymethylene acetal copolymer", "impact modified, unfilled, acetal resin, POM",
       "hardness Shore D 76"},
      {LPB, "impact modified POM polyoxymethylene acetal copolymer", "impact modified, unfilled, acetal resin, POM",
       ""},
      {UV, "impact modified UV-resistant black POM polyoxymethylene acetal copolymer",
       "impact modified, UV-resistant, unfilled, acetal resin, POM", ""},
      {WS, "impact modified black POM polyoxymethylene acetal copolymer",
       "impact modified, unfilled, black, acetal resin, POM", ""},
      {XAP2, "impact modified POM polyoxymethylene acetal copolymer", "impact modified, unfilled, acetal resin, POM",
       ""},
  };
  expectIdentities(run(), identities);
  for (const auto& r : identities) {
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(POM_TYPE, (int)m.getGenericPolymerType()) << r.uid;
  }
}

TEST(AcetalsP61_HostaformS9364ToS9364XAP2, SourcesAndVersions) { expectHostaformSources(run()); }

// The line's one expansion, 120e-6 1/K along the flow and 110e-6 across
// it, with two density lines: S 9364 and XAP 2 share one, the other three
// the other.
TEST(AcetalsP61_HostaformS9364ToS9364XAP2, ExpansionAndDensityOfTheLine) {
  const struct {
    long uid;
    double rho;
    long sameDensityAs;
  } grades[] = {
      {S9364, 1.36010, XAP2}, {LPB, 1.37010, UV}, {UV, 1.37010, WS}, {WS, 1.37010, LPB}, {XAP2, 1.36010, S9364}};
  for (const auto& g : grades) {
    expectFlowExpansion(run(), g.uid, 1.2e-4, 1.1e-4, g.rho);
    expectExchangedRemark(run(), g.uid, false, false);
    EXPECT_EQ(str(run().at(g.uid, P::DENSITY, 0).getEquation(0)),
              str(run().at(g.sameDensityAs, P::DENSITY, 0).getEquation(0)))
        << g.uid;
  }
  EXPECT_NE(str(run().at(S9364, P::DENSITY, 0).getEquation(0)), str(run().at(LPB, P::DENSITY, 0).getEquation(0)));
  EXPECT_NEAR(0.0042192, run().value(S9364, P::DL_L, 0, 0, 328.16), 1e-7);
  EXPECT_NEAR(0.0039848, run().value(S9364, P::DL_L, 0, 2, 328.16), 1e-7);
}

// S 9364: Poisson's ratio with the shear and bulk moduli calculated from
// it and the tensile modulus, the tensile values over temperature, and
// curves from -30 to 120 C, converted from true stress and strain at -30,
// 80 and 120 C; the 23 C curve through the data sheet's points.
TEST(AcetalsP61_HostaformS9364ToS9364XAP2, S9364) {
  const double e = run().value(S9364, P::ELASTIC_MODULUS, 0, -1, 293.15),
               nu = run().value(S9364, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(1.65, e);
  EXPECT_EQ(0.43, nu);
  EXPECT_EQ("", str(run().at(S9364, P::POISSONS_RATIO, 0).note));
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(S9364, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(S9364, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  for (int p : {(int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS}) {
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(run().at(S9364, p, 0).note)) << p;
  }
  for (long uid : {LPB, UV, WS, XAP2}) {
    for (int p : {(int)P::POISSONS_RATIO, (int)P::SHEAR_MODULUS, (int)P::BULK_MODULUS}) {
      EXPECT_EQ(nullptr, run().find(uid, p, 0)) << uid << " " << p;
    }
  }
  expectIso527At50(run(), S9364, P::YIELD_STRENGTH, 0, false);
  expectIso527At50(run(), S9364, EL, 0, true);
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD) + ", " + str(UserLabels::getCrossHeadSpeedNote(50)) +
                ", ISO(527)ISO, data was smoothed",
            str(run().at(S9364, EL, 0, 1).note));
  const struct {
    int p, o;
    double from, to;
  } bounds[] = {{P::YIELD_STRENGTH, 0, 243, 393.16}, {EL, 0, 263, 296.16}, {EL, 1, 243, 393.16}};
  for (const auto& b : bounds) {
    EXPECT_EQ(b.from, run().at(S9364, b.p, 0, b.o).getTemperature(0)) << b.p << " " << b.o;
    EXPECT_EQ(b.to, run().at(S9364, b.p, 0, b.o).getTemperature(1)) << b.p << " " << b.o;
  }
  EXPECT_NEAR(70.777, run().value(S9364, P::YIELD_STRENGTH, 0, 0, 243), 1e-3);
  EXPECT_NEAR(16.009, run().value(S9364, P::YIELD_STRENGTH, 0, 0, 393.16), 1e-3);
  expectSheetStressStrain(run(), S9364, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                          {{-30, {0, 0.031, 0.073, 0.115}},
                           {-10, {0, 0.0372, 0.135, 0.56}},
                           {0, {0, 0.0445, 0.17, 0.63}},
                           {23, {0, 0.043, 0.142, 0.51}},
                           {40, {0, 0.043, 0.13, 0.75}},
                           {80, {0, 0.037, 0.143, 0.55}},
                           {120, {0, 0.0385, 0.127, 0.48}}});
  const std::string converted = ", " + str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
  for (int o = 0; o < 7; ++o) {
    const std::string note = str(run().at(S9364, SS, 0, o).note);
    const bool tail = note.size() > converted.size() && note.substr(note.size() - converted.size()) == converted;
    EXPECT_EQ(o == 0 || o >= 5, tail) << o << ": " << note;
  }
  // The 23 C curve from both segments at the inner breakpoints.
  const BlockOfData& at23 = run().at(S9364, SS, 0, 3);
  const double points[][2] = {{0.043, 37.1785}, {0.142, 43.3348}};
  for (int k = 0; k < 2; ++k) {
    for (int side = 0; side < 2; ++side) {
      EXPECT_NEAR(points[k][1], DataTest::polynomialValue(at23.getEquation(k + side), points[k][0]), 1e-3) << k;
    }
  }
  EXPECT_NEAR(39.4246, run().value(S9364, SS, 0, 3, 0.51), 1e-3);
  for (int o = 1; o < 7; ++o) {
    EXPECT_LT(run().value(S9364, SS, 0, o, 0.01), run().value(S9364, SS, 0, o - 1, 0.01)) << o;
  }
}

// The other grades: single values, the elongation at orientation 0 at
// yield for LPB and UV, at break for WS and XAP 2; no flexural strength
// and no curve for LPB, no flexural values for UV, whose one curve alone
// was stopped before break.
TEST(AcetalsP61_HostaformS9364ToS9364XAP2, TheOtherGrades) {
  const struct {
    long uid;
    double e, ys, el0, el1, fm, fs;
  } grades[] = {{LPB, 1.65, 43, 16, NAN, 1.55, NAN},
                {UV, 1.65, 43, 14, NAN, NAN, NAN},
                {WS, 1.5, 41, 85, 20, 1.4, 37},
                {XAP2, 1.65, 43, 60, 16, 1.55, 42}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const bool yieldFirst = std::isnan(g.el1);
    EXPECT_EQ(g.e, run().value(g.uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
    EXPECT_EQ(g.ys, run().value(g.uid, P::YIELD_STRENGTH, 0, 0, 293.15));
    EXPECT_TRUE(run().at(g.uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
    expectIso527At50(run(), g.uid, P::YIELD_STRENGTH, 0, false);
    expectIso527At50(run(), g.uid, EL, 0, !yieldFirst);
    EXPECT_EQ(g.el0, run().value(g.uid, EL, 0, 0, 293.15));
    expectYieldElongation(run(), g.uid, g.el1);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_MODULUS, -1, g.fm);
    expectSingleOrNone(run(), g.uid, P::FLEXURAL_STRENGTH, 0, g.fs);
    if (!std::isnan(g.fs)) {
      EXPECT_EQ(str(ConstantsForPlasticsData::FS_AT_3p5_STRAIN),
                run().orientationLabel(g.uid, P::FLEXURAL_STRENGTH, 0, 0));
    }
  }
  EXPECT_EQ(nullptr, run().find(LPB, SS, 0, 0));
  const std::vector<std::pair<long, SheetCurve>> curves = {{UV, {23, {0, 0.0355, 0.124, 0.94}, false}},
                                                           {WS, {23, {0, 0.04, 0.14, 0.85}}},
                                                           {XAP2, {23, {0, 0.0315, 0.106, 0.63}}}};
  for (const auto& c : curves) {
    expectSheetStressStrain(run(), c.first, 50, ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
                            {c.second});
    const std::string note = str(run().at(c.first, SS, 0, 0).note),
                      converted = str(ConstantsForStressStrainData::CONVERTED_FROM_TRUE_STRESS_STRAIN);
    EXPECT_EQ(c.first == UV, note.find(converted) != std::string::npos) << c.first;
  }
}

// Every curve of the class yields at its second inner breakpoint at the
// grade's yield strength at the test temperature (within 3 %, the data
// sheet's own curves among them), its maximum no more than 3 % above it and
// within 2 % strain of that breakpoint; a curve tested to break at a
// temperature within the range of the elongation at break ends there,
// within 6 %.
TEST(AcetalsP61_HostaformS9364ToS9364XAP2, CurvesYieldAndBreakWhereTheValuesSay) {
  int yielded = 0, ended = 0;
  for (long uid : {S9364, UV, WS, XAP2}) {
    for (int o = 0; run().find(uid, SS, 0, o); ++o) {
      SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
      const BlockOfData& d = run().at(uid, SS, 0, o);
      const double t = d.getRefTemperatureK(), knee = d.getTemperature(2), end = d.getTemperature(d.getNumOfEqu());
      const double top = run().value(uid, P::YIELD_STRENGTH, 0, 0, t);
      EXPECT_NEAR(top, run().value(uid, SS, 0, o, knee), 0.03 * top);
      double most = 0, where = 0;
      for (int k = 1; k <= 1000; ++k) {
        const double x = end * k / 1000, v = run().value(uid, SS, 0, o, x);
        if (v > most) most = v, where = x;
      }
      EXPECT_LE(most, 1.03 * top);
      EXPECT_NEAR(knee, where, 0.02);
      ++yielded;
      const BlockOfData& brk = run().at(uid, EL, 0, 0);
      const bool atBreak = run().orientationLabel(uid, EL, 0, 0) == str(ConstantsForPlasticsData::AT_BREAK);
      const bool inRange = brk.isSinglePointData() || (t >= brk.getTemperature(0) && t <= brk.getTemperature(1));
      if (atBreak && inRange) {
        EXPECT_NEAR(run().value(uid, EL, 0, 0, t) / 100, end, 0.06 * end);
        ++ended;
      }
    }
  }
  EXPECT_EQ(7 + 1 + 1 + 1, yielded);
  EXPECT_EQ(3 + 1 + 1, ended);
}

}  // namespace
