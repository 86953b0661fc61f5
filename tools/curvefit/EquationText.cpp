/*
 * Converts between coefficient vectors, where the index is the power, and equation texts, and
 * evaluates such vectors.
 */
#include "EquationText.h"

#include "base/EquationGrammar.h"

std::string EquationText::format(const std::vector<double>& c) {
  return EquationGrammar::formatPolynomial(c);
}

bool EquationText::parse(const std::string& text, std::vector<double>& c) {
  c.clear();
  EquationGrammar::Term terms[EquationGrammar::MAX_TERMS];
  int n = 0;
  if (EquationGrammar::parsePolynomial(text.c_str(), (int)text.size(), terms, &n) !=
      EquationGrammar::PARSED)
    return false;
  for (int k = 0; k < n; ++k) {
    const int power = terms[k].power < 0 ? 0 : terms[k].power;
    if ((int)c.size() <= power) c.resize(power + 1, 0.0);
    // Repeated powers add up; skipped powers stay 0.
    c[power] += terms[k].coefficient;
  }
  return true;
}

double EquationText::evaluate(const std::vector<double>& c, double x) {
  double y = 0;
  // Horner's scheme: {1, 2, 3} at x = 2 runs 3, 8, 17. An empty vector gives 0.
  for (int k = (int)c.size() - 1; k >= 0; --k) y = y * x + c[k];
  return y;
}
