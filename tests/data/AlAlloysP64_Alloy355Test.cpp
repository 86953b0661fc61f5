// Casting alloy 355.0: its record, the handbook's expansion with a
// quadratic mean coefficient, the conductivity and specific heat of the
// solid and the melt with the solid's diffusivity, the melt's viscosity and
// surface tension, the elastic constants of 70 GPa, the tensile and yield
// strength of three tempers after two holds, and the stress rupture, creep
// strength and isochronous creep of four tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysP50_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesBooksSocieties.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              VIS = DefinePropNames::VISCOSITY, ST = DefinePropNames::SURFACE_TENSION,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1240.
const SingleAlloy& a355() {
  static const SingleAlloy a(64, 1240, 105);
  return a;
}

}  // namespace

// 355.0 with its four designations (the GB text as the standard spells
// it), other names, composition, solidus and liquidus; as many sets of
// each property as the class writes, every one a curve of the
// default version history, only the melt's with a composition.
TEST(AlAlloysP64, TheRecord) {
  const Grades& g = a355().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {105,
                             "355.0",
                             {{0, "A03550"}, {2, "AlSi5Cu1Mg"}, {3, "AC4D / C4DS"}, {9, "ZAlSi5CulMg"}},
                             "LM16 G-AlSi5 (Cu) ZL105",
                             "bal. Al, (4.5-5.5) Si, (1-1.5) Cu, (0.4-0.6) Mg, 0.5 Mn max, 0.6 Fe max, 0.25 Cr max, "
                             "0.35 Zn max, 0.25 Ti max, 0.15 others (wt %)",
                             818.15,
                             893.15,
                             87});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {K, 2}, {CP, 2}, {DIF, 1}, {VIS, 1}, {ST, 1},
                               {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 6}, {YS, 6}, {SR, 18}, {CS, 20}, {IC, 22}};
  // clang-format on
  EXPECT_EQ(87, expectSetsPerProperty(g.record(0), rows));
  DataTest::forEachDataSet(a355().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == VIS || p == ST, !str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The handbook's expansion from 293 K to 300 C (2.71 g/cm3 at room
// temperature) with the sand casting and permanent mold alloy's note: the
// mean coefficient quadratic, dL/L quadratic and zero at 293 K, within
// 4e-5 of the mean coefficient times (T - 293 K), the coefficient its slope.
TEST(AlAlloysP64, Expansion) {
  const BlockOfData &dll = a355().set(DLL, 0), &mte = a355().set(MTE, 0), &cte = a355().set(CTE, 0),
                    &rho = a355().set(RHO, 0);
  EXPECT_NEAR(2.71, valueAt(rho, RHO, 293), 5e-6);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NE(std::string::npos, str(mte.getEquation(0)).find("x2"));
  EXPECT_NE(std::string::npos, str(dll.getEquation(0)).find("x2"));
  for (double t = 293; t <= 573.16; t += 10) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(valueAt(mte, MTE, t) * (t - 293), e, 4e-5) << t;
    EXPECT_NEAR(valueAt(dll, DLL, t + 0.5) - valueAt(dll, DLL, t - 0.5), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.71 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-5) << t;
  }
  EXPECT_EQ("sand casting and permanent mold alloy", str(mte.getNote()));
  EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.getNote()));
}

