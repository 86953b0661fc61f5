// Casting alloy 356.0: its record, the expansion from 0 K with its mean
// coefficient and density, the thermal data of a T6 casting and of the
// melt, the measured melt's viscosity, the elastic constants of 72 GPa, the
// tensile and yield strength of three tempers after 10,000 h, the true
// stress-strain curves of T6 chill castings from 20 C to 20 K, and the
// stress rupture, creep strength and isochronous creep of T7 sand castings.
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
#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForStressStrainData.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesThesis.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              VIS = DefinePropNames::VISCOSITY, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The class's record, loaded on its own at index 1250.
const SingleAlloy& a356() {
  static const SingleAlloy a(65, 1250, 106);
  return a;
}

}  // namespace

// 356.0 with its eight designations in the record's order, other names,
// composition, solidus and liquidus; as many sets of each property as the
// class writes, every one a curve of the default version history
// but the viscosity (948 988), which alone has a tested composition.
TEST(AlAlloysP65, TheRecord) {
  const Grades& g = a356().grades();
  ASSERT_EQ(g.start() + 1, g.end());
  expectRecord(g.record(0), {106,
                             "356.0",
                             {{0, "A03560"},
                              {1, "3.2371"},
                              {7, "4217 / 4260 / 4261 / 4284 / 4285 / 4286"},
                              {6, "J452 323"},
                              {2, "AlSi7Mg"},
                              {8, "A-S7G"},
                              {3, "C4CS / AC4C / AC4CH"},
                              {9, "ZAlSi7Mg / ZAlSi7MgA"}},
                             "LM25 ZL101 G-AlSi7Mg",
                             "bal. Al, (6.5-7.5) Si, 0.6 Fe, (0.2-0.45) Mg, 0.35 Mn, 0.35 Zn, 0.25 Cu, 0.25 Ti (wt %)",
                             833.15,
                             888.15,
                             60});
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {MTE, 1}, {RHO, 1}, {CP, 1}, {DIF, 2}, {K, 1}, {VIS, 1},
                               {E, 1}, {G, 1}, {NU, 1}, {B, 1}, {UTS, 5}, {YS, 5}, {TSS, 4}, {SR, 5}, {CS, 14}, {IC, 15}};
  // clang-format on
  EXPECT_EQ(60, expectSetsPerProperty(g.record(0), rows));
  EXPECT_EQ(nullptr, DataTest::dataSet(a356().record(), CTE, 0));
  DataTest::forEachDataSet(a356().record(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(p == VIS ? "948 988" : "948", str(d.getAddEditHistoryVersionStr())) << p << "|" << q << "|" << o;
    EXPECT_FALSE(d.isSinglePointData()) << p << "|" << q << "|" << o;
    EXPECT_EQ(p == VIS, !str(d.getComposition()).empty()) << p << "|" << q << "|" << o;
  });
}

