// The Litepol, Omnipro and Polifor grades (zDefinePolypropylenesP07): one
// group per trade name behind a separator, sources and versions, the
// Litepol's values at yield at 50 mm/min, the Polifor 6000's lines through
// 23 and 85 C, the expansion over the ISO 10350 range with the density
// along it, and the tensile stress-strain curves.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PolypropylenesP04_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace pp04;

constexpr long LITEPOL = 13093, OMNIPRO = 13094, V0 = 13097, CL15 = 13098;
constexpr int EL = P::PERCENT_ELONGATION, YS = P::YIELD_STRENGTH, SS = P::ENG_STRESS_ENG_STRAIN;

const Run& run() { return classRun(7, 7); }

// clang-format off
const Record RECORDS[] = {
    {-1,      "-----",                      0, 0, 0,  0,  0},
    {LITEPOL, "Litepol L15 GFHB/1020 Nero", 0, 0, 30, 10, 5},
    {-1,      "-----",                      0, 0, 0,  0,  0},
    {OMNIPRO, "Omnipro CCP GRC20",          0, 0, 20, 1,  6},
    {-1,      "-----",                      0, 0, 0,  0,  0},
    {V0,      "Polifor 6000/V0-AF-EP",      0, 0, 0,  5,  3},
    {CL15,    "Polifor CL15 GF/30 H3 X3",   0, 0, 30, 10, 4},
};
// clang-format on

// Every grade is plain "polypropylene PP"; the unreinforced 6000 never sets
// its filler content and keeps 0.  The notes: UL ratings with the Vicat
// temperatures.
TEST(PolypropylenesP04_LitepolOmniproPolifor, AppendsThreeGroupsEachBehindASeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : {LITEPOL, OMNIPRO, V0, CL15}) {
    EXPECT_EQ("polypropylene PP", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(0.0, run().byId(uid).getTmp()) << uid;
  }
  EXPECT_EQ("non-reinforced, PP", str(run().byId(V0).getComposition()));
  EXPECT_EQ(0.0, run().byId(V0).getFillerContentWtPct());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.6-3.2")) + ", Vicat softening temperature = $$105C$$",
            str(run().byId(LITEPOL).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "1.6-3.2")) + ", Vicat softening temperature = $$78C$$",
            str(run().byId(V0).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(CL15).getMaterialNote()));
}

TEST(PolypropylenesP04_LitepolOmniproPolifor, SourcesAndVersions) { expectCelaneseSources(run()); }

// The Litepol gives its yield strength in place of a tensile strength and
// its elongations at break and at yield, all at 50 mm/min, each noted by
// its label first; the others' values are at 5 mm/min.
TEST(PolypropylenesP04_LitepolOmniproPolifor, ValuesAtYieldOfTheLitepol) {
  const std::string fast = str(UserLabels::getCrossHeadSpeedNote(50)), brk = str(ConstantsForPlasticsData::AT_BREAK),
                    yield = str(ConstantsForPlasticsData::AT_YIELD);
  EXPECT_EQ(45.0, run().value(LITEPOL, YS, 0, 0, 293.15));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(LITEPOL, YS, 0, 0));
  EXPECT_EQ(fast + ", ISO(527)ISO", str(run().at(LITEPOL, YS, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(LITEPOL, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("ISO 527, " + str(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(LITEPOL, EL, 0));
  EXPECT_EQ(brk, run().orientationLabel(LITEPOL, EL, 0, 0));
  EXPECT_EQ(yield, run().orientationLabel(LITEPOL, EL, 0, 1));
  EXPECT_EQ(brk + ", " + fast + ", ISO(527)ISO", str(run().at(LITEPOL, EL, 0, 0).note));
  EXPECT_EQ(yield + ", " + fast + ", ISO(527)ISO", str(run().at(LITEPOL, EL, 0, 1).note));
  EXPECT_GT(run().value(LITEPOL, EL, 0, 0, 293.15), run().value(LITEPOL, EL, 0, 1, 293.15));
  for (long uid : {OMNIPRO, CL15}) {
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)),
              run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0))
        << uid;
    EXPECT_EQ(brk, run().orientationLabel(uid, EL, 0, 0)) << uid;
  }
}