// Conductivity and specific heat of the solid (phase 0, to 811 K) and the
// melt (phase 1), the melt's specific heat one constant; the solid's
// diffusivity alone (no liquid one), on 293 K to 573.16 K where the density
// is given, the conductivity over the specific heat and density; one source
// for the five.
TEST(AlAlloysP64, ThermalData) {
  const Material& m = a355().record();
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, K, 1)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, DIF, 1));
  const struct {
    int property, phase;
    double first, last;
  } rows[] = {{K, 0, 293, 811}, {K, 1, 847, 1088.71}, {CP, 0, 293, 811}, {CP, 1, 885, 1060}, {DIF, 0, 293, 573.16}};
  for (const auto& r : rows) {
    const BlockOfData& d = a355().set(r.property, r.phase);
    EXPECT_EQ(r.first, d.getTemperature(0)) << r.property;
    EXPECT_EQ(r.last, lastBreakpoint(d)) << r.property;
    EXPECT_EQ(1, d.getNumOfEqu()) << r.property;
    EXPECT_EQ(str(a355().set(K, 0).getReference()), str(d.getReference())) << r.property;
  }
  EXPECT_EQ("2.762055E-01", str(a355().set(CP, 1).getEquation(0)));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a355().set(DIF, 0).getNote()));
  for (double t = 293; t <= 573.16; t += 14) {
    const double a = valueAt(a355().set(K, 0), K, t) /
                     (valueAt(a355().set(RHO, 0), RHO, t) * valueAt(a355().set(CP, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(a355().set(DIF, 0), DIF, t), 1e-5 * a) << t;
  }
  EXPECT_GT(valueAt(a355().set(K, 0), K, 811), valueAt(a355().set(K, 1), K, 847));
  EXPECT_NEAR(valueAt(a355().set(CP, 0), CP, 811), valueAt(a355().set(CP, 1), CP, 885), 0.01);
}

// The melt's viscosity (Arrhenius form) and surface tension at phase 1 from
// near the liquidus to 900 C, with the modelled melt's composition and the
// models' notes, the viscosity falling and the surface tension falling.
TEST(AlAlloysP64, TheMelt) {
  const Material& m = a355().record();
  for (int p : {VIS, ST}) {
    const BlockOfData& d = a355().set(p, 1);
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, 0)) << p;
    EXPECT_EQ("bal. Al, 6 Si, 1 Cu (wt %)", str(d.getComposition())) << p;
    EXPECT_EQ(str(ReferencesBooksSocieties::INTECHOPEN_2019), str(d.getReference())) << p;
    EXPECT_EQ(935.0, d.getTemperature(0)) << p;
    EXPECT_EQ(1173.16, lastBreakpoint(d)) << p;
    EXPECT_EQ(0u, str(d.getNote()).find("average of Arrhenius-type equation and Kaptay's")) << p;
    EXPECT_GT(valueAt(d, p, 935), valueAt(d, p, 1173.16)) << p;
  }
  EXPECT_EQ(9, (int)a355().set(VIS, 1).getEquationType());
  EXPECT_TRUE(endsWith(str(a355().set(VIS, 1).getNote()), "models, inert atmosphere"));
  EXPECT_TRUE(endsWith(str(a355().set(ST, 1).getNote()), str(ConstantsForData::FOR_AN_INERT_ATMOSPHERE)));
}

// The elastic constants: the modulus in two pieces meeting at 375 K, the
// upper aluminium's times 70/69, aluminium's bulk modulus times 70/69 and
// Poisson's ratio, and the shear modulus of its own, near E / (2 (1 + v)).
TEST(AlAlloysP64, ElasticConstants) {
  const Material& al = elementalAluminium();
  const BlockOfData& e = a355().set(E, 0);
  EXPECT_EQ(375.0, e.getTemperature(1));
  expectPiecesJoin(e, E, 1e-4);
  for (double t = 0; t <= 773.16; t += 77.316) {
    const double b = valueAt(a355().set(B, 0), B, t);
    EXPECT_NEAR(70.0 / 69 * valueAt(*DataTest::dataSet(al, B, 0), B, t), b, 2e-6 * b) << t;
    const double y = valueAt(e, E, t), v = valueAt(a355().set(NU, 0), NU, t);
    EXPECT_NEAR(y / (2 * (1 + v)), valueAt(a355().set(G, 0), G, t), 0.015 * y) << t;
    if (t >= 375) {
      EXPECT_NEAR(70.0 / 69 * valueAt(*DataTest::dataSet(al, E, 0), E, t), y, 2e-6 * y) << t;
    }
  }
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a355().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(e.getReference()).find("room temperature value from "));
}

