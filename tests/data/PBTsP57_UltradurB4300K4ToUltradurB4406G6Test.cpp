// The grades of zDefinePBTsP57, BASF's Ultradur B 4300 K4 to B 4406 G6:
// records and counts, references and versions, their single values, the
// specific heat in calories and the diffusivity from the record's values,
// the resistivity pair, the dielectric lines and the texts grades share.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP23_Support.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsP57_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;

constexpr long K4 = 9847, K6 = 9848, M2 = 9849, M5 = 9850, GM42 = 9851, FR = 9852, G2 = 9853, G4 = 9854, G6 = 9855;
constexpr long GRADES[] = {K4, K6, M2, M5, GM42, FR, G2, G4, G6};
constexpr int SR = P::SURFACE_ELECTRICAL_RESISTIVITY, RES = P::ELECTRICAL_RESISTIVITY,
              COND = P::ELECTRICAL_CONDUCTIVITY, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              DF = P::DISSIPATION_FACTOR, CP = P::SPECIFIC_HEAT;

const PBTs& run() { return classRun(57, 11); }

// clang-format off
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {K4, "Ultradur B 4300 K4", 0, 496.15, 20, 2, 12},
    {K6, "Ultradur B 4300 K6", 0, 496.15, 30, 2, 10},
    {M2, "Ultradur B 4300 M2", 0, 0, 13, 2, 7},
    {M5, "Ultradur B 4300 M5", 0, 496.15, 25, 2, 8},
    {GM42, "Ultradur B 4300 GM42", 0, 496.15, 30, 2, 8},
    {-1, "-----", 0, 0, 0, 0, 0},
    {FR, "Ultradur B 4406", 0, 0, 0, 2, 9},
    {G2, "Ultradur B 4406 G2", 0, 496.15, 10, 2, 8},
    {G4, "Ultradur B 4406 G4", 0, 496.15, 20, 2, 8},
    {G6, "Ultradur B 4406 G6", 0, 496.15, 30, 2, 10},
};
// clang-format on

