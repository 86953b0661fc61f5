// What the Schott technical glasses from zDefineGlassesP176 on keep: the
// critical temperatures their notes name and the melt through them, the
// moduli related through E and Poisson's ratio, the expansion group of one
// mean CTE with the density carried along it, the resistivity stored with its
// reciprocal, and every set of the maker's lists added in 9.36.  Header only:
// the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/GlassesP125_Support.h"
#include "notes/ConstantsForSinglePointData.h"

namespace GlassesTest {

/// The points a note names, in degrees C: strain, annealing, softening and
/// working (0 where it names none).
inline std::vector<int> schottPointsOf(const std::string& note) {
  std::vector<int> points;
  for (const char* name : {"strain point = $$", "annealing point = $$", "softening point = $$", "working point = $$"}) {
    const size_t at = note.find(name);
    points.push_back(at == std::string::npos ? 0 : std::stoi(note.substr(at + std::string(name).size())));
  }
  return points;
}

/// Every set of the record added in 9.36 (its transmission in 9.84), only the
/// melt in the liquid phase (and a transmission of a second thickness in a
/// phase of its own), the index at n_d measured in air at 587.6 nm;
/// its Tg a whole number of degrees C.
inline void expectSchottSets(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int phase, int, const BlockOfData& d) {
    EXPECT_EQ(property == P::TRANSMISSION_VS_WL ? "984" : "936", str(d.getAddEditHistoryVersionStr())) << property;
    if (property != P::TRANSMISSION_VS_WL) {
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << property;
    }
    if (property == P::REFRACTIVE_INDEX_VS_T && d.isSinglePointData()) {
      EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                       d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(d.getNote()).substr(0, 15));
    }
  });
  const double tgC = g.byId(uid).getTg() - 273.15;
  if (g.byId(uid).getTg() != 0) {
    EXPECT_NEAR(std::round(tgC), tgC, 1e-9);
  }
}

/// The melt from the note's annealing point + 273 K to its working point +
/// 273 K + `topAbove` (0.16 K, as the lists end it), thinning as it warms, through 10^12 Pa-s at the annealing point
/// and 10^3 Pa-s at the working point (within `near` decades).
inline void expectSchottMelt(const Glasses& g, long uid, double near = 0.05, double topAbove = 0.16) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
  const std::vector<int> points = schottPointsOf(str(g.byId(uid).getMaterialNote()));
  auto eta = [&](double T) { return std::log10(DataChecker::value(melt, P::VISCOSITY, T)); };
  if (points[1] != 0) {
    EXPECT_EQ(points[1] + 273.0, melt.getTemperature(0));
    EXPECT_NEAR(12.0, eta(points[1] + 273.0), near);
  }
  if (points[3] != 0) {
    EXPECT_DOUBLE_EQ(points[3] + 273 + topAbove, melt.getTemperature(1));
    EXPECT_NEAR(3.0, eta(points[3] + 273.0), near);
  }
  for (double T = melt.getTemperature(0) + 10; T <= melt.getTemperature(1); T += 10)
    EXPECT_LT(eta(T), eta(T - 10)) << T;
}

/// The shear and bulk moduli E / 2(1 + v) and E / 3(1 - 2v), within
/// `relative`, as the lists round them.
inline void expectSchottModuli(const Glasses& g, long uid, double relative = 0.005) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto v = [&](int p) { return DataChecker::value(g.at(uid, p, 0), p, 293.15); };
  const double E = v(P::ELASTIC_MODULUS), nu = v(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + nu)), v(P::SHEAR_MODULUS), relative * v(P::SHEAR_MODULUS));
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), v(P::BULK_MODULUS), relative * v(P::BULK_MODULUS));
}