// T51, T6 and T771 sand castings (phases 0 to 2) after 10 h and 10,000 h
// (orientations 0 and 1), one note form without the offset remark, T51
// from 77 K and the others from room temperature, all to 370 C, joined;
// the longer hold weaker above 400 K, each yield below the tensile strength
// of its hold.
TEST(AlAlloysP64, StrengthAfterHolds) {
  const Material& m = a355().record();
  const char* tempers[] = {"T51", "T6", "T771"};
  const char* noted[] = {"10 h", "10,000 h"};
  const int pieces[2][3][2] = {{{4, 4}, {4, 3}, {3, 3}}, {{5, 5}, {4, 3}, {3, 3}}};
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < 2; ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = a355().set(p, q, o);
        EXPECT_EQ(o == 0 ? "10 h hold" : "10,000 h hold", str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, sand castings, value after hold of " + noted[o] +
                      ", sand casting and permanent mold alloy",
                  str(d.getNote()));
        EXPECT_EQ(q == 0 ? 77.0 : 293.0, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(pieces[k][q][o], d.getNumOfEqu());
        expectPiecesJoin(d, p, 1e-3);
        for (double t = d.getTemperature(0); t <= 643.16; t += 13) {
          EXPECT_LT(valueAt(a355().set(YS, q, o), YS, t), valueAt(a355().set(UTS, q, o), UTS, t)) << t;
          if (o == 1 && t > 400) {
            EXPECT_GT(valueAt(a355().set(p, q, 0), p, t), valueAt(d, p, t)) << t;
          }
        }
      }
    }
  }
  EXPECT_EQ("2.392637580E+02", str(a355().set(UTS, 1, 0).getEquation(0)));
}

// Stress rupture of four tempers (phases 0 to 3), each on its master curve
// after the last test temperature (105|22|0|2, 105|22|1|4, ...): T51 with
// C 36 from 477 K to 589 K, its curves' notes naming the exposure before
// the test, the source's 400 F curve within its 5% spread; T62, T71 and
// T771 with C 20 from 305 K to 478 K.
TEST(AlAlloysP64, StressRupture) {
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), a355().orientationName(SR, q, q == 0 ? 2 : 4));
  }
  expectMasterCurve(a355().set(SR, 0, 2), {36.0, 477, 589, 5, 17.66, 22.96});
  expectMasterCurve(a355().set(SR, 1, 4), {20.0, 305, 478, 10, 6.1, 10.99});
  expectMasterCurve(a355().set(SR, 2, 4), {20.0, 305, 478, 5, 5.56, 10.99});
  expectMasterCurve(a355().set(SR, 3, 4), {20.0, 305, 478, 8, 5.79, 10.99});
  EXPECT_EQ("105|22|0|2", str(a355().set(SR, 0, 2).getDatasetUniqueIdentifierStr()));
  const std::vector<double> kelvin = {F(90), C(100), F(300), F(400)};
  const struct {
    int phase;
    const char* note;
    double first[4];
  } later[] = {{1, "T62 temper, permanent mold casting", {0.1, 1, 1, 100}},
               {2, "T71 temper, permanent mold casting", {1, 10, 1, 10}},
               {3, "T771 temper, sand casting", {0.1, 10, 1, 1}}};
  for (const auto& r : later) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = a355().set(SR, r.phase, o);
      EXPECT_EQ(r.first[o], d.getTemperature(0)) << r.phase << "|" << o;
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << r.phase << "|" << o;
      EXPECT_EQ(r.note, str(d.getNote())) << r.phase << "|" << o;
      EXPECT_EQ(r.note, a355().phaseName(SR, r.phase));
      EXPECT_EQ(3, (int)d.getEquationType());
      const BlockOfData& master = a355().set(SR, r.phase, 4);
      for (double h = d.getTemperature(0); h <= 1000.01; h *= std::sqrt(10.0)) {
        const double v = valueAt(d, SR, h);
        EXPECT_NEAR(valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 20, h)), v, 1e-3 * v) << h;
      }
    }
  }
  const BlockOfData &at400 = a355().set(SR, 0, 0), &at600 = a355().set(SR, 0, 1), &master = a355().set(SR, 0, 2);
  EXPECT_EQ("T51 temper, sand casting", a355().phaseName(SR, 0));
  EXPECT_EQ("T51 temper, sand casting", str(master.getNote()));
  EXPECT_EQ("T51 temper, sand casting, heated for 100 days at $$400F$$ before testing", str(at400.getNote()));
  EXPECT_EQ("T51 temper, sand casting, heated for 40 days at $$600F$$ before testing", str(at600.getNote()));
  for (double h = 10; h <= 1000.01; h *= std::sqrt(10.0)) {
    const double v400 = valueAt(at400, SR, h), v600 = valueAt(at600, SR, h);
    EXPECT_NEAR(valueAt(master, SR, LarsonMillerCheck::parameter(F(400), 36, h)), v400, 0.05 * v400) << h;
    EXPECT_NEAR(valueAt(master, SR, LarsonMillerCheck::parameter(F(600), 36, h)), v600, 1e-3 * v600) << h;
    EXPECT_GT(v400, v600) << h;
  }
}