// Two groups behind a separator each; the B 4300 grades rated UL 94 HB
// but GM42, which has no note, the B 4406 grades V-0 at 0.4 mm, B 4406 and
// G2 with the permittivity and dissipation factor at 1 MHz.  M2's filler
// content a whole 13 wt % where its names say 12.5 %.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, AppendsTheGrades) {
  expectRecords(run(), RECORDS);
  const std::string hb = str(UserLabels::getULFlammability("HB", "0.8-1.6"));
  for (long uid : {K4, K6, M2, M5}) EXPECT_EQ(hb, str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ("", str(run().byId(GM42).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.4", "1.5 mm", 120)) + ", " +
                str(UserLabels::DC_DF_single_value("1 MHz", "3.3", "0.017")),
            str(run().byId(FR).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.4")) + ", " +
                str(UserLabels::DC_DF_single_value("1 MHz", "3.5", "0.015")),
            str(run().byId(G2).getMaterialNote()));
  for (long uid : {G4, G6}) {
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0", "0.4", "1.5 mm", 140)), str(run().byId(uid).getMaterialNote()))
        << uid;
  }
  EXPECT_NE(std::string::npos, str(run().byId(M2).getOtherNames()).find("12.5%"));
  EXPECT_NE(std::string::npos, str(run().byId(M2).getComposition()).find("12.5%"));
  for (long uid : {FR, G2, G4, G6}) {
    EXPECT_NE(std::string::npos, str(run().byId(uid).getComposition()).find("flame retardant")) << uid;
  }
}

// The surface resistivity from the 2013 product range, "992"; the
// densities, resistivities and dielectric lines from the older one but
// where the flame-retardant grades cite the brochure on plastics for
// electronics or the PETRA guide; K4's flexural modulus from the older
// edition, its strength from the 2013 one.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, ReferencesAndVersions) {
  using R = P31Line::PropertyReference;
  const std::string r13 = P57Line::range2013(), old = P57Line::range(), el = P57Line::electronics(),
                    petra = P57Line::petra();
  const std::vector<R> olderDensityPair = {{P::DENSITY, old}, {RES, old}, {COND, old}, {DK, old}, {DF, old}};
  struct Grade {
    long uid;
    std::vector<R> others;
  };
  const std::vector<R> k4 = {
      {P::FLEXURAL_MODULUS, old}, {P::DENSITY, old}, {RES, old}, {COND, old}, {DK, old}, {DF, old}};
  for (const Grade& g : {Grade{K4, k4}, Grade{K6, olderDensityPair}, Grade{M2, olderDensityPair},
                         Grade{M5, olderDensityPair}, Grade{GM42, olderDensityPair},
                         Grade{FR,
                               {{P::ELASTIC_MODULUS, el},
                                {P::YIELD_STRENGTH, el},
                                {P::THERMAL_CONDUCTIVITY, el},
                                {CP, el},
                                {P::THERMAL_DIFFUSIVITY, el},
                                {P::DENSITY, old},
                                {RES, petra},
                                {COND, petra},
                                {DK, old},
                                {DF, old}}},
                         Grade{G2, {{P::DENSITY, el}, {RES, el}, {COND, el}, {DK, old}, {DF, old}}},
                         Grade{G4, {{P::DENSITY, old}, {RES, el}, {COND, el}, {DK, old}, {DF, old}}},
                         Grade{G6, {{P::DENSITY, old}, {RES, petra}, {COND, petra}, {DK, old}, {DF, old}}}}) {
    SCOPED_TRACE(g.uid);
    P31Line::expectReferencesByProperty(run(), g.uid, r13, g.others);
    P23Line::expectVersions(run(), g.uid);
  }
}

// The single values as the sources give them: the 2013 range's tensile
// values at 5 mm/min, B 4406's modulus and yield strength at 50 mm/min in
// their place; the densities under the solid phase, noted with nothing.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, SingleValues) {
  struct Tensile {
    long uid;
    double e, s, el, rho;
  };
  for (const Tensile& t :
       {Tensile{K4, 3.5, 45, 6, 1.45}, Tensile{K6, 4, 50, 5, 1.53}, Tensile{M2, 2.5, 40, 12, 1.36},
        Tensile{M5, 4, 56, 7.5, 1.51}, Tensile{GM42, 7.9, 105, 2.7, 1.55}, Tensile{G2, 5.5, 95, 3.3, 1.52},
        Tensile{G4, 8.2, 125, 2.6, 1.6}, Tensile{G6, 11.3, 145, 2.3, 1.65}}) {
    P57Line::expectUltradurTensile(run(), t.uid, t.e, t.s, t.el);
    EXPECT_EQ(nullptr, run().find(t.uid, P::YIELD_STRENGTH, 0, 0)) << t.uid;
    P23Line::expectSingleDensity(run(), t.uid, t.rho, "");
  }
  EXPECT_NEAR(3.4, run().value(K4, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_NEAR(100, run().value(K4, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
  for (int p : {(int)P::FLEXURAL_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ("ISO 178", run().phaseLabel(K4, p, 0)) << p;
    EXPECT_EQ("ISO(178)ISO", str(run().at(K4, p, 0).note)) << p;
  }
  P23Line::expectSingleDensity(run(), FR, 1.45, "");
  EXPECT_NEAR(3, run().value(FR, P::ELASTIC_MODULUS, 0, -1, 293.15), 1e-12);
  EXPECT_EQ("ISO 527", run().phaseLabel(FR, P::YIELD_STRENGTH, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(50)), run().orientationLabel(FR, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(50)) + ", ISO(527)ISO",
            str(run().at(FR, P::YIELD_STRENGTH, 0, 0).note));
  EXPECT_NEAR(65, run().value(FR, P::YIELD_STRENGTH, 0, 0, 293.15), 1e-12);
  P23Line::expectNoSetsOf(run(), FR, {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION});
}

// Every specific heat given in J/(g K) and stored in calories, noted to
// ISO 527 in the B 4300 grades and with nothing in the B 4406 ones; GM42's
// under a phase named after the tensile standard.  Where a grade gives
// its conductivity (0.27 W/(m K), 0.32 for G6) the diffusivity is k /
// (rho cp) of its own values.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, ThermalValues) {
  struct Heat {
    long uid;
    double cp;
    const char* note;
  };
  for (const Heat& h : {Heat{K4, 1.6, "ISO(527)ISO"}, Heat{K6, 1.5, "ISO(527)ISO"}, Heat{M2, 1.5, "ISO(527)ISO"},
                        Heat{M5, 1.5, "ISO(527)ISO"}, Heat{GM42, 1.5, "ISO(527)ISO"}, Heat{FR, 1.2, ""},
                        Heat{G2, 1.6, ""}, Heat{G4, 1.5, ""}, Heat{G6, 1.4, ""}}) {
    P57Line::expectSpecificHeatInCalories(run(), h.uid, h.cp, h.note);
    EXPECT_EQ(h.uid == GM42 ? "ISO 527" : str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(h.uid, CP, 0))
        << h.uid;
  }
  for (long uid : {K4, K6, M2, FR, G6}) {
    P57Line::expectDiffusivityFromTheRecord(run(), uid);
    EXPECT_NEAR(uid == G6 ? 0.0032 : 0.0027, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15), 1e-15);
  }
  P23Line::expectNoSetsOf(run(), M5, {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY});
  P23Line::expectNoSetsOf(run(), GM42, {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY});
  P23Line::expectNoSetsOf(run(), G2, {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY});
  P23Line::expectNoSetsOf(run(), G4, {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY});
}

// The surface resistivity 1e13 ohm to IEC 60093 and the volume pair 1e14
// ohm-m (K4's conductivity 1e-14) with no note of its own; M2 has neither.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, ElectricalValues) {
  for (long uid : GRADES) {
    if (uid == M2) continue;
    P57Line::expectSurfaceTo60093(run(), uid, 1e13);
    P57Line::expectPlainResistivityPair(run(), uid, 1e14);
  }
  EXPECT_NEAR(1e-14, run().value(K4, COND, 0, -1, 293.15), 1e-22);
  P23Line::expectNoSetsOf(run(), M2, {SR, RES, COND});
}

// The permittivity and dissipation factor at 23 C to IEC 60250 at 100 Hz
// and 1 MHz, each line in ln f through the source's two values, noted
// with nothing between the points and the standard.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, DielectricLines) {
  struct Dielectric {
    long uid;
    double dk100, dk1M, df100, df1M;
  };
  for (const Dielectric& d : {Dielectric{K4, 4.0, 3.7, 0.0012, 0.019}, Dielectric{K6, 3.8, 3.8, 0.0012, 0.019},
                              Dielectric{M2, 3.6, 3.6, 0.0012, 0.015}, Dielectric{M5, 3.6, 3.6, 0.0012, 0.015},
                              Dielectric{GM42, 3.8, 3.8, 0.0012, 0.015}, Dielectric{FR, 3.3, 3.3, 0.011, 0.017},
                              Dielectric{G2, 3.5, 3.5, 0.008, 0.015}, Dielectric{G4, 3.8, 3.6, 0.007, 0.017},
                              Dielectric{G6, 3.9, 3.9, 0.002, 0.015}}) {
    expectDielectricAt23C(run(), d.uid, d.dk100, d.dk1M, d.df100, d.df1M);
    for (int p : {DK, DF}) {
      EXPECT_EQ(str(UserLabels::limitedData("100 Hz and 1 MHz")) + ", IEC(60250)IEC",
                str(run().at(d.uid, p, 0, 0).note))
          << d.uid;
    }
    // To 1e-7 of the source's values at both ends.
    EXPECT_NEAR(d.df100, run().value(d.uid, DF, 0, 0, 100), 1e-7 * d.df100) << d.uid;
    EXPECT_NEAR(d.df1M, run().value(d.uid, DF, 0, 0, 1e6), 1e-7 * d.df1M) << d.uid;
    EXPECT_NEAR(d.dk100, run().value(d.uid, DK, 0, 0, 100), 1e-7 * d.dk100) << d.uid;
    EXPECT_NEAR(d.dk1M, run().value(d.uid, DK, 0, 0, 1e6), 1e-7 * d.dk1M) << d.uid;
  }
}

// The glass-bead grades share one dissipation line, the mineral grades and
// GM42 another; K6 and GM42 one permittivity, M2 and M5 another.
TEST(PBTsP57_UltradurB4300K4ToUltradurB4406G6, SharedDielectricTexts) {
  P57Line::expectSameText(run(), K4, K6, DF, 0);
  P57Line::expectSameText(run(), M2, M5, DF, 0);
  P57Line::expectSameText(run(), M2, GM42, DF, 0);
  P57Line::expectSameText(run(), K6, GM42, DK, 0);
  P57Line::expectSameText(run(), M2, M5, DK, 0);
  EXPECT_NE(str(run().at(K4, DF, 0, 0).getEquation(0)), str(run().at(M2, DF, 0, 0).getEquation(0)));
}

}  // namespace
