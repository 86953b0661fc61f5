// The semiconductor and optical material classes against well-established
// values: one class loaded for the handbook checks, and the short names of
// the optical, thermal and electrical properties their tables use.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/SemiCondOpticalMatsTestSupport.h"

namespace SemiCondOpticalMatsTest {

/// The family's class `part` alone, loaded once at index 30, its records
/// looked up by unique ID.
inline const HandbookCheck::Family& handbookClass(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  std::unique_ptr<HandbookCheck::Family>& f = loaded[part];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(part, part), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// Short names of the properties beyond HandbookCheck::Shorthand's.
namespace Shorthand {
constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int NRI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int NRT = DefinePropNames::REFRACTIVE_INDEX_VS_T;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
constexpr int SIGMA = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int EPS = DefinePropNames::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY;
constexpr int TAN = DefinePropNames::DISSIPATION_FACTOR;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int SEEBECK = DefinePropNames::SEEBECK_COEFF;
/// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;
}  // namespace Shorthand

}  // namespace SemiCondOpticalMatsTest