/// The expansion group from 293 K to one upper breakpoint (573.16 K, or
/// `top`): the mean CTE and CTE one
/// constant (reference temperatures 293 and 0), dL/L nought at 293 K with
/// that slope, the density of two decimals at 293 K carried along it,
/// rho(293) / (1 + dL/L)^3, within `densityNear`.
inline void expectSchottExpansion(const Glasses& g, long uid, double densityNear = 2e-6, double top = 573.16) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &dll = g.at(uid, P::DL_L, 0), &mte = g.at(uid, P::MTE, 0), &cte = g.at(uid, P::CTE, 0);
  EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(293, g.at(uid, p, 0).getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(top, g.at(uid, p, 0).getTemperature(1)) << p;
  }
  auto at = [&](int p, double T) { return DataChecker::value(g.at(uid, p, 0), p, T); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-11);
  EXPECT_NEAR(at(P::MTE, 400) * (top - 293), at(P::DL_L, top), 1e-10);
  const double rho = at(P::DENSITY, 293);
  EXPECT_NEAR(std::round(100 * rho) / 100, rho, 2e-6);
  for (double T = 293; T <= top; T += 10)
    EXPECT_NEAR(std::round(100 * rho) / 100 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), densityNear) << T;
}

/// The resistivity and conductivity one Arrhenius text on one range from 250
/// to 350 C, the conductivity's note the reciprocal note after the pair's
/// own; the resistivity falling as the glass warms, 10^4 to 10^12 ohm-m at
/// 250 C.
inline void expectSchottResistivity(const Glasses& g, long uid, const FXString& ownNote) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &r = g.at(uid, P::ELECTRICAL_RESISTIVITY, 0), &c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(setTexts(r), setTexts(c));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r.getEquationType());
  EXPECT_EQ(r.getEquationType(), c.getEquationType());
  EXPECT_EQ(str(r.getReference()), str(c.getReference()));
  EXPECT_EQ(523, r.getTemperature(0));
  EXPECT_DOUBLE_EQ(623.16, r.getTemperature(1));
  const FXString reciprocal = ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY;
  EXPECT_EQ(str(ownNote), str(r.getNote()));
  EXPECT_EQ(str(ownNote.empty() ? reciprocal : ownNote + ", " + reciprocal), str(c.getNote()));
  const double r523 = DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 523);
  EXPECT_NEAR(1.0, r523 * DataChecker::value(c, P::ELECTRICAL_CONDUCTIVITY, 523), 1e-9);
  EXPECT_GT(r523, 3 * DataChecker::value(r, P::ELECTRICAL_RESISTIVITY, 623.16));
  EXPECT_GT(std::log10(r523), 4.0);
  EXPECT_LT(std::log10(r523), 12.0);
}

/// The note of a limited pair: data at 250 and 350 C only.
inline FXString schottLimitedResistivityNote() { return UserLabels::limitedData("$$250C$$ and $$350C$$"); }

/// A Schott optical glass: dL/L nought at 293 K, the CTE its slope and the
/// mean CTE its quotient from 243 K, the density through (1 + dL/L)^3 within
/// 5E-04 g/cm^3; the 20 C index's three zones meeting, every curve against
/// wavelength falling, the -30 C curve's reference temperature converted at
/// load, the curves against temperature at 435.8, 546.1 and 1060 nm meeting
/// the curves against wavelength at their test temperatures within
/// `indexNear` (`twentyNear` for the 20 C curve); the mean CTE within
/// `mteNear` of the quotient.
inline void expectSchottOptical(const Glasses& g, long uid, double indexNear = 2e-4, double twentyNear = 2e-4,
                                double mteNear = 1e-9) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto at = [&](int p, double x, int o = -1) { return nikonValue(g, uid, p, 0, o, x); };
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-10);
  for (double T = 248; T <= 568; T += 10) {
    EXPECT_NEAR((at(P::DL_L, T + 1) - at(P::DL_L, T - 1)) / 2, at(P::CTE, T), 1e-11) << T;
    EXPECT_NEAR(at(P::DL_L, T) / (T - 293), at(P::MTE, T), mteNear) << T;
  }
  const double rho = at(P::DENSITY, 293);
  for (double T = 243; T <= 573; T += 10)
    EXPECT_NEAR(rho / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 5e-4) << T;
  const double TEST_K[] = {243.15, 293.15, 303.15, 343.15};
  const double LINES[] = {435.8, 546.1, 1060};
  expectZonesMeet(g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1), P::REFRACTIVE_INDEX_VS_WL, 2e-5);
  EXPECT_EQ(TempConversion::convertCtoK(-30), g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK());
  for (int o = 0; o < 4; ++o) {
    for (double wl = 440; wl <= 1060; wl += 20)
      EXPECT_LT(at(P::REFRACTIVE_INDEX_VS_WL, wl, o), at(P::REFRACTIVE_INDEX_VS_WL, wl - 5, o)) << wl;
    for (int l = 0; l < 3; ++l) {
      const BlockOfData& line = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
      EXPECT_DOUBLE_EQ(LINES[l], line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(at(P::REFRACTIVE_INDEX_VS_WL, LINES[l], o),
                  DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, TEST_K[o]), o == 1 ? twentyNear : indexNear)
          << o << ", " << l;
    }
  }
}

