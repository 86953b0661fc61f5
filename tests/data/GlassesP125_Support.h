// The rules every Ohara glass record keeps, from zDefineGlassesP125 on,
// checked from the record alone: its note the glass codes of its other names
// and the critical temperatures its melt runs through; the moduli, the
// expansion group and the conductivity of one shape tied together; the index
// families meeting and running the right way.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesNikonClasses.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP124_Support.h"

namespace GlassesTest {

/// The class zDefineGlassesP<part> with its `records` entries, loaded on its
/// own when first asked for.
inline const Glasses& oharaClass(int part, int records) {
  static std::map<int, std::unique_ptr<Glasses>> loaded;
  std::unique_ptr<Glasses>& c = loaded[part];
  if (!c) c.reset(new Glasses(part, part, 40, records));
  return *c;
}

/// How an Ohara record's index runs with temperature: +1 rising, as a
/// dense crown's or flint's does, -1 falling, as a fluor or phosphate
/// crown's does, 0 hardly at all, rising at some wavelengths and falling at
/// others, as a titanium flint's does (at 589.3 nm by less than the rules'
/// most either way); the catalogue's own 20 C curves may lie further above the
/// d code's Abbe number than the rule's 0.5; how near the curves against
/// temperature meet the 20 C curve at 293.15 K, and how fast at most the
/// index changes at 589.3 nm (a lanthanum flint's faster than a crown's);
/// how far at most the 643.8 nm curve against temperature lies below the
/// curves against wavelength (more for a glass of low Abbe number) and how
/// near the curves against temperature meet the six other test
/// temperatures' curves; the red wavelength of the sixth curve against
/// temperature (643.8 nm, or the C line's 656.3 nm where the catalogue gives
/// that); a melt whose points the note leaves unnamed, how slowly at least the
/// index changes at 589.3 nm (a fluor crown's more slowly) and a 20 C curve
/// fitted through the catalogue's stated indices; a record without the
/// 1014 nm curve against temperature; how near a catalogue's melt meets its
/// points; how clear at least the transmission stays from 550 to 2000 nm (a
/// catalogue's own may fall below 0.95 before 2000 nm).
struct OharaRules {
  long uid;
  int withTemperature = 1;
  double abbeAboveAtMost = 0.5;  // how far the 20 C curve's Abbe number may lie above the d code's
  double linesAtTwenty = 1e-4;
  double dndTAtMost = 8e-6;  // per K
  double redLineBelow = 1e-3;
  double linesElsewhere = 4e-4;
  double codeSlack = 0;  // how far (in the codes' last digit) a catalogue's 20 C curve may miss rounding to its codes
  double redLine = 643.8;      // nm
  double bulkSlack = 0;        // how far (GPa) a catalogue's bulk modulus may miss E / (3 (1 - 2 v)) past its rounding
  double meltTopAbove = 0.16;  // K past the softening point + 273 K where the melt ends
  double transmissionMeet = 1e-7;  // how near the transmission's zones meet
  double edgeBelow = 0.1;          // the transmission at its first breakpoint is below this
  double edgeRisesTo = 460;        // nm: the transmission rises from its first breakpoint to here
  bool oharaTransmission = false;  // the transmission names the Ohara catalogue, not the Nikon one
  bool meltUnnamed = false;        // a melt whose critical temperatures the note does not name
  double dndTAtLeast = 1e-6;       // per K: how slowly at least the index changes at 589.3 nm
  bool statedIndices = false;      // the 20 C curve runs through the catalogue's indices of five decimals
  int lines = 7;                   // the curves against temperature, 435.8 nm to the red line (6) or to 1014 nm
  double meltNear = 1e-6;          // how near (in the decimal exponent) the melt meets its three points
  double clearAtLeast = 0.95;      // the transmission from 550 to 2000 nm stays above this
  long printedECode = 0;           // an e code kept as the catalogue prints it, not as the index gives it (0: none)
};

/// The temperature (K) at which the melt reaches 10^level Pa-s, found by
/// halving between its breakpoints.
inline double oharaMeltAt(const BlockOfData& melt, double level) {
  double lo = melt.getTemperature(0) - 50, hi = melt.getTemperature(1) + 50;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (std::log10(DataChecker::value(melt, DefinePropNames::VISCOSITY, mid)) > level ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

/// Identity: other names the two codes alone, the note those codes and the
/// strain, annealing and softening points that the melt runs through
/// (10^13.5, 10^12 and 10^6.6 Pa-s at the points + 273 K, from the strain
/// point + 273 to the softening point + 273.16 K, or + `meltTopAbove` more
/// than 273 K where the catalogue ends it so), or the codes alone for a
/// glass without a melt or (`meltNamed` false) whose note does not name the
/// points its melt runs through; Tg a whole number of degrees C, between the
/// strain and the softening point.
inline void expectOharaIdentity(const Glasses& g, long uid, double meltTopAbove = 0.16, bool meltNamed = true,
                                double meltNear = 1e-6) {
  using P = DefinePropNames;
  const Material& m = g.byId(uid);
  const GlassCodes c = codesOf(m);
  EXPECT_EQ(13u, str(m.getOtherNames()).size());
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_NEAR(std::round(m.getTg() - 273.15), m.getTg() - 273.15, 1e-9);
  const std::string codes = str(ConstantsForRefractiveIndexData::getGlassCodeStr(c.d, c.e));
  const BlockOfData* melt = g.find(uid, P::VISCOSITY, 1);
  if (melt == nullptr || !meltNamed) {
    EXPECT_EQ(codes, str(m.getMaterialNote()));
    if (melt == nullptr) return;
  }
  const int strain = (int)std::lround(melt->getTemperature(0) - 273);
  const int softening = (int)std::lround(melt->getTemperature(1) - 273 - meltTopAbove);
  const int annealing = (int)std::lround(oharaMeltAt(*melt, 12.0) - 273);
  EXPECT_NEAR(strain + 273, melt->getTemperature(0), 1e-9);
  EXPECT_NEAR(softening + 273 + meltTopAbove, melt->getTemperature(1), 1e-9);
  if (meltNamed) {
    EXPECT_EQ(codes + ", " + str(UserLabels::getGlassCriticalTempsC(strain, annealing, softening)),
              str(m.getMaterialNote()));
  }
  const double points[][2] = {{13.5, strain + 273.0}, {12.0, annealing + 273.0}, {6.6, softening + 273.0}};
  for (const auto& p : points)
    EXPECT_NEAR(p[0], std::log10(DataChecker::value(*melt, P::VISCOSITY, p[1])), meltNear) << p[1] << " K";
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt->getEquationType());
  EXPECT_GT(m.getTg(), strain + 273.15);
  EXPECT_LT(m.getTg(), softening + 273.15);
}

/// The moduli to one decimal from E and Poisson's ratio (the bulk modulus
/// within `bulkSlack` more, for a catalogue's own that misses); dL/L nought at
/// 293 K, the mean CTE its quotient and the CTE its slope, the density
/// through (1 + dL/L)^3 (within 2E-05 g/cm^3) from its value at 293 K, which
/// is of two decimals (within 2.5E-04 g/cm^3, as the catalogue's own curves
/// keep it); the
/// conductivity of three digits at 293 K, from 0 to 100 C, rising by 5 to 15 %
/// as a glass's does, of the shape `shapeOf`'s conductivity has.
inline void expectOharaThermal(const Glasses& g, long uid, long shapeOf, double bulkSlack = 0) {
  using P = DefinePropNames;
  auto rt = [&](int p) { return nikonValue(g, uid, p, 0, -1, 293.15); };
  const double E = rt(P::ELASTIC_MODULUS), v = rt(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), rt(P::SHEAR_MODULUS), 0.05 + 1e-9);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), rt(P::BULK_MODULUS), 0.05 + bulkSlack + 1e-9);
  const double rho = std::round(100 * nikonValue(g, uid, P::DENSITY, 0, -1, 293)) / 100;
  EXPECT_NEAR(rho, nikonValue(g, uid, P::DENSITY, 0, -1, 293), 2.5e-4);
  expectExpansionGroup(g, uid, nikonValue(g, uid, P::DENSITY, 0, -1, 293), 2e-5);
  const BlockOfData& k = g.at(uid, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(273, k.getTemperature(0));
  EXPECT_EQ(373.16, k.getTemperature(1));
  const double k293 = nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
  const double digits = std::pow(10.0, 2 - std::floor(std::log10(k293)));  // three significant digits
  EXPECT_NEAR(std::round(digits * k293) / digits, k293, 1e-8);
  const double rise = nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, 373) / k293;
  EXPECT_GT(rise, 1.05);
  EXPECT_LT(rise, 1.15);
  const double shape293 = nikonValue(g, shapeOf, P::THERMAL_CONDUCTIVITY, 0, -1, 293);
  for (double T = 273; T <= 373.16; T += 10)
    EXPECT_NEAR(nikonValue(g, shapeOf, P::THERMAL_CONDUCTIVITY, 0, -1, T) / shape293,
                nikonValue(g, uid, P::THERMAL_CONDUCTIVITY, 0, -1, T) / k293, 1e-7)
        << T;
}

