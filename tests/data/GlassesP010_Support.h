// The checks the Hoya optical-glass classes (zDefineGlassesP010 onwards)
// share in their tests: the expansion group from the mean coefficient, the
// 20 C dispersion curve against the glass code, a temperature curve against
// it, and an internal-transmission curve.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"

namespace GlassesTest {

/// Expects dL/L zero at 293 K with the instantaneous coefficient its
/// derivative and the mean coefficient dL/L / (T - 293 K) (within mteSlack),
/// and the density rho293 at 293 K (within rhoSlack) carried along dL/L
/// within carrySlack (with ownRoomValue: the curve's own value at 293 K
/// carried along).
inline void expectHoyaExpansion(const Glasses& g, long uid, double lo, double rho293, double rhoSlack, double mteSlack,
                                bool ownRoomValue = false, double carrySlack = 4e-6) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const BlockOfData& dll = g.at(uid, P::DL_L, 0);
  const BlockOfData& mte = g.at(uid, P::MTE, 0);
  const BlockOfData& cte = g.at(uid, P::CTE, 0);
  const BlockOfData& rho = g.at(uid, P::DENSITY, 0);
  EXPECT_EQ(lo, dll.getTemperature(0));
  EXPECT_EQ(573.16, dll.getTemperature(1));
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-11);
  const double atRoom = DataChecker::value(rho, P::DENSITY, 293);
  EXPECT_NEAR(rho293, atRoom, rhoSlack);
  for (double T = lo; T <= 573.16; T += 10) {
    const double h = 0.01;
    EXPECT_NEAR((DataChecker::value(dll, P::DL_L, T + h) - DataChecker::value(dll, P::DL_L, T - h)) / (2 * h),
                DataChecker::value(cte, P::CTE, T), 1e-12) << T;
    EXPECT_NEAR((T - 293) * DataChecker::value(mte, P::MTE, T), DataChecker::value(dll, P::DL_L, T), mteSlack) << T;
    EXPECT_NEAR((ownRoomValue ? atRoom : rho293) / std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3),
                DataChecker::value(rho, P::DENSITY, T), carrySlack) << T;
  }
}

/// Expects the melt from the strain point + 273 K to the softening point +
/// 273.16 K through 10^13.5, 10^12 and 10^6.6 Pa-s at the strain, annealing
/// and softening points + 273 K (within slack decades), with its version.
inline void expectHoyaMelt(const Glasses& g, long uid, int strain, int annealing, int softening, double slack,
                           const char* version) {
  SCOPED_TRACE(uid);
  expectViscosity(g, uid, strain + 273, std::round((softening + 273.16) * 100) / 100, 6.6);
  const BlockOfData& v = g.at(uid, DefinePropNames::VISCOSITY, 1);
  const int points[] = {strain, annealing, softening};
  const double decades[] = {13.5, 12.0, 6.6};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(decades[k], std::log10(DataChecker::value(v, DefinePropNames::VISCOSITY, points[k] + 273)), slack) << k;
  EXPECT_EQ(version, str(v.getAddEditHistoryVersionStr()));
}

/// The first group of a glass code for the index n_d: its first three
/// decimals, (n_d - 1) * 1000; an index of 2 or more keeps only those three
/// digits (the code has no room for a fourth), so 2.003 is "003".
inline double codeIndexDigits(double nd) { return std::fmod((nd - 1) * 1000, 1000.0); }

/// Expects the three-zone 20 C dispersion curve at the orientation to give
/// the glass code's n_d (within codeSlack of its first group) and Abbe
/// number (within 0.6), its zones meeting within 1e-8, the index falling
/// with wavelength.
inline void expectHoyaDispersion(const Glasses& g, long uid, int orientation, const std::string& code,
                                 double codeSlack = 0.5) {
  SCOPED_TRACE(uid);
  using P = DefinePropNames;
  const int N = P::REFRACTIVE_INDEX_VS_WL;
  const BlockOfData& n = g.at(uid, N, 0, orientation);
  EXPECT_EQ("measured in air", g.phaseLabel(uid, N, 0));
  EXPECT_EQ("tested at $$20C$$", g.orientationLabel(uid, N, 0, orientation));
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  ASSERT_EQ(3, n.getNumOfEqu());
  const double nd = DataChecker::value(n, N, 587.56);
  EXPECT_NEAR(std::stoi(code), codeIndexDigits(nd), codeSlack);
  const double abbe = (nd - 1) / (DataChecker::value(n, N, 486.13) - DataChecker::value(n, N, 656.27));
  EXPECT_NEAR(std::stoi(code.substr(4)) / 10.0, abbe, 0.6);
  for (int k = 1; k < 3; ++k) {
    const double x = n.getTemperature(k);
    EXPECT_NEAR(DataChecker::value(n, N, x - 1e-9), DataChecker::value(n, N, x + 1e-9), 1e-8) << x;
  }
  for (double wl = 365; wl < 1530; wl += 5) EXPECT_GT(DataChecker::value(n, N, wl), DataChecker::value(n, N, wl + 5)) << wl;
}