/// The internal transmission of 25 mm (phase 0) and 10 mm (phase 1) on the
/// same breakpoints, within 0 to 1, the thicker below the thinner (each
/// within 0.005 of rounding).
inline void expectSchottTransmissionPair(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &t25 = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
  ASSERT_EQ(t25.getNumOfEqu(), t10.getNumOfEqu());
  for (int k = 0; k <= t25.getNumOfEqu(); ++k) EXPECT_EQ(t25.getTemperature(k), t10.getTemperature(k));
  EXPECT_NE(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1));
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t25.getRefTemperatureK());
  for (double wl = t25.getTemperature(0); wl <= t25.getTemperature(t25.getNumOfEqu()); wl += 5) {
    const double a = DataChecker::value(t25, P::TRANSMISSION_VS_WL, wl),
                 b = DataChecker::value(t10, P::TRANSMISSION_VS_WL, wl);
    EXPECT_GE(a, -0.005) << wl;
    EXPECT_LE(b, 1.001) << wl;
    EXPECT_LE(a, b + 0.005) << wl;
  }
}

/// The diffusivity at 293.15 K k / (rho cp), the specific heat stored in
/// calories, within 1 %.
inline void expectSchottDiffusivity(const Glasses& g, long uid) {
  using P = DefinePropNames;
  auto at = [&](int p) { return nikonValue(g, uid, p, 0, -1, 293.15); };
  const double a = at(P::THERMAL_CONDUCTIVITY) /
                   (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS);
  EXPECT_NEAR(a, at(P::THERMAL_DIFFUSIVITY), 0.01 * a) << uid;
}

/// A reference text as a data set stores it, trimmed.
inline std::string trimmedText(const FXString& s) { return str(FXString(s).trim()); }

/// A glass record of the family "Si GLASSES", its sets as expectSchottSets
/// has them, with a composition text or (`described` false) none.
inline void expectSchottGlass(const Glasses& g, long uid, bool described) {
  SCOPED_TRACE(uid);
  const Material& m = g.byId(uid);
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_EQ(described, !str(m.getComposition()).empty());
  expectSchottSets(g, uid);
}

/// An optical glass record: other names its code and kind, the note the
/// code, the composition the kind, no molecular weight.
inline void expectSchottCodedGlass(const Glasses& g, long uid) {
  expectSchottGlass(g, uid, true);
  const Material& m = g.byId(uid);
  const std::string other = str(m.getOtherNames());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(other.substr(0, 10).c_str())),
            str(m.getMaterialNote()))
      << uid;
  EXPECT_EQ(other.substr(11), str(m.getComposition())) << uid;
  EXPECT_EQ(0.0, m.getMolecularWeight()) << uid;
}

}  // namespace GlassesTest