/// The index: the 20 C curve's three zones meeting, through the codes' n_d
/// and n_e to their three digits, its Abbe number 0.2 to 0.5 above the d
/// code's, and (the rules' statedIndices) at its four breakpoints and the d
/// and e lines through indices of five decimals, as a catalogue states them,
/// as near as the written digits allow; every curve against wavelength falling; each wavelength's curve
/// against temperature meeting the six other test temperatures' curves
/// within the rules' 4E-04 and the 20 C curve as near as the rules say (1E-04) at
/// 293.15 K, but the 643.8 nm one, which lies up to the rules' 1E-03 below them; the
/// curves against temperature and the six test temperatures' curves running
/// with temperature the rules' way, by the rules' least (1E-06/K) to their most (8E-06/K)
/// at 589.3 nm (or, the rules' way 0, within that most either way).
inline void expectOharaIndex(const Glasses& g, const OharaRules& r) {
  using P = DefinePropNames;
  const int TEMPS_C[] = {-30, -10, 10, 20, 30, 50, 70};
  const double WL[] = {435.8, 480, 546.1, 589.3, 632.8, r.redLine, 1014};
  const GlassCodes c = codesOf(g.byId(r.uid));
  const BlockOfData& twenty = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  ASSERT_EQ(3, twenty.getNumOfEqu());
  EXPECT_EQ(632, twenty.getTemperature(1));
  EXPECT_EQ(2326, twenty.getTemperature(3));
  expectZonesMeet(twenty, P::REFRACTIVE_INDEX_VS_WL, 1e-8);
  auto n20 = [&](double wl) { return DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl); };
  // A code's first three digits are n - 1 in thousandths, for an index of 2 or more its part above 1 (003 for 2.003).
  auto digits = [](double n) { return std::fmod(1000 * (n - 1), 1000.0); };
  // A misprinted e code is checked as printed; the index's code is then its own.
  const long e = r.printedECode ? std::lround(digits(n20(546.1))) * 1000 + c.e % 1000 : c.e;
  if (r.printedECode) EXPECT_EQ(r.printedECode, c.e);
  if (r.codeSlack == 0) {
    EXPECT_EQ((long)(c.d / 1000), std::lround(digits(n20(587.6))));
    EXPECT_EQ((long)(e / 1000), std::lround(digits(n20(546.1))));
  } else {
    EXPECT_NEAR((double)(c.d / 1000), digits(n20(587.6)), 0.5 + r.codeSlack);
    EXPECT_NEAR((double)(e / 1000), digits(n20(546.1)), 0.5 + r.codeSlack);
  }
  EXPECT_GT(abbeNumber(n20), (c.d % 1000) / 10.0 + 0.2);
  EXPECT_LT(abbeNumber(n20), (c.d % 1000) / 10.0 + r.abbeAboveAtMost);
  for (double wl : {365.0, 632.0, 1014.0, 2326.0, 587.56, 546.07}) {
    if (r.statedIndices) {
      EXPECT_NEAR(std::round(1e5 * n20(wl)) / 1e5, n20(wl), 2e-8) << wl << " nm";
    }
  }

  auto line = [&](int l, double T) { return nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(TEMPS_C[o] + 273.15, n.getRefTemperatureK());
    for (double wl = n.getTemperature(0) + 1; wl <= n.getTemperature(n.getNumOfEqu()); wl += 1)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 1))
          << TEMPS_C[o] << " C, " << wl << " nm";
  }
  EXPECT_EQ(r.lines == 7, g.find(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 6) != nullptr);
  for (int l = 0; l < r.lines; ++l) {
    SCOPED_TRACE(testing::Message() << WL[l] << " nm");
    const BlockOfData& byT = g.at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
    EXPECT_EQ(WL[l], byT.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(WL[l])),
              str(g.orientation(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l)->getName()));
    const double below = l == 5 ? r.redLineBelow : r.linesElsewhere;
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
      if (WL[l] > n.getTemperature(n.getNumOfEqu())) continue;  // past where the catalogue ends the curve
      const double T = TEMPS_C[o] + 273.15;
      const double gap = line(l, T) - nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, WL[l]);
      EXPECT_GT(gap, -below) << TEMPS_C[o] << " C";
      EXPECT_LT(gap, o == 3 ? r.linesAtTwenty : r.linesElsewhere) << TEMPS_C[o] << " C";
      if (o == 3 && l != 5) {
        EXPECT_GT(gap, -r.linesAtTwenty);
      }
      if (o > 0 && o != 3 && r.withTemperature != 0) {
        const double before = nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o == 4 ? 2 : o - 1, WL[l]);
        EXPECT_GT(r.withTemperature * nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, WL[l]),
                  r.withTemperature * before)
            << TEMPS_C[o] << " C";
      }
    }
    for (double T = 244; T <= 343.16 && r.withTemperature != 0; T += 1)
      EXPECT_GT(r.withTemperature * line(l, T), r.withTemperature * line(l, T - 1)) << T << " K";
  }
  for (double T = 244; T <= 343; T += 1) {
    const double dndT = r.withTemperature * (line(3, T + 0.5) - line(3, T - 0.5));
    if (r.withTemperature == 0) {
      EXPECT_LT(std::fabs(line(3, T + 0.5) - line(3, T - 0.5)), r.dndTAtMost) << T << " K";
      continue;
    }
    EXPECT_GT(dndT, r.dndTAtLeast) << T << " K";
    EXPECT_LT(dndT, r.dndTAtMost) << T << " K";
  }
}

