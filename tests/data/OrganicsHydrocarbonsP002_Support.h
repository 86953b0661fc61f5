// The organic compound classes from zDefineOrganicsHydrocarbonsP002 on
// (propane, the ring compounds, isobutane and the heavier fluids), for their
// tests: the handbook run of these classes and the pressure list the
// propane record files its isobars by.  Built on the family's support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "support/DataTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace P002 {

constexpr int FIRST = 2;
constexpr long PROPANE = 2107;

/// The last class of the line: propane, the ring compounds and isobutane.
constexpr int LAST = 4;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// An isobar of a fluid's pressure list below the critical pressure: its
/// orientation, pressure text, lowest temperature (the freezing line) and
/// the boiling temperature its fluid isobars name.
struct Isobar {
  int orientation;
  const char* pressure;
  double low, boiling;
};

/// Propane's pressure list below the critical pressure (orientations 0 to 21).
inline const std::vector<Isobar>& propaneIsobars() {
  static const std::vector<Isobar> list = {
      {0, "0.01 MPa", 85.47, 189.28},     {1, "0.05 MPa", 85.47, 216.23}, {2, "0.1 MPa", 85.48, 230.77},
      {3, "0.101325 MPa", 85.48, 231.07}, {4, "0.2 MPa", 85.49, 247.71},  {5, "0.3 MPa", 85.5, 258.97},
      {6, "0.4 MPa", 85.51, 267.67},      {7, "0.5 MPa", 85.52, 274.87},  {8, "0.6 MPa", 85.53, 281.06},
      {9, "0.8 MPa", 85.54, 291.46},      {10, "1 MPa", 85.56, 300.09},   {11, "1.2 MPa", 85.58, 307.53},
      {12, "1.4 MPa", 85.6, 314.12},      {13, "1.6 MPa", 85.62, 320.05}, {14, "1.8 MPa", 85.64, 325.45},
      {15, "2 MPa", 85.66, 330.43},       {16, "2.5 MPa", 85.7, 341.42},  {17, "3 MPa", 85.75, 350.82},
      {18, "3.5 MPa", 85.79, 359.02},     {19, "4 MPa", 85.84, 366.21},   {20, "4.1 MPa", 85.85, 367.53},
      {21, "4.2 MPa", 85.86, 368.8},
  };
  return list;
}

/// Isobutane's pressure list below the critical pressure (orientations 0 to
/// 21): the liquid isobars end at the boiling temperature.
inline const std::vector<Isobar>& isobutaneIsobars() {
  static const std::vector<Isobar> list = {
      {0, "0.01 MPa", 113.6, 214.7},      {1, "0.05 MPa", 113.6, 244.9}, {2, "0.1 MPa", 113.6, 261.2},
      {3, "0.101325 MPa", 113.6, 261.53}, {4, "0.2 MPa", 113.6, 280.25}, {5, "0.3 MPa", 113.7, 292.94},
      {6, "0.4 MPa", 113.7, 302.75},      {7, "0.5 MPa", 113.8, 310.88}, {8, "0.6 MPa", 113.8, 317.88},
      {9, "0.8 MPa", 113.9, 329.62},      {10, "1 MPa", 114, 339.38},    {11, "1.2 MPa", 114.1, 347.8},
      {12, "1.4 MPa", 114.1, 355.22},     {13, "1.6 MPa", 114.2, 361.9}, {14, "1.8 MPa", 114.3, 368},
      {15, "2 MPa", 114.4, 373.6},        {16, "2.5 MPa", 114.6, 385.93}, {17, "3 MPa", 114.8, 396.4},
      {18, "3.2 MPa", 114.9, 400.2},      {19, "3.4 MPa", 115, 403.74},  {20, "3.5 MPa", 115, 405.44},
      {21, "3.6 MPa", 115.1, 407.1},
  };
  return list;
}


/// Expects segment `k` of a set to run from `lo` to `hi`, written with every
/// power from `degree` down to the constant, and its neighbours to meet it
/// at both ends within `tolerance` (relative).
inline void expectInnerSegment(const BlockOfData& d, int property, int k, double lo, double hi, int degree,
                               double tolerance) {
  ASSERT_GT(k, 0);
  ASSERT_LT(k + 1, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(lo, d.getTemperature(k));
  EXPECT_DOUBLE_EQ(hi, d.getTemperature(k + 1));
  const std::string text = str(d.getEquation(k));
  int terms = 1;
  for (size_t i = 0; i + 2 < text.size(); ++i)
    if (text[i] == ' ' && (text[i + 1] == '+' || text[i + 1] == '-') && text[i + 2] == ' ') ++terms;
  EXPECT_EQ(degree + 1, terms) << text;
  EXPECT_NE(std::string::npos, text.find("x" + std::to_string(degree))) << text;
  auto segment = [&](int j, double T) {
    FormattedEquation e;
    EXPECT_TRUE(e.setEquation(1.0, property, 0, (int)d.getEquationType(), d.getEquation(j), false, 1.0));
    return e.value(T);
  };
  for (int j : {k, k + 1}) {
    const double T = d.getTemperature(j), below = segment(j - 1, T), above = segment(j, T);
    EXPECT_NEAR(below, above, tolerance * std::fabs(above)) << "at " << T;
  }
}

/// The highest value of a set from `from` to `to` (steps of 0.05 K) and the
/// temperature where it stands: the near-critical peak of an isobar.
struct Peak {
  double value, T;
};
inline Peak peakOf(const BlockOfData& d, int property, double from, double to) {
  Peak p = {valueAt(d, property, from), from};
  for (double T = from; T <= to; T += 0.05) {
    const double v = valueAt(d, property, T);
    if (v > p.value) p = {v, T};
  }
  return p;
}

}  // namespace P002
}  // namespace OrganicsHydrocarbonsTest
