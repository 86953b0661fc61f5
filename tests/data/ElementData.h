// The data-set lookups of the data tests under the names the steel tests
// use; the lookups themselves are in support/DataTestSupport.h.
#pragma once

#include "support/DataTestSupport.h"

namespace ElementData {

using DataTest::curveValue;
using DataTest::dataSet;
using DataTest::polynomialValue;

}  // namespace ElementData