/// Every data set of the record: the 24 of the Ohara form (23 without a
/// melt; `lines` short of 7 leaves out the 1014 nm curve against
/// temperature), naming the Ohara catalogue, added in 9.28 and identified by the
/// record's unique ID and the set's place; only the melt in the liquid
/// phase.  An S-series glass ("Ohara S-") has a 25th, its transmission,
/// naming the Nikon (Hikari) catalogue (or, `oharaTransmission`, Ohara's)
/// and added in 9.84.
inline void expectOharaSets(const Glasses& g, long uid, bool oharaTransmission = false, int lines = 7) {
  using P = DefinePropNames;
  const bool sSeries = str(g.byId(uid).getFullName()).rfind("Ohara S-", 0) == 0;
  int sets = 0;
  DataTest::forEachDataSet(g.byId(uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
    const bool transmission = property == P::TRANSMISSION_VS_WL;
    EXPECT_EQ(str(transmission && !oharaTransmission ? ReferencesGlasses::NIKON_HIKARI_GLASSES
                                                     : ReferencesGlasses::OHARA_GLASS_WEB_SITE),
              str(d.getReference()))
        << property;
    EXPECT_EQ(transmission ? "984" : "928", str(d.getAddEditHistoryVersionStr())) << property;
    EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << property;
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(property) + "|" + std::to_string(phase) + "|" +
                  std::to_string(orientation),
              str(d.getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ((g.find(uid, P::VISCOSITY, 1) == nullptr ? 23 : 24) + (sSeries ? 1 : 0) - (7 - lines), sets);
  EXPECT_EQ(sSeries, g.find(uid, P::TRANSMISSION_VS_WL, 0, 0) != nullptr);
}

/// A glass and its moulding variant: the same moduli, expansion group,
/// conductivity and melt (every phase-level set), Tg and critical
/// temperatures, under codes of their own; every index curve their own, each
/// curve against temperature of the same powers of x but another constant.
inline void expectOharaVariant(const Glasses& g, long glass, long variant) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << glass << " and " << variant);
  EXPECT_EQ(24, expectSetsSameWhere(g, glass, variant, [](int, int, int orientation) { return orientation == -1; }));
  const Material &a = g.byId(glass), &b = g.byId(variant);
  EXPECT_EQ(a.getTg(), b.getTg());
  const std::string na = str(a.getMaterialNote()), nb = str(b.getMaterialNote());
  EXPECT_EQ(na.substr(na.find(", strain")), nb.substr(nb.find(", strain")));
  EXPECT_NE(str(a.getOtherNames()), str(b.getOtherNames()));
  for (int l = 0; l < 7; ++l) {
    const std::string ta = str(g.at(glass, P::REFRACTIVE_INDEX_VS_T, 0, l).getEquation(0));
    const std::string tb = str(g.at(variant, P::REFRACTIVE_INDEX_VS_T, 0, l).getEquation(0));
    EXPECT_EQ(ta.substr(0, ta.rfind(' ', ta.rfind(' ') - 1)), tb.substr(0, tb.rfind(' ', tb.rfind(' ') - 1))) << l;
    EXPECT_NE(ta, tb) << l;
  }
}

/// The record's 643.8 nm curve against temperature gives at 293.15 K its
/// 20 C curve's index at `cLine` nm within `near`, and so lies `least` to
/// `most` below that curve at 643.8 nm.
inline void expectOharaRedLineMeetsTheCLine(const Glasses& g, long uid, double cLine, double near, double least,
                                            double most) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  const double n = nikonValue(g, uid, P::REFRACTIVE_INDEX_VS_T, 0, 5, 293.15);
  EXPECT_NEAR(DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, cLine), n, near);
  const double below = DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, 643.8) - n;
  EXPECT_GT(below, least);
  EXPECT_LT(below, most);
}

