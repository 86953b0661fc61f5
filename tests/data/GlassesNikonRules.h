// The rules every Nikon (Hikari) J-series glass record keeps, checked from
// the record alone: its glass codes, read from its other names, against its
// note and its index at 20 C; its critical temperatures, read from its note,
// against its melt and where the melt ends (or no liquid phase where the note
// gives none); the room-temperature values and the expansion group tied
// together; the index families meeting and running the right way; and the
// internal transmission within 0 to 1, rising through its absorption edge.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/GlassesP072_Support.h"
#include "data/GlassesP124_Support.h"

namespace GlassesTest {

/// How closely a J-series record's curves are held to the rules, where the
/// catalogue's own curves keep them less closely than the defaults: the
/// lines' curves against each test temperature's curve but 20 C's (`families`
/// at the d line, `linesApart` at the others) and the 20 C curve at 293.15 K;
/// whether the lines at 293.15 K and the mean of the 10 C and 30 C curves
/// give the d code's Abbe number; the lines that do not rise (or fall) with
/// temperature throughout (0 to 4 for 435.8 to 656.3 nm); whether the index
/// falls with the temperature, as a phosphate or fluor crown's may; how near
/// the density follows dL/L, how near the density at 293 K is its decimals
/// and how many the catalogue gives; how near the transmission zones meet
/// and their highest degree; the d and e codes one above (+1) or below (-1)
/// n_d and n_e rounded; how far above the softening point in C the melt
/// ends, in K, whether the melt was edited in 9.52, and whether the 20 C index
/// curve is the Ohara catalogue's, which the record takes over.
struct NikonRules {
  long uid;
  double families = 2e-5, linesApart = 4e-4, linesAtTwenty = 4e-4;
  bool abbeByLines = true, abbeByMean = true;
  std::vector<int> levelLines = {};
  bool falling = false;
  double densityNear = 1e-5, rhoRound = 4e-6;
  int densityDecimals = 2;
  double transmissionMeet = 1e-6;
  int maxDegree = 4;
  int dCodeStep = 0, eCodeStep = 0;
  double meltEndAbove = 273.16;
  bool meltEdited = false;
  bool twentyFromOhara = false;

  NikonRules dLineWithin(double v) const {
    return with([v](NikonRules& r) { r.families = v; });
  }
  NikonRules twentyWithin(double v) const {
    return with([v](NikonRules& r) { r.linesAtTwenty = v; });
  }
  NikonRules noAbbeByLines() const {
    return with([](NikonRules& r) { r.abbeByLines = false; });
  }
  NikonRules noAbbeByMean() const {
    return with([](NikonRules& r) { r.abbeByMean = false; });
  }
  NikonRules fallingIndex() const {
    return with([](NikonRules& r) { r.falling = true; });
  }
  NikonRules density(double near, double round, int decimals = 2) const {
    return with([=](NikonRules& r) {
      r.densityNear = near;
      r.rhoRound = round;
      r.densityDecimals = decimals;
    });
  }
  NikonRules zones(double meet, int degree = 4) const {
    return with([=](NikonRules& r) {
      r.transmissionMeet = meet;
      r.maxDegree = degree;
    });
  }
  NikonRules codeSteps(int d, int e) const {
    return with([=](NikonRules& r) {
      r.dCodeStep = d;
      r.eCodeStep = e;
    });
  }
  NikonRules meltEnd(double above) const {
    return with([above](NikonRules& r) { r.meltEndAbove = above; });
  }
  NikonRules meltEditedLater() const {
    return with([](NikonRules& r) { r.meltEdited = true; });
  }
  NikonRules twentyCurveFromOhara() const {
    return with([](NikonRules& r) { r.twentyFromOhara = true; });
  }