// The expansion from 0 K to 300 C in two pieces meeting at 20 K, the first
// straight: dL/L zero at 293 K, the mean coefficient dL/L over (T - 293 K)
// (within 0.13% below 20 K) and the density 2.685 g/cm3 over
// (1 + dL/L)^3; one reference of two citations for the three.
TEST(AlAlloysP65, Expansion) {
  const BlockOfData &dll = a356().set(DLL, 0), &mte = a356().set(MTE, 0), &rho = a356().set(RHO, 0);
  EXPECT_NEAR(0.0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(2.685, valueAt(rho, RHO, 293), 5e-6);
  for (const BlockOfData* d : {&dll, &mte, &rho}) {
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_EQ(20.0, d->getTemperature(1));
    EXPECT_EQ(573.16, lastBreakpoint(*d));
    EXPECT_EQ(std::string::npos, str(d->getEquation(0)).find("x2"));
    EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
  }
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_EQ(293.0, mte.getRefTemperatureK());
  expectPiecesJoin(dll, DLL, 1e-12);
  expectPiecesJoin(mte, MTE, 1e-12);
  expectPiecesJoin(rho, RHO, 1e-9);
  for (double t = 0; t <= 573.16; t += 7) {
    const double e = valueAt(dll, DLL, t);
    EXPECT_NEAR(2.685 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 2e-6) << t;
    if (std::fabs(t - 293) > 5) {
      // below 20 K the mean coefficient runs straight, within 0.13% of the ratio
      EXPECT_NEAR(e / (t - 293), valueAt(mte, MTE, t), t < 20 ? 0.0013 * e / (t - 293) : 1e-12) << t;
    }
  }
  EXPECT_NEAR(21.4e-6, valueAt(mte, MTE, 373), 0.05e-6);
  EXPECT_EQ(str(mte.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE()), str(dll.getNote()));
  EXPECT_NE(std::string::npos, str(dll.getReference()).find(str(NoteAndReference::getReferenceSeparator())));
}

// The T6 casting's specific heat, diffusivity and conductivity at
// orientation 0 of phase 0 with one note and source, the diffusivity the
// conductivity over the specific heat and density within 0.2% where the
// density is given; the melt's diffusivity at phase 1 from above the
// liquidus.
TEST(AlAlloysP65, ThermalData) {
  const Material& m = a356().record();
  for (int p : {CP, DIF, K}) {
    EXPECT_EQ("T6 temper", str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_EQ("casting", str(DataTest::orientationLabel(m, p, 0, 0))) << p;
    EXPECT_EQ(str(a356().set(CP, 0, 0).getNote()), str(a356().set(p, 0, 0).getNote())) << p;
    EXPECT_EQ(str(ReferencesAlAlloys::MMT_p2543_2017), str(a356().set(p, 0, 0).getReference())) << p;
    EXPECT_EQ(723.16, lastBreakpoint(a356().set(p, 0, 0))) << p;
  }
  EXPECT_EQ(548.0, a356().set(DIF, 0, 0).getTemperature(1));
  EXPECT_EQ(4, a356().set(K, 0, 0).getNumOfEqu());
  expectPiecesJoin(a356().set(DIF, 0, 0), DIF, 1e-6);
  for (double t = 293; t <= 573.16; t += 20) {
    const double a = valueAt(a356().set(K, 0, 0), K, t) /
                     (valueAt(a356().set(RHO, 0), RHO, t) * valueAt(a356().set(CP, 0, 0), CP, t) * 4.184);
    EXPECT_NEAR(a, valueAt(a356().set(DIF, 0, 0), DIF, t), 0.002 * a) << t;
  }
  const BlockOfData& liquid = a356().set(DIF, 1);
  EXPECT_EQ("liquid", str(DataTest::phaseLabel(m, DIF, 1)));
  EXPECT_EQ(str(ReferencesThesis::PHD_THESIS_1999), str(liquid.getReference()));
  EXPECT_GT(liquid.getTemperature(0), m.getTliq());
  EXPECT_EQ(1273.15, lastBreakpoint(liquid));
  const BlockOfData& v = a356().set(VIS, 1);
  EXPECT_EQ(9, (int)v.getEquationType());
  EXPECT_EQ("bal. Al, 6.9 Si, 0.34 Mg, 0.08 Fe, 0.013 Ti (wt %)", str(v.getComposition()));
  EXPECT_GT(valueAt(v, VIS, 929), valueAt(v, VIS, 1163));
}

// The elastic constants aluminium's times 72/69 (Poisson's ratio
// aluminium's), the modulus at room temperature from the nonferrous
// handbook.
TEST(AlAlloysP65, ElasticConstants) {
  expectAluminiumModuliTimes(a356().record(), 72.0 / 69);
  EXPECT_EQ(ReferencesAlAlloys::Al_EQN_v_0, a356().set(NU, 0).getEquation(0));
  EXPECT_EQ(0u, str(a356().set(E, 0).getReference()).find("room temperature value from "));
  for (int p : {G, NU, B}) {
    EXPECT_EQ(str(ReferencesAlAlloys::AL_ELASTIC_PROPERTIES_ASM_V2_MULTI_REFS), str(a356().set(p, 0).getReference()));
  }
}

// T51 sand castings and T6 and T7 sand and permanent mold castings after
// 10,000 h (phase the temper, orientation the casting; no T51 permanent
// mold castings), T6 permanent mold castings from 20 K and the others from
// 77 K, all to 370 C, joined; permanent mold T6 stronger than sand-cast T6
// at room temperature, each yield below the tensile strength of its temper
// and casting.
TEST(AlAlloysP65, StrengthAfterTheLongHold) {
  const Material& m = a356().record();
  const char* tempers[] = {"T51", "T6", "T7"};
  const char* casts[] = {"sand cast", "permanent mold"};
  const char* noted[] = {"sand castings", "permanent mold castings"};
  const int pieces[2][3][2] = {{{4, 0}, {4, 4}, {4, 3}}, {{4, 0}, {5, 4}, {3, 3}}};
  EXPECT_EQ(nullptr, DataTest::dataSet(m, UTS, 0, 1));
  for (int k = 0; k < 2; ++k) {
    const int p = k == 0 ? UTS : YS;
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(std::string(tempers[q]) + " temper", str(DataTest::phaseLabel(m, p, q)));
      for (int o = 0; o < (q == 0 ? 1 : 2); ++o) {
        SCOPED_TRACE(std::to_string(p) + "|" + std::to_string(q) + "|" + std::to_string(o));
        const BlockOfData& d = a356().set(p, q, o);
        EXPECT_EQ(casts[o], str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(std::string(tempers[q]) + " temper, " + noted[o] + ", value after hold of 10,000 h" +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(q == 1 && o == 1 ? 20.0 : 77.0, d.getTemperature(0));
        EXPECT_EQ(643.16, lastBreakpoint(d));
        EXPECT_EQ(pieces[k][q][o], d.getNumOfEqu());
        expectPiecesJoin(d, p, 1e-3);
        for (double t = 77; t <= 643; t += 13) {
          EXPECT_LT(valueAt(a356().set(YS, q, o), YS, t), valueAt(a356().set(UTS, q, o), UTS, t)) << t;
        }
      }
    }
    EXPECT_GT(valueAt(a356().set(p, 1, 1), p, 293), valueAt(a356().set(p, 1, 0), p, 293));
  }
}

// The true stress-strain curves of T6 chill castings at 3.3e-4/s at 20 C,
// 195 K, 76 K and 20 K (orientations 0 to 3), reference temperatures the
// test temperatures (20 C converted at load), each rising with strain from
// its yield, the colder the stronger; every note ends with the conversion
// remark.
TEST(AlAlloysP65, TrueStressStrain) {
  const double kelvin[] = {C(20), 195, 76, 20}, last[] = {0.09, 0.09, 0.1, 0.09};
  const char* labels[] = {"$$20C$$", "$$195K$$", "$$76K$$", "$$20K$$"};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a356().set(TSS, 0, o);
    EXPECT_EQ("tested at " + std::string(labels[o]) + ", EE(3.3^-4)EE/s", a356().orientationName(TSS, 0, o));
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(3.3e-4, extraOf(d));
    EXPECT_EQ(last[o], lastBreakpoint(d));
    EXPECT_TRUE(endsWith(str(d.getNote()), str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)));
    for (int k = 1; k <= 20; ++k) {
      EXPECT_GT(valueAt(d, TSS, last[o] * k / 20), valueAt(d, TSS, last[o] * (k - 1) / 20)) << k;
    }
    if (o > 0) {
      EXPECT_GT(valueAt(d, TSS, 0.05), valueAt(a356().set(TSS, 0, o - 1), TSS, 0.05));
    }
  }
  EXPECT_EQ("T6 temper", a356().phaseName(TSS, 0));
}

// Stress rupture of T7 sand castings at 90 F, 100 C, 300 F and 400 F, the
// master curve (C 20, 305 K to 478 K, 5%) in two pieces meeting at 9.51
// after them; every curve within the master's spread of it, the 90 F and
// 100 C ones on it.
TEST(AlAlloysP65, StressRupture) {
  const BlockOfData& master = a356().set(SR, 0, 4);
  expectMasterCurve(master, {20.0, 305, 478, 5, 6.1, 10.99});
  EXPECT_EQ(9.51, master.getTemperature(1));
  expectPiecesJoin(master, SR, 1e-6);
  const double kelvin[] = {F(90), C(100), F(300), F(400)}, first[] = {1, 10, 1, 0.1},
               within[] = {1e-6, 1e-6, 0.005, 0.05};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = a356().set(SR, 0, o);
    EXPECT_EQ(kelvin[o], d.getRefTemperatureK());
    EXPECT_EQ(first[o], d.getTemperature(0));
    EXPECT_EQ(1000.0, lastBreakpoint(d));
    EXPECT_EQ(o == 0 ? 2 : 1, d.getNumOfEqu());
    EXPECT_EQ("T7 temper, sand castings", str(d.getNote()));
    for (double h = first[o]; h <= 1000.01; h *= std::sqrt(10.0)) {
      const double v = valueAt(d, SR, h);
      EXPECT_NEAR(valueAt(master, SR, LarsonMillerCheck::parameter(kelvin[o], 20, h)), v, within[o] * v) << h;
    }
  }
}

