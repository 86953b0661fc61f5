// The minerals, rocks and soils of zDefineMineralsRocksSoilsP00 onwards, for
// their tests: the family's class names, runs and identity checks (from
// the family header) and the relations of their expansion sets (reused
// from the composites' line).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/MaterialStandardsEnums.h"
#include "data/MetalMatrixCompositesP00_Support.h"
#include "data/MineralsRocksSoilsTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace min00 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using mmc00::expectExpansionFromMean;
using P = DefinePropNames;

/// The family's class names and runs (see MineralsRocksSoilsTest).
using MineralsRocksSoilsTest::classNames;
using MineralsRocksSoilsTest::Rocks;

/// The family's identity checks (see MineralsRocksSoilsTest).
using MineralsRocksSoilsTest::expectRockRecord;
using MineralsRocksSoilsTest::expectTaggedSeparator;

}  // namespace min00
