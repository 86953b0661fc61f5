// The Hoya lanthanum crowns and flints LACL60, LAF2, LAF3, LAF45 and LBC3N, a
// separator, and NBF1, NBFD3 and NBFD10 (zDefineGlassesP029): the records with
// their data sets by number, the relations of the room-temperature values,
// the expansion groups, the melts, the index and the transmission curves,
// and what NBF1 shares with LAC13 (zDefineGlassesP028).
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
  static const Glasses glasses(29, 29, 40, 9);
  return glasses;
}

const long LACL60 = 14164, LAF2 = 14165, LAF3 = 14166, LAF45 = 17349, LBC3N = 14167, NBF1 = 14168, NBFD3 = 14175,
           NBFD10 = 14169;

const CountRow ROWS[] = {
    {LACL60, "Hoya LACL60", 9, 7}, {LAF2, "Hoya LAF2", 10, 7},   {LAF3, "Hoya LAF3", 10, 7},
    {LAF45, "Hoya LAF45", 29, 7},  {LBC3N, "Hoya LBC3N", 9, 7},  {-1, "-----", 0, 0},
    {NBF1, "Hoya NBF1", 10, 7},    {NBFD3, "Hoya NBFD3", 10, 7}, {NBFD10, "Hoya NBFD10", 10, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;  // rho: the file's two-decimal density
  bool later;                   // of the 2024 file (full record)
  double visHi, n632, end;      // the melt's upper end, the index at 632.8 nm, the transmission's end
  int transmissionSegments[3];  // 0: no such thickness
};
const HoyaRow HOYA[] = {
    {LACL60, "640-602", 630, 649, 722, 929.15, 0.00972, 0.696, 0.0046243, 3.02, false, 995.16, 1.6378, 1550, {9, 8, 0}},
    {LAF2, "744-449", 631, 643, 771, 921.15, 0.00812, 0.452, 0.0040922, 4.39, false, 1044.16, 1.7406, 1550, {10, 10, 6}},
    {LAF3, "717-480", 589, 603, 717, 880.15, 0.00687, 0.472, 0.0034655, 4.20, false, 990.16, 1.7139, 1550, {9, 8, 6}},
    {LAF45, "614-443", 512, 542, 662, 819.15, 0.00859, 0.708, 0.0041693, 2.91, true, 935, 1.6111, 2500, {13, 12, 10}},
    {LBC3N, "606-637", 531, 540, 601, 817.15, 0.00443, 0.464, 0.0024863, 3.84, false, 874.16, 1.6042, 1550, {10, 10, 0}},
    {NBF1, "743-492", 565, 582, 658, 861.15, 0.00807, 0.528, 0.0036652, 4.17, false, 931.16, 1.7401, 1550, {9, 9, 6}},
    {NBFD3, "805-396", 561, 580, 657, 858.15, 0.00818, 0.515, 0.0036181, 4.39, false, 930.16, 1.8003, 1550, {9, 10, 7}},
    {NBFD10, "834-373", 554, 581, 663, 858.15, 0.00971, 0.49, 0.0043362, 4.57, false, 936.16, 1.8294, 2500, {10, 10, 8}},
};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

// The unique IDs do not ascend with the slots; the separator in slot 5 has
// its name and family and nothing else.
TEST(GlassesP029_Hoya, AppendsEightGlassesAndASeparator) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(97, total.curves);
  EXPECT_EQ(56, total.singles);
  const Material& sep = g().record(5);
  EXPECT_EQ("Si GLASSES", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
  for (int p = 0; p < 52; ++p) EXPECT_FALSE(sep.getAvailableProperty(p)) << p;
}

// LAF45's other names list its equivalents, each with its own code, but not
// its own code; LBC3N's are its code alone.
TEST(GlassesP029_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString f2017 = ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017,
                 f2021 = ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021,
                 f2024 = ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024;
  for (const HoyaRow& r : HOYA) {
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                       r.later ? f2024 : f2017, r.later ? "984" : "944", r.later ? f2024 : f2021, false, r.uid != LAF45);
    for (int q = 0; q < 3; ++q)
      if (r.transmissionSegments[q]) {
        EXPECT_EQ("984", str(tr(r.uid, q).getAddEditHistoryVersionStr())) << r.uid;
      }
  }
  EXPECT_EQ("606-637", str(g().byId(LBC3N).getOtherNames()));
  EXPECT_NEAR(0.1663479923518164, at(g().at(LACL60, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  EXPECT_NEAR(0.11711281070745697, at(g().at(NBFD10, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

// LAF2's melt alone carries the 2021 version under the 2017 file.
TEST(GlassesP029_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.later) {
      expectFullExpansion(g(), r.uid, r.rho, 573);
    } else {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 1e-5, 1e-10, true, 2e-6 * r.rho);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.uid == LAF2 ? "952" : r.later ? "984" : "944");
    const double atEnd = std::log10(at(g().at(r.uid, P::VISCOSITY, 1), P::VISCOSITY, r.visHi));
    if (r.later) {
      EXPECT_NEAR(6.6, atEnd, 1e-6);
    }
    else EXPECT_LT(atEnd, 6.6);
  }
  EXPECT_EQ("944", str(g().at(LAF2, P::DENSITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_NE(std::string::npos, str(g().at(LAF2, P::VISCOSITY, 1).getEquation(0)).find("x3 "));
}

// NBF1 gives LAC13's expansion texts with a density of its own.
TEST(GlassesP029_Hoya, NBF1SharesLAC13sExpansion) {
  static const Glasses p028(28, 28, 40, 2);
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& a = p028.at(14158, p, 0);
    const BlockOfData& b = g().at(NBF1, p, 0);
    EXPECT_EQ(p != P::DENSITY, str(a.getEquation(0)) == str(b.getEquation(0))) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(a.getTemperature(1), b.getTemperature(1)) << p;
  }
}

TEST(GlassesP029_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.later) expectFullIndex(g(), r.uid, r.code, 1e-7);
    else expectBasicIndex(g(), r.uid, r.code);
    const int o20 = r.later ? 3 : 0;
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o20);
    const BlockOfData& nt = g().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, r.later ? 6 : 0);
    EXPECT_EQ(365, n20.getTemperature(0));
    EXPECT_NEAR(r.n632, at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), 5e-5);
    EXPECT_NEAR(at(n20, P::REFRACTIVE_INDEX_VS_WL, 632.8), at(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
    // n_d to three decimals is the code's.
    EXPECT_EQ(std::stoi(r.code), (int)std::lround((at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6) - 1) * 1000));
  }
  EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(LAF45, P::REFRACTIVE_INDEX_VS_T, 0, 5));
  EXPECT_EQ(587.6, g().at(LAF45, P::REFRACTIVE_INDEX_VS_T, 0, 5).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

TEST(GlassesP029_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (!r.transmissionSegments[q]) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], tr(r.uid, q).getNumOfEqu());
      EXPECT_EQ(280, tr(r.uid, q).getTemperature(0));
    }
  }
  // Curves that start with a zero zone give exactly 0 on it.
  for (long uid : {LAF2, LAF3, LAF45, NBFD3, NBFD10})
    for (int q = 0; q < 3; ++q) {
      const BlockOfData& t = tr(uid, q);
      EXPECT_EQ(std::string::npos, str(t.getEquation(0)).find('x')) << uid << " " << q;
      EXPECT_EQ(0.0, at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2)) << uid << " " << q;
    }
  EXPECT_EQ(0.0, at(tr(NBF1, 0), P::TRANSMISSION_VS_WL, 285));
  const struct {
    long uid;
    int phase;
    double x, value, slack;
  } VALUES[] = {
      {LACL60, 0, 280, 0.08, 5e-4},  {LACL60, 1, 280, 0.28, 5e-4},  {LBC3N, 0, 280, 0.032, 5e-4},
      {LBC3N, 1, 280, 0.18, 5e-4},   {NBF1, 1, 280, 0.024, 5e-4},   {NBF1, 2, 280, 0.225, 5e-4},
      {NBFD10, 0, 2500, 0.577, 5e-4}, {NBFD10, 1, 2500, 0.760, 5e-4}, {NBFD10, 2, 2500, 0.896, 5e-4},
      {LBC3N, 0, 749.999999, 0.9988, 5e-5}, {LBC3N, 0, 750.000001, 0.9988, 5e-5},
      {NBFD3, 0, 699.999999, 0.9986, 5e-5}, {NBFD3, 0, 700.000001, 0.9986, 5e-5},
      {NBFD3, 0, 1299.999999, 0.9986, 5e-5}, {NBFD3, 0, 1300.000001, 0.9986, 5e-5},
  };
  for (const auto& c : VALUES)
    EXPECT_NEAR(c.value, at(tr(c.uid, c.phase), P::TRANSMISSION_VS_WL, c.x), c.slack) << c.uid << " " << c.phase << " " << c.x;
  // The first zones of LACL60 and LBC3N are cubics; LAF3's quintics.
  EXPECT_NE(std::string::npos, str(tr(LACL60, 0).getEquation(0)).find("x3 "));
  EXPECT_NE(std::string::npos, str(tr(LAF3, 0).getEquation(5)).find("x5 "));
  EXPECT_NE(std::string::npos, str(tr(LAF3, 1).getEquation(5)).find("x5 "));
  // Vanishing terms stay in the texts as written.
  EXPECT_NE(std::string::npos, str(tr(LBC3N, 0).getEquation(8)).find("E-20x2 "));
  EXPECT_NE(std::string::npos, str(tr(NBFD3, 2).getEquation(6)).find("E-18x "));
  EXPECT_NE(std::string::npos, str(g().at(NBFD3, P::REFRACTIVE_INDEX_VS_T, 0, 0).getEquation(0)).find("E-19x3 "));
}

}  // namespace
