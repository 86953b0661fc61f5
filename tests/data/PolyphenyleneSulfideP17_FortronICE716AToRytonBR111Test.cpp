// The grades of zDefinePolyphenyleneSulfideP17: the 65 % glass and mineral
// filled Fortron ICE 716A and ICE 716L, a separator, the unfilled Kyton
// P002CQ, another separator and the glass filled Ryton BR42B and BR111:
// records and counts, sources and versions, values to ISO and ASTM,
// resistivities, expansion (the Ryton grades' in two zones across the
// glass transition) and density, BR42B's curves over temperature and its
// stress-strain curves, creep moduli, BR111's fatigue curve and the
// dielectric values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolyphenyleneSulfideTestSupport.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PolyphenyleneSulfideTest;

constexpr long A = 13312, L = 13313, K = 12839, B42 = 12317, B111 = 12318;
constexpr int SS = P::ENG_STRESS_ENG_STRAIN, EL = P::PERCENT_ELONGATION, UTS = P::ULTIMATE_TENSILE_STRENGTH,
              CM = P::CREEP_MODULUS_PLASTICS;

const Run& run() { return classRun(17, 7); }

// clang-format off
const Record RECORDS[] = {
    {A,    "Fortron ICE 716A", 363.15, 553.15, 65, 11, 9},
    {L,    "Fortron ICE 716L", 363.15, 553.15, 65, 10, 5},
    {-1,   "-----",            0,      0,      0,  0,  0},
    {K,    "Kyton P002CQ",     0,      558.15, 0,  4,  4},
    {-1,   "-----",            0,      0,      0,  0,  0},
    {B42,  "Ryton BR42B",      361.15, 553.15, 40, 22, 11},
    {B111, "Ryton BR111",      361.15, 553.15, 65, 14, 14},
};
// clang-format on

std::string text(const FXString& s) { return str(s); }

TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, AppendsFiveGradesAndTwoSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(text("hardness Rockwell M 100, breakdown strength (AC) = DS(25 kV/mm)DS, " +
                 UserLabels::DC_DF_single_value("1 MHz", "5.6", "0.002")),
            text(run().byId(A).getMaterialNote()));
  EXPECT_EQ("", text(run().byId(L).getMaterialNote()));
  EXPECT_EQ(text("breakdown strength = DS(24 kV/mm)DS, " + UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.002")),
            text(run().byId(K).getMaterialNote()));
  EXPECT_EQ("Polyphenylene sulfide PPS", text(run().byId(K).getComposition()));
  EXPECT_EQ("40% glass fiber reinforced PPS", text(run().byId(B42).getComposition()));
  const std::string estimated = text(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING),
                    composition = text(run().byId(B111).getComposition());
  EXPECT_EQ(0u, composition.find("45% glass fiber, 20% CC(CaCO3)CC filled"));
  EXPECT_EQ(estimated, composition.substr(composition.size() - std::min(composition.size(), estimated.size())));
  for (long uid : {B42, B111}) {
    EXPECT_EQ(0u, text(run().byId(uid).getMaterialNote()).find(text(UserLabels::getULFlammability("V-0", "1.6"))));
  }
}

// The Fortron grades cite the Celanese data sheet, the others the Solvay
// data sheet but for the values read from the published curves (modulus,
// strength and elongation over temperature, stress-strain, creep and
// fatigue); only the surface resistivities carry "992".
TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, SourcesAndVersions) {
  EXPECT_EQ(3 + 7 + 3 + 1 + 4, expectMakersSources(
                                   run(), [](long uid) { return uid == A || uid == L; },
                                   [](int p, const BlockOfData& d) {
                                     return !d.isSinglePointData() && (p == P::ELASTIC_MODULUS || p == UTS || p == EL ||
                                                                       p == SS || p == CM || p == P::FATIGUE_S_N_CURVE);
                                   }));
}

