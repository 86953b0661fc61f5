// The Hoya optical glasses E-FD80, E-FDS1 and E-FDS1-W (zDefineGlassesP016):
// the three full records with their data sets by number, the relations of
// the room-temperature values, the expansion groups, the melts, the index
// at eleven temperatures and ten wavelengths, the transmission curves, and
// the twins E-FDS1 and E-FDS1-W that differ only in their transmission.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(16, 16, 40, 3);
  return glasses;
}

const long FD80 = 15024, FDS1 = 14124, FDS1W = 14125;

// E-FD80 comes first although its unique ID is the highest of the three.
const CountRow ROWS[] = {
    {FD80, "Hoya E-FD80", 29, 7}, {FDS1, "Hoya E-FDS1", 29, 7}, {FDS1W, "Hoya E-FDS1-W", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  double expansionHi, visHi;
  const char* version;
  bool laterFile() const { return uid == FD80; }
};
const HoyaRow HOYA[] = {
    {FD80, "690-311", 434, 449, 545, 727.15, 0.00731, 0.637, 0.0035201, 3.25994, 573, 818.16, "952"},
    {FDS1, "923-209", 638, 661, 758, 939.15, 0.00804, 0.489, 0.004173, 3.93997, 573.16, 1031, "944"},
    {FDS1W, "923-209", 638, 661, 758, 939.15, 0.00804, 0.489, 0.004173, 3.93997, 573.16, 1031, "944"},
};

// Segments and last breakpoint of the 10, 5 and 2 mm curves.
struct TransmissionRow {
  long uid;
  int segments[3];
  double end;
};
const TransmissionRow TRANSMISSION[] = {
    {FD80, {10, 9, 7}, 2500}, {FDS1, {10, 9, 7}, 2500}, {FDS1W, {9, 9, 7}, 1550},
};

bool sameSet(const BlockOfData& a, const BlockOfData& b) {
  if (a.getNumOfEqu() != b.getNumOfEqu()) return false;
  for (int k = 0; k < a.getNumOfEqu(); ++k)
    if (str(a.getEquation(k)) != str(b.getEquation(k))) return false;
  for (int k = 0; k <= a.getNumOfEqu(); ++k)
    if (a.getTemperature(k) != b.getTemperature(k)) return false;
  return str(a.getNote()) == str(b.getNote()) && str(a.getReference()) == str(b.getReference()) &&
         a.getRefTemperatureK() == b.getRefTemperatureK() &&
         str(a.getAddEditHistoryVersionStr()) == str(b.getAddEditHistoryVersionStr()) &&
         a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() ==
             b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
}

TEST(GlassesP016_Hoya, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ("15024|45|0|3", str(g().at(FD80, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP016_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                     r.laterFile());
}

// E-FD80's mean coefficient strays from dL/L / (T - 293 K) by up to 2.7e-8
// (the file's own rounding), a little more than the other full records'.
TEST(GlassesP016_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& dll = g().at(r.uid, P::DL_L, 0);
    const BlockOfData& mte = g().at(r.uid, P::MTE, 0);
    const BlockOfData& cte = g().at(r.uid, P::CTE, 0);
    const BlockOfData& rho = g().at(r.uid, P::DENSITY, 0);
    for (const BlockOfData* d : {&dll, &mte, &cte, &rho}) {
      EXPECT_EQ(233, d->getTemperature(0));
      EXPECT_EQ(r.expansionHi, d->getTemperature(1));
    }
    EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
    EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(0, rho.getRefTemperatureK());
    EXPECT_EQ("", str(mte.getNote()));
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 2e-11);
    const double own = DataChecker::value(rho, P::DENSITY, 293);
    for (double T = 233; T <= r.expansionHi; T += 10) {
      const double h = 0.01;
      EXPECT_NEAR((DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h),
                  DataChecker::value(cte, P::CTE, T), 1e-11) << T;
      EXPECT_NEAR((T - 293) * DataChecker::value(mte, P::MTE, T), DataChecker::value(dll, P::DL_L, T), 3e-8) << T;
      EXPECT_NEAR(own / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T),
                  2e-6 * own) << T;
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.version);
  }
}