// Creep strength: the phases and orientations the source has (no
// 105|30|0|0, 105|30|4|0 or 105|30|8|0), each level's number as the extra
// value, the temper in the label, T51's notes with the exposure before the
// test; each curve falls with time, lies above the level below where both
// are given and under the rupture curve of its temper and temperature.
TEST(AlAlloysP64, CreepStrength) {
  const Material& m = a355().record();
  const struct {
    int phase, orientation;
    double first, last;
  } sets[] = {{0, 1, 1, 100},  {1, 0, 1, 1000}, {1, 1, 1, 1000},  {2, 0, 1, 1000},  {2, 1, 1, 1000},
              {3, 0, 1, 1000}, {3, 1, 1, 1000}, {4, 2, 1, 10},    {5, 2, 1, 100},   {6, 1, 1, 1000},
              {6, 2, 1, 1000}, {7, 0, 1, 1000}, {7, 1, 1, 1000},  {7, 2, 10, 1000}, {8, 2, 1, 100},
              {9, 1, 1, 100},  {9, 2, 1, 100},  {10, 0, 1, 1000}, {10, 1, 1, 1000}, {10, 2, 1, 100}};
  const char* suffixes[] = {", T51 temper, sand castings", ", T71 temper, permanent mold castings",
                            ", T771 temper, sand castings"};
  const double levels[] = {0.1, 0.2, 0.5, 1, 0.1, 0.2, 0.5, 1, 0.2, 0.5, 1};
  const std::string note = str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE());
  int n = 0;
  for (const auto& c : sets) {
    SCOPED_TRACE(std::to_string(c.phase) + "|" + std::to_string(c.orientation));
    ++n;
    const BlockOfData& d = a355().set(CS, c.phase, c.orientation);
    const int temper = c.phase < 4 ? 0 : c.phase < 8 ? 1 : 2;
    const double kelvin = temper == 0 ? (c.orientation == 0 ? F(400) : F(600))
                                      : (c.orientation == 0   ? C(100)
                                         : c.orientation == 1 ? F(300)
                                                              : F(400));
    EXPECT_EQ(levels[c.phase], extraOf(d));
    EXPECT_EQ(kelvin, d.getRefTemperatureK());
    EXPECT_EQ(c.first, d.getTemperature(0));
    EXPECT_EQ(c.last, lastBreakpoint(d));
    EXPECT_TRUE(endsWith(a355().phaseName(CS, c.phase), suffixes[temper]));
    EXPECT_EQ(0u, str(d.getNote()).find(note + suffixes[temper]));
    const int rupturePhase = temper == 0 ? 0 : temper + 1,
              ruptureOrientation = temper == 0 ? c.orientation : c.orientation + 1;
    const BlockOfData& rupture = a355().set(SR, rupturePhase, ruptureOrientation);
    EXPECT_EQ(kelvin, rupture.getRefTemperatureK());
    for (double h = c.first; h <= c.last * 1.0001; h *= std::pow(10.0, 0.25)) {
      EXPECT_LT(valueAt(d, CS, h), valueAt(rupture, SR, h)) << h;
      EXPECT_LT(valueAt(d, CS, h * 1.2), valueAt(d, CS, h)) << h;
    }
    const int lower = c.phase - 1;
    if (lower >= 0 && levels[lower] < levels[c.phase]) {
      const BlockOfData* below = DataTest::dataSet(m, CS, lower, c.orientation);
      if (below) expectCreepLevelAbove(d, *below);
    }
  }
  EXPECT_EQ(20, n);
  for (int q : {0, 4, 8}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, q, 0)) << q;
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 4, 1));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 5, 0));
  EXPECT_EQ("-8.98338136E-01x + 1.37900000E+01", str(a355().set(CS, 0, 1).getEquation(0)));
}