namespace GlassesTest {

/// How a record of the Schott optical-glass catalogue from zDefineGlassesP184
/// on keeps the rules of its data sheet: dL/L and the CTE of the line of its
/// mean CTE, or (`ownExpansion`) of a line of their own; the room-temperature
/// density of its glass code's digits, or `rho0`; how near its 20 C index
/// curve (and its curves at the other test temperatures) meets its lines
/// against temperature.
struct SchottCatalogueRecord {
  long uid;
  bool ownExpansion = false;
  double rho0 = 0;
  double linesNear = 2e-4, otherLinesNear = 2e-4;
};

/// The catalogue's shape of the conductivity from 0 to 100 C, 1 at 293 K.
inline double schottConductivityShape(double T) { return -2.128263379E-06 * T * T + 2.483098577E-03 * T + 0.4551614; }

/// The value of a record's phase-level set at x.
inline double schottValue(const Glasses& g, long uid, int property, int phase, double x) {
  return DataChecker::value(g.at(uid, property, phase), property, x);
}

/// The expansion group from -30 to 300 C: dL/L nought at 293 K (but for a
/// line of its own) with the CTE its slope, the mean CTE its quotient; the
/// density rho0 / (1 + dL/L)^3 within 8.5E-05 g/cm^3, a few 1E-05 above
/// rho0 at 293 K.
inline void expectSchottCatalogueExpansion(const Glasses& g, const SchottCatalogueRecord& r) {
  using P = DefinePropNames;
  SCOPED_TRACE(r.uid);
  auto at = [&](int p, double T) { return schottValue(g, r.uid, p, 0, T); };
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(243, g.at(r.uid, p, 0).getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(573.16, g.at(r.uid, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(293, g.at(r.uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293, g.at(r.uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, g.at(r.uid, P::CTE, 0).getRefTemperatureK());
  for (double T = 243; T <= 573; T += 10) {
    EXPECT_NEAR((at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5)), at(P::CTE, T), 1e-12) << T;
    if (!r.ownExpansion) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 1e-11) << T;
    }
  }
  if (!r.ownExpansion) {
    EXPECT_NEAR(at(P::MTE, 293), at(P::CTE, 293), 1e-13);
  }
  const std::string other = str(g.byId(r.uid).getOtherNames());
  const double rho0 = r.rho0 != 0 ? r.rho0 : std::stoi(other.substr(7, 3)) / 100.0;
  EXPECT_GT(at(P::DENSITY, 293) - rho0, 2e-5);
  EXPECT_LT(at(P::DENSITY, 293) - rho0, 8e-5);
  for (double T = 243; T <= 573; T += 10)
    EXPECT_NEAR(rho0 / std::pow(1 + at(P::DL_L, T), 3), at(P::DENSITY, T), 8.5e-5) << T;
}

/// The conductivity from 0 to 100 C, its value at 293 K of three digits times
/// the catalogue's shape, and the diffusivity k / (rho c) at 293.15 K within
/// 2E-09 cm^2/s, c in J/(g-K).
inline void expectSchottCatalogueHeat(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& k = g.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::RT_VALUE_TEMP_DEPENDENCE_FROM_SIMILAR), str(k.getNote()));
  EXPECT_EQ(273, k.getTemperature(0));
  EXPECT_DOUBLE_EQ(373.16, k.getTemperature(1));
  const double k293 = schottValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, 293);
  EXPECT_NEAR(std::round(k293 * 1e5), k293 * 1e5, 1e-3);
  for (double T = 273; T <= 373; T += 10)
    EXPECT_NEAR(k293 * schottConductivityShape(T), schottValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, T), 1e-11) << T;
  auto at = [&](int p) { return schottValue(g, uid, p, 0, 293.15); };
  EXPECT_NEAR(at(P::THERMAL_CONDUCTIVITY) /
                  (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS),
              at(P::THERMAL_DIFFUSIVITY), 2e-9);
}

/// The melt from T1 to T2 (a whole kelvin, and one plus 0.16 K), through
/// 10^12 Pa-s at T1 and 10^6.6 Pa-s at T2 - 0.16 K (to 1E-06 decades, as printed).
inline void expectSchottCatalogueMelt(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
  const double t1 = melt.getTemperature(0), t2 = melt.getTemperature(1) - 0.16;
  EXPECT_EQ(std::round(t1), t1);
  EXPECT_NEAR(std::round(t2), t2, 1e-9);
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(melt, P::VISCOSITY, t1)), 1e-6);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, std::round(t2))), 1e-6);
}

