// The element records zinc to iodine (indices 29 to 52), loaded once for
// their tests.  The classes load from index 29 on, in load order, as far as
// they are part of the program.
#pragma once

#include <string>
#include <utility>
#include <vector>
#include <cctype>
#include <cmath>

#include "data/ElementData.h"

namespace ZincToIodine {

/// Index of zinc, atomic number 30.
constexpr long FIRST_INDEX = 29;

/// The classes of the block with the number of records each appends.
inline const std::vector<std::pair<std::string, int>>& blockClasses() {
  static const std::vector<std::pair<std::string, int>> classes = {
      {"zDefineElementsP16", 2}, {"zDefineElementsP17", 2}, {"zDefineElementsP18", 2}, {"zDefineElementsP19", 3},
      {"zDefineElementsP20", 2}, {"zDefineElementsP21", 1}, {"zDefineElementsP22", 1}, {"zDefineElementsP23", 3},
      {"zDefineElementsP24", 2}, {"zDefineElementsP25", 2}, {"zDefineElementsP26", 4}};
  return classes;
}

/// The leading classes of the block that are part of the program.
inline std::vector<std::string> loadedClasses() {
  std::vector<std::string> names;
  for (const auto& c : blockClasses()) {
    if (!DataTest::isRegistered(c.first)) break;
    names.push_back(c.first);
  }
  return names;
}

/// One past the index of the last record the loaded classes append.
inline long endIndex() {
  long end = FIRST_INDEX;
  for (const auto& c : blockClasses()) {
    if (!DataTest::isRegistered(c.first)) break;
    end += c.second;
  }
  return end;
}

/// The records, loaded on first use; indices are those of the full load.
inline const FXArray<Material>& records() {
  static FXArray<Material> materials;
  static bool loaded = false;
  if (!loaded) {
    DataTest::load(materials, loadedClasses(), FIRST_INDEX, 60);
    loaded = true;
  }
  return materials;
}

inline bool isLoaded(long index) { return index < endIndex(); }

inline const Material& record(long index) { return records()[(FXint)index]; }

inline std::string str(const FXString& s) { return s.text(); }

}  // namespace ZincToIodine

namespace ZincToIodine {

/// Value of a polynomial equation text ("1.5E-03x2 - 2.0E+00x + 3.0E+00")
/// at x, with the equation type's transform (0 plain, 3 e^p(ln x), 7 p(ln x),
/// 8 e^p(x), 9 e^p(1/x)).
inline double evaluate(const FXString& text, double x, int type = 0) {
  const double u = type == 9 ? 1.0 / x : (type == 3 || type == 7) ? std::log(x) : x;
  std::string s = str(text);
  double sum = 0;
  size_t i = 0;
  double sign = 1;
  while (i < s.size()) {
    if (s[i] == ' ') { ++i; continue; }
    if (s[i] == '+') { sign = 1; ++i; continue; }
    if (s[i] == '-' && (i + 1 < s.size() && s[i + 1] == ' ')) { sign = -1; ++i; continue; }
    size_t used = 0;
    double c = std::stod(s.substr(i), &used);
    i += used;
    int power = 0;
    if (i < s.size() && s[i] == 'x') {
      ++i;
      power = 1;
      if (i < s.size() && isdigit((unsigned char)s[i])) {
        power = 0;
        while (i < s.size() && isdigit((unsigned char)s[i])) power = power * 10 + (s[i++] - '0');
      }
    }
    double term = sign * c;
    for (int k = 0; k < power; ++k) term *= u;
    sum += term;
    sign = 1;
  }
  return type == 3 || type == 8 || type == 9 ? std::exp(sum) : sum;
}

/// Value of a data set's piecewise curve at x (the segment holding x).
inline double valueAt(const BlockOfData& d, double x) {
  int k = 0;
  while (k + 1 < d.getNumOfEqu() && x > d.getTemperature(k + 1)) ++k;
  return evaluate(d.getEquation(k), x, (int)d.getEquationType());
}

/// One data set's quoted equation texts: segment number and text.
struct QuotedCase {
  long index;
  int property, phase, orientation;
  int segments;
  std::vector<std::pair<int, const char*>> texts;
};

}  // namespace ZincToIodine
