// The checks the Hoya classes from zDefineGlassesP013 on share for their full
// records (the glasses of the later data files): the cubic expansion group on
// 233 to 573 K, the melt on its stated range, and the index at eleven test
// temperatures and ten wavelengths.  Header only.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "catalog/UserLabels.h"
#include "data/GlassesP010_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesGlasses.h"

namespace GlassesTest {

/// Expects the full record's dL/L zero at 293 K (within 2e-11) on 233 K to
/// hi (573 K in the later files, 573.16 K in the 2017 file), the
/// instantaneous coefficient its derivative, the mean coefficient (empty
/// note) dL/L / (T - 293 K) within mteSlack (2e-8 unless the file rounds
/// more coarsely), and the density its own 293 K value (within 5e-4 of
/// rho293) carried along dL/L within rhoSlack of it (2e-6 unless the file's
/// density curve is of a higher degree than dL/L's).
inline void expectFullExpansion(const Glasses& g, long uid, double rho293, double hi = 573, double mteSlack = 2e-8,
                                double rhoSlack = 2e-6) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const BlockOfData& dll = g.at(uid, P::DL_L, 0);
  const BlockOfData& mte = g.at(uid, P::MTE, 0);
  const BlockOfData& cte = g.at(uid, P::CTE, 0);
  const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
  EXPECT_EQ(233, dll.getTemperature(0));
  for (const BlockOfData* d : {&dll, &mte, &cte, &rho}) EXPECT_EQ(hi, d->getTemperature(1));
  EXPECT_EQ("", str(mte.getNote()));
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 2e-11);
  const double own = DataChecker::value(rho, P::DENSITY, 293);
  EXPECT_NEAR(rho293, own, 5e-4);
  for (double T = 233; T <= hi; T += 10) {
    const double h = 0.01;
    EXPECT_NEAR((DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h),
                DataChecker::value(cte, P::CTE, T), 1e-11) << T;
    EXPECT_NEAR((T - 293) * DataChecker::value(mte, P::MTE, T), DataChecker::value(dll, P::DL_L, T), mteSlack) << T;
    EXPECT_NEAR(own / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3), DataChecker::value(rho, P::DENSITY, T),
                rhoSlack * own) << T;
  }
}

/// Expects the melt on strain point + 273 K to hi through 10^13.5, 10^12 and
/// 10^6.6 Pa-s at the three points + 273 K, with its version; the shared
/// check would round an upper end of softening point + 273 K up.
inline void expectMeltOn(const Glasses& g, long uid, int strain, int annealing, int softening, double hi,
                         const char* version) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const BlockOfData& v = g.at(uid, P::VISCOSITY, 1);
  EXPECT_EQ(strain + 273, v.getTemperature(0));
  EXPECT_EQ(hi, v.getTemperature(1));
  EXPECT_EQ(version, str(v.getAddEditHistoryVersionStr()));
  const int points[] = {strain, annealing, softening};
  const double decades[] = {13.5, 12.0, 6.6};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(decades[k], std::log10(DataChecker::value(v, P::VISCOSITY, points[k] + 273)), 1e-4) << k;
}

/// Expects the full record's index: the three-zone (or two-zone) 20 C curve at orientation
/// 3 giving the code's n_d and Abbe number, its zones meeting within
/// zoneSlack (the file's own); the one-zone curves at the other test
/// temperatures on lo (404 nm unless the file starts them later) to 707 nm,
/// falling with wavelength and within 2.5e-4 of the 632.8 nm temperature
/// curve (the 20 C curve's middle zone strays from its first zone's course
/// by about that much); the temperature curves by wavelength meeting the
/// 20 C curve at 20 C (the file's own curve, the ownWavelength-th of the
/// ten, within indexSlack), from the ten wavelengths' firstWavelength-th on
/// (a record without the shortest ones numbers the rest from 0; the others
/// within otherSlack); codeSlack: how far the 20 C curve's n_d may stray
/// from the code's.
inline void expectFullIndex(const Glasses& g, long uid, const std::string& code, double zoneSlack, double lo = 404,
                            int firstWavelength = 0, double codeSlack = 0.7, double indexSlack = 1e-5,
                            int ownWavelength = 6, double otherSlack = 1e-5) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  static const double WAVELENGTHS[] = {404.7, 435.8, 480.0, 486.1, 546.1, 587.6, 632.8, 643.9, 656.3, 706.5};
  static const int TEST_TEMPERATURES_C[] = {-30, -10, 10, 20, 30, 50, 70, 90, 110, 130, 145};
  const BlockOfData& n20 = g.at(uid, N, 0, 3);
  ASSERT_LE(2, n20.getNumOfEqu());
  ASSERT_GE(3, n20.getNumOfEqu());
  const double nd = DataChecker::value(n20, N, 587.56);
  EXPECT_NEAR(std::stoi(code), codeIndexDigits(nd), codeSlack);
  EXPECT_NEAR(std::stoi(code.substr(4)) / 10.0,
              (nd - 1) / (DataChecker::value(n20, N, 486.13) - DataChecker::value(n20, N, 656.27)), 0.6);
  for (int k = 1; k < n20.getNumOfEqu(); ++k) {
    const double x = n20.getTemperature(k);
    EXPECT_NEAR(DataChecker::value(n20, N, x - 1e-9), DataChecker::value(n20, N, x + 1e-9), zoneSlack) << x;
  }
  const BlockOfData& n632 = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 6 - firstWavelength);
  EXPECT_DOUBLE_EQ(632.8, n632.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 11; ++o) {
    SCOPED_TRACE(o);
    const int c = TEST_TEMPERATURES_C[o];
    const BlockOfData& n = g.at(uid, N, 0, o);
    EXPECT_EQ("tested at $$" + std::to_string(c) + "C$$", g.orientationLabel(uid, N, 0, o));
    EXPECT_EQ(c + 273.15, n.getRefTemperatureK());
    if (o == 3) continue;
    EXPECT_EQ(lo, n.getTemperature(0));
    EXPECT_EQ(707, n.getTemperature(1));
    EXPECT_NEAR(DataChecker::value(n632, P::REFRACTIVE_INDEX_VS_T, c + 273.15), DataChecker::value(n, N, 632.8), 2.5e-4);
    for (double wl = lo; wl < 707; wl += 5) EXPECT_GT(DataChecker::value(n, N, wl), DataChecker::value(n, N, wl + 5));
  }
  EXPECT_EQ(243.14999999999998, g.at(uid, N, 0, 0).getRefTemperatureK());
  EXPECT_EQ(nullptr, g.find(uid, N, 0, 11));
  for (int w = firstWavelength; w < 10; ++w)
    expectHoyaIndexVsT(g, uid, w - firstWavelength, WAVELENGTHS[w], 418.16, n20,
                       w == ownWavelength ? indexSlack : otherSlack);
  EXPECT_EQ("measured at 480 nm", g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, 2 - firstWavelength));
  EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, 10 - firstWavelength));
}