/// The index: at 20 C in zones meeting within 1E-06 from the first
/// breakpoint to 2326 nm (the test temperature converted at load), at -30, 30
/// and 70 C from 435 to 1060 nm, each falling with wavelength and meeting the
/// lines against temperature at 435.8, 546.1 and 1060 nm within
/// `otherLinesNear` (the 20 C curve within `linesNear`); the lines from -30 to
/// 70 C.
inline void expectSchottCatalogueIndex(const Glasses& g, const SchottCatalogueRecord& r, double top = 2326) {
  using P = DefinePropNames;
  SCOPED_TRACE(r.uid);
  const double TEST_C[] = {-30, 20, 30, 70};
  const double LINES[] = {435.8, 546.1, 1060};
  const BlockOfData& twenty = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
  expectZonesMeet(twenty, P::REFRACTIVE_INDEX_VS_WL, 1e-6);
  EXPECT_DOUBLE_EQ(top, twenty.getTemperature(twenty.getNumOfEqu()));
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(TEST_C[o]), d.getRefTemperatureK()) << o;
    EXPECT_EQ("tested at $$" + std::to_string((int)TEST_C[o]) + "C$$",
              g.orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    if (o != 1) {
      EXPECT_EQ(435, d.getTemperature(0)) << o;
      EXPECT_EQ(1060, d.getTemperature(1)) << o;
    }
    for (double wl = d.getTemperature(0) + 5; wl <= d.getTemperature(d.getNumOfEqu()); wl += 5)
      EXPECT_LT(DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl - 5))
          << o << ", " << wl;
    for (int l = 0; l < 3; ++l) {
      const BlockOfData& line = g.at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
      EXPECT_DOUBLE_EQ(LINES[l], line.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(LINES[l])),
                g.orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l));
      EXPECT_EQ(243, line.getTemperature(0));
      EXPECT_DOUBLE_EQ(343.16, line.getTemperature(1));
      EXPECT_NEAR(DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, LINES[l]),
                  DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, TempConversion::convertCtoK(TEST_C[o])),
                  o == 1 ? r.linesNear : r.otherLinesNear)
          << o << ", " << l;
    }
  }
}

/// The internal transmission of 25 mm (phase 0) and 10 mm (phase 1), each on
/// breakpoints of its own, zones meeting within 2.5E-06, within 0 to 1, the
/// thicker below the thinner where both are given (each within 0.005 of
/// rounding).
inline void expectSchottTransmissionThicknesses(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &t25 = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &t10 = g.at(uid, P::TRANSMISSION_VS_WL, 1, 0);
  EXPECT_NE(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 0), g.phaseLabel(uid, P::TRANSMISSION_VS_WL, 1));
  for (int q : {0, 1}) {
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::TESTED_AT_20C_TRANSMISSION +
                  ConstantsForRefractiveIndexData::INTERNAL_TRANSMISSION),
              g.orientationLabel(uid, P::TRANSMISSION_VS_WL, q, 0));
    EXPECT_EQ(g.phaseLabel(uid, P::TRANSMISSION_VS_WL, q) + ", " +
                  str(ConstantsForRefractiveIndexData::INTERNAL_TRANSMISSION),
              str(g.at(uid, P::TRANSMISSION_VS_WL, q, 0).getNote()));
  }
  for (const BlockOfData* t : {&t25, &t10}) {
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::TREF_20C_TRANSMISSION, t->getRefTemperatureK());
    expectZonesMeet(*t, P::TRANSMISSION_VS_WL, 2.5e-6);
    for (double wl = t->getTemperature(0); wl <= t->getTemperature(t->getNumOfEqu()); wl += 5) {
      EXPECT_GE(DataChecker::value(*t, P::TRANSMISSION_VS_WL, wl), -0.005) << wl;
      EXPECT_LE(DataChecker::value(*t, P::TRANSMISSION_VS_WL, wl), 1.001) << wl;
    }
  }
  const double lo = std::max(t25.getTemperature(0), t10.getTemperature(0)),
               hi = std::min(t25.getTemperature(t25.getNumOfEqu()), t10.getTemperature(t10.getNumOfEqu()));
  for (double wl = lo; wl <= hi; wl += 5)
    EXPECT_LE(DataChecker::value(t25, P::TRANSMISSION_VS_WL, wl),
              DataChecker::value(t10, P::TRANSMISSION_VS_WL, wl) + 0.005)
        << wl;
}

/// The moduli: G = E / 2(1 + v) and K = E / 3(1 - 2v), to two decimals where
/// the note says they are worked out from E and v, to the data sheet's one
/// decimal where it is empty.
inline void expectSchottCatalogueModuli(const Glasses& g, long uid) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto v = [&](int p) { return schottValue(g, uid, p, 0, 293.15); };
  const double E = v(P::ELASTIC_MODULUS), nu = v(P::POISSONS_RATIO);
  auto worksOut = [&](int p) {
    return str(g.at(uid, p, 0).getNote()).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V)) !=
           std::string::npos;
  };
  const bool worked = worksOut(P::SHEAR_MODULUS);
  EXPECT_EQ(worked, worksOut(P::BULK_MODULUS));
  const double near = worked ? 0.0051 : 0.051;
  EXPECT_NEAR(E / (2 * (1 + nu)), v(P::SHEAR_MODULUS), near);
  EXPECT_NEAR(E / (3 * (1 - 2 * nu)), v(P::BULK_MODULUS), near);
}