// E-FDS1's 632.8 nm curve lies 1.05e-5 below its 20 C dispersion curve at
// that wavelength (the file's own), just past the shared full-record check.
TEST(GlassesP016_Hoya, RefractiveIndexAtElevenTemperaturesAndTenWavelengths) {
  expectFullIndex(g(), FD80, "690-311", 7e-5);
  EXPECT_EQ(365, g().at(FD80, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  const double WAVELENGTHS[] = {404.7, 435.8, 480.0, 486.1, 546.1, 587.6, 632.8, 643.9, 656.3, 706.5};
  const int TEST_TEMPERATURES_C[] = {-30, -10, 10, 20, 30, 50, 70, 90, 110, 130, 145};
  for (long uid : {FDS1, FDS1W}) {
    SCOPED_TRACE(uid);
    expectHoyaDispersion(g(), uid, 3, "923-209", 0.7);
    const BlockOfData& n20 = g().at(uid, N, 0, 3);
    EXPECT_EQ(404, n20.getTemperature(0));
    for (int o = 0; o < 10; ++o) expectHoyaIndexVsT(g(), uid, o, WAVELENGTHS[o], 418.16, n20, 1.1e-5);
    EXPECT_EQ(nullptr, g().find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 10));
    const BlockOfData& n632 = g().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 6);
    for (int o = 0; o < 11; ++o) {
      const int c = TEST_TEMPERATURES_C[o];
      const BlockOfData& n = g().at(uid, N, 0, o);
      EXPECT_EQ("tested at $$" + std::to_string(c) + "C$$", g().orientationLabel(uid, N, 0, o));
      EXPECT_EQ(c + 273.15, n.getRefTemperatureK());
      if (o == 3) continue;
      EXPECT_EQ(404, n.getTemperature(0));
      EXPECT_EQ(707, n.getTemperature(1));
      EXPECT_NEAR(DataChecker::value(n632, P::REFRACTIVE_INDEX_VS_T, c + 273.15), DataChecker::value(n, N, 632.8),
                  2.5e-4) << o;
    }
    EXPECT_EQ(nullptr, g().find(uid, N, 0, 11));
  }
}

TEST(GlassesP016_Hoya, TransmissionCurves) {
  for (const TransmissionRow& r : TRANSMISSION) {
    for (int q = 0; q < 3; ++q) {
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      EXPECT_EQ(r.segments[q], t.getNumOfEqu()) << r.uid << " " << q;
      if (r.uid != FD80 || q != 1) {
        EXPECT_EQ("0.000000000E+00", str(t.getEquation(0))) << r.uid << " " << q;
      }
    }
    EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 3, 0));
  }
  // A residue of the maker's fit, stored as written rather than as zero.
  const BlockOfData& fd80thin = g().at(FD80, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_EQ("3.552713679E-15", str(fd80thin.getEquation(0)));
  EXPECT_EQ(360, fd80thin.getTemperature(1));
  EXPECT_EQ(290, g().at(FDS1, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
}

// The twins share their head and 33 data sets and differ in unique ID, full
// name and every transmission curve.
TEST(GlassesP016_Hoya, TwinsDifferOnlyInTheirTransmission) {
  const Material& a = g().byId(FDS1);
  const Material& b = g().byId(FDS1W);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTg(), b.getTg());
  int same = 0, differing = 0;
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    const BlockOfData* twin = DataTest::dataSet(b, prop, phase, orientation);
    ASSERT_NE(nullptr, twin) << prop << " " << phase << " " << orientation;
    (sameSet(set, *twin) ? same : differing) += 1;
    EXPECT_EQ(prop == P::TRANSMISSION_VS_WL, !sameSet(set, *twin)) << prop << " " << phase << " " << orientation;
  });
  EXPECT_EQ(33, same);
  EXPECT_EQ(3, differing);
  EXPECT_EQ(36, DataTest::countDataSets(b));
}

}  // namespace