/// S-BAH10's transmission (zDefineGlassesP131), the curve that the later
/// S-series records carry over to their own breakpoints.
inline const BlockOfData& oharaSBah10Transmission() {
  return oharaClass(131, 4).at(10809, DefinePropNames::TRANSMISSION_VS_WL, 0, 0);
}

/// The record's transmission: zones of the given degrees (0 a level zone, at
/// about 0.998), the last `fromSBah10` of them S-BAH10's own texts on
/// S-BAH10's breakpoints, above 0.4 20 nm past its first breakpoint.
inline void expectOharaTransmissionZones(const Glasses& g, long uid, const std::vector<int>& degrees, int fromSBah10) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData &t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0), &s10 = oharaSBah10Transmission();
  const int zones = (int)degrees.size(), last = s10.getNumOfEqu();
  ASSERT_EQ(zones, t.getNumOfEqu());
  for (int k = 0; k < zones; ++k) {
    EXPECT_EQ(degrees[k], nikonDegree(t, k)) << k;
    if (degrees[k] == 0) {
      EXPECT_NEAR(0.998, DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(k)), 1e-4) << k;
    }
  }
  for (int k = 1; k <= fromSBah10; ++k) {
    EXPECT_EQ(str(s10.getEquation(last - k)), str(t.getEquation(zones - k))) << k;
    EXPECT_EQ(s10.getTemperature(last - k), t.getTemperature(zones - k)) << k;
  }
  EXPECT_GT(DataChecker::value(t, P::TRANSMISSION_VS_WL, t.getTemperature(0) + 20), 0.4);
}