 private:
  template <class F>
  NikonRules with(F f) const {
    NikonRules r = *this;
    f(r);
    return r;
  }
};

/// The strain, annealing and softening points in C a note gives after the
/// codes, or none.
struct NikonNotePoints {
  int strain = 0, annealing = 0, softening = 0;
};

inline NikonNotePoints notePointsOf(const std::string& note, const std::string& codes) {
  NikonNotePoints p;
  if (note.size() <= codes.size()) return p;
  std::vector<int> numbers;
  const std::string rest = note.substr(codes.size());
  for (size_t i = 0; i < rest.size();) {
    if (std::isdigit((unsigned char)rest[i])) {
      size_t j = i;
      while (j < rest.size() && std::isdigit((unsigned char)rest[j])) ++j;
      numbers.push_back(std::stoi(rest.substr(i, j - i)));
      i = j;
    } else {
      ++i;
    }
  }
  if (numbers.size() >= 3) p = {numbers[0], numbers[1], numbers[2]};
  return p;
}

/// Identity, note and melt: the note the codes of the other names give, then
/// the critical temperatures, if any, exactly as the labels write them; the
/// melt through 10^13.5, 10^12 and 10^6.6 Pa-s at them, from the strain
/// point to `meltEndAbove` past the softening point in C, just past its
/// 10^6.6 Pa-s (above 10^6.55 Pa-s there); a melt whose points
/// the note does not give (its sister melt's does) begins at 10^13.5 Pa-s
/// and falls; no melt, no liquid phase. Tg a catalogue temperature in whole
/// degrees C.
inline void expectNikonRecordAndMelt(const Glasses& g, const NikonRules& r) {
  using P = DefinePropNames;
  const Material& m = g.byId(r.uid);
  const GlassCodes c = codesOf(m);
  const std::string other = str(m.getOtherNames()), note = str(m.getMaterialNote());
  ASSERT_GT(other.size(), 13u);
  EXPECT_EQ(" nikon hikari", other.substr(other.size() - 13));
  EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
  EXPECT_NEAR(std::round(m.getTg() - 273.15), m.getTg() - 273.15, 1e-9);
  EXPECT_GT(m.getTg(), 650);
  const std::string codes = str(ConstantsForRefractiveIndexData::getGlassCodeStr(c.d, c.e));
  EXPECT_EQ(codes, note.substr(0, codes.size()));
  const NikonNotePoints p = notePointsOf(note, codes);
  const BlockOfData* melt = g.find(r.uid, P::VISCOSITY, 1);
  if (p.strain > 0) {
    EXPECT_EQ(codes + ", " + str(UserLabels::getGlassCriticalTempsC(p.strain, p.annealing, p.softening)), note);
    EXPECT_LT(p.strain, p.annealing);
    EXPECT_LT(p.annealing, p.softening);
    ASSERT_NE(nullptr, melt);
    expectNikonMelts(g, {{r.uid, p.strain + 273.0, p.annealing + 273.0, p.softening + 273.0}});
    EXPECT_EQ(p.strain + 273.0, melt->getTemperature(0));
    const double end = melt->getTemperature(melt->getNumOfEqu());
    EXPECT_DOUBLE_EQ(p.softening + r.meltEndAbove, end);
    const double atEnd = std::log10(DataChecker::value(*melt, P::VISCOSITY, end));
    EXPECT_LT(atEnd, 6.6);
    EXPECT_GT(atEnd, 6.55);
  } else if (melt != nullptr) {
    EXPECT_EQ(codes, note);
    EXPECT_NEAR(13.5, std::log10(DataChecker::value(*melt, P::VISCOSITY, melt->getTemperature(0))), 1e-6);
  } else {
    EXPECT_EQ(codes, note);
  }
  if (melt != nullptr) {
    EXPECT_EQ(0, melt->getRefTemperatureK());
    const double from = melt->getTemperature(0), to = melt->getTemperature(melt->getNumOfEqu());
    for (double T = from + 1; T <= to; T += 1)
      EXPECT_LT(DataChecker::value(*melt, P::VISCOSITY, T), DataChecker::value(*melt, P::VISCOSITY, T - 1)) << T;
  } else {
    DataTest::forEachDataSet(
        m, [](int property, int phase, int, const BlockOfData&) { EXPECT_EQ(0, phase) << "property " << property; });
  }
}

/// Room-temperature values and expansion group: shear and bulk modulus from
/// E and Poisson's ratio (where the record gives moduli), the diffusivity
/// from the conductivity, specific heat (cal, 4.184 J) and the density at
/// 293 K to its decimals; dL/L nought at 293 K, the mean CTE its quotient
/// and the CTE its slope, the density through (1 + dL/L)^3.
inline void expectNikonRoomValues(const Glasses& g, const NikonRules& r) {
  using P = DefinePropNames;
  auto rt = [&](int p) { return nikonValue(g, r.uid, p, 0, -1, 293.15); };
  if (g.find(r.uid, P::ELASTIC_MODULUS, 0) != nullptr) {
    const double E = rt(P::ELASTIC_MODULUS), v = rt(P::POISSONS_RATIO);
    EXPECT_NEAR(E / (2 * (1 + v)), rt(P::SHEAR_MODULUS), 0.01);
    EXPECT_NEAR(E / (3 * (1 - 2 * v)), rt(P::BULK_MODULUS), 0.01);
  }
  const double scale = std::pow(10.0, r.densityDecimals);
  const double rho = std::round(scale * nikonValue(g, r.uid, P::DENSITY, 0, -1, 293)) / scale;
  EXPECT_NEAR(rho, nikonValue(g, r.uid, P::DENSITY, 0, -1, 293), r.rhoRound);
  const double td = rt(P::THERMAL_DIFFUSIVITY);
  EXPECT_NEAR(rt(P::THERMAL_CONDUCTIVITY) / (4.184 * rt(P::SPECIFIC_HEAT) * rho), td, 5e-5 * td);
  expectExpansionGroup(g, r.uid, rho, r.densityNear);
}

/// The index: the 20 C curve's three zones meeting, through the codes' n_d
/// and n_e to their three digits (001 for an index of 2.001), the d code's
/// Abbe number given to its digit by the lines at 293.15 K and by the mean
/// of the 10 C and 30 C curves; every curve against wavelength falling; the
/// lines' curves against temperature meeting each test temperature's curve
/// and the 20 C curve as the rules say; the lines and the nine other test
/// temperatures' curves rising (or falling) with temperature, the d line by
/// less than 1.2E-05/K either way; each test temperature's curve named for
/// its temperature, the d line's for the helium line.
inline void expectNikonIndex(const Glasses& g, const NikonRules& r) {
  using P = DefinePropNames;
  const int TEMPS_C[] = {-65, -50, -30, -10, 10, 20, 30, 50, 70, 85};
  const double LINES[] = {435.8, 486.1, 546.1, 587.6, 656.3};
  const double sign = r.falling ? -1 : 1;
  const GlassCodes c = codesOf(g.byId(r.uid));
  const BlockOfData& twenty = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 5);
  ASSERT_EQ(3, twenty.getNumOfEqu());
  EXPECT_DOUBLE_EQ(293.15, twenty.getRefTemperatureK());
  expectZonesMeet(twenty, P::REFRACTIVE_INDEX_VS_WL, 1e-7);
  auto n20 = [&](double wl) { return DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl); };
  EXPECT_EQ((long)(c.d / 1000), std::lround(1000 * std::fmod(n20(587.6) - 1, 1.0)) + r.dCodeStep);
  EXPECT_EQ((long)(c.e / 1000), std::lround(1000 * std::fmod(n20(546.07) - 1, 1.0)) + r.eCodeStep);
  auto line = [&](int l, double T) { return nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_T, 0, l, T); };
  if (r.abbeByLines) {
    EXPECT_EQ((long)(c.d % 1000), std::lround(10 * (line(3, 293.15) - 1) / (line(1, 293.15) - line(4, 293.15))));
  }
  auto mean = [&](double wl) {
    return (nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 4, wl) +
            nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 6, wl)) /
           2;
  };
  if (r.abbeByMean) {
    EXPECT_EQ((long)(c.d % 1000), std::lround(10 * abbeNumber(mean)));
  }

  for (int o = 0; o < 10; ++o) {
    const BlockOfData& n = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_DOUBLE_EQ(TEMPS_C[o] + 273.15, n.getRefTemperatureK());
    EXPECT_EQ("tested at $$" + std::to_string(TEMPS_C[o]) + "C$$",
              str(g.orientation(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o)->getName()));
    for (double wl = n.getTemperature(0) + 1; wl <= n.getTemperature(n.getNumOfEqu()); wl += 1)
      EXPECT_LT(DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl),
                DataChecker::value(n, P::REFRACTIVE_INDEX_VS_WL, wl - 1))
          << TEMPS_C[o] << " C, " << wl << " nm";
  }
  EXPECT_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
            g.at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(testing::Message() << LINES[l] << " nm");
    EXPECT_NEAR(n20(LINES[l]), line(l, 293.15), r.linesAtTwenty);
    auto atLine = [&](int o) { return nikonValue(g, r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, LINES[l]); };
    const double within = l == 3 ? r.families : r.linesApart;
    for (int o : {0, 1, 2, 3, 4, 6, 7, 8, 9})
      EXPECT_NEAR(atLine(o), line(l, TEMPS_C[o] + 273.15), within) << TEMPS_C[o];
    if (std::find(r.levelLines.begin(), r.levelLines.end(), l) != r.levelLines.end()) continue;
    // From each test temperature's curve to the next, the 20 C one aside.
    for (int o : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_GT(sign * atLine(o), sign * atLine(o == 6 ? 4 : o - 1)) << TEMPS_C[o];
    for (double T = 209; T <= 358.16; T += 1) EXPECT_GT(sign * line(l, T), sign * line(l, T - 1)) << T << " K";
  }
  for (double T = 209; T + 0.5 <= 358.16; T += 1)
    EXPECT_LT(std::abs(line(3, T + 0.5) - line(3, T - 0.5)), 1.2e-5) << T << " K";
}

