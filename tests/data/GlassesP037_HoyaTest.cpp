// The Hoya dense lanthanum flints TAFD5G, TAFD25, TAFD34 and TAFD33
// (zDefineGlassesP037): the records with their data sets by number,
// identity, room-temperature values and the files they cite (TAFD34 the 2024
// file), the expansion groups, the melts, the index and the transmission
// curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(37, 37, 40, 4);
  return glasses;
}

const long TAFD5G = 14200, TAFD25 = 14189, TAFD34 = 17357, TAFD33 = 14192;

const CountRow ROWS[] = {
    {TAFD5G, "Hoya TAFD5G", 29, 7}, {TAFD25, "Hoya TAFD25", 29, 7},
    {TAFD34, "Hoya TAFD34", 29, 7}, {TAFD33, "Hoya TAFD33", 29, 7},
};

const HoyaRow HOYA[] = {
    {TAFD5G, "835-427", 641, 662, 738, 946.15, 0.00873, 0.511, 0.0037383, true, false, 573.16, 1011.16, 6.59, 2500, 1.83491, {12, 11, 9}},
    {TAFD25, "904-313", 634, 651, 735, 928.15, 0.0082, 0.474, 0.0038358, true, false, 573.16, 1008.16, 6.59, 2500, 1.90393, {12, 13, 10}},
    {TAFD34, "850-427", 667, 690, 773, 968.15, 0.00815, 0.473, 0.0034879, true, true, 573, 1046, 6.60, 2500, 1.8504, {11, 12, 9}},
    {TAFD33, "881-401", 691, 711, 798, 991.15, 0.00806, 0.411, 0.0036316, true, false, 573.16, 1071.16, 6.59, 2500, 1.8811, {14, 11, 10}},
};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }

TEST(GlassesP037_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
}

TEST(GlassesP037_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), HOYA);
  EXPECT_EQ("850-427", str(g().byId(TAFD34).getOtherNames()));
  EXPECT_EQ("881-401", str(g().byId(TAFD33).getOtherNames()));
  const double cp[] = {0.12213193116634799, 0.1132887189292543};
  for (int i = 0; i < 2; ++i)
    EXPECT_NEAR(cp[i], at(g().at(HOYA[i].uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9) << i;
}

TEST(GlassesP037_Hoya, ExpansionGroupsAndMelts) {
  for (const HoyaRow& r : HOYA) expectFullExpansion(g(), r.uid, rhoOf(r), r.expansionHi);
  // The mean coefficients at 293 K the file's curves give.
  EXPECT_NEAR(6.230e-6, at(g().at(TAFD5G, P::MTE, 0), P::MTE, 293), 5e-10);
  EXPECT_NEAR(6.995e-6, at(g().at(TAFD25, P::MTE, 0), P::MTE, 293), 5e-10);
  // A request at 573.1 K lies past TAFD34's expansion and within TAFD33's.
  EXPECT_LT(g().at(TAFD34, P::DENSITY, 0).getTemperature(1), 573.1);
  EXPECT_GT(g().at(TAFD33, P::DENSITY, 0).getTemperature(1), 573.1);
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP037_Hoya, RefractiveIndex) {
  expectHoyaIndex(g(), HOYA);
}

TEST(GlassesP037_Hoya, TransmissionCurves) {
  expectHoyaTransmissions(g(), HOYA, 1e-6);
}

}  // namespace
