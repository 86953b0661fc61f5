// The grades of zDefinePBTsP43: NOVADURAN 5026, 5505S and 5510S, after a
// separator the flame-retardant 5010N6-3X, and after another the 15 %
// glass-fibre grades 5010G15 and 5010G15EF: records, references and
// versions, single values, the expansion and the densities from it, the
// texts the grades share, and 5010G15's strength and modulus against
// temperature and its stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long N5026 = 10029, N5505S = 10030, N5510S = 10031, N6_3X = 10032, G15 = 3320, G15EF = 12648;
constexpr long GRADES[] = {N5026, N5505S, N5510S, N6_3X, G15, G15EF};
constexpr int UTS = P::ULTIMATE_TENSILE_STRENGTH, FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS,
              SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(43, 8); }

std::string g15Sheet() { return "NOVADURAN datasheet, Mitsubishi Engineering-Plastics"; }

// clang-format off
const Record RECORDS[] = {
    {N5026,  "NOVADURAN 5026",      308.15, 497.15, 0,  10, 8},
    {N5505S, "NOVADURAN 5505S",     308.15, 497.15, 0,  10, 8},
    {N5510S, "NOVADURAN 5510S",     308.15, 497.15, 0,  10, 8},
    {-1,     "-----",               0,      0,      0,  0,  0},
    {N6_3X,  "NOVADURAN 5010N6-3X", 308.15, 497.15, 0,  10, 8},
    {-1,     "-----",               0,      0,      0,  0,  0},
    {G15,    "NOVADURAN 5010G15",   308.15, 497.15, 15, 19, 5},
    {G15EF,  "NOVADURAN 5010G15EF", 308.15, 497.15, 15, 10, 8},
};
// clang-format on

// Every note ends with the permittivity 3.2 and dissipation factor 0.02 at
// 1 MHz; the UL-HB grades, the flame-retardant one and the glass-fibre
// ones each with their composition and breakdown strengths.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  const std::string dcdf = str(UserLabels::DC_DF_single_value("1 MHz", "3.2", "0.02"));
  struct Note {
    long uid;
    const char *strengths, *composition;
  };
  for (const Note& n : {Note{N5026, "22 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(17", "non-reinforced, UL-HB type, PBT"},
                        Note{N5505S, "22 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(17", "non-reinforced, UL-HB type, PBT"},
                        Note{N5510S, "22 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(17", "non-reinforced, UL-HB type, PBT"},
                        Note{N6_3X, "21 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(18", "non-reinforced, flame retardant, PBT"},
                        Note{G15, "24 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(21", "15% glass fiber reinforced PBT"},
                        Note{G15EF, "24 kV/mm)DS, breakdown strength (LL(2 mm)LL) = DS(21", "15% glass fiber reinforced PBT"}}) {
    const Material& m = run().byId(n.uid);
    const std::string note = str(m.getMaterialNote());
    EXPECT_EQ("breakdown strength (LL(1 mm)LL) = DS(" + std::string(n.strengths) + " kV/mm)DS, " + dcdf, note) << n.uid;
    EXPECT_EQ(n.composition, str(m.getComposition())) << n.uid;
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << n.uid;
  }
}

// The UL-HB and flame-retardant grades from the properties guide, their
// flexural values at phase level, the UL-HB ones' elongation a minimum;
// 5010G15EF from its data sheet (but for the guide's surface
// resistivity), its tensile strength and flexural values at 2 mm/min.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, SingleValues) {
  const int YS = P::YIELD_STRENGTH;
  for (const Singles& g : {Singles{N5026, 1e14, 2.55, YS, 51, 200, true, 75, 2.3, 1e14, false},
                           Singles{N5505S, 1e15, 1, YS, 28, 200, true, 31, 0.74, 1e14, false},
                           Singles{N5510S, 1e15, 0.42, YS, 21, 200, true, 22, 0.36, 1e14, false},
                           Singles{N6_3X, 1e15, 2.8, YS, 57, 20, false, 90, 2.5, 1e14, false}}) {
    expectSingles(run(), g, propertiesGuide());
  }
  expectSingles(run(), Singles{G15EF, 1e15, 5.5, UTS, 100, 3, false, 150, 5.3, 1e14, true}, dataSheet(),
                propertiesGuide());
}

