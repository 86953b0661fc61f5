// ATI 425 (Grade 38), zDefineTiAlloysP12: the record, its room-temperature
// values by product form and direction, the relations of its expansion
// sets, the S-N curves, and its handbook audit (room temperature and one
// elevated temperature of the producer's values, every curve sampled for
// sign and trend).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 8968;
const Titanium& ti() { static const Titanium t(12, 12, 17, 1); return t; }

TEST(TiAlloysP12_Ati425, AppendsOneRecord) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  const Material& m = ti().record(0);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("ATI 425 (Grade 38)", str(m.getFullName()));
  EXPECT_EQ("Ti", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ(0.0, m.getTsol());
  EXPECT_EQ(0.0, m.getTliq());
  std::vector<int> given;
  for (int s = 0; s < 13; ++s)
    if (!str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty()) given.push_back(s);
  EXPECT_EQ((std::vector<int>{0, 4, 7}), given);
  EXPECT_EQ(11, countSets(m).curves);
  EXPECT_EQ(26, countSets(m).singles);
  // One source and the default history for every set.
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(str(ti().at(UID, P::DL_L, 0).getReference()), str(d.getReference())) << p << "|" << q << "|" << r;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
  });
}

// The room-temperature values: tensile values at phase level in phases 0
// to 5, the moduli at orientation level (tension, compression) in phases
// 0 to 3, each phase one product form and direction.
TEST(TiAlloysP12_Ati425, RoomTemperatureValuesByProductForm) {
  const double values[6][5] = {{1048, 911, 13, 105, 113}, {1123, 1090, 14, 128, 129}, {1013, 933, 18, 119, 121},
                               {1025, 956, 18, 126, 126}, {1007, 931, 21, 0, 0},      {1055, 1014, 18, 0, 0}};
  const int props[] = {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION};
  for (int ph = 0; ph < 6; ++ph) {
    SCOPED_TRACE(ph);
    const std::string label = ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, ph);
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = ti().at(UID, props[k], ph);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_DOUBLE_EQ(values[ph][k], valueAt(d, props[k], 293.15));
      EXPECT_EQ(label, ti().phaseLabel(UID, props[k], ph));
      EXPECT_EQ(str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, ph).note), str(d.note));
      EXPECT_EQ(nullptr, ti().find(UID, props[k], ph, 0));
    }
    EXPECT_EQ(0u, label.find("mill annealed, "));
    for (int o = 0; o < 2; ++o) {
      const BlockOfData* e = ti().find(UID, P::ELASTIC_MODULUS, ph, o);
      ASSERT_EQ(ph < 4, e != nullptr);
      if (!e) continue;
      EXPECT_DOUBLE_EQ(values[ph][3 + o], valueAt(*e, P::ELASTIC_MODULUS, 293.15));
      const std::string mode = str(o == 0 ? ConstantsForEstimatedFrom::IN_TENSION : ConstantsForEstimatedFrom::IN_COMPRESSION);
      EXPECT_EQ(mode, ti().orientationLabel(UID, P::ELASTIC_MODULUS, ph, o));
      EXPECT_EQ(0u, str(e->note).find(mode + ", "));
      EXPECT_EQ(label, "mill annealed, " + ti().phaseLabel(UID, P::ELASTIC_MODULUS, ph).substr(15));
    }
  }
  // The cold-rolled sheet's moduli name another thickness range than its
  // tensile values.
  EXPECT_EQ(std::string::npos, str(ti().at(UID, P::ELASTIC_MODULUS, 0, 0).note).find("0.143 inch"));
  EXPECT_NE(std::string::npos, str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0).note).find("0.143 inch"));
}

