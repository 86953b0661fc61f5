// The Fortron grades of zDefinePolyphenyleneSulfideP15, the impact
// modified FX55T1, FX72T6 and FX75T1 and the 50 % glass fibre and mineral
// reinforced FX650T6: records and counts, sources and versions, values to
// ISO, specific heats and resistivities, expansion and density (FX72T6's
// across its glass transition), FX650T6's strength and elongation over
// temperature and the stress-strain curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/PolyphenyleneSulfideTestSupport.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long T1 = 13305, T6 = 13306, T75 = 13307, G6 = 13308;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              YS = P::YIELD_STRENGTH, FS = P::FLEXURAL_STRENGTH;

const Run& run() { return classRun(15, 4); }

// clang-format off
const Record RECORDS[] = {
    {T1,  "Fortron FX55T1",  0,      553.15, 0,  10, 7},
    {T6,  "Fortron FX72T6",  363.15, 553.15, 0,  11, 7},
    {T75, "Fortron FX75T1",  0,      0,      0,  10, 7},
    {G6,  "Fortron FX650T6", 0,      553.15, 50, 20, 5},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, AppendsFourGrades) {
  expectRecords(run(), RECORDS);
  for (long uid : {T1, T6, T75}) {
    EXPECT_EQ("impact modified PPS", text(run().byId(uid).getComposition())) << uid;
    EXPECT_EQ("impact modified PPS Polyphenylene sulfide", text(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ("50% glass fiber and mineral reinforced PPS", text(run().byId(G6).getComposition()));
  EXPECT_EQ("", text(run().byId(G6).getMaterialNote()));
  EXPECT_EQ(text(UserLabels::getULFlammability("V-0", "3") + ", Vicat softening temperature (50 N) = $$122C$$, " +
                 UserLabels::DC_DF_single_value("1 MHz", "3.1", "0.0003")),
            text(run().byId(T6).getMaterialNote()));
  EXPECT_EQ(text("Vicat softening temperature (10 N) = $$270C$$, Vicat softening temperature (50 N) = $$120C$$, " +
                 UserLabels::DC_DF_single_value("1 MHz", "3.24", "0.0006")),
            text(run().byId(T75).getMaterialNote()));
  EXPECT_EQ(0u, text(run().byId(T1).getMaterialNote()).find("Vicat softening temperature (10 N) = $$270C$$"));
}

TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, SourcesAndVersions) { expectDataSheetSources(run()); }

// The single values, FX55T1's yield at 5 mm/min and its elongations at 50;
// the flexural strengths at 3.5 % strain but FX650T6's; the specific heats
// of 1.5 and 1.67 J/g-K to ASTM E1461; FX72T6's shear and bulk moduli from
// E and v; the resistivity pairs, FX75T1's without a limit.
TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, ValuesToIso) {
  const struct {
    long uid;
    int property, orientation;
    double value;
  } values[] = {{T1, P::ELASTIC_MODULUS, -1, 2.3},
                {T1, YS, 0, 55},
                {T1, EL, 0, 40},
                {T1, EL, 1, 6},
                {T1, P::FLEXURAL_MODULUS, -1, 2.28},
                {T1, FS, 0, 70},
                {T6, P::ELASTIC_MODULUS, -1, 1.68},
                {T6, YS, 0, 44},
                {T6, EL, 0, 20},
                {T6, EL, 1, 18},
                {T75, P::ELASTIC_MODULUS, -1, 1.65},
                {T75, EL, 0, 80},
                {T75, P::FLEXURAL_MODULUS, -1, 1.6},
                {T75, FS, 0, 50},
                {G6, P::ELASTIC_MODULUS, -1, 12.2},
                {G6, P::FLEXURAL_MODULUS, -1, 12},
                {G6, FS, -1, 180}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.property << " " << v.orientation);
    EXPECT_TRUE(run().at(v.uid, v.property, 0, v.orientation).isSinglePointData());
    EXPECT_EQ(v.value, run().value(v.uid, v.property, 0, v.orientation, 293.15));
  }
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(5)), run().orientationLabel(T1, YS, 0, 0));
  EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(T6, YS, 0, 0));
  EXPECT_EQ(0u, text(run().at(T1, EL, 0, 0).note).find(text(ConstantsForPlasticsData::AT_BREAK)));
  const std::string atBreak = text(ConstantsForPlasticsData::AT_BREAK), note = text(run().at(T75, EL, 0, 0).note);
  EXPECT_EQ(atBreak, note.substr(note.size() - std::min(note.size(), atBreak.size())));
  const struct {
    long uid;
    double joules;
  } heats[] = {{T1, 1.5}, {T75, 1.67}};
  for (const auto& h : heats) {
    EXPECT_EQ("ASTM E1461", run().orientationLabel(h.uid, P::SPECIFIC_HEAT, 0, 0));
    EXPECT_NEAR(h.joules / 4.184, run().value(h.uid, P::SPECIFIC_HEAT, 0, 0, 293.15), 5e-8) << h.uid;
  }
  const double e = 1.68, nu = run().value(T6, P::POISSONS_RATIO, 0, -1, 293.15);
  EXPECT_EQ(0.41, nu);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(T6, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-8);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(T6, P::BULK_MODULUS, 0, -1, 293.15), 1e-8);
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  EXPECT_EQ(2e15, run().value(T75, R, 0, 0, 293.15));
  EXPECT_NEAR(5e-16, run().value(T75, C, 0, 0, 293.15), 1e-22);
  EXPECT_EQ("IEC(62631-3-1)IEC", text(run().at(T75, R, 0, 0).note));
  EXPECT_EQ(text(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, "IEC(62631-3-1)IEC")),
            text(run().at(T75, C, 0, 0).note));
  EXPECT_EQ(nullptr, run().find(G6, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(1e13, run().value(G6, R, 0, 0, 293.15));
  EXPECT_NEAR(1e-13, run().value(G6, C, 0, 0, 293.15), 1e-19);
}

// The one-zone expansion groups with the densities along them (1.25, 1.20
// and 1.70 g/cm3 at 293 K within 1e-4); FX72T6's two zones meeting at 363
// K (not its Tg), its weighted average of the directions, the mean
// coefficient above the knee dL/L / (T - 293), the density within 0.03 %
// of 1.18 g/cm3 over (1 + dL/L)3, no coefficient set.
TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, ExpansionAndDensity) {
  expectFlowExpansion(run(), T1, 8.0e-5, 9.5e-5, 1.25, 1e-4);
  expectFlowExpansion(run(), T75, 9.8e-5, 1.22e-4, 1.20, 1e-4);
  expectFlowExpansion(run(), G6, 1.5e-5, 5.0e-5, 1.70, 1e-4);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData& d = run().at(T6, p, 0, o);
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(243.0, d.getTemperature(0));
      EXPECT_EQ(363.0, d.getTemperature(1));
      EXPECT_EQ(473.16, d.getTemperature(2));
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), 363), DataTest::polynomialValue(d.getEquation(1), 363),
                  1e-9)
          << p;
    }
    EXPECT_EQ(nullptr, run().find(T6, P::CTE, 0, o));
    EXPECT_NEAR(0.0, run().value(T6, P::DL_L, 0, o, 293), 1e-10);
    for (double t = 370; t <= 473.16; t += 10) {
      EXPECT_NEAR(run().value(T6, P::DL_L, 0, o, t) / (t - 293), run().value(T6, P::MTE, 0, o, t), 2e-7) << t;
    }
  }
  for (double t : {243.0, 300.0, 363.0, 420.0, 473.16}) {
    for (int p : {P::DL_L, P::MTE}) {
      EXPECT_NEAR((run().value(T6, p, 0, 0, t) + 2 * run().value(T6, p, 0, 1, t)) / 3, run().value(T6, p, 0, 2, t),
                  1e-9)
          << p << " " << t;
    }
    const double rho = 1.18 / std::pow(1 + run().value(T6, P::DL_L, 0, 2, t), 3);
    EXPECT_NEAR(rho, run().value(T6, P::DENSITY, 0, -1, t), 3e-4 * rho) << t;
  }
  EXPECT_NEAR(0.00609, run().value(T6, P::DL_L, 0, 0, 363), 1e-9);
  EXPECT_NEAR(1.18, run().value(T6, P::DENSITY, 0, -1, 293), 1e-4);
}