// Creep strength of T7 sand castings where the source has it (no 0.1%
// curve but at 400 F, no 0.2% curve at 90 F or 100 C, no 0.1% master), the
// upper three levels' master curves (C 24) after the test temperatures; the
// levels above one another and under the rupture curve; the isochronous
// curves after 1 h to 1,000 h (none after 0.1 h, none after 1,000 h at
// 400 F) from zero stress, rising and above the longer one, through the
// creep levels at their breakpoints where the level has that time.
TEST(AlAlloysP65, CreepAndIsochronousCreep) {
  const Material& m = a356().record();
  const std::vector<double> kelvin = {F(90), C(100), F(300), F(400)};
  const CreepMaster masters[4] = {{0, 0, 0, 0, 0, 0},
                                  {24, 422, 478, 5, 10.12, 12.9},
                                  {24, 305, 478, 5, 7.33, 12.42},
                                  {24, 305, 478, 5, 7.33, 12.42}};
  for (int q = 0; q < 4; ++q) {
    const BlockOfData* master = DataTest::dataSet(m, CS, q, 4);
    EXPECT_EQ(q > 0, master != nullptr) << q;
    if (master) {
      expectMasterCurve(*master, masters[q]);
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*master));
    }
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      if (!d) continue;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*d));
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + ", T7 temper, sand castings",
                str(d->getNote()));
      if (q > 0 && DataTest::dataSet(m, CS, q - 1, o)) expectCreepLevelAbove(*d, *DataTest::dataSet(m, CS, q - 1, o));
      for (double h = d->getTemperature(0); h <= lastBreakpoint(*d) * 1.0001; h *= std::pow(10.0, 0.25)) {
        const double v = valueAt(*d, CS, h);
        EXPECT_LT(v, valueAt(a356().set(SR, 0, 4), SR, LarsonMillerCheck::parameter(kelvin[o], 20, h))) << h;
        if (master) {
          EXPECT_NEAR(valueAt(*master, CS, LarsonMillerCheck::parameter(kelvin[o], 24, h)), v, 0.05 * v) << h;
        }
      }
    }
  }
  for (int o : {0, 1, 2, 4}) {
    EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 0, o)) << o;
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 1, 0));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, CS, 1, 1));
  const char* times[] = {"", "1", "10", "100", "1,000"};
  const double hours[] = {0, 1, 10, 100, 1000};
  const char* lits[] = {"tested at $$90F$$, ", "tested at $$100C$$, ", "tested at $$300F$$, ", "tested at $$400F$$, "};
  int n = 0;
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(lits[q] + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + ", T7 temper, sand castings",
              a356().phaseName(IC, q));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, IC, q, 0)) << q;
    const int last = q == 3 ? 3 : 4;
    EXPECT_EQ(q == 3, DataTest::dataSet(m, IC, q, 4) == nullptr) << q;
    for (int o = 1; o <= last; ++o) {
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      ++n;
      const BlockOfData& d = a356().set(IC, q, o);
      EXPECT_EQ(std::string(times[o]) + " h", a356().orientationName(IC, q, o));
      EXPECT_EQ(hours[o], extraOf(d));
      EXPECT_EQ(kelvin[q], d.getRefTemperatureK());
      EXPECT_EQ("T7 temper, sand castings, " +
                    str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d.getTemperature(1), times[o])),
                str(d.getNote()));
      expectIsochronousShape(d, o < last ? DataTest::dataSet(m, IC, q, o + 1) : nullptr, lastBreakpoint(d));
      for (int k = 1; k <= d.getNumOfEqu(); ++k) {
        const double strain = d.getTemperature(k);
        const BlockOfData* c = DataTest::dataSet(m, CS, creepLevelOfStrain(strain), q);
        if (!c || hours[o] < c->getTemperature(0) || hours[o] > lastBreakpoint(*c)) continue;
        const double v = valueAt(d, IC, strain);
        EXPECT_NEAR(valueAt(*c, CS, hours[o]), v, 1e-6 * v) << strain;
      }
    }
  }
  EXPECT_EQ(15, n);
  EXPECT_EQ(0.005, a356().set(IC, 0, 1).getTemperature(1));
  EXPECT_EQ(0.002, a356().set(IC, 2, 1).getTemperature(1));
  EXPECT_EQ(0.001, a356().set(IC, 3, 2).getTemperature(1));
  EXPECT_EQ(0.002, lastBreakpoint(a356().set(IC, 3, 1)));
}