// dL/L is the mean coefficient times (T - 293 K), CTE its derivative (equal
// to the mean coefficient at 293 K), the density its 293 K value over
// (1 + dL/L)^3 within 0.005 %.
TEST(TiAlloysP12_Ati425, ExpansionFollowsTheMeanCoefficient) {
  const BlockOfData& dll = ti().at(UID, P::DL_L, 0);
  const BlockOfData& mte = ti().at(UID, P::MTE, 0);
  // (The printed constant term of dL/L rounds -293 times the mean
  // coefficient's by 7e-12.)
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-11);
  // The density's own value at 293 K (4.4518 g/cm3 to the printed digits).
  const double rho293 = valueAt(ti().at(UID, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(4.4518, rho293, 0.00005);
  EXPECT_NEAR(8.8323e-6, valueAt(ti().at(UID, P::CTE, 0), P::CTE, 293), 0.0001e-6);
  EXPECT_NEAR(valueAt(mte, P::MTE, 293), valueAt(ti().at(UID, P::CTE, 0), P::CTE, 293), 1e-13);
  for (double T = 293; T <= 715; T += 7) {
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR((T - 293) * valueAt(mte, P::MTE, T), e, 1e-10) << T;
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                valueAt(ti().at(UID, P::CTE, 0), P::CTE, T), 1e-12);
    EXPECT_NEAR(rho293 / std::pow(1 + e, 3), valueAt(ti().at(UID, P::DENSITY, 0), P::DENSITY, T), 0.00005 * rho293) << T;
  }
  EXPECT_EQ(700, ti().at(UID, P::THERMAL_CONDUCTIVITY, 0).getTemperature(1));
  EXPECT_NEAR(0.0746, valueAt(ti().at(UID, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293), 0.00005);
}

// The S-N curves: the product form is the phase (two, labelled on their
// own), the R ratio the orientation; the notes carry the longitudinal
// tensile values of the form.
TEST(TiAlloysP12_Ati425, SNCurves) {
  const double ratios[] = {-0.5, 0.1, 0.5};
  for (int ph = 0; ph < 2; ++ph)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << ph << "|" << o);
      const BlockOfData& d = ti().at(UID, P::FATIGUE_S_N_CURVE, ph, o);
      FeAlloysTest::expectExtras(d, ratios[o], 1e10, 1.0);
      EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(str(ti().at(UID, P::FATIGUE_S_N_CURVE, ph, 0).note), str(d.note));
    }
  EXPECT_NE(ti().phaseLabel(UID, P::FATIGUE_S_N_CURVE, 1), ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_NE(std::string::npos, str(ti().at(UID, P::FATIGUE_S_N_CURVE, 1, 0).note).find("SS(1013.00 MPa)SS, YS = SS(933.00 MPa)SS, 18%"));
  const BlockOfData& c6 = ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(803, valueAt(c6, P::FATIGUE_S_N_CURVE, 2400), 0.5);
  EXPECT_NEAR(627, valueAt(c6, P::FATIGUE_S_N_CURVE, 74000), 0.5);
}

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& ati425() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(12, 12), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// ATI 425 (typical, mill annealed sheet): density 4.48 g/cm3, mean
// expansion 9.4e-6/K to 700 K, conductivity 7.5 W/m-K at room temperature
// and 12.9 at 700 K, 1000 MPa tensile, 900 MPa yield, 14 % elongation,
// Young's modulus 110 GPa.
const char* const A425 = "ATI 425 (Grade 38)";
const Case CASES[] = {
    {UID, A425, RHO, 0, -1, 293, 4.48, 0.01},
    {UID, A425, MTE, 0, -1, 700, 9.4e-6, 0.05},
    {UID, A425, K, 0, -1, 293, 0.075, 0.05},
    {UID, A425, K, 0, -1, 700, 0.129, 0.05},
    {UID, A425, UTS, 0, -1, 293.15, 1000, 0.06},
    {UID, A425, YS, 0, -1, 293.15, 900, 0.06},
    {UID, A425, DefinePropNames::PERCENT_ELONGATION, 0, -1, 293.15, 14, 0.15},
    {UID, A425, E, 0, 0, 293.15, 110, 0.06},
    // The transverse cold-rolled sheet's modulus, 128 GPa in tension, is
    // the producer's stated value, 16 % over the alloy's typical one.
    {UID, A425, E, 1, 0, 293.15, 110, 0.06, Source::STATED},
};

TEST(TiAlloysP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && ati425().expectAgrees(c)) ++checked;
  EXPECT_EQ(8, checked);
}

TEST(TiAlloysP12_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) ati425().expectSourcesOwn(c);
}

// Density falls and the expansion coefficients and conductivity rise with
// temperature (the CTE up to its peak near 620 K); dL/L rises from zero; the S-N stresses fall with cycles.
TEST(TiAlloysP12_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  int sampled = 0;
  TiAlloysTest::expectCurvesRunTheirWay(ati425().materials()[0], [&](int p, int, int) {
    ++sampled;
    TiAlloysTest::CurveRule c;
    c.direction = p == P::DENSITY || p == P::FATIGUE_S_N_CURVE ? -1 : 1;
    if (p == P::DL_L) {
      c.positive = false;
      c.slack = 1e-9;
    }
    // The derivative of the source's dL/L peaks near 620 K.
    if (p == P::CTE) c.upTo = 620;
    return c;
  });
  EXPECT_EQ(11, sampled);
}

}  // namespace