/// The degrees of the record's curves against temperature, from 435.8 nm,
/// and of its transmission zones (0 a level zone); the transmission within
/// `lowest` to `highest` from its first breakpoint to 2400 nm.
inline void expectOharaDegrees(const Glasses& g, long uid, const std::vector<int>& lines, const std::vector<int>& zones,
                               double lowest, double highest) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  for (size_t l = 0; l < lines.size(); ++l) {
    EXPECT_EQ(lines[l], nikonDegree(g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, (int)l), 0)) << l;
  }
  const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, 0, 0);
  ASSERT_EQ((int)zones.size(), t.getNumOfEqu());
  for (size_t k = 0; k < zones.size(); ++k) EXPECT_EQ(zones[k], nikonDegree(t, (int)k)) << k;
  for (double x = t.getTemperature(0); x <= 2400; x += 1) {
    const double v = DataChecker::value(t, P::TRANSMISSION_VS_WL, x);
    EXPECT_GE(v, lowest - 1e-9) << x;
    EXPECT_LE(v, highest) << x;
  }
}

/// All the rules for each record, the conductivity of the shape of
/// `shapeOf`'s; an S-series glass's transmission within 0 to 1, rising
/// through its absorption edge.
template <size_t N>
void expectOharaRules(const Glasses& g, const OharaRules (&rules)[N], long shapeOf) {
  for (const OharaRules& r : rules) {
    SCOPED_TRACE(r.uid);
    expectOharaIdentity(g, r.uid, r.meltTopAbove, !r.meltUnnamed, r.meltNear);
    expectOharaThermal(g, r.uid, shapeOf, r.bulkSlack);
    expectOharaIndex(g, r);
    expectOharaSets(g, r.uid, r.oharaTransmission, r.lines);
    if (g.find(r.uid, DefinePropNames::TRANSMISSION_VS_WL, 0, 0) != nullptr) {
      expectQSeriesTransmission(g, r.uid, r.transmissionMeet, r.edgeBelow, r.edgeRisesTo, r.clearAtLeast);
    }
  }
}

}  // namespace GlassesTest