/// Every rule of a catalogue record that holds the sets they tie together.
inline void expectSchottCatalogueRecord(const Glasses& g, const SchottCatalogueRecord& r) {
  using P = DefinePropNames;
  expectSchottCatalogueExpansion(g, r);
  expectSchottCatalogueModuli(g, r.uid);
  expectSchottCatalogueIndex(g, r, g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1).getNumOfEqu() == 2 ? 1060 : 2326);
  const BlockOfData* k = g.find(r.uid, P::THERMAL_CONDUCTIVITY, 0);
  if (k != nullptr && !k->isSinglePointData() && g.find(r.uid, P::THERMAL_DIFFUSIVITY, 0) != nullptr) {
    expectSchottCatalogueHeat(g, r.uid);
  }
  if (g.find(r.uid, P::VISCOSITY, 1) != nullptr) {
    expectSchottCatalogueMelt(g, r.uid);
  }
  if (g.find(r.uid, P::TRANSMISSION_VS_WL, 0, 0) != nullptr) {
    expectSchottTransmissionThicknesses(g, r.uid);
  }
}

}  // namespace GlassesTest

namespace GlassesTest {

/// The sources of catalogue records: the data sheet for the room-temperature
/// values, expansion, density, conductivity and melt and, for the records of
/// `sheetIndex`, the 20 C index; the overview file for the other index curves
/// and the transmission; the literature's conductivity, specific heat and
/// diffusivity of `literatureOf` left to its own test.
inline void expectSchottCatalogueReferences(const Glasses& g, const std::vector<long>& uids,
                                            const std::vector<long>& sheetIndex = {}, long literatureOf = 0) {
  using P = DefinePropNames;
  const std::string sheet = trimmedText(ReferencesGlasses::SCHOTT_GLASS_DATA_SHEET),
                    overview = trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE);
  for (long uid : uids) {
    bool sheetTwenty = false;
    for (long s : sheetIndex) sheetTwenty = sheetTwenty || s == uid;
    DataTest::forEachDataSet(g.byId(uid), [&](int property, int, int o, const BlockOfData& d) {
      const bool optical = property == P::TRANSMISSION_VS_WL || property == P::REFRACTIVE_INDEX_VS_T ||
                           (property == P::REFRACTIVE_INDEX_VS_WL && (o != 1 || !sheetTwenty));
      const bool literature =
          uid == literatureOf &&
          (property == P::THERMAL_CONDUCTIVITY || property == P::SPECIFIC_HEAT || property == P::THERMAL_DIFFUSIVITY);
      if (!literature) {
        EXPECT_EQ(optical ? overview : sheet, str(d.getReference())) << uid << ", " << property << ", " << o;
      }
    });
  }
}

/// A grade's 20 C index that is its base glass's but for the first zone: the
/// second and third zones the same texts, the first shifted by a constant and
/// running to `gradeMid` nm instead of `baseMid`.
inline void expectSchottShiftedFirstZone(const BlockOfData& base, const BlockOfData& grade, double baseMid,
                                         double gradeMid) {
  using P = DefinePropNames;
  EXPECT_EQ(baseMid, base.getTemperature(1));
  EXPECT_EQ(gradeMid, grade.getTemperature(1));
  for (int k : {1, 2}) EXPECT_EQ(str(base.getEquation(k)), str(grade.getEquation(k))) << k;
  auto n = [](const BlockOfData& d, double wl) { return DataChecker::value(d, P::REFRACTIVE_INDEX_VS_WL, wl); };
  const double shift = n(grade, 400) - n(base, 400);
  EXPECT_GT(shift, 1e-6);
  EXPECT_NEAR(shift, n(grade, 600) - n(base, 600), 1e-12);
}

}  // namespace GlassesTest