/// The transmission: zones of at most the rules' degree meeting as closely
/// as the rules say, within 0 to 1 over its whole range to 2400 nm, rising
/// from below 0.2 at its first breakpoint through its absorption edge until
/// it first passes 0.9, and added in 9.84.
inline void expectNikonTransmission(const Glasses& g, const NikonRules& r) {
  using P = DefinePropNames;
  const BlockOfData& t = g.at(r.uid, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ("984", str(t.getAddEditHistoryVersionStr()));
  EXPECT_EQ(2400, t.getTemperature(t.getNumOfEqu()));
  for (int k = 0; k < t.getNumOfEqu(); ++k) EXPECT_LE(nikonDegree(t, k), r.maxDegree) << k;
  expectZonesMeet(t, P::TRANSMISSION_VS_WL, r.transmissionMeet);
  auto tr = [&](double x) { return DataChecker::value(t, P::TRANSMISSION_VS_WL, x); };
  EXPECT_LT(tr(t.getTemperature(0)), 0.2);
  bool edge = true;
  for (double x = t.getTemperature(0); x <= 2400; x += 1) {
    EXPECT_GE(tr(x), 0) << x;
    EXPECT_LE(tr(x), 1) << x;
    if (edge && x > t.getTemperature(0)) {
      EXPECT_GT(tr(x), tr(x - 1) - 1e-8) << x;
    }
    edge = edge && tr(x) <= 0.9;
  }
}

/// Every data set of the record: 27 of them, one more with a melt and four
/// fewer without moduli, naming the catalogue (the Ohara one for a 20 C
/// index curve taken over from it), added in 9.44 (the melt
/// edited in 9.52 where the rules say) but the transmission, identified by
/// the record's unique ID and the set's place.
inline void expectNikonSets(const Glasses& g, const NikonRules& r) {
  using P = DefinePropNames;
  const bool melt = g.find(r.uid, P::VISCOSITY, 1) != nullptr;
  const bool moduli = g.find(r.uid, P::ELASTIC_MODULUS, 0) != nullptr;
  int sets = 0;
  DataTest::forEachDataSet(g.byId(r.uid), [&](int property, int phase, int orientation, const BlockOfData& d) {
    const bool ohara = r.twentyFromOhara && property == P::REFRACTIVE_INDEX_VS_WL && orientation == 5;
    EXPECT_EQ(str(ohara ? ReferencesGlasses::OHARA_GLASS_WEB_SITE : ReferencesGlasses::NIKON_HIKARI_GLASSES),
              str(d.getReference()))
        << property;
    const char* version = property == P::TRANSMISSION_VS_WL          ? "984"
                          : property == P::VISCOSITY && r.meltEdited ? "944 952"
                                                                     : "944";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << property;
    EXPECT_EQ(std::to_string(r.uid) + "|" + std::to_string(property) + "|" + std::to_string(phase) + "|" +
                  std::to_string(orientation),
              str(d.getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ(27 + (melt ? 1 : 0) - (moduli ? 0 : 4), sets);
}

/// All the rules for each record.
template <size_t N>
void expectNikonRules(const Glasses& g, const NikonRules (&rules)[N]) {
  for (const NikonRules& r : rules) {
    SCOPED_TRACE(r.uid);
    expectNikonRecordAndMelt(g, r);
    expectNikonRoomValues(g, r);
    expectNikonIndex(g, r);
    expectNikonTransmission(g, r);
    expectNikonSets(g, r);
  }
}

}  // namespace GlassesTest
