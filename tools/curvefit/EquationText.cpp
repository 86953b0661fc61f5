#include "EquationText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string EquationText::format(const std::vector<double>& c) {
  std::string out;
  for (int k = (int)c.size() - 1; k >= 0; --k) {
    double v = c[k];
    char num[64];
    std::snprintf(num, sizeof num, "%.9E", std::fabs(v));
    std::string term = num;
    if (k == 1) term += "x";
    if (k > 1) term += "x" + std::to_string(k);
    if (out.empty()) out = (v < 0 ? "-" : "") + term;
    else out += (v < 0 ? " - " : " + ") + term;
  }
  return out;
}

bool EquationText::parse(const std::string& text, std::vector<double>& c) {
  c.clear();
  // Split at " + " and " - ".
  std::vector<std::string> terms;
  size_t start = 0;
  for (size_t p = 0; p + 2 < text.size(); ++p) {
    if (text[p] == ' ' && (text[p + 1] == '+' || text[p + 1] == '-') && text[p + 2] == ' ') {
      terms.push_back(text.substr(start, p - start));
      start = p + 1;
    }
  }
  terms.push_back(text.substr(start));
  for (std::string t : terms) {
    std::string s;
    for (char ch : t)
      if (ch != ' ') s += ch;
    if (s.empty()) return false;
    size_t x = s.find_last_of("xX");
    int power = 0;
    std::string num = s;
    if (x != std::string::npos) {
      num = s.substr(0, x);
      power = x + 1 < s.size() ? std::atoi(s.c_str() + x + 1) : 1;
    }
    char* end = nullptr;
    double v = std::strtod(num.c_str(), &end);
    if (end == num.c_str()) return false;
    if ((int)c.size() <= power) c.resize(power + 1, 0.0);
    c[power] += v;
  }
  return true;
}

double EquationText::evaluate(const std::vector<double>& c, double x) {
  double y = 0;
  for (int k = (int)c.size() - 1; k >= 0; --k) y = y * x + c[k];
  return y;
}
