#include "usermats/UserMatSegmentPowers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/EquationGrammar.h"
#include "catalog/FormattedEquation.h"
#include "numeric/PolynomialEconomization.h"

namespace {

/// Points at which a segment's largest value is looked for.
constexpr int SAMPLES = 64;

/// The coefficients of a polynomial text by power; false when it does not read.
bool coefficientsOf(const FXString& text, std::vector<double>* c) {
  EquationGrammar::Term terms[EquationGrammar::MAX_TERMS];
  int n = 0;
  if (EquationGrammar::parsePolynomial(text.text(), text.length(), terms, &n) != EquationGrammar::PARSED) return false;
  c->assign(1, 0.0);
  for (int k = 0; k < n; ++k) {
    if ((int)c->size() <= terms[k].power) c->resize((size_t)terms[k].power + 1, 0.0);
    (*c)[(size_t)terms[k].power] += terms[k].coefficient;
  }
  return true;
}

/// The polynomial's variable at x: x, ln x or 1 / x, as the type reads it.
double variableAt(int type, double x) {
  const EquationGrammar::FitType& fit = EquationGrammar::FIT_TYPES[type];
  return fit.lnX ? std::log(x) : fit.reciprocalX ? 1.0 / x : x;
}

double valueAt(const std::vector<double>& c, double v) {
  double y = 0;
  for (size_t k = c.size(); k-- > 0;) y = y * v + c[k];
  return y;
}

/// A break point as the file writes it ("%le"), so that the pieces meet
/// where the read-back file says they do.
double asWritten(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%le", x);
  return std::strtod(text, nullptr);
}

/// A piece over [a, b] (in the type's variable) as the file writes it.
/// Written with thirteen digits, large coefficients that cancel would add
/// their roundings up to more than PRECISION: each one, from the highest
/// power down, is taken as written and what its rounding took off is
/// carried into the powers below it, where it changes the value least.
FXString asWrittenText(int type, std::vector<double> piece, double a, double b) {
  for (int k = UserMatSegmentPowers::HIGHEST_POWER; k >= 1; --k) {
    std::vector<double> written;
    if (!coefficientsOf(FormattedEquation::formatUserMat(piece.data(), type), &written)) break;
    written.resize(piece.size(), 0.0);
    std::vector<double> rounding((size_t)k + 1, 0.0);
    rounding[(size_t)k] = piece[(size_t)k] - written[(size_t)k];
    piece[(size_t)k] = written[(size_t)k];
    const std::vector<double> below = PolynomialEconomization::lowered(rounding, k - 1, a, b, nullptr);
    for (int i = 0; i < k; ++i) piece[(size_t)i] += below[(size_t)i];
  }
  return FormattedEquation::formatUserMat(piece.data(), type);
}

/// The largest distance between the written piece and the curve over
/// [a, b] (in the type's variable), at SAMPLES points and both ends.
double distanceAsWritten(const std::vector<double>& curve, const FXString& text, double a, double b) {
  std::vector<double> piece;
  if (!coefficientsOf(text, &piece)) return HUGE_VAL;
  double largest = 0;
  for (int i = 0; i <= SAMPLES; ++i) {
    const double v = a + (b - a) * i / SAMPLES;
    largest = std::max(largest, std::fabs(valueAt(piece, v) - valueAt(curve, v)));
  }
  return largest;
}

/// The segment [x0, x1] in `pieces` pieces of degree HIGHEST_POWER; false
/// when one of them, as the file writes it, lies further from the curve
/// than PRECISION allows.
bool splitInto(int type, const std::vector<double>& c, double x0, double x1, int pieces,
               std::vector<double>* xOut, std::vector<FXString>* textsOut) {
  const double v0 = variableAt(type, x0), v1 = variableAt(type, x1);
  if (!std::isfinite(v0) || !std::isfinite(v1)) return false;
  double scale = 0;
  for (int i = 0; i <= SAMPLES; ++i) scale = std::max(scale, std::fabs(valueAt(c, v0 + (v1 - v0) * i / SAMPLES)));
  if (EquationGrammar::FIT_TYPES[type].lnY || scale == 0) scale = 1;
  double from = x0;
  for (int i = 1; i <= pieces; ++i) {
    const double to = i == pieces ? x1 : asWritten(x0 + (x1 - x0) * i / pieces);
    const double a = variableAt(type, from), b = variableAt(type, to);
    const double allowed = UserMatSegmentPowers::PRECISION * scale;
    double change = 0;
    const std::vector<double> piece =
        PolynomialEconomization::lowered(c, UserMatSegmentPowers::HIGHEST_POWER, a, b, &change);
    if (!(change <= allowed)) return false;
    const FXString text = asWrittenText(type, piece, a, b);
    if (!(distanceAsWritten(c, text, a, b) <= allowed)) return false;
    xOut->push_back(to);
    textsOut->push_back(text);
    from = to;
  }
  return true;
}

}  // namespace

bool UserMatSegmentPowers::tooHigh(const FXString& text) {
  std::vector<double> c;
  return coefficientsOf(text, &c) && (int)c.size() > HIGHEST_POWER + 1;
}

bool UserMatSegmentPowers::fitted(int type, int n, const double* x, const FXString* texts, int maxSegments,
                                  std::vector<double>* xOut, std::vector<FXString>* textsOut) {
  if (!EquationGrammar::isFitType(type) || !EquationGrammar::FIT_TYPES[type].polynomial || n < 1) return false;
  xOut->assign(1, x[0]);
  textsOut->clear();
  for (int k = 0; k < n; ++k) {
    // Each segment still to come takes one at least.
    const int room = maxSegments - (int)textsOut->size() - (n - 1 - k);
    if (!tooHigh(texts[k])) {
      if (room < 1) return false;
      xOut->push_back(x[k + 1]);
      textsOut->push_back(texts[k]);
      continue;
    }
    std::vector<double> c;
    if (!coefficientsOf(texts[k], &c)) return false;
    bool done = false;
    for (int pieces = 1; pieces <= room && !done; ++pieces) {
      std::vector<double> xs;
      std::vector<FXString> ts;
      if (!splitInto(type, c, x[k], x[k + 1], pieces, &xs, &ts)) continue;
      xOut->insert(xOut->end(), xs.begin(), xs.end());
      textsOut->insert(textsOut->end(), ts.begin(), ts.end());
      done = true;
    }
    if (!done) return false;
  }
  return true;
}