// The Polifor 6000: no tensile modulus or strength; yield strength and
// elongation at yield only as lines from 293 to 358.16 K through its
// values at 296 and 358 K, the elongation at phase 0 "at yield" under the
// 50 mm/min label at orientation 0.
TEST(PolypropylenesP04_LitepolOmniproPolifor, LinesTo85COfThe6000) {
  EXPECT_EQ(nullptr, run().find(V0, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(V0, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  const struct {
    int p;
    double y23, y85;
  } lines[] = {{YS, 21.608, 12.546}, {EL, 1.775, 2.7941}};
  for (const auto& l : lines) {
    SCOPED_TRACE(l.p);
    const BlockOfData& d = run().at(V0, l.p, 0, 0);
    ASSERT_FALSE(d.isSinglePointData());
    EXPECT_EQ(293.0, d.getTemperature(0));
    EXPECT_EQ(358.16, d.getTemperature(1));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(0u, str(d.note).find("limited data, " + str(UserLabels::getCrossHeadSpeedNote(50)) + ", "));
    EXPECT_NEAR(l.y23, run().value(V0, l.p, 0, 0, 296), 1e-7 * l.y23);
    EXPECT_NEAR(l.y85, run().value(V0, l.p, 0, 0, 358), 1e-7 * l.y85);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(V0, l.p, 0, 0));
  }
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().phaseLabel(V0, EL, 0));
  EXPECT_EQ(nullptr, run().find(V0, EL, 0, 1));
  EXPECT_EQ(1.08, run().value(V0, P::DENSITY, 0, -1, 293.15));
}

// The Litepol and the CL15 expand over the ISO 10350 range (293 to 328.16
// K), their densities the lines along it: 0.830034 and 1.130092 g/cm3 at
// 293 K.
TEST(PolypropylenesP04_LitepolOmniproPolifor, FlowExpansionOverTheIso10350Range) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  EXPECT_EQ(328.16, hi);
  expectFlowExpansion(run(), LITEPOL, 4.71e-5, 1.04e-4, lo, hi, 0.83, 0.830034);
  expectFlowExpansion(run(), CL15, 2.0e-5, 1.7e-4, lo, hi, 1.13, 1.130092);
  EXPECT_EQ(nullptr, run().find(OMNIPRO, P::DL_L, 0, 0));
}

// The Omnipro's curve and the 6000's at -40 C rise to fracture; the 6000's
// at 23 and 85 C pass a highest stress and end lower, at yield.
TEST(PolypropylenesP04_LitepolOmniproPolifor, StressStrainCurves) {
  const double rate = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectSheetStressStrain(run(), OMNIPRO, 5, rate, {{23, {0, 0.0287, 0.0325}}});
  EXPECT_NEAR(62.05, run().value(OMNIPRO, SS, 0, 0, 0.0325), 0.05);
  const std::string yield = str(ConstantsForPlasticsData::TESTED_TO_YIELD);
  const struct {
    int o, celsius;
    std::vector<double> x;
    double last, top, at;
  } curves[] = {{0, -40, {0, 0.00623, 0.0113}, 42.20, 42.20, 0.0113},
                {1, 23, {0, 0.00557, 0.0112, 0.028}, 20.51, 21.38, 0.01715},
                {2, 85, {0, 0.01, 0.0356}, 11.98, 12.37, 0.02748}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.celsius);
    const BlockOfData& d = run().at(V0, SS, 0, c.o);
    EXPECT_EQ(TempConversion::convertCtoK(c.celsius), d.getRefTemperatureK());
    ASSERT_EQ((int)c.x.size() - 1, d.getNumOfEqu());
    for (std::size_t k = 0; k < c.x.size(); ++k) EXPECT_EQ(c.x[k], d.getTemperature((int)k)) << k;
    EXPECT_NEAR(0.0, run().value(V0, SS, 0, c.o, 0.0), 1e-12);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 1e-3 * left) << k;
    }
    EXPECT_NEAR(c.last, run().value(V0, SS, 0, c.o, c.x.back()), 0.01 * c.last);
    EXPECT_NEAR(c.top, run().value(V0, SS, 0, c.o, c.at), 0.01 * c.top);
    EXPECT_EQ(0u, run().orientationLabel(V0, SS, 0, c.o).find("tested at $$" + std::to_string(c.celsius) + "C$$, "));
    if (c.o > 0) {
      EXPECT_EQ(
          yield,
          run().orientationLabel(V0, SS, 0, c.o).substr(run().orientationLabel(V0, SS, 0, c.o).size() - yield.size()));
      EXPECT_LT(run().value(V0, SS, 0, c.o, c.x.back()), run().value(V0, SS, 0, c.o, c.at));
    }
  }
  EXPECT_EQ("tested at $$-40C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(V0, SS, 0, 0));
  EXPECT_EQ(nullptr, run().find(V0, SS, 0, 3));
  EXPECT_EQ(nullptr, run().find(CL15, SS, 0, 0));
}

}  // namespace