// FX650T6's strength over temperature from 181.14 MPa at 233 K through
// 110.82 at 313 K, where its zones meet, to 49.49 at 423.16 K, and its
// smoothed elongation from 1.73 to 1.99 %.
TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, StrengthAndElongationOfFX650T6) {
  const BlockOfData& d = run().at(G6, UTS, 0, 0);
  ASSERT_EQ(2, d.getNumOfEqu());
  EXPECT_NEAR(110.82, DataTest::polynomialValue(d.getEquation(0), 313), 0.005);
  EXPECT_NEAR(110.82, DataTest::polynomialValue(d.getEquation(1), 313), 0.005);
  EXPECT_NEAR(181.14, run().value(G6, UTS, 0, 0, 233), 0.005);
  EXPECT_NEAR(49.49, run().value(G6, UTS, 0, 0, 423.16), 0.005);
  EXPECT_EQ(423.16, d.getTemperature(2));
  EXPECT_NEAR(1.73, run().value(G6, EL, 0, 0, 233), 0.005);
  EXPECT_NEAR(1.99, run().value(G6, EL, 0, 0, 423.16), 0.005);
  EXPECT_EQ(0u, text(run().at(G6, EL, 0, 0).note).find("ISO(527)ISO, data was smoothed, "));
}

// FX650T6's stress-strain curves to break at -40 to 150 C at 5 mm/min,
// each ending near the strength of its test temperature (the -40 C one at
// 180.80 MPa); FX72T6's at 50 mm/min stopped before fracture, from zero
// stress, zones meeting, the 23 C one through 32.87, 37.91 and 38.00 MPa,
// the others over strains above 1, falling with the temperature.
TEST(PolyphenyleneSulfideP15_FortronFX55T1ToFX650T6, StressStrainCurves) {
  expectStressStrainInReachByTemperature(run(), G6, {-40, -10, 10, 40, 70, 100, 130, 150},
                                         [](int, double k) { return run().value(G6, UTS, 0, 0, k); });
  EXPECT_NEAR(180.80, run().value(G6, SS, 0, 0, 0.017), 0.005);
  const int celsius[] = {23, 150, 180, 200};
  const double ends[] = {0.215, 1.27, 1.33, 1.42};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(celsius[o]);
    const BlockOfData& d = run().at(T6, SS, 0, o);
    EXPECT_EQ(text(UserLabels::getCrossHeadSpeedLabel(50)), run().phaseLabel(T6, SS, 0));
    EXPECT_EQ(
        "tested at $$" + std::to_string(celsius[o]) + "C$$, " + text(ConstantsForPlasticsData::NOT_TESTED_TO_BREAK),
        run().orientationLabel(T6, SS, 0, o));
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(TempConversion::convertCtoK(celsius[o]), d.getRefTemperatureK());
    ASSERT_EQ(3, d.getNumOfEqu());
    EXPECT_EQ(ends[o], d.getTemperature(3));
    EXPECT_NEAR(0.0, run().value(T6, SS, 0, o, 0), 1e-12);
    for (int k = 1; k < 3; ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  1e-4);
    }
    if (o > 0) {
      for (double e : {0.005, 0.01, 0.05, 0.2}) {
        EXPECT_LT(run().value(T6, SS, 0, o, e), run().value(T6, SS, 0, o - 1, e)) << e;
      }
    }
  }
  EXPECT_NEAR(32.87, run().value(T6, SS, 0, 0, 0.024), 0.005);
  EXPECT_NEAR(37.91, run().value(T6, SS, 0, 0, 0.0483), 0.005);
  EXPECT_NEAR(38.00, run().value(T6, SS, 0, 0, 0.215), 0.005);
}

}  // namespace
