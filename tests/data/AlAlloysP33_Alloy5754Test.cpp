// The separator before alloy 5754 and the aluminium-magnesium alloy 5754,
// its record and data sets: the physical data of one measured batch, the
// shared elastic constants, the tensile data of four rod conditions at
// three strain rates, true stress-strain curves of sheet and rod,
// compression of pressed material and the shear fatigue of a bonded joint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForStressStrainData.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              EL = DefinePropNames::PERCENT_ELONGATION, TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN,
              CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

/// The separator and alloy 5754 (unique ID 63), loaded on their own at
/// index 860.
const SingleAlloy& p33() {
  static const SingleAlloy s(33, 860, 63);
  return s;
}
const Material& alloy() { return p33().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p33().set(property, phase, orientation); }

/// The strain rates (1/s) of the rod tests by orientation.
const double RATES[] = {0.00066, 0.0066, 0.033};

}  // namespace

TEST(AlAlloysP33, TheSeparatorAndAlloy5754) {
  const Grades& g = p33().grades();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  // clang-format off
  expectRecord(g.record(1), {63, "5754", {{0, "A95754"}, {2, "AlMg3"}, {8, "A-G3M"}, {1, "3.3535"}}, "",
                             "bal. Al, (2.6-3.6) Mg, 0.4 Si max, 0.1 Cu max, 0.4 Fe max, 0.5 Mn max, 0.3 Cr max, 0.2 "
                             "Zn max, 0.15 Ti max (wt %)",
                             0, 0, 63});
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {CP, 1},  {K, 1},   {DIF, 1},  {E, 1},  {G, 1},
                               {NU, 1},  {B, 1},   {UTS, 12}, {YS, 12}, {EL, 12}, {TSS, 11}, {CSS, 4}, {FSN, 1}};
  // clang-format on
  EXPECT_EQ(63, expectSetsPerProperty(alloy(), rows));
  int phaseLevel = 0;
  DataTest::forEachDataSet(alloy(), [&](int, int, int o, const BlockOfData&) { phaseLevel += o < 0; });
  EXPECT_EQ(11, phaseLevel);
}

// The measured batch: dL/L the mean coefficient times T - 293 K, the
// coefficient its derivative, the density 2.67 g/cm3 expanded, the
// conductivity 4.184 diffusivity cp density within 1%; each set's range.
TEST(AlAlloysP33, ThePhysicalDataOfTheBatch) {
  const BlockOfData &dll = at(DLL, 0), &cte = at(CTE, 0), &rho = at(RHO, 0), &mte = at(MTE, 0), &cp = at(CP, 0),
                    &k = at(K, 0), &dif = at(DIF, 0);
  const struct {
    const BlockOfData* d;
    double end;
  } ranges[] = {{&dll, 823.16}, {&cte, 823.16}, {&rho, 823.16}, {&mte, 823.16},
                {&cp, 813.16},  {&k, 783.16},   {&dif, 783.16}};
  for (const auto& r : ranges) {
    EXPECT_EQ(293.0, r.d->getTemperature(0));
    EXPECT_EQ(r.end, lastBreakpoint(*r.d));
  }
  EXPECT_EQ(633.0, k.getTemperature(1));
  EXPECT_EQ(473.0, dif.getTemperature(1));
  EXPECT_EQ(678.0, dif.getTemperature(2));
  expectPiecesJoin(k, K, 1e-3);
  expectPiecesJoin(dif, DIF, 1e-6);
  EXPECT_NEAR(2.3626e-05, valueAt(cte, CTE, 293), 1e-9);
  EXPECT_NEAR(valueAt(cte, CTE, 293), valueAt(mte, MTE, 293), 1e-10);
  EXPECT_NEAR(2.67, valueAt(rho, RHO, 293), 1e-6);
  EXPECT_NEAR(0.20584, valueAt(cp, CP, 293), 1e-6);
  EXPECT_NEAR(0.5700, valueAt(dif, DIF, 293), 1e-6);
  EXPECT_NEAR(1.3044, valueAt(k, K, 293), 1e-4);
  for (int s = 0; s <= 53; ++s) {
    const double t = 293 + 10 * s, e = valueAt(dll, DLL, t), h = 0.5;
    EXPECT_NEAR(e, valueAt(mte, MTE, t) * (t - 293), 2e-6 * std::fabs(e) + 1e-10) << t;
    EXPECT_NEAR((valueAt(dll, DLL, t + h) - valueAt(dll, DLL, t - h)) / (2 * h), valueAt(cte, CTE, t), 1e-10) << t;
    EXPECT_NEAR(2.67 / std::pow(1 + e, 3), valueAt(rho, RHO, t), 1e-4) << t;
    if (t <= 783.16) {
      const double product = 4.184 * valueAt(dif, DIF, t) * valueAt(cp, CP, t) * valueAt(rho, RHO, t);
      EXPECT_NEAR(valueAt(k, K, t), product, 0.01 * product) << t;
    }
    if (t <= 473) {
      EXPECT_NEAR(0.5705, valueAt(dif, DIF, t), 0.0006) << t;
    }
  }
  for (int p : {DLL, CTE, RHO, MTE, CP, K, DIF}) {
    EXPECT_EQ(0u, str(at(p, 0).getReference()).find("TT(Residual stresses from spot welding")) << p;
  }
  expectSameCurve(SingleAlloy(32, 870, 60).set(E, 0), at(E, 0));
}