// 5010G15 gives the guide's surface resistivity 1e16 ohm, modulus 5.8 GPa,
// elongation at break 3 % and volume resistivity 5e14 ohm-m as single
// values, and no strength or flexural value but its curves.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, TheGlassFibreGradesSingleValues) {
  const double rt = 293.15;
  EXPECT_NEAR(1e16, run().value(G15, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, rt), 1e10);
  EXPECT_NEAR(5.8, run().value(G15, P::ELASTIC_MODULUS, 0, -1, rt), 1e-12);
  EXPECT_NEAR(3, run().value(G15, P::PERCENT_ELONGATION, 0, 0, rt), 1e-12);
  EXPECT_EQ("ISO(527)ISO, " + str(ConstantsForPlasticsData::AT_BREAK), str(run().at(G15, P::PERCENT_ELONGATION, 0, 0).note));
  expectResistivityValuePair(run(), G15, 5e14, -1);
  P23Line::expectVersions(run(), G15);
  for (int p : {UTS, FS, FM}) EXPECT_EQ(nullptr, run().find(G15, p, 0)) << p;
  EXPECT_EQ(nullptr, run().find(G15, P::YIELD_STRENGTH, 0));
}

// Every grade's expansion, its density along the weighted average within
// 0.02 % and at 293 K within 3e-5 of 1.31, 1.28, 1.24, 1.43, 1.41 and 1.41.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, ExpansionAndDensity) {
  struct Density {
    long uid;
    double rt;
  };
  for (const Density& d : {Density{N5026, 1.31}, Density{N5505S, 1.28}, Density{N5510S, 1.24}, Density{N6_3X, 1.43},
                           Density{G15, 1.41}, Density{G15EF, 1.41}}) {
    expectExpansion(run(), d.uid);
    expectDensity(run(), d.uid, d.rt, 2e-4 * d.rt, 3e-5);
  }
  // The glass-fibre grades' constant coefficient in the flow direction:
  // their CTE the MTE's text itself.
  for (long uid : {G15, G15EF}) {
    EXPECT_EQ("3.00000000E-05", str(run().at(uid, P::CTE, 0, 0).getEquation(0))) << uid;
    EXPECT_EQ("3.00000000E-05", str(run().at(uid, P::MTE, 0, 0).getEquation(0))) << uid;
  }
}

// 5026 and 5010N6-3X share all nine expansion texts, so do 5505S and 5510S;
// the glass-fibre grades share only the flow direction's; every density is
// a grade's own.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, SharedTexts) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_TRUE(sameDirection(run(), N5026, N6_3X, o));
    EXPECT_TRUE(sameDirection(run(), N5505S, N5510S, o));
    EXPECT_EQ(o == 0, sameDirection(run(), G15, G15EF, o));
    EXPECT_FALSE(sameDirection(run(), N5026, N5505S, o));
  }
  for (long a : GRADES) {
    for (long b : GRADES) {
      if (a < b) { EXPECT_FALSE(sameText(run(), a, b, P::DENSITY)) << a << " " << b; }
    }
  }
}

