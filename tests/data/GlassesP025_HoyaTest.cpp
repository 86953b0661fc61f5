// The Hoya very dense flints FDS24, FDS24-W, FDS24-SW and FDS165-W
// (zDefineGlassesP025): the four full records with their data sets by
// number, the relations of the room-temperature values, the expansion
// groups, the melts between the strain and the annealing point, the index
// at eleven temperatures and ten wavelengths, the transmission curves, and
// FDS24 as the 2017, 2021 and 2024 files list it.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(25, 25, 40, 4);
  return glasses;
}

const long FDS24 = 14150, FDS24W = 15035, FDS24SW = 17361, FDS165W = 17360;

// 17361 comes before 17360.
const CountRow ROWS[] = {
    {FDS24, "Hoya FDS24", 29, 7}, {FDS24W, "Hoya FDS24-W", 29, 7},
    {FDS24SW, "Hoya FDS24-SW", 29, 7}, {FDS165W, "Hoya FDS165-W", 29, 7},
};

enum File { F2017, F2021, F2024 };
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing;  // the files give no softening point
  double tg, k, cpJ, dif, rho;
  File file;
  double expansionHi, visHi;
  const char* visVersion;
  double least;  // what the 10 mm curve passes at 600 nm at the least
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FDS24, "921-240", 603, 623, 902.15, 0.0119, 0.637, 0.0048649, 3.84, F2017, 573.16, 949.16, "952", 0.99, {11, 11, 9}},
    {FDS24W, "921-240", 603, 623, 902.15, 0.0119, 0.637, 0.0048649, 3.84, F2021, 573, 896.16, "952", 0.98, {11, 11, 10}},
    {FDS24SW, "921-240", 603, 623, 902.15, 0.0119, 0.637, 0.0048649, 3.84, F2024, 573, 896, "984", 0.98, {11, 12, 13}},
    {FDS165W, "986-173", 639, 668, 949.15, 0.00932, 0.562, 0.0045811, 3.62, F2024, 573, 941, "984", 0.98, {11, 12, 10}},
};

TEST(GlassesP025_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
  for (long uid : {FDS24W, FDS24SW}) {
    EXPECT_EQ(str(g().byId(FDS24).getOtherNames()), str(g().byId(uid).getOtherNames()));
    EXPECT_EQ(str(g().byId(FDS24).getMaterialNote()), str(g().byId(uid).getMaterialNote()));
  }
}

// No softening point: the note names the strain and annealing points only.
TEST(GlassesP025_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString file2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : HOYA) {
    if (r.file == F2024) {
      expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, 0, r.tg, r.k, r.cpJ, r.dif, r.rho, file2024, "984",
                         file2024);
    } else {
      expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, 0, r.tg, r.k, r.cpJ, r.dif, r.rho, r.file == F2021);
    }
    EXPECT_EQ(std::string::npos, str(g().byId(r.uid).getMaterialNote()).find("softening")) << r.uid;
  }
}

// The melt runs from the strain point + 273 K through 10^13.5 Pa-s there and
// 10^12 Pa-s at the annealing point + 273 K, a straight line in 1/T.
TEST(GlassesP025_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    expectFullExpansion(g(), r.uid, r.rho, r.expansionHi);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(r.visHi, v.getTemperature(1));
    EXPECT_EQ(r.visVersion, str(v.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(v, P::VISCOSITY, r.strain + 273)), 1e-4);
    EXPECT_NEAR(12.0, std::log10(DataChecker::value(v, P::VISCOSITY, r.annealing + 273)), 1e-4);
    EXPECT_EQ(r.uid == FDS24W ? "limited data" : "", str(v.getNote()));
    // FDS24-W's melt cites the 2017 file although its other data sets cite the 2021 one.
    EXPECT_EQ(str(r.file == F2024 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024)
                                  : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017)),
              str(v.getReference()));
  }
}

// FDS24-W's 20 C curve has its first two zones 5e-6 above FDS24's, so its
// zones meet at 769 nm within that.
TEST(GlassesP025_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    expectFullIndex(g(), r.uid, r.code, r.uid == FDS24W ? 6e-6 : 1e-6);
    EXPECT_EQ(365, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0)) << r.uid;
  }
}

TEST(GlassesP025_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, 2500, 1e-6, r.least);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
  // FDS24-SW and FDS165-W share their 10 mm curve, text for text.
  const BlockOfData& a = g().at(FDS24SW, P::TRANSMISSION_VS_WL, 0, 0);
  const BlockOfData& b = g().at(FDS165W, P::TRANSMISSION_VS_WL, 0, 0);
  for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
  // Their 5 mm curves lie on other inner breakpoints.
  EXPECT_NE(g().at(FDS24SW, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(3),
            g().at(FDS165W, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(3));
}

// FDS24-W keeps FDS24's texts but for the first two zones of its 20 C curve
// and its transmission; FDS24-SW gives FDS24's values to one part in a
// million (dL/L to 1e-11) over the ranges both cover.
TEST(GlassesP025_Hoya, FDS24AsTheThreeFilesListIt) {
  const Material& a = g().byId(FDS24);
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    if (prop == P::TRANSMISSION_VS_WL) return;
    SCOPED_TRACE(testing::Message() << prop << " " << phase << " " << orientation);
    const BlockOfData& w = g().at(FDS24W, prop, phase, orientation);
    const BlockOfData& sw = g().at(FDS24SW, prop, phase, orientation);
    for (int k = 0; k < set.getNumOfEqu(); ++k) {
      const bool shifted = prop == P::REFRACTIVE_INDEX_VS_WL && orientation == 3 && k < 2;
      EXPECT_EQ(!shifted, str(set.getEquation(k)) == str(w.getEquation(k))) << k;
    }
    if (set.isSinglePointData()) return;
    const double lo = set.getTemperature(0), hi = std::fmin(set.getTemperature(set.getNumOfEqu()),
                                                            sw.getTemperature(sw.getNumOfEqu()));
    for (int i = 0; i <= 20; ++i) {
      const double x = lo + (hi - lo) * i / 20;
      const double v = DataChecker::value(set, prop, x), u = DataChecker::value(sw, prop, x);
      EXPECT_NEAR(v, u, prop == P::DL_L ? 1e-11 : 1e-6 * std::fabs(v)) << x;
    }
  });
}

}  // namespace
