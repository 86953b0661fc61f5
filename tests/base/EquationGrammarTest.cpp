// The one grammar of stored equation texts: what the program's evaluator,
// the data compiler and the curve fitter all read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EquationGrammar.h"

namespace {

// Feeds literal equation texts to the term parser, the number list readers, the term counter and
// the formatter, and checks what they return. The parser and the list readers fill an array the
// caller owns, so the tests size it with G::MAX_TERMS and read only filled entries. Parser and
// counter have to agree on where a term ends, and a formatted polynomial has to parse back to
// equal doubles.
typedef EquationGrammar G;

struct PolynomialCase {
  const char* text;
  G::Result result;
  int count;
  // In the order of the text and in step with powers; the loop reads count entries of both without
  // a bounds check.
  std::vector<double> coefficients;
  std::vector<int> powers;
};

// The first row splits at " - " and " + ", and the minus goes with the number after it, giving -3.
// An x with no digits behind it means power 1, and a term with no x means power 0. Seven terms and
// power 100 still pass; one more of either is refused.
const PolynomialCase POLYNOMIALS[] = {
    {"2.0E+00x2 - 3.0E+00x + 1.0E+00", G::PARSED, 3, {2.0, -3.0, 1.0}, {2, 1, 0}},
    {"-1.5E+00x", G::PARSED, 1, {-1.5}, {1}},
    {"4.0E+00X3", G::PARSED, 1, {4.0}, {3}},   // upper-case x
    {"5", G::PARSED, 1, {5.0}, {0}},
    {"x", G::PARSED, 1, {0.0}, {1}},           // no number before x reads 0
    {"  7.0E+00x0  ", G::PARSED, 1, {7.0}, {0}},
    {"1.0E+00x100", G::PARSED, 1, {1.0}, {100}},
    {"1.0E+00x101", G::POWER_TOO_HIGH, 0, {}, {}},
    {"1.0x999999999", G::POWER_TOO_HIGH, 0, {}, {}},
    {"1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x", G::PARSED, 7, {1, 1, 1, 1, 1, 1, 1}, {7, 6, 5, 4, 3, 2, 1}},
    {"1x7 + 1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1", G::TOO_MANY_TERMS, 0, {}, {}},
    // a sign without blanks separates nothing: one term, read up to its first
    // non-number, with the power after its last x
    {"2.0E+00x2-3.0E+00x", G::PARSED, 1, {2.0}, {1}},
};

TEST(EquationGrammar, PolynomialTerms) {
  for (const PolynomialCase& c : POLYNOMIALS) {
    G::Term terms[G::MAX_TERMS];
    int n = -1;
    const std::string text = c.text;
    ASSERT_EQ(G::parsePolynomial(text.c_str(), (int)text.size(), terms, &n), c.result) << c.text;
    if (c.result != G::PARSED) continue;
    ASSERT_EQ(n, c.count) << c.text;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(terms[k].coefficient, c.coefficients[k]) << c.text << " term " << k;
      EXPECT_EQ(terms[k].power, c.powers[k]) << c.text << " term " << k;
    }
    // the compiler counts the terms the program reads
    EXPECT_EQ(G::countTerms(text, 0), n) << c.text;
  }
}

TEST(EquationGrammar, ConstantsAreTheTermsWithoutX) {
  G::Term terms[G::MAX_TERMS];
  int n = 0;
  const std::string text = "3.0E+00x0 + 2.0E+00";
  ASSERT_EQ(G::parsePolynomial(text.c_str(), (int)text.size(), terms, &n), G::PARSED);
  EXPECT_FALSE(terms[0].constant);  // power 0, but written with x
  EXPECT_TRUE(terms[1].constant);
}

TEST(EquationGrammar, NumberListsOfVapourPressureAndHeatCapacity) {
  double v[G::MAX_TERMS];
  int n = 0;
  const std::string vp = "-1.2E+04 -1.1E+00 0 1.2E+01 0";
  ASSERT_EQ(G::splitNumbers(vp.c_str(), (int)vp.size(), v, &n), G::PARSED);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(v[0], -1.2e4);
  EXPECT_EQ(v[3], 12.0);
  const std::string eight = "1 2 3 4 5 6 7 8";
  EXPECT_EQ(G::splitNumbers(eight.c_str(), (int)eight.size(), v, &n), G::TOO_MANY_NUMBERS);

  EXPECT_EQ(G::scanNumbers("1 2 3 4 2", v, 5), 5);
  EXPECT_EQ(G::scanNumbers("1 2 junk 4", v, 5), 2);  // stops at the first non-number
  // The last argument is a limit: the three zeros past it are left unread, where splitNumbers
  // refuses a list that is too long.
  EXPECT_EQ(G::scanNumbers("1 2 3 4 0 0 0", v, 4), 4);

  // " - " joins its number, " + " only separates
  EXPECT_EQ(G::countTerms("-1.2E+04 - 1.1E+00 + 1.2E+01", 1), 3);
  EXPECT_EQ(G::countTerms("1 2 3 4", 4), 4);
  EXPECT_EQ(G::countTerms("1 2 3 4 5", 4), 5);
}

TEST(EquationGrammar, WrittenPolynomialsReadBack) {
  // The index is the power, while the text runs from the highest power down. No coefficient has
  // more than the ten digits the format writes, so reading back can give equal doubles.
  const std::vector<double> c = {2.2e2, 5.0e-3, -3.051403516e-4, 9.266601349e-7, -1.145453744e-9};
  const std::string text = G::formatPolynomial(c);
  EXPECT_EQ(text,
            "-1.145453744E-09x4 + 9.266601349E-07x3 - 3.051403516E-04x2 + 5.000000000E-03x + "
            "2.200000000E+02");
  G::Term terms[G::MAX_TERMS];
  int n = 0;
  ASSERT_EQ(G::parsePolynomial(text.c_str(), (int)text.size(), terms, &n), G::PARSED);
  ASSERT_EQ(n, 5);
  for (int k = 0; k < n; ++k) EXPECT_EQ(terms[k].coefficient, c[terms[k].power]);
}

TEST(EquationGrammar, FitTypeTable) {
  EXPECT_EQ(G::fitTypeOf("POLYNOMINAL"), 0);
  // The name above is the start of this one, so the lookup has to match whole names: 0 there, 9
  // here.
  EXPECT_EQ(G::fitTypeOf("POLYNOMINAL_FIT_OF_ARRHENIUS"), 9);
  EXPECT_EQ(G::fitTypeOf("POLYNOMIAL"), -1);
  for (int t = 0; t < G::NUM_FIT_TYPES; ++t) EXPECT_EQ(G::fitTypeOf(G::FIT_TYPES[t].name), t);
  EXPECT_TRUE(G::isNumberList(1));
  EXPECT_TRUE(G::isNumberList(4));
  EXPECT_FALSE(G::isNumberList(10));
  EXPECT_TRUE(G::FIT_TYPES[9].reciprocalX && G::FIT_TYPES[9].lnY && !G::FIT_TYPES[9].lnX);
}

}  // namespace
