// The Hoya dense flints NBFD26, NBFD27, NBFD29 and NBFD30 (zDefineGlassesP032):
// the four full records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index at
// eleven temperatures and ten wavelengths, the transmission curves and the
// files they cite.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(32, 32, 40, 4);
  return glasses;
}

const long NBFD26 = 17353, NBFD27 = 15034, NBFD29 = 15030, NBFD30 = 14176;

const CountRow ROWS[] = {
    {NBFD26, "Hoya NBFD26", 29, 7}, {NBFD27, "Hoya NBFD27", 29, 7},
    {NBFD29, "Hoya NBFD29", 29, 7}, {NBFD30, "Hoya NBFD30", 29, 7},
};

enum File { F2017, F2021, F2024 };
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  File file;
  double expansionHi, visHi;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {NBFD26, "834-260", 523, 546, 640, 821.15, 0.0104, 0.693, 0.0043753, 3.43, F2024, 573, 913, {11, 9, 8}},
    {NBFD27, "901-271", 618, 647, 744, 920.15, 0.0114, 0.634, 0.0046948, 3.83, F2021, 573, 1017.16, {11, 11, 9}},
    {NBFD29, "770-297", 549, 567, 671, 843.15, 0.0111, 0.73, 0.0045525, 3.34, F2021, 573, 944.16, {10, 10, 10}},
    {NBFD30, "859-300", 660, 691, 779, 952.15, 0.0112, 0.609, 0.0049042, 3.75, F2017, 573.16, 1052.16, {10, 10, 7}},
};

FXString fileOf(File f) {
  return f == F2024 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024)
                    : f == F2021 ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021)
                                 : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
}
const char* versionOf(File f) { return f == F2024 ? "984" : f == F2021 ? "952" : "944"; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP032_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(116, total.curves);
  EXPECT_EQ(28, total.singles);
  for (const HoyaRow& r : HOYA) EXPECT_EQ(r.code, str(g().byId(r.uid).getOtherNames()));
}

// The files' Tg of NBFD27 equals its annealing point and NBFD30's lies below
// it; both are kept.
TEST(GlassesP032_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA) {
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                       fileOf(r.file), versionOf(r.file), fileOf(r.file == F2024 ? F2024 : F2021));
    for (int q = 0; q < 3; ++q) EXPECT_EQ("984", str(tr(r.uid, q).getAddEditHistoryVersionStr())) << r.uid;
  }
  EXPECT_DOUBLE_EQ(647 + 273.15, g().byId(NBFD27).getTg());
  EXPECT_LT(g().byId(NBFD30).getTg(), 691 + 273.15);
  const double cp[] = {0.1656309751434034, 0.15152963671128106, 0.1744741873804971, 0.14555449330783937};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(cp[i], at(g().at(HOYA[i].uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9) << i;
}

// NBFD26's melt ends at the softening point + 273 K, the others' 0.16 K higher.
TEST(GlassesP032_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    expectFullExpansion(g(), r.uid, r.rho, r.expansionHi);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, versionOf(r.file));
    const double atEnd = std::log10(at(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi));
    if (r.uid == NBFD26) EXPECT_NEAR(6.6, atEnd, 1e-6);
    else EXPECT_LT(atEnd, 6.6);
  }
}

// NBFD26's 643.9 and 656.3 nm curves against temperature are the file's; its
// 20 C curve, held to the code's n_d and Abbe number, meets the first at 20 C
// and passes 8e-5 below the second.
TEST(GlassesP032_Hoya, RefractiveIndex) {
  expectFullIndex(g(), NBFD26, "834-260", 1e-7, 404, 0, 0.7, 1e-4, 8);
  for (long uid : {NBFD27, NBFD29, NBFD30}) expectFullIndex(g(), uid, HOYA[uid == NBFD27 ? 1 : uid == NBFD29 ? 2 : 3].code, 1e-7);
  for (const HoyaRow& r : HOYA) {
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
    EXPECT_EQ(365, n20.getTemperature(0)) << r.uid;
    EXPECT_EQ(std::stoi(r.code), (int)std::lround((at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6) - 1) * 1000)) << r.uid;
    EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 5));
  }
  // The two curves differ only in their last two coefficients.
  const std::string a = str(g().at(NBFD26, P::REFRACTIVE_INDEX_VS_T, 0, 7).getEquation(0));
  const std::string b = str(g().at(NBFD26, P::REFRACTIVE_INDEX_VS_T, 0, 8).getEquation(0));
  EXPECT_EQ(a.substr(0, a.find("x2 ") + 2), b.substr(0, b.find("x2 ") + 2));
  EXPECT_NE(a, b);
}

// NBFD30's 2 mm curve begins at 360 nm with a cubic; every other curve starts
// with a zero zone at 280 nm.
TEST(GlassesP032_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, 2500, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      const bool late = r.uid == NBFD30 && q == 2;
      EXPECT_EQ(late ? 360 : 280, t.getTemperature(0));
      if (late) {
        EXPECT_NE(std::string::npos, str(t.getEquation(0)).find("x3 "));
        EXPECT_GT(at(t, P::TRANSMISSION_VS_WL, 360), 0.0);
      } else {
        EXPECT_EQ(0.0, at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2));
      }
    }
  EXPECT_NEAR(0.934113, at(tr(NBFD27, 1), P::TRANSMISSION_VS_WL, 2450), 1e-6);
  EXPECT_NE(std::string::npos, str(tr(NBFD29, 0).getEquation(5)).find("x5 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD30, 1).getEquation(6)).find("E-19x3 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD30, 2).getEquation(4)).find("E-18x "));
}

}  // namespace