// 5010G15's tensile strength, flexural strength and flexural modulus from
// its data sheet against temperature, at orientation 0 named after the
// cross-head speed: 128.8 to 42.8 MPa (100.3 at 296.15 K), 178.9 to 56.9
// (149.7) and 6.26 to 1.64 GPa (5.62), their segments meeting.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, StrengthAndModulusAgainstTemperature) {
  struct Curve {
    int p;
    const char* phase;
    int speed;
    const char* norm;
    int segments;
    double first, last, at296, joint;
  };
  for (const Curve& c : {Curve{UTS, "ISO 527", 5, "ISO(527)ISO-1-2", 2, 128.8, 42.8, 100.3, 1e-5},
                         Curve{FS, "ISO 178", 2, "ISO(178)ISO", 3, 178.9, 56.9, 149.7, 1e-5},
                         Curve{FM, "ISO 178", 2, "ISO(178)ISO", 4, 6.26, 1.64, 5.62, 4e-4}}) {
    SCOPED_TRACE(c.p);
    const BlockOfData& d = run().at(G15, c.p, 0, 0);
    EXPECT_EQ(c.phase, run().phaseLabel(G15, c.p, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(c.speed)), run().orientationLabel(G15, c.p, 0, 0));
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(c.speed)) + ", " + c.norm, str(d.note));
    EXPECT_EQ(g15Sheet(), str(d.getReference()));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    ASSERT_EQ(c.segments, d.getNumOfEqu());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(413.16, d.getTemperature(c.segments));
    EXPECT_NEAR(c.first, run().value(G15, c.p, 0, 0, 233), 0.01 * c.first);
    EXPECT_NEAR(c.last, run().value(G15, c.p, 0, 0, 413.16), 0.01 * c.last);
    EXPECT_NEAR(c.at296, run().value(G15, c.p, 0, 0, 296.15), 0.01 * c.at296);
  }
}

// Six stress-strain curves at 5 mm/min, orientations 0 to 5 from -40 to
// 120 C (converted to kelvin at load), tested to break at the ISO 527
// rate: each from zero stress to the sheet's stress at fracture, rising
// on the way; at 23 C the curve starts at the guide's modulus of 5.8 GPa.
TEST(PBTsP43_NOVADURAN5026ToNOVADURAN5010G15EF, StressStrainCurves) {
  struct Member {
    double celsius;
    const char* tested;
    double strain, stress;
    int segments;
  };
  const Member MEMBERS[] = {{-40, "tested at $$-40C$$, ", 0.0228, 116.0, 1}, {-20, "tested at $$-20C$$, ", 0.0261, 112.1, 1},
                            {23, "tested at $$23C$$, ", 0.0366, 100.1, 1},    {50, "tested at $$50C$$, ", 0.071, 69.2, 2},
                            {80, "tested at $$80C$$, ", 0.08, 58.3, 1},       {120, "tested at $$120C$$, ", 0.086, 49.1, 1}};
  const std::string broken = str(ConstantsForPlasticsData::TESTED_TO_BREAK);
  for (int o = 0; o < 6; ++o) {
    const Member& m = MEMBERS[o];
    SCOPED_TRACE(m.celsius);
    const BlockOfData& d = run().at(G15, SS, 0, o);
    EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(G15, SS, 0));
    EXPECT_EQ(m.tested + broken, run().orientationLabel(G15, SS, 0, o));
    EXPECT_EQ("ISO(527-1/-2)ISO, " + str(UserLabels::getCrossHeadSpeedNote(5)) + ", " + broken + ", " +
                  str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE),
              str(d.note));
    EXPECT_EQ(g15Sheet(), str(d.getReference()));
    EXPECT_NEAR(m.celsius + 273.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(m.segments, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(m.strain, d.getTemperature(m.segments));
    EXPECT_NEAR(0, run().value(G15, SS, 0, o, 0), 1e-9);
    EXPECT_NEAR(m.stress, run().value(G15, SS, 0, o, m.strain), 0.05);
    // The sheet's own curve at 50 C passes its maximum at 5.8 % strain.
    const double upTo = o == 3 ? 0.058 : m.strain;
    double before = 0;
    for (int k = 1; k <= 20; ++k) {
      const double stress = run().value(G15, SS, 0, o, upTo * k / 20);
      EXPECT_GT(stress, before) << k;
      before = stress;
    }
  }
  EXPECT_NEAR(62.68, run().value(G15, SS, 0, 3, 0.032), 0.01);
  const double h = 1e-5;
  EXPECT_NEAR(5.8, run().value(G15, SS, 0, 2, h) / h / 1000, 0.01);
}

}  // namespace
