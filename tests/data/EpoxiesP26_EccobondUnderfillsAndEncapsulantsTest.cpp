// The LOCTITE ECCOBOND CB, CE, DP, E, EN and ES materials of
// zDefineEpoxiesP26: the records in their groups with identities read
// against their data sheets' compositions (UV-curing methacrylates and a
// filled acrylic among the epoxies), the resistivity pairs, the expansion
// sets of the recipe, E 1216 M's joined references and the sheets' curves
// of modulus and viscosity.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP20_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace EpoxiesP20Test;

// The tests read the materials that run() hands back and compare them with numbers and note texts
// written out here. A data set is addressed by uid, property, phase index and orientation index,
// with -1 for a set that has no orientation. Shared helpers check rules common to many records,
// such as record order, resistivity pairs and the expansion recipe, while the lines around them
// pin the exceptions and single values. run() and IDS are the only things the tests share and both
// are const, so the tests need no order among themselves.
const Epoxies& run() { return classRun(26, 30, 20); }

// The order matters, since expectRecordOrder takes the list as it stands. The 20 entries match the
// last argument of classRun; 14 are uids and six are -1, positions with no uid to look up, which
// loops over IDS have to skip.
const std::vector<long> IDS = {-1,    11349, -1,    11350, -1,    11351, 11352, 11353, 11354, -1,
                               10432, 11355, 10433, 11356, 11357, -1,    11358, 11359, -1,    11360};

TEST(EpoxiesP26_EccobondUnderfillsAndEncapsulants, AppendsTwentyRecordsInTheirGroups) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 45, 25);
  // There is one row for each of the 14 uids in IDS, so a new record needs an entry in both. The
  // third column is the glass transition in kelvin, 150 C being 423.15, and is 0 for the three
  // UV-curing grades that state only a bound.
  const Identity rows[] = {
      {11349, 86, 423.15, EP_TYPE, 8}, {11350, -1, 338.15, EP_TYPE, 5}, {11351, 0, 428.15, EP_TYPE, 3},
      {11352, 0, 0, ACRYLIC_TYPE, 3},  {11353, 0, 0, ACRYLIC_TYPE, 3},  {11354, 0, 0, ACRYLIC_TYPE, 3},
      {10432, 65, 408.15, EP_TYPE, 7}, {11355, 36, 388.15, EP_TYPE, 5}, {10433, 21, 398.15, EP_TYPE, 9},
      {11356, -1, 360.15, EP_TYPE, 2}, {11357, 0, 393.15, EP_TYPE, 7},  {11358, 72, 299.15, ACRYLIC_TYPE, 3},
      {11359, 72, 459.15, EP_TYPE, 4}, {11360, 0, 370.15, EP_TYPE, 8},
  };
  expectLaterIdentities(run(), rows);
  for (const Identity& r : rows) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    // Both spellings are searched because neither contains the other. The comparison works in both
    // directions: an epoxy whose composition mentions an acrylate fails just as an acrylic without
    // one does.
    const std::string c = str(m.getComposition());
    // The acrylics are the methacrylates and the filled acrylic.
    EXPECT_EQ(r.type == ACRYLIC_TYPE, c.find("acrylate") != std::string::npos || c.find("acrylic") != std::string::npos)
        << c;
    // Position 0 means the full name has to begin with the brand, not merely contain it.
    EXPECT_EQ(0u, str(m.getFullName()).find("LOCTITE ECCOBOND "));
  }
  // The UV-curing grades state only a lower bound of their glass transition.
  for (long uid : {11352L, 11353L, 11354L}) {
    EXPECT_EQ("epoxy", str(run().byId(uid).getOtherNames())) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find(str(UserLabels::Tg_str) + " > $$")) << uid;
  }
  EXPECT_EQ("HYSOL E 1172 A", str(run().byId(10432).getOtherNames()));
  EXPECT_EQ("C Ag", str(run().byId(11350).getElementFamily()));
  expectVersionAndReference(run(), VERSION, FXString(""), {{10433, P::SURFACE_ELECTRICAL_RESISTIVITY}});
}

// All sets cite the data sheet; E 1216 M's expansion sets cite the maker's
// assembly guide beside it.
TEST(EpoxiesP26_EccobondUnderfillsAndEncapsulants, References) {
  // The expected text is taken from one record, so the loop proves that the sets agree with each
  // other, not what the reference says.
  const FXString sheet = run().at(11349, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  for (long uid : IDS) {
    if (uid < 0) continue;
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      // Only phase 0 of these three properties is joined; other sets of 10433, its conductivity
      // for one, must cite the sheet alone.
      const bool joined = uid == 10433 && (p == P::DENSITY || p == P::DL_L || p == P::MTE) && q == 0;
      const std::string ref = str(d.getReference());
      if (joined) {
        EXPECT_EQ(0u, ref.find(str(sheet) + str(NoteAndReference::getReferenceSeparator()))) << p;
        // More than two characters have to follow the sheet's reference, so a two-character
        // separator with nothing behind it would fail.
        EXPECT_GT(ref.size(), sheet.length() + 2) << p;
      } else {
        EXPECT_EQ(sheet, d.getReference()) << uid << " " << p << " " << q << "/" << o;
      }
    });
  }
}

