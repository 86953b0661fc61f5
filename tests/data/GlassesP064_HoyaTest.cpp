// The Hoya coloured filter glasses of zDefineGlassesP064: E-LA140 and E-LA200,
// closing the E-LA group, the LA and LB light balancing filters and the green
// filters; identity, the expansion groups from the sheets' mean coefficient,
// the index at 20 C, and the texts the records share.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP063_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(64, 64, 40, 16);
  return glasses;
}
// With E-LA120 of the class before.
const Glasses& withP063() {
  static const Glasses glasses(63, 64, 40, 39);
  return glasses;
}

// clang-format off
const CountRow ROWS[] = {
    {14463, "Hoya E-LA140", 5, 0}, {14550, "Hoya E-LA200", 5, 0}, {-1, "-----", 0, 0}, {14464, "Hoya LA20", 5, 0},
    {14465, "Hoya LA40", 5, 0}, {14466, "Hoya LB40", 5, 0}, {14467, "Hoya LB80", 5, 0}, {14551, "Hoya LB100", 5, 0},
    {14468, "Hoya LB120", 5, 0}, {14552, "Hoya LB140", 5, 0}, {14553, "Hoya LB200", 5, 0}, {-1, "-----", 0, 0},
    {14469, "Hoya G530", 5, 0}, {14470, "Hoya G533", 5, 0}, {14471, "Hoya G545", 5, 0}, {14472, "Hoya G550", 5, 0},
};

const FilterRow FILTERS[] = {
    {14463, "light balancing filter", 788.15, 2.68, 2}, {14550, "light balancing filter", 788.15, 2.68, 3},
    {14464, "light balancing filter", 778.15, 2.73, 1}, {14465, "light balancing filter", 778.15, 2.76, 1},
    {14466, "light balancing filter", 733.15, 2.81, 2}, {14467, "light balancing filter", 733.15, 2.83, 3},
    {14551, "light balancing filter", 733.15, 2.81, 3}, {14468, "light balancing filter", 753.15, 2.57, 2},
    {14552, "light balancing filter", 733.15, 2.81, 1}, {14553, "light balancing filter", 733.15, 2.81, 3},
    {14469, "green filter", 723.15, 3.12, 2}, {14470, "green filter", 823.15, 2.60, 2},
    {14471, "green filter", 733.15, 3.10, 2}, {14472, "green filter", 818.15, 2.58, 3},
};
// clang-format on

TEST(GlassesP064_Hoya, AppendsTheFilterGroups) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(70, total.curves);
  EXPECT_EQ(0, total.singles);
  EXPECT_EQ("Si GLASSES", str(g().record(2).getElementFamily()));
  EXPECT_EQ("Si", str(g().record(11).getElementFamily()));
  for (int i : {2, 11}) EXPECT_EQ(0, DataTest::countDataSets(g().record(i)));
}

TEST(GlassesP064_Hoya, FilterGlasses) {
  expectFilterGlasses(g(), FILTERS, 5e-12);
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  for (const FilterRow& r : FILTERS)
    for (double wl = 400; wl <= 1000; wl += 10) {
      const double n = DataChecker::value(g().at(r.uid, N, 0, 0), N, wl);
      EXPECT_GT(n, 1.507) << r.uid << " " << wl;
      EXPECT_LT(n, 1.601) << r.uid << " " << wl;
    }
  EXPECT_EQ("2.16840434E-19x2 - 2.00000000E-05x + 1.53700000E+00", str(g().at(14472, N, 0, 0).getEquation(1)));
  EXPECT_NE(std::string::npos, str(g().at(14553, N, 0, 0).getEquation(0)).find("+ 2.05099999E+00"));
}

// The E-LA filters, E-LA120 of the class before with them, share their
// expansion group, as do LB100, LB140 and LB200.
TEST(GlassesP064_Hoya, SharedExpansionGroups) {
  for (int property : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    SCOPED_TRACE(property);
    for (long uid : {14463L, 14550L})
      EXPECT_EQ(setTexts(withP063().at(14462, property, 0)), setTexts(g().at(uid, property, 0))) << uid;
    for (long uid : {14552L, 14553L})
      EXPECT_EQ(setTexts(g().at(14551, property, 0)), setTexts(g().at(uid, property, 0)));
  }
}

}  // namespace
