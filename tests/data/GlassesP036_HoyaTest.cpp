// The Hoya lanthanum flints TAF3D, TAF4, TAF5, TAF48, a separator, and
// TAFD5F (zDefineGlassesP036): the records with their data sets by number,
// identity, room-temperature values and the files they cite (TAF48 the 2024
// file), the expansion groups, the melts, the index and the transmission
// curves (TAF5's ending at 700 nm, two leading zones the file leaves at a
// round-off residue).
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
  static const Glasses glasses(36, 36, 40, 6);
  return glasses;
}

const long TAF3D = 14186, TAF4 = 14187, TAF5 = 14188, TAF48 = 17356, TAFD5F = 14199;

const CountRow ROWS[] = {
    {TAF3D, "Hoya TAF3D", 29, 7}, {TAF4, "Hoya TAF4", 9, 7},     {TAF5, "Hoya TAF5", 9, 7},
    {TAF48, "Hoya TAF48", 29, 7}, {-1, "-----", 0, 0},           {TAFD5F, "Hoya TAFD5F", 29, 7},
};

const HoyaRow HOYA[] = {
    {TAF3D, "804-465", 661, 679, 749, 965.15, 0.00817, 0.496, 0.0037436, true, false, 573.16, 1022.16, 6.59, 2500, 1.8043, {12, 11, 9}},
    {TAF4, "788-475", 631, 647, 717, 928.15, 0.0083, 0.491, 0.0037234, false, false, 573.16, 990.16, 6.59, 1550, 1.7881, {9, 9, 0}},
    {TAF5, "816-466", 674, 691, 766, 971.15, 0.00832, 0.582, 0.0028252, false, false, 573.16, 1039.16, 6.59, 700, 1.8161, {7, 8, 0}},
    {TAF48, "791-481", 655, 673, 742, 951.15, 0.00826, 0.51, 0.0036893, true, true, 573, 1015, 6.60, 2500, 1.7910, {11, 11, 9}},
    {TAFD5F, "835-427", 637, 657, 727, 938.15, 0.00799, 0.467, 0.0036248, true, false, 573.16, 1000.16, 6.59, 2500, 1.8349, {13, 12, 9}},
};


TEST(GlassesP036_Hoya, AppendsFiveGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(105, total.curves);
  EXPECT_EQ(35, total.singles);
  const Material& sep = g().record(4);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
}

TEST(GlassesP036_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), HOYA);
  // TAF3D and TAF3 share their other names; TAF3D's own.
  EXPECT_EQ(0u, str(g().byId(TAF3D).getOtherNames()).find("804-465 "));
  EXPECT_EQ("791-481", str(g().byId(TAF48).getOtherNames()));
}

TEST(GlassesP036_Hoya, ExpansionGroupsAndMelts) {
  expectFullExpansion(g(), TAF3D, rhoOf(HOYA[0]), 573.16);
  expectFullExpansion(g(), TAF48, rhoOf(HOYA[3]), 573);
  expectFullExpansion(g(), TAFD5F, rhoOf(HOYA[4]), 573.16);
  for (int i : {1, 2}) {
    expectHoyaExpansion(g(), HOYA[i].uid, 243, rhoOf(HOYA[i]), 5e-5, 2e-8, false, 1e-5);
    EXPECT_EQ("limited data", str(g().at(HOYA[i].uid, P::MTE, 0).getNote()));
  }
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP036_Hoya, RefractiveIndex) {
  expectHoyaIndex(g(), HOYA);
}

TEST(GlassesP036_Hoya, TransmissionCurves) {
  expectHoyaTransmissions(g(), HOYA, 1e-6, [](long uid, int q) {
    return (uid == TAF3D && q == 0) || (uid == TAF5 && q == 1);
  });
}

}  // namespace