/// Expects a Hoya record's identity (material note from the code and the
/// three points, other names led by the code, Tg), its room-temperature
/// values (specific heat given in J/g-K, diffusivity k / (cp rho) with the
/// density curve at 293 K within 5e-5 of rho, bulk modulus from E and v) and
/// its catalogue: the data file `file` with `version`, the transmission
/// curves the file `transmissionFile`.  A glass whose file gives no fixed
/// points (all three 0) has the code's text alone as note; with
/// bulkFromShear the file gives the bulk modulus as E G / (3 (3 G - E));
/// without codeFirst the other names hold the equivalents alone; rhoSlack:
/// how far the density curve at 293 K may lie from rho293.
inline void expectHoyaRecordOf(const Glasses& g, long uid, const char* code, int strain, int annealing, int softening,
                               double tg, double k, double cpJ, double dif, double rho293, const FXString& file,
                               const char* version, const FXString& transmissionFile, bool bulkFromShear = false,
                               bool codeFirst = true, double rhoSlack = 5e-5) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const Material& m = g.byId(uid);
  const FXString points = UserLabels::getGlassCriticalTempsC(strain, annealing, softening);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(code) + (points.empty() ? FXString() : ", " + points)),
            str(m.getMaterialNote()));
  EXPECT_EQ(codeFirst ? 0 : std::string::npos, str(m.getOtherNames()).find(code));
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_DOUBLE_EQ(tg, m.getTg());
  EXPECT_DOUBLE_EQ(k, DataChecker::value(g.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15));
  const BlockOfData& cp = g.at(uid, P::SPECIFIC_HEAT, 0);
  EXPECT_TRUE(cp.isSinglePointData());
  EXPECT_NEAR(cpJ * ConstantsForSinglePointData::JOULES_TO_CALS, DataChecker::value(cp, P::SPECIFIC_HEAT, 293.15), 1e-9);
  const double rho = DataChecker::value(g.at(uid, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(rho293, rho, rhoSlack);
  EXPECT_NEAR(dif, k / (cpJ * rho), 5e-5 * dif);
  if (const BlockOfData* e = g.find(uid, P::ELASTIC_MODULUS, 0)) {
    const double E = DataChecker::value(*e, P::ELASTIC_MODULUS, 293.15);
    const double nu = DataChecker::value(g.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, 293.15);
    const double G = DataChecker::value(g.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, 293.15);
    EXPECT_NEAR(bulkFromShear ? E * G / (3 * (3 * G - E)) : E / (3 * (1 - 2 * nu)),
                DataChecker::value(g.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, 293.15), 0.06);
  }
  for (int prop : {P::THERMAL_CONDUCTIVITY, P::DL_L, P::DENSITY}) {
    const BlockOfData& d = g.at(uid, prop, 0);
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << prop;
    EXPECT_EQ(str(file), str(d.getReference()));
  }
  EXPECT_EQ(str(transmissionFile), str(g.at(uid, P::TRANSMISSION_VS_WL, 0, 0).getReference()));
}

/// The same for a record of the 2021 data file with "952" (full) or of the
/// 2017 file with "944" (not full), the transmission curves the 2021 file.
inline void expectHoyaRecord(const Glasses& g, long uid, const char* code, int strain, int annealing, int softening,
                             double tg, double k, double cpJ, double dif, double rho293, bool full) {
  expectHoyaRecordOf(g, uid, code, strain, annealing, softening, tg, k, cpJ, dif, rho293,
                     full ? FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021)
                          : FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017),
                     full ? "952" : "944", FXString(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021));
}

/// Expects a basic record's index (one that is not a full record): its
/// 20 C dispersion against the glass code, the 632.8 nm curve from 20 C to
/// 70 C, and no index in a further orientation.
inline void expectBasicIndex(const Glasses& g, long uid, const char* code) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& n20 = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  expectHoyaDispersion(g, uid, 0, code, 0.7);
  expectHoyaIndexVsT(g, uid, 0, 632.8, 343.16, n20, 1e-4);
  EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1));
}

}  // namespace GlassesTest