// The single values by standard (ASTM phase 0, ISO phase 1, BR111's mean
// strength phase 2), BR42B's shear and bulk moduli from E = 21 GPa and
// v = 0.4, Poisson's ratios and conductivities with no note, and the
// resistivity pairs.
TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, ValuesToIsoAndAstm) {
  const struct {
    long uid;
    int property, phase, orientation;
    double value;
  } values[] = {{A, P::ELASTIC_MODULUS, 0, -1, 19},
                {A, P::ELASTIC_MODULUS, 1, -1, 18.5},
                {A, UTS, 0, 0, 130},
                {A, EL, 0, 0, 1.2},
                {A, P::FLEXURAL_MODULUS, 0, -1, 18.8},
                {L, P::ELASTIC_MODULUS, 0, -1, 21.5},
                {L, UTS, 0, 0, 160},
                {L, P::FLEXURAL_STRENGTH, 0, -1, 260},
                {K, UTS, 0, -1, 85},
                {K, EL, 0, 0, 10},
                {B42, P::FLEXURAL_MODULUS, 1, -1, 14.5},
                {B42, P::FLEXURAL_STRENGTH, 0, -1, 269},
                {B42, P::FLEXURAL_STRENGTH, 1, -1, 265},
                {B42, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0033},
                {B111, UTS, 0, -1, 159},
                {B111, UTS, 1, -1, 165},
                {B111, EL, 1, 0, 1.1},
                {B111, P::FLEXURAL_MODULUS, 0, -1, 19.3},
                {B111, P::FLEXURAL_STRENGTH, 1, -1, 255},
                {B111, P::POISSONS_RATIO, 0, -1, 0.34},
                {B111, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0051}};
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << " " << v.property << "|" << v.phase << "|" << v.orientation);
    EXPECT_TRUE(run().at(v.uid, v.property, v.phase, v.orientation).isSinglePointData());
    EXPECT_EQ(v.value, run().value(v.uid, v.property, v.phase, v.orientation, 293.15));
  }
  EXPECT_EQ((run().value(B111, UTS, 0, -1, 0) + run().value(B111, UTS, 1, -1, 0)) / 2,
            run().value(B111, UTS, 2, -1, 0));
  EXPECT_EQ(text(ConstantsForPlasticsData::AVEARGE_OF_ASTM_ISO_TEST_STANDARDS), run().phaseLabel(B111, UTS, 2));
  EXPECT_EQ("ISO 527-2", run().phaseLabel(B111, UTS, 1));
  const double e = 21, nu = run().value(B42, P::POISSONS_RATIO, 0, -1, 0);
  EXPECT_NEAR(e / (2 * (1 + nu)), run().value(B42, P::SHEAR_MODULUS, 0, -1, 0), 1e-9);
  EXPECT_NEAR(e / (3 * (1 - 2 * nu)), run().value(B42, P::BULK_MODULUS, 0, -1, 0), 1e-9);
  for (long uid : {B42, B111}) {
    EXPECT_EQ("", text(run().at(uid, P::POISSONS_RATIO, 0).note)) << uid;
    EXPECT_EQ("", text(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note)) << uid;
    EXPECT_EQ(1e16, run().value(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 0)) << uid;
  }
  expectResistivityLimits(run(), A, 1e15, 1e13);
  expectMeltConstant(run(), A, P::SPECIFIC_HEAT, 0.3824092);
  EXPECT_EQ(nullptr, run().find(L, P::ELECTRICAL_RESISTIVITY, 0, 0));
  const int R = P::ELECTRICAL_RESISTIVITY, C = P::ELECTRICAL_CONDUCTIVITY;
  const struct {
    long uid;
    double value;
  } pairs[] = {{K, 1e14}, {B42, 1e14}, {B111, 1e13}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.uid);
    EXPECT_EQ("ASTM D257", run().orientationLabel(p.uid, R, 0, 0));
    EXPECT_EQ(p.value, run().value(p.uid, R, 0, 0, 0));
    EXPECT_NEAR(1 / p.value, run().value(p.uid, C, 0, 0, 0), 1e-6 / p.value);
    EXPECT_EQ("ASTM(D257)ASTM", text(run().at(p.uid, R, 0, 0).note));
    EXPECT_EQ(text(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(C, "ASTM(D257)ASTM")),
              text(run().at(p.uid, C, 0, 0).note));
  }
}