// Isochronous creep after 1 h to 1,000 h (orientations 1 to 4, none at
// 0.1 h; none after 1,000 h for T771), each from zero stress, rising and
// above the longer one, its note naming its own first breakpoint and the
// time as the label writes it, and at each breakpoint the creep strength
// of that strain's level at its temperature and time where the temper has
// that level then.
TEST(AlAlloysP64, IsochronousCreep) {
  const Material& m = a355().record();
  const char* times[] = {"", "1", "10", "100", "1,000"};
  const double hours[] = {0, 1, 10, 100, 1000};
  const struct {
    const char *lit, *suffix, *prefix;
    double kelvin;
    int orientations, firstLevelPhase, creepOrientation;
  } phases[] = {
      {"tested at $$400F$$, ", ", T51 temper, sand castings",
       "T51 temper, sand castings, held for 100 days at $$400F$$ before the test, ", F(400), 4, 0, 0},
      {"tested at $$600F$$, ", ", T51 temper, sand castings",
       "T51 temper, sand castings, held for 40 days at $$600F$$ before the test, ", F(600), 4, 0, 1},
      {"tested at $$300F$$, ", ", T71 temper, permanent mold castings", "T71 temper, permanent mold castings, ", F(300),
       4, 4, 1},
      {"tested at $$400F$$, ", ", T71 temper, permanent mold castings", "T71 temper, permanent mold castings, ", F(400),
       4, 4, 2},
      {"tested at $$300F$$, ", ", T771 temper, sand castings", "T771 temper, sand castings, ", F(300), 3, 7, 1},
      {"tested at $$400F$$, ", ", T771 temper, sand castings", "T771 temper, sand castings, ", F(400), 3, 7, 2}};
  int n = 0;
  for (int q = 0; q < 6; ++q) {
    const auto& r = phases[q];
    EXPECT_EQ(std::string(r.lit) + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + r.suffix,
              a355().phaseName(IC, q));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, q, 0)) << q;
    EXPECT_EQ(r.orientations == 3, DataTest::dataSet(m, IC, q, 4) == nullptr) << q;
    for (int o = 1; o <= r.orientations; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      ++n;
      const BlockOfData& d = a355().set(IC, q, o);
      EXPECT_EQ(std::string(times[o]) + " h", a355().orientationName(IC, q, o));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(r.kelvin, d.getRefTemperatureK());
      EXPECT_EQ(r.prefix + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), times[o])),
                str(d.getNote()));
      expectIsochronousShape(d, o < r.orientations ? DataTest::dataSet(m, IC, q, o + 1) : nullptr, lastBreakpoint(d));
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const int level = creepLevelOfStrain(strain);
        // T771 has no 0.1% level: its phases 8 to 10 are 0.2% to 1%
        const BlockOfData* c = r.firstLevelPhase == 7 && level == 0
                                   ? nullptr
                                   : DataTest::dataSet(m, CS, r.firstLevelPhase + level, r.creepOrientation);
        if (!c || hours[o] < c->getTemperature(0) || hours[o] > lastBreakpoint(*c)) continue;
        const double v = valueAt(d, IC, strain);
        EXPECT_NEAR(valueAt(*c, CS, hours[o]), v, 1e-6 * v) << strain;
      }
    }
  }
  EXPECT_EQ(22, n);
  EXPECT_EQ(0.002, a355().set(IC, 1, 4).getTemperature(1));
  EXPECT_EQ(0.001, a355().set(IC, 1, 1).getTemperature(1));
  EXPECT_EQ(0.005, a355().set(IC, 2, 1).getTemperature(1));
}
