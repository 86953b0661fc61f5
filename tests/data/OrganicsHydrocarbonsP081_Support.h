// HFC-134a (zDefineOrganicsHydrocarbonsP081), for its tests: the class
// loaded alone and for its handbook audit, the pressures and ranges of its
// liquid isobars and the texts they carry, and the reading of polynomial
// texts (degrees, coefficients, a pair's factor).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p081 {

constexpr long UID = 3008;

/// The class loaded alone at index 40: the one record.
inline const Fluids& run() { return classRun(81, 40, 1); }

/// The class loaded with the family's lookups, for its handbook audit.
inline const HandbookCheck::Family& handbook() { return lineHandbook(81, 81); }

/// The phase of the liquid isobars.
constexpr int LIQUID_PHASE = 1;

/// A liquid isobar: its pressure text, the upper end of its range (all
/// start at 213 K) and the degrees of its density, dL/L, MTE and CTE.
struct LiquidIsobar {
  const char* pressure;
  double high;
  int density, dll, mte, cte;
};

/// The liquid isobars, lowest pressure first: an entry's position is its
/// orientation in every property.
constexpr LiquidIsobar LIQUID_ISOBARS[] = {
    {"2 MPa", 298.16, 3, 3, 2, 2},  {"5 MPa", 323.16, 3, 3, 2, 2},  {"10 MPa", 423.16, 3, 3, 4, 3},
    {"15 MPa", 423.16, 3, 4, 4, 3}, {"20 MPa", 423.16, 3, 4, 3, 2}, {"25 MPa", 423.16, 3, 4, 3, 2},
    {"30 MPa", 423.16, 3, 4, 3, 2}};
constexpr int LIQUID_ISOBARS_COUNT = sizeof(LIQUID_ISOBARS) / sizeof(LIQUID_ISOBARS[0]);

/// The lower end of every liquid isobar and the reference temperature of
/// their dL/L and MTE, K.
constexpr double LIQUID_LOW = 213, LIQUID_REF = 293;

/// The label of liquid isobar o: "at " and its pressure in the stress markup.
inline std::string liquidLabel(int o) { return str(UserLabels::getPressureMeasuredAtLabel(LIQUID_ISOBARS[o].pressure)); }

/// Liquid isobar o of a property.
inline const BlockOfData& liquid(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// The degree of a polynomial set's one segment: its highest power of x.
inline int degreeOf(const BlockOfData& d) {
  const std::string eq = str(d.getEquation(0));
  for (int k = 9; k >= 2; --k)
    if (eq.find("x" + std::to_string(k)) != std::string::npos) return k;
  return eq.find('x') != std::string::npos ? 1 : 0;
}

/// The coefficients of a plain polynomial text ("-1.2E-03x2 + 4.5E-01x -
/// 6.7E+00"), indexed by power.
inline std::vector<double> coefficientsOf(const std::string& text) {
  std::vector<double> c;
  const std::regex term(R"(([+-]?)\s*([0-9.]+E[+-][0-9]+)(x([0-9]*))?)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), term); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const size_t power = !m[3].matched ? 0 : m[4].length() == 0 ? 1 : std::stoul(m[4].str());
    if (c.size() <= power) c.resize(power + 1, 0.0);
    c[power] = (m[1] == "-" ? -1 : 1) * std::stod(m[2].str());
  }
  return c;
}

/// Expects every coefficient of every segment of `product` to be the
/// coefficient of `base` times `factor` within a relative `tolerance` (a
/// heat capacity and its specific heat), on the same breakpoints.
inline void expectCoefficientsTimes(const BlockOfData& base, const BlockOfData& product, double factor,
                                    double tolerance) {
  ASSERT_EQ(base.getNumOfEqu(), product.getNumOfEqu());
  for (int k = 0; k <= base.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(base.getTemperature(k), product.getTemperature(k));
  for (int i = 0; i < base.getNumOfEqu(); ++i) {
    const std::vector<double> b = coefficientsOf(str(base.getEquation(i))), c = coefficientsOf(str(product.getEquation(i)));
    ASSERT_EQ(b.size(), c.size()) << i;
    for (size_t k = 0; k < b.size(); ++k) EXPECT_NEAR(factor * b[k], c[k], tolerance * std::fabs(c[k])) << i << " x" << k;
  }
}

}  // namespace p081
}  // namespace OrganicsHydrocarbonsTest