// The Fortron grades' expansion with the density along it; Kyton's along
// the flow alone from 223 to 323.16 K with its density from 1.35 g/cm3;
// the Ryton grades' two zones meeting at 361 K (not their Tg), the
// weighted average of the directions, the mean coefficient above the knee
// dL/L / (T - 293) (within 0.3 %, the quoted parallel fit's error
// scaled), no coefficient set, and the density within 1e-4 of the
// room-temperature density over (1 + dL/L)3, 1.76 and 1.94 g/cm3 at 293 K.
TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, ExpansionAndDensity) {
  expectFlowExpansion(run(), A, 1.9e-5, 2.5e-5, 1.95, 1e-4);
  expectFlowExpansion(run(), L, 1.4e-5, 3.1e-5, 1.95, 1e-4);
  EXPECT_EQ(223.0, run().at(K, P::DL_L, 0, 0).getTemperature(0));
  EXPECT_EQ(323.16, run().at(K, P::DL_L, 0, 0).getTemperature(1));
  EXPECT_NEAR(0.0, run().value(K, P::DL_L, 0, 0, 293), 1e-12);
  for (int p : {P::MTE, P::CTE}) EXPECT_EQ(5e-5, run().value(K, p, 0, 0, 250)) << p;
  EXPECT_EQ(nullptr, run().find(K, P::DL_L, 0, 1));
  EXPECT_NEAR(1.35, run().value(K, P::DENSITY, 0, -1, 293), 1e-5);
  const double knee[] = {223, 361, 473.16}, b42[] = {1.5e-5, 4.0e-5, 9.5e-5 / 3}, b111[] = {1.5e-5, 3.0e-5, 2.5e-5};
  expectKneeExpansion(run(), B42, knee, b42, 3e-3, 1.76);
  expectKneeExpansion(run(), B111, knee, b111, 3e-3, 1.94);
  EXPECT_NEAR(0.00102, run().value(B42, P::DL_L, 0, 0, 361), 1e-10);
  EXPECT_EQ(text(run().at(B42, P::DL_L, 0, 0).getEquation(1)), text(run().at(B111, P::DL_L, 0, 0).getEquation(1)));
}

// BR42B's modulus, strength and elongation over temperature from the
// published curves, zones meeting: 21 GPa to 296 K, 20 GPa from 323 to
// 348 K, about 7.5 GPa at 473.16 K; 220 MPa at 233 K, 165 at 323 K, 155 at
// 348 K, about 55 at 473.16 K.  Its stress-strain curves to break at -40
// to 200 C, each ending near the strength of its test temperature and
// within 6 % of its elongation at break (the curves' own 5 % at 50 C).
TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, CurvesOverTemperatureAndStressStrainOfBR42B) {
  const int E = P::ELASTIC_MODULUS;
  for (int p : {E, UTS}) {
    const BlockOfData& d = run().at(B42, p, 0);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x),
                  0.01)
          << p << " " << x;
    }
  }
  EXPECT_NEAR(21.0, run().value(B42, E, 0, -1, 260), 1e-3);
  EXPECT_NEAR(20.0, run().value(B42, E, 0, -1, 335), 1e-3);
  EXPECT_NEAR(7.5, run().value(B42, E, 0, -1, 473.16), 0.1);
  const struct { double t, mpa; } strengths[] = {{233, 220}, {323, 165}, {348, 155}, {473.16, 55}};
  for (const auto& s : strengths) EXPECT_NEAR(s.mpa, run().value(B42, UTS, 0, -1, s.t), 0.5) << s.t;
  const std::vector<int> celsius = {-40, 23, 50, 75, 100, 150, 200};
  expectStressStrainInReachByTemperature(run(), B42, celsius,
                                         [](int, double k) { return run().value(B42, UTS, 0, -1, k); });
  for (int o = 0; o < (int)celsius.size(); ++o) {
    const BlockOfData& d = run().at(B42, SS, 0, o);
    const double end = d.getTemperature(d.getNumOfEqu()), el = run().value(B42, EL, 0, 0, d.getRefTemperatureK());
    EXPECT_NEAR(el, 100 * end, 0.06 * el) << o;
  }
}