/// Expects the temperature curve at the orientation: its wavelength label
/// and extra value, 243 K to hi, and its value at 293.15 K within slack of
/// the 20 C dispersion curve at its wavelength.
inline void expectHoyaIndexVsT(const Glasses& g, long uid, int orientation, double wavelength, double hi,
                               const BlockOfData& dispersion, double slack) {
  SCOPED_TRACE(testing::Message() << uid << " " << wavelength);
  using P = DefinePropNames;
  const BlockOfData& nt = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, orientation);
  EXPECT_DOUBLE_EQ(wavelength, nt.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wavelength)),
            g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, orientation));
  EXPECT_EQ(243, nt.getTemperature(0));
  EXPECT_EQ(hi, nt.getTemperature(1));
  EXPECT_EQ(0, nt.getRefTemperatureK());
  EXPECT_NEAR(DataChecker::value(dispersion, P::REFRACTIVE_INDEX_VS_WL, wavelength),
              DataChecker::value(nt, P::REFRACTIVE_INDEX_VS_T, 293.15), slack);
}

/// Expects the internal-transmission curve of the thickness phase: tested
/// at 20 C, ending at `end` nm, its zones meeting within jumpSlack, between
/// `floor` (the file's round-off, -1e-9 unless it dips further) and 1, above
/// `least` (0.99 unless the glass absorbs more in the visible) at 600 nm.
inline void expectHoyaTransmission(const Glasses& g, long uid, int phase, double end, double jumpSlack,
                                   double least = 0.99, double floor = -1e-9) {
  SCOPED_TRACE(testing::Message() << uid << " " << phase);
  using P = DefinePropNames;
  const int T = P::TRANSMISSION_VS_WL;
  const char* thickness[] = {"LL(10 mm)LL thick", "LL(5 mm)LL thick", "LL(2 mm)LL thick"};
  const BlockOfData& t = g.at(uid, T, phase, 0);
  EXPECT_EQ(thickness[phase], g.phaseLabel(uid, T, phase));
  EXPECT_EQ("tested at $$20C$$, internal transmission", g.orientationLabel(uid, T, phase, 0));
  EXPECT_EQ(std::string(thickness[phase]) + ", internal transmission", str(t.getNote()));
  EXPECT_DOUBLE_EQ(293.15, t.getRefTemperatureK());
  EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
  EXPECT_EQ(end, t.getTemperature(t.getNumOfEqu()));
  for (int k = 1; k < t.getNumOfEqu(); ++k) {
    const double x = t.getTemperature(k);
    EXPECT_NEAR(DataChecker::value(t, T, x - 1e-9), DataChecker::value(t, T, x + 1e-9), jumpSlack) << x;
  }
  for (double wl = t.getTemperature(0); wl <= end; wl += 2) {
    const double v = DataChecker::value(t, T, wl);
    EXPECT_GE(v, floor) << wl;
    EXPECT_LE(v, 1.0) << wl;
  }
  EXPECT_GT(DataChecker::value(t, T, 600), least);
}

/// Expects the thinner samples' curves of the record (5 mm and, with three
/// thicknesses, 2 mm) to pass the 10 mm curve to the power d / 10 mm
/// (Beer-Lambert) within slack, from `from` nm (clear of the absorption edge)
/// to `to` nm.
inline void expectBeerLambertThicknesses(const Glasses& g, long uid, double from, double to, double slack,
                                         int thicknesses = 3) {
  using P = DefinePropNames;
  const int T = P::TRANSMISSION_VS_WL;
  const double powers[] = {1, 0.5, 0.2};
  for (int q = 1; q < thicknesses; ++q)
    for (double wl = from; wl <= to; wl += 10)
      EXPECT_NEAR(std::pow(DataChecker::value(g.at(uid, T, 0, 0), T, wl), powers[q]),
                  DataChecker::value(g.at(uid, T, q, 0), T, wl), slack)
          << uid << " " << q << " " << wl;
}

}  // namespace GlassesTest
