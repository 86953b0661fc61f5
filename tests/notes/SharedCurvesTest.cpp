/*
 * Evaluates the equation texts of shared property curves at chosen temperatures and checks that
 * neighbouring zones agree where they meet, that bounds rise and that some values have the
 * expected size. evaluate() turns a text into a number with a small parser, and expectMeets() uses
 * it to compare two texts at one bound. The curve tests rest on that parser, which is why it has a
 * test of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "notes/ReferencesAlAlloys.h"
#include "notes/ReferencesDupont.h"
#include "notes/ReferencesGovernment.h"

namespace {
// Value of an equation text such as "-1.2E-03x2 + 3.4E+00x - 5.6E+01" at x.
double evaluate(const TextConstant& equation, double x) {
  std::string t = equation.text();
  double sum = 0.0, sign = 1.0;
  size_t i = 0;
  while (i < t.size()) {
    if (t[i] == ' ') { ++i; continue; }
    if (t[i] == '+' || t[i] == '-') {
      // A sign followed by a space is an operator between terms, so it is kept for the next
      // coefficient. A sign directly before a digit, as in a leading -1.2E-03, is left for strtod,
      // which also reads the sign of the exponent.
      if (i + 1 < t.size() && t[i + 1] == ' ') { sign = t[i] == '-' ? -1.0 : 1.0; i += 2; continue; }
    }
    char* end = nullptr;
    // strtod stops at the first character that cannot belong to the number, so for 3.4E+00x it
    // leaves end at the x. Every term needs a written coefficient: a bare x would count as zero
    // times x.
    double c = std::strtod(t.c_str() + i, &end);
    i = size_t(end - t.c_str());
    // Without an x the term is a constant, and pow(x, 0) makes its factor 1. An x alone means
    // power 1, and one digit after it replaces that. Only one digit is read, so equations must
    // stay at or below the ninth power.
    int power = 0;
    if (i < t.size() && t[i] == 'x') {
      ++i;
      power = 1;
      if (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) power = t[i++] - '0';
    }
    sum += sign * c * std::pow(x, power);
    // An operator sign holds for one term only.
    sign = 1.0;
  }
  return sum;
}

// The tolerance is one part in ten million of the left value, about 2.1e-5 for a value of 212,
// plus a tiny absolute part so that values at or near zero can still match.
void expectMeets(const TextConstant& left, const TextConstant& right, double bound, const char* what) {
  double a = evaluate(left, bound), b = evaluate(right, bound);
  EXPECT_NEAR(a, b, 1e-7 * std::fabs(a) + 1e-12) << what << " at " << bound << " K";
}
}  // namespace

TEST(SharedCurves, EvaluatorReadsTheEquationForm) {
  // The text holds an attached leading minus as well as spaced operators. At x = 2 the terms are
  // -1.5 * 4 = -6, 2 * 2 = 4 and -0.3, which sum to -2.3.
  static constexpr TextConstant eq{"-1.5E+00x2 + 2.0E+00x - 3.0E-01"};
  EXPECT_DOUBLE_EQ(evaluate(eq, 2.0), -6.0 + 4.0 - 0.3);
}

TEST(SharedCurves, NickelVapourPressureZonesAreContiguous) {
  // Zone k runs from bounds[k] to bounds[k + 1], so four equations need five bounds and have three
  // inner joins. A new zone must extend both arrays and the loop limits below.
  const double bounds[] = {References::VP_Ni_T0, References::VP_Ni_T1, References::VP_Ni_T2, References::VP_Ni_T3,
                           References::VP_Ni_T4};
  const TextConstant* zones[] = {&References::VP_Ni_EQN_0, &References::VP_Ni_EQN_1, &References::VP_Ni_EQN_2,
                                 &References::VP_Ni_EQN_3};
  EXPECT_EQ(bounds[0], 293.0);
  EXPECT_EQ(bounds[4], 2150.0);
  for (int k = 0; k < 4; ++k) EXPECT_LT(bounds[k], bounds[k + 1]);
  // ln of the pressure: the zones join without a step
  for (int k = 0; k < 3; ++k) expectMeets(*zones[k], *zones[k + 1], bounds[k + 1], "VP_Ni");
}

TEST(SharedCurves, SteelZonesMeetAtTheirSharedBounds) {
  // Three equations cover the spans between four bounds; eq[k] holds from t[k] to t[k + 1].
  struct Curve {
    const char* name;
    const TextConstant* eq[3];
    double t[4];
  } curves[] = {
      {"E", {&CommonData::EQN_E_0, &CommonData::EQN_E_1, &CommonData::EQN_E_2},
       {CommonData::T_E_0, CommonData::T_E_1, CommonData::T_E_2, CommonData::T_E_3}},
      {"G", {&CommonData::EQN_G_0, &CommonData::EQN_G_1, &CommonData::EQN_G_2},
       {CommonData::T_G_0, CommonData::T_G_1, CommonData::T_G_2, CommonData::T_G_3}},
      {"v", {&CommonData::EQN_v_0, &CommonData::EQN_v_1, &CommonData::EQN_v_2},
       {CommonData::T_v_0, CommonData::T_v_1, CommonData::T_v_2, CommonData::T_v_3}},
      {"B", {&CommonData::EQN_B_0, &CommonData::EQN_B_1, &CommonData::EQN_B_2},
       {CommonData::T_B_0, CommonData::T_B_1, CommonData::T_B_2, CommonData::T_B_3}},
  };
  for (const Curve& c : curves) {
    // The inner bounds are fixed for all four curves, so moving a break in one of them fails here
    // even if its equations still meet at the new place.
    EXPECT_EQ(c.t[1], 300.0) << c.name;
    EXPECT_EQ(c.t[2], 1050.0) << c.name;
    for (int k = 0; k < 3; ++k) EXPECT_LT(c.t[k], c.t[k + 1]) << c.name;
    // Only t[1] and t[2] are joins; t[0] and t[3] are the outer ends and have no neighbour to
    // compare with.
    for (int k = 0; k < 2; ++k) expectMeets(*c.eq[k], *c.eq[k + 1], c.t[k + 1], c.name);
  }
  // specific heat: zones follow each other; steps only at the phase changes 1184 K and 1665 K
  const double sh[] = {CommonData::T_SH_0, CommonData::T_SH_1, CommonData::T_SH_2, CommonData::T_SH_3,
                       CommonData::T_SH_4, CommonData::T_SH_5, CommonData::T_SH_6, CommonData::T_SH_7,
                       CommonData::T_SH_8};
  const TextConstant* eq[] = {&CommonData::EQN_SH_0, &CommonData::EQN_SH_1, &CommonData::EQN_SH_2,
                              &CommonData::EQN_SH_3, &CommonData::EQN_SH_4, &CommonData::EQN_SH_5,
                              &CommonData::EQN_SH_6, &CommonData::EQN_SH_7};
  for (int k = 0; k < 8; ++k) EXPECT_LT(sh[k], sh[k + 1]);
  for (int k = 0; k < 7; ++k) {
    // The value may jump at a phase change, so no agreement is asked for there. The match is
    // exact: a bound moved to 1184.5 would no longer be skipped, and its step would be checked.
    if (sh[k + 1] == 1184.0 || sh[k + 1] == 1665.0) continue;
    double a = evaluate(*eq[k], sh[k + 1]), b = evaluate(*eq[k + 1], sh[k + 1]);
    // The tolerance is relative to a and looser than in expectMeets(). It relies on a being
    // positive, as a negative one would give a negative tolerance.
    EXPECT_NEAR(a, b, 1e-5 * a) << "specific heat at " << sh[k + 1] << " K";
  }
}

TEST(SharedCurves, SteelValuesAreThoseOfPlainCarbonSteel) {
  // The tolerances are wide enough to let coefficients be refined, yet a value in another unit or
  // from the wrong equation would stand out.
  EXPECT_NEAR(evaluate(CommonData::EQN_E_0, 4.0), 222.0, 1.0);  // GPa
  EXPECT_NEAR(evaluate(CommonData::EQN_E_1, 300.0), 212.1, 0.5);
  EXPECT_NEAR(evaluate(CommonData::EQN_v_1, 300.0), 0.289, 0.005);
  EXPECT_NEAR(evaluate(CommonData::EQN_SH_2, 300.0), 0.107, 0.01);  // cal/(g-K)
  // The joined note is compared as a whole because the wording and spacing at the seam show only
  // in the sum.
  EXPECT_STREQ((CommonData::EGvK_BASE_NOTE + ConstantsForEstimatedFrom::CALCULATED_FROM_VOIGT_REUSS_BOUNDS).text(),
               "approximate values for plain carbon and low alloy steels, values below $$0C$$ were average of "
               "Voigt and Reuss bounds");
}

TEST(SharedCurves, ExpansionTextsAreZeroAtRoomTemperature) {
  // Expansion is counted from the length at 293 K, so the terms must cancel there. Rounded
  // coefficients leave a small remainder, hence a tolerance instead of exact zero. The density
  // below has a real value at that temperature, not zero.
  EXPECT_NEAR(evaluate(ReferencesDupont::BASE_DELRINS_DL_L_EQN, 293.0), 0.0, 1e-6);
  EXPECT_NEAR(evaluate(ReferencesDupont::BASE_DELRINS_DENSITY_EQN, 293.0), 1.4199, 1e-3);
  EXPECT_NEAR(evaluate(CommonData::FLUOROBENZENE_DL_L_EQN, 293.0), 0.0, 1e-8);
  EXPECT_NEAR(evaluate(ReferencesAlAlloys::Al_EQN_DL_L_SOLID_2, 293.0), 0.0, 1e-6);
  // adjacent vapour-pressure zones of type 304 steel
  expectMeets(ReferencesGovernment::VP_304_EQN_0, ReferencesGovernment::VP_304_EQN_1, ReferencesGovernment::VP_304_T1,
              "VP_304");
  // The middle equation is checked at both of its ends, T1 above and T2 here.
  expectMeets(ReferencesGovernment::VP_304_EQN_1, ReferencesGovernment::VP_304_EQN_2, ReferencesGovernment::VP_304_T2,
              "VP_304");
}