// The creep moduli from 0.1 to 1000 h under 5 and 10 ksi (their stresses
// the products with 6.895 MPa per ksi), positive, falling with time and
// stress; BR42B has none at 120 C under 10 ksi.  BR111's fatigue curve in
// ln N, R = -1, falling with the cycles; the dielectric values from 1 kHz
// to 1 MHz through the data sheets' values.
TEST(PolyphenyleneSulfideP17_FortronICE716AToRytonBR111, CreepFatigueAndDielectricValues) {
  for (long uid : {B42, B111}) {
    for (int q = 0; q < 2; ++q) {
      for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << uid << " " << q << "|" << k);
        if (uid == B42 && q == 1 && k == 1) {
          EXPECT_EQ(nullptr, run().find(uid, CM, q, k));
          continue;
        }
        const BlockOfData& d = run().at(uid, CM, q, k);
        const double stress = (k + 1) * 5.0 * ConstantsForSinglePointData::KSI_TO_MPA;
        EXPECT_EQ(stress, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(text(UserLabels::getCreepModulusLabel(stress, ConstantsForPlasticsData::CREEP_MOD_IN_TENSION)),
                  run().orientationLabel(uid, CM, q, k));
        EXPECT_EQ(q == 0 ? "tested at $$23C$$" : "tested at $$120C$$", run().phaseLabel(uid, CM, q));
        EXPECT_EQ(TempConversion::convertCtoK(q == 0 ? 23 : 120), d.getRefTemperatureK());
        EXPECT_EQ(7, d.getEquationType());
        EXPECT_EQ(0.1, d.getTemperature(0));
        EXPECT_EQ(1000.0, d.getTemperature(1));
        EXPECT_GT(run().value(uid, CM, q, k, 1000), 0.0);
        EXPECT_LT(run().value(uid, CM, q, k, 1000), run().value(uid, CM, q, k, 0.1));
        if (k > 0) {
          for (double t : {0.1, 10.0, 1000.0})
            EXPECT_LT(run().value(uid, CM, q, k, t), run().value(uid, CM, q, 0, t)) << t;
        }
      }
    }
  }
  const BlockOfData& f = run().at(B111, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_EQ(-1.0, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), f.getRefTemperatureK());
  EXPECT_EQ(1e7, f.getTemperature(3));
  for (int k = 1; k < 3; ++k) {
    const double x = std::log(f.getTemperature(k));
    EXPECT_NEAR(DataTest::polynomialValue(f.getEquation(k - 1), x), DataTest::polynomialValue(f.getEquation(k), x),
                0.05);
  }
  for (double n = 10; n <= 1e7; n *= 10)
    EXPECT_LT(run().value(B111, P::FATIGUE_S_N_CURVE, 0, 0, n), run().value(B111, P::FATIGUE_S_N_CURVE, 0, 0, n / 10))
        << n;
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const struct {
    long uid;
    int property;
    double at1k, at1M;
  } dielectric[] = {{B42, DK, 3.7, 3.7}, {B42, DF, 0.002, 0.003}, {B111, DK, 4.7, 4.6}, {B111, DF, 0.002, 0.003}};
  for (const auto& c : dielectric) {
    SCOPED_TRACE(testing::Message() << c.uid << " " << c.property);
    EXPECT_EQ("tested at $$25C$$", run().orientationLabel(c.uid, c.property, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(25), run().at(c.uid, c.property, 0, 0).getRefTemperatureK());
    EXPECT_NEAR(c.at1k, run().value(c.uid, c.property, 0, 0, 1e3), 1e-8);
    EXPECT_NEAR(c.at1M, run().value(c.uid, c.property, 0, 0, 1e6), 1e-8);
  }
}

}  // namespace