TEST(EpoxiesP26_EccobondUnderfillsAndEncapsulants, ResistivityPairsAndSheetValues) {
  const struct {
    long uid;
    double ohmM;
  } pairs[] = {{11349, 1e13}, {11350, 3e-6}, {10432, 1e13}, {10433, 2.82e14}, {11357, 1e12}};
  // Collected in the loop so that the pair check below covers the same uids as the table.
  std::vector<long> uids;
  for (const auto& p : pairs) {
    uids.push_back(p.uid);
    EXPECT_DOUBLE_EQ(p.ohmM, valueOf(run(), p.uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << p.uid;
  }
  expectResistivityPairs(run(), uids);
  // The conductivity is the reciprocal, so a bound changes sides: at least 1e12 ohm-m means at
  // most 1e-12 for the conductivity.
  EXPECT_EQ(0u, str(run().at(11357, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find("minimum value"));
  EXPECT_EQ(0u, str(run().at(11357, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()).find("maximum value"));
  EXPECT_EQ(singleNote(""), str(run().at(11349, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  EXPECT_DOUBLE_EQ(25.5, valueOf(run(), 11349, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1.09e14, valueOf(run(), 10433, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ(singleNote("laser flash"), str(run().at(10433, P::THERMAL_CONDUCTIVITY, 0).getNote()));
}

// The recipe holds for every record but DP 1012 UV, whose mean coefficient
// the sheet gives to 310 K only.
TEST(EpoxiesP26_EccobondUnderfillsAndEncapsulants, ExpansionRecipe) {
  // 11351 is listed beside DP 1012 UV because it has no expansion curve to check, as the next line
  // confirms.
  expectRecipeOfAll(run(), IDS, {11351, 11354});
  EXPECT_EQ(nullptr, run().find(11351, P::DL_L, 0, -1));
  const BlockOfData& dp1012 = run().at(11354, P::MTE, 0);
  // Breakpoint 1 ends the first piece of a curve. The mean coefficient stops there at 310 K while
  // the expansion curve runs on to 333.16 K, which is why this record is left out of the recipe.
  EXPECT_EQ(310, dp1012.getTemperature(1));
  EXPECT_EQ(333.16, run().at(11354, P::DL_L, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(6e-5, valueAt(dp1012, P::MTE, 300));
  // DP 1002 UV is the contrast: its three expansion properties share one breakpoint.
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE}) {
    EXPECT_EQ(333.16, run().at(11352, p, 0).getTemperature(1)) << p;
  }
  // The two points lie on either side of the breakpoint, so each is computed by a different piece
  // and equal results show that the curve has no jump. 0.001125 over the 45 K from 293 K to 338 K
  // is a mean of 25e-6 per K.
  EXPECT_NEAR(0.001125, valueOf(run(), 11350, P::DL_L, 0, -1, 338 - 1e-9), 1e-9);
  EXPECT_NEAR(0.001125, valueOf(run(), 11350, P::DL_L, 0, -1, 338 + 1e-9), 1e-9);
  EXPECT_NEAR(1.9493, valueOf(run(), 11349, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(1.7889, valueOf(run(), 11359, P::DENSITY, 0, -1, 293), 1e-4);
  for (long uid : {11349L, 11352L, 11353L, 11354L}) {
    EXPECT_NE(std::string::npos, str(run().at(uid, P::MTE, 0).getNote()).find("maximum value")) << uid;
  }
}

// The sheets' curves: the liquid viscosities, the moduli against
// temperature.
TEST(EpoxiesP26_EccobondUnderfillsAndEncapsulants, SheetCurves) {
  // The argument of this curve is not temperature; that is fixed at 25 C, given both in the label
  // and as 298.15 K. The viscosity falls from 120 to 35 as the argument rises from 2 to 20.
  const BlockOfData& eta = run().at(11351, P::APPARENT_VISCOSITY, 1, 0);
  EXPECT_EQ("tested at $$25C$$", run().orientationLabel(11351, P::APPARENT_VISCOSITY, 1, 0));
  EXPECT_DOUBLE_EQ(298.15, eta.getRefTemperatureK());
  EXPECT_NEAR(120, valueAt(eta, P::APPARENT_VISCOSITY, 2), 0.5);
  EXPECT_NEAR(35, valueAt(eta, P::APPARENT_VISCOSITY, 20), 0.2);
  const BlockOfData& v = run().at(11360, P::VISCOSITY, 1, 0);
  EXPECT_EQ("shear rate of 10/s", run().orientationLabel(11360, P::VISCOSITY, 1, 0));
  // The polynomial gives the logarithm of the viscosity, so valueAt has to return its exponential:
  // about 3.41 at 293 K becomes 30.37.
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, v.getEquationType());
  EXPECT_NEAR(30.37, valueAt(v, P::VISCOSITY, 293), 0.01);
  EXPECT_NEAR(3.254, valueAt(v, P::VISCOSITY, 318.16), 0.001);
  for (const auto& c :
       {std::make_pair(10433L, (int)P::FLEXURAL_MODULUS), std::make_pair(11360L, (int)P::ELASTIC_MODULUS),
        std::make_pair(11357L, (int)P::ELASTIC_MODULUS)}) {
    SCOPED_TRACE(c.first);
    const BlockOfData& e = run().at(c.first, c.second, 0);
    // A curve of n equations has breakpoints 0 to n. Only the inner ones are joints, so the loop
    // leaves out both ends, where a point outside the curve would be read. The tolerance is 0.2 %
    // of the value, as moduli differ widely along a curve.
    for (int k = 1; k < e.getNumOfEqu(); ++k) {
      const double x = e.getTemperature(k);
      EXPECT_NEAR(valueAt(e, c.second, x - 1e-7), valueAt(e, c.second, x + 1e-7), 2e-3 * valueAt(e, c.second, x)) << x;
    }
    const double lo = e.getTemperature(0), hi = e.getTemperature(e.getNumOfEqu());
    // Only the two ends are compared, so a local rise between them would pass.
    EXPECT_GT(valueAt(e, c.second, lo), valueAt(e, c.second, hi));
    EXPECT_GT(valueAt(e, c.second, hi), 0);
  }
}

}  // namespace