// The rod's tensile data: four conditions at three strain rates, each
// with its rate, the rod batch and the study's version; the yield below the
// tensile strength, strength falling and elongation rising to 225 C.
TEST(AlAlloysP33, TensileDataOfTheRod) {
  int threePieces = 0;
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < 3; ++o)
      for (int p : {UTS, YS, EL}) {
        const BlockOfData& d = at(p, q, o);
        EXPECT_EQ(RATES[o], extraOf(d)) << p << "|" << q << "|" << o;
        EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
        EXPECT_EQ(0.0, d.getRefTemperatureK());
        EXPECT_EQ("bal. Al, 3 Mg, 0.5 Mn, 0.3 Cr, 0.2 Zn, 0.1 Cu, 0.4 Fe, 0.6 Si (wt %)", str(d.getComposition()));
        EXPECT_EQ(293.0, d.getTemperature(0));
        EXPECT_EQ(498.16, lastBreakpoint(d));
        EXPECT_EQ(str(at(UTS, q, 0).getNote()), str(d.getNote()));
        EXPECT_EQ(p == YS && ((q == 0 && o != 1) || (q == 3 && o == 1)) ? 3 : 2, d.getNumOfEqu()) << p << q << o;
        threePieces += d.getNumOfEqu() == 3;
        expectPiecesJoin(d, p, 1e-3 * valueAt(d, p, 293));
        for (int s = 1; s <= 40; ++s) {
          const double t = 293 + (498.16 - 293) * s / 40, dt = (498.16 - 293) / 40;
          if (p == EL) {
            EXPECT_GT(valueAt(d, p, t), valueAt(d, p, t - dt)) << q << "|" << o << " at " << t;
          } else {
            EXPECT_LT(valueAt(d, p, t), valueAt(d, p, t - dt)) << p << "|" << q << "|" << o << " at " << t;
          }
        }
        if (p == YS) {
          EXPECT_LT(valueAt(d, YS, 400), valueAt(at(UTS, q, o), UTS, 400));
        }
      }
  EXPECT_EQ(3, threePieces);
  EXPECT_EQ("tested at EE(6.6^-4)EE/s", p33().orientationName(UTS, 0, 0));
  EXPECT_EQ("tested at 0.033/s", p33().orientationName(EL, 3, 2));
  EXPECT_EQ(473.0, at(UTS, 0, 0).getTemperature(1));
}

// True stress-strain curves: the sheet's with no strain rate, the rods'
// at EE(6.6^-4)EE/s at 20 C and 200 C under their tensile notes, each
// rising from its initial yield.
TEST(AlAlloysP33, TrueStressStrain) {
  for (int q = 0; q < 3; ++q) {
    const BlockOfData& d = at(TSS, q, 0);
    EXPECT_EQ(1e10, extraOf(d));
    EXPECT_EQ("tested at $$20C$$, unknown strain rate", p33().orientationName(TSS, q, 0));
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Al, 3.75 Mg"));
    EXPECT_EQ(nullptr, p33().find(TSS, q, 1));
  }
  const double ends[4][2] = {{0.0965, 0.063}, {0.021, 0.0085}, {0.038, 0.145}, {0.0148, 0.15}};
  for (int q = 3; q < 7; ++q) {
    EXPECT_EQ(p33().phaseName(UTS, q - 3), p33().phaseName(TSS, q));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(TSS, q, o);
      EXPECT_EQ(TempConversion::convertCtoK(o ? 200 : 20), d.getRefTemperatureK());
      EXPECT_EQ(0.00066, extraOf(d));
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(ends[q - 3][o], lastBreakpoint(d));
      EXPECT_EQ(q == 4 && o == 1 ? 1 : 2, d.getNumOfEqu());
      const std::string converted = str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN);
      EXPECT_EQ(str(at(UTS, q - 3, 0).getNote()) + ", " + converted, str(d.getNote()));
      expectPiecesJoin(d, TSS, 1e-4);
      const double top = lastBreakpoint(d);
      for (int s = 1; s <= 50; ++s) EXPECT_GT(valueAt(d, TSS, top * s / 50), valueAt(d, TSS, top * (s - 1) / 50));
    }
  }
  EXPECT_NEAR(144.58, valueAt(at(TSS, 3, 0), TSS, 0), 1e-6);
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 2; ++o) {
      const BlockOfData& d = at(CSS, q, o);
      EXPECT_EQ(0.0001, extraOf(d));
      EXPECT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(TempConversion::convertCtoK(o ? 200 : 20), d.getRefTemperatureK());
      EXPECT_EQ(str(at(CSS, q, 0).getNote()), str(d.getNote()));
      expectPiecesJoin(d, CSS, 1e-4);
      EXPECT_GT(valueAt(d, CSS, lastBreakpoint(d)), valueAt(d, CSS, 0));
    }
  EXPECT_GT(valueAt(at(CSS, 1, 0), CSS, 0.05), valueAt(at(CSS, 0, 0), CSS, 0.05));
}

// The bonded joint's shear fatigue: R = -1 at 20 C, ln N from 1700 cycles
// to 1E6, falling.
TEST(AlAlloysP33, ShearFatigueOfTheBondedJoint) {
  const BlockOfData& d = at(FSN, 0, 0);
  EXPECT_EQ(-1.0, extraOf(d));
  EXPECT_EQ(1.0, d.getKtForFatigue());
  EXPECT_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
  EXPECT_EQ(1700.0, d.getTemperature(0));
  EXPECT_EQ(1e6, lastBreakpoint(d));
  EXPECT_EQ("974", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ("tested at $$20C$$, R = -1, maximum stress", p33().orientationName(FSN, 0, 0));
  EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), std::log(1e5)), valueAt(d, FSN, 1e5), 1e-9);
  EXPECT_GT(valueAt(d, FSN, 1700), valueAt(d, FSN, 1e6));
}
