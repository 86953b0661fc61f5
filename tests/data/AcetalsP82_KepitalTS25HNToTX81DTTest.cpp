// KEPITAL TS-25HN and, behind a separator, TX-11H LOF to TX-81DT
// (zDefineAcetalsP82): records and counts, the breakdown and UL 94 notes,
// sources and versions, the values of the data sheets with their limits
// and the expansion parallel to the flow with the density along it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/AcetalsP81_Support.h"
#include "data/AcetalsTestSupport.h"

namespace {

using namespace AcetalsTest;

constexpr long TS25HN = 13378, TX11H_LOF = 13379, TX21 = 13380, TX21_LOF = 13381, TX31 = 13382, TX31_LOF = 13383,
               TX81DT = 13384;

const Run& run() { return classRun(82, 8); }

// TS-25HN: seven single values (no modulus, no elongation at yield);
// TX-81DT six (no resistivities); the others nine; four curves each.
// clang-format off
const Record RECORDS[] = {
    {TS25HN,    "KEPITAL TS-25HN",    0, 457.15, 0, 4, 7},
    {-1,        "-----",              0, 0,      0, 0, 0},
    {TX11H_LOF, "KEPITAL TX-11H LOF", 0, 438.15, 0, 4, 9},
    {TX21,      "KEPITAL TX-21",      0, 438.15, 0, 4, 9},
    {TX21_LOF,  "KEPITAL TX-21 LOF",  0, 438.15, 0, 4, 9},
    {TX31,      "KEPITAL TX-31",      0, 438.15, 0, 4, 9},
    {TX31_LOF,  "KEPITAL TX-31 LOF",  0, 438.15, 0, 4, 9},
    {TX81DT,    "KEPITAL TX-81DT",    0, 438.15, 0, 4, 6},
};
// clang-format on

// Seven lubricated grades of one wording, the separator second; TS-25HN
// alone melts at 184 C; TX-11H LOF and TX-31 LOF note their breakdown
// strength, TX-81DT its UL 94 rating before it, the others nothing.
TEST(AcetalsP82_KepitalTS25HNToTX81DT, AppendsSevenGradesAndASeparator) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(TempConversion::convertCtoK(184.0), run().byId(TS25HN).getTmp());
  for (long uid : {TX11H_LOF, TX21, TX21_LOF, TX31, TX31_LOF, TX81DT}) {
    EXPECT_EQ(str(run().byId(TS25HN).getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_EQ(str(run().byId(TS25HN).getComposition()), str(run().byId(uid).getComposition())) << uid;
  }
  EXPECT_EQ(0u, str(run().byId(TS25HN).getOtherNames()).find("lubricated"));
  const std::string breakdown = "breakdown strength (AC) = DS(19 kV/mm)DS";
  EXPECT_EQ(breakdown, str(run().byId(TX11H_LOF).getMaterialNote()));
  EXPECT_EQ(breakdown, str(run().byId(TX31_LOF).getMaterialNote()));
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "3.2")) + ", " + breakdown,
            str(run().byId(TX81DT).getMaterialNote()));
  for (long uid : {TS25HN, TX21, TX21_LOF, TX31}) {
    EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  }
}

// Every data set cites the Celanese data sheet at the default version but
// the surface resistivities ("992").
TEST(AcetalsP82_KepitalTS25HNToTX81DT, SourcesAndVersions) { expectDataSheetSources(run()); }

// The data sheets' values; every resistivity is noted as a limit but the
// surface resistivity of TX-21 LOF, by its standard alone.
TEST(AcetalsP82_KepitalTS25HNToTX81DT, DataSheetValues) {
  // clang-format off
  const KepitalSheet sheets[] = {
      {TS25HN,    1e16, 0,    58, 25, 0,  2.5,  80, 1e16, true, true, false},
      {TX11H_LOF, 1e16, 2.6,  64, 40, 10, 2.55, 86, 1e12, true, true, false},
      {TX21,      1e16, 2.5,  58, 33, 10, 2.35, 79, 1e12, true, true, false},
      {TX21_LOF,  1e16, 2.5,  57, 33, 10, 2.35, 79, 1e12, false, true, false},
      {TX31,      1e16, 2.55, 56, 35, 8,  2.4,  80, 1e12, true, true, false},
      {TX31_LOF,  1e16, 2.55, 56, 32, 8,  2.45, 81, 1e12, true, true, false},
      {TX81DT,    0,    2.6,  64, 34, 10, 2.45, 85, 0,    true, true, false},
  };
  // clang-format on
  for (const KepitalSheet& s : sheets) expectKepitalSheet(run(), s);
  // TX-21 LOF notes its volume resistivity as TX-21 does.
  EXPECT_EQ(str(run().at(TX21, P::ELECTRICAL_RESISTIVITY, 0, 0).note),
            str(run().at(TX21_LOF, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(str(run().at(TX21, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note),
            str(run().at(TX21_LOF, P::ELECTRICAL_CONDUCTIVITY, 0, 0).note));
  EXPECT_NEAR(1e-16, run().value(TS25HN, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-28);
}

// TS-25HN, TX-21, TX-21 LOF and TX-31 expand by 130e-6 1/K along the flow
// from 1.39 g/cm3, one density text; TX-11H LOF, TX-31 LOF and TX-81DT by
// 120e-6 1/K from 1.40, 1.39 and 1.41 g/cm3.
TEST(AcetalsP82_KepitalTS25HNToTX81DT, ExpansionAndDensity) {
  const struct {
    long uid;
    double a, rho;
  } grades[] = {{TS25HN, 1.3e-4, 1.39013},   {TX11H_LOF, 1.2e-4, 1.40011}, {TX21, 1.3e-4, 1.39013},
                {TX21_LOF, 1.3e-4, 1.39013}, {TX31, 1.3e-4, 1.39013},      {TX31_LOF, 1.2e-4, 1.39011},
                {TX81DT, 1.2e-4, 1.41011}};
  for (const auto& g : grades) expectKepitalExpansion(run(), g.uid, g.a, g.rho);
  for (long uid : {TX21, TX21_LOF, TX31}) {
    EXPECT_EQ(str(run().at(TS25HN, P::DENSITY, 0).getEquation(0)), str(run().at(uid, P::DENSITY, 0).getEquation(0)))
        << uid;
  }
}

}  // namespace
