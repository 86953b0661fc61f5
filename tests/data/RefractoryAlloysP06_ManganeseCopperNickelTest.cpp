// The Mn-Cu-Ni alloys with 54 to 70 wt % manganese
// (zDefineRefractoryAlloysP06), loaded after zDefineRefractoryAlloysP05:
// the seventeen records, the expansions the source gives alike (with
// 70 Mn - 10 Cu - 20 Ni of the previous class, and within this class) from
// one block each, and the notes of the two groups of records.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return manganeseCopperNickelRich(); }

constexpr int Mn = 24, Ni = 27, Cu = 28;

// The class's records, after the eighteen of zDefineRefractoryAlloysP05.
const std::vector<Row> ROWS = {
    {9177, "70 Mn - 6 Cu - 24 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 24.6}, {Cu, 5.8}}, 0, 0, 4, 0},
    {9140, "66 Mn - 19 Cu - 15 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 19.5}, {Ni, 14.6}}, 0, 0, 4, 0},
    {9136, "65 Mn - 30 Cu - 5 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 29.7}, {Ni, 4.9}}, 0, 0, 3, 0},
    {9139, "65 Mn - 24 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 24.4}, {Ni, 10.2}}, 0, 0, 3, 0},
    {9174, "65 Mn - 15 Cu - 20 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 20.4}, {Cu, 15.0}}, 0, 0, 4, 0},
    {9175, "65 Mn - 5 Cu - 30 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 30.0}, {Cu, 5.2}}, 0, 0, 4, 0},
    {9173, "64 Mn - 11 Cu - 25 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 24.7}, {Cu, 10.9}}, 0, 0, 4, 0},
    {9138, "60 Mn - 36 Cu - 4 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 36.5}, {Ni, 3.8}}, 0, 0, 3, 0},
    {9142, "60 Mn - 33 Cu - 7 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 33.5}, {Ni, 6.8}}, 0, 0, 4, 0},
    {9137, "60 Mn - 26 Cu - 14 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 25.9}, {Ni, 14.4}}, 0, 0, 4, 0},
    {9141, "60 Mn - 22 Cu - 18 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 21.8}, {Ni, 18.4}}, 0, 0, 4, 0},
    {9171, "60 Mn - 10 Cu - 30 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 30.3}, {Cu, 10.4}}, 0, 0, 4, 0},
    {9172, "60 Mn - 16 Cu - 24 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 24.4}, {Cu, 15.6}}, 0, 0, 4, 0},
    {9170, "60 Mn - 4 Cu - 36 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 36.2}, {Cu, 4.2}}, 0, 0, 4, 0},
    {9163, "56 Mn - 14 Cu - 30 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 29.5}, {Cu, 14.0}}, 0, 0, 4, 0},
    {9164, "55 Mn - 6 Cu - 39 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 39.5}, {Cu, 5.5}}, 0, 0, 4, 0},
    {9165, "54 Mn - 11 Cu - 35 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 35.0}, {Cu, 10.5}}, 0, 0, 4, 0},
};

// Only this class's records: a run that starts after the previous class.
struct Tail {
  long start() const { return a().start() + 18; }
  long end() const { return a().end(); }
  const FXArray<Material>& materials() const { return a().materials(); }
  const Material& record(int i) const { return a().record(18 + i); }
};

void expectSameExpansion(long first, long second) {
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const BlockOfData& x = a().at(first, p, 0);
    const BlockOfData& y = a().at(second, p, 0);
    EXPECT_EQ(str(x.getEquation(0)), str(y.getEquation(0))) << first << " " << second << " " << p;
    EXPECT_EQ(x.getTemperature(1), y.getTemperature(1));
  }
  EXPECT_NE(str(a().at(first, P::DENSITY, 0).getEquation(0)), str(a().at(second, P::DENSITY, 0).getEquation(0)));
}

TEST(RefractoryAlloysP06_ManganeseCopperNickel, AppendsSeventeenRecordsAfterTheLastClass) {
  expectRecords(Tail(), ROWS);
  for (const Row& r : ROWS) {
    EXPECT_EQ(a().at(r.uid, P::DL_L, 0).getNumOfEqu() == 1, a().find(r.uid, P::CTE, 0) != nullptr) << r.uid;
    EXPECT_EQ(1073.16, a().at(r.uid, P::DENSITY, 0).getTemperature(a().at(r.uid, P::DENSITY, 0).getNumOfEqu()));
    EXPECT_EQ(0.0, a().byId(r.uid).getTsol());
  }
}

// The source gives one expansion for 70 Mn - 6 Cu - 24 Ni and the alloys of
// the previous class it names, one for 9174 and 9175, one for 9171 and 9172;
// each keeps its own density.
TEST(RefractoryAlloysP06_ManganeseCopperNickel, ExpansionsGivenAlikeComeFromOneBlock) {
  expectSameExpansion(9177, 9176);
  expectSameExpansion(9174, 9175);
  expectSameExpansion(9171, 9172);
  EXPECT_NE(str(a().at(9171, P::DL_L, 0).getNote()), str(a().at(9172, P::DL_L, 0).getNote()));
  EXPECT_NE(str(a().at(9177, P::DL_L, 0).getNote()), str(a().at(9176, P::DL_L, 0).getNote()));
  EXPECT_EQ(str(a().at(9177, P::MTE, 0).getNote()), str(a().at(9176, P::MTE, 0).getNote()));
}

// Records 1 to 10 carry the quenched-and-homogenized notes and the volume-
// averaged density; records 11 to 17 plain notes and the weighted average.
TEST(RefractoryAlloysP06_ManganeseCopperNickel, NotesOfTheTwoGroups) {
  const std::string fromDll = str(CEF::CALCULATED_FROM_DL_L);
  for (size_t i = 0; i < ROWS.size(); ++i) {
    const long uid = ROWS[i].uid;
    SCOPED_TRACE(uid);
    const std::string mte = str(a().at(uid, P::MTE, 0).getNote());
    const std::string d = str(a().at(uid, P::DENSITY, 0).getNote());
    if (i < 10) {
      EXPECT_EQ(str(a().at(9140, P::DL_L, 0).getNote()) + ", " + fromDll, mte);
      EXPECT_EQ(0u, d.find(str(CEF::VOLUME_AVERAGED_DENSITY)));
    } else {
      EXPECT_EQ(fromDll, mte);
      EXPECT_EQ(str(CEF::CALCULATED_FROM_WEIGHTED_AVERAGE_DENSITY_AND_DL_L), d);
    }
  }
  for (long uid : {9141L, 9170L, 9163L, 9164L, 9165L}) EXPECT_EQ("", str(a().at(uid, P::DL_L, 0).getNote())) << uid;
  // The source's 56 Mn - 14 Cu - 30 Ni: mean coefficient and CTE from its
  // dL/L.
  for (double T : {500.0, 1000.0}) {
    const double dll = DataChecker::value(a().at(9163, P::DL_L, 0), P::DL_L, T);
    EXPECT_NEAR(dll / (T - 293), DataChecker::value(a().at(9163, P::MTE, 0), P::MTE, T), 1e-9);
  }
}

}  // namespace
