// What the Schott optical glasses of the catalogue from zDefineGlassesP208 on keep beyond the rules of the earlier
// catalogue classes: a composition text that is not the glass's kind, the bare separator of the list, the glasses
// that leave sets out, and the lines against temperature through the overview file's indices at -30, 30 and 70 C.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP082_Support.h"
#include "data/GlassesP190_Support.h"
#include "data/HandbookCheckSupport.h"

namespace GlassesTest {

/// A catalogue record named by its glass code: other names the code and `kind`, the note the code, the composition
/// text `composition` (the kind itself where it is empty), no molecular weight.
inline void expectSchottKindedGlass(const Glasses& g, long uid, const std::string& kind,
                                    const std::string& composition = "") {
  SCOPED_TRACE(uid);
  expectSchottGlass(g, uid, true);
  const Material& m = g.byId(uid);
  const std::string other = str(m.getOtherNames());
  EXPECT_EQ(kind, other.substr(11));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(other.substr(0, 10).c_str())),
            str(m.getMaterialNote()));
  EXPECT_EQ(composition.empty() ? kind : composition, str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
}

/// The separator of the list: the break name and the bare "Si", no unique ID, names, note, Tg or data.
inline void expectSchottBareSeparator(const Material& sep) {
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("Si", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getMaterialNote()));
  EXPECT_EQ(0, sep.getTg());
  EXPECT_EQ(0, DataTest::countDataSets(sep));
}

/// A glass that leaves the properties `absent` out at every phase it could hold them in (the melt's liquid phase,
/// the transmission's two thicknesses).
inline void expectSchottLeavesOut(const Glasses& g, long uid, const std::vector<int>& absent) {
  for (int p : absent) {
    for (int phase : {0, 1}) {
      EXPECT_EQ(nullptr, g.find(uid, p, phase)) << uid << ", " << p << ", " << phase;
      EXPECT_EQ(nullptr, g.find(uid, p, phase, 0)) << uid << ", " << p << ", " << phase;
    }
  }
}

/// The overview file's indices of a glass at 435.8, 546.1 and 1060 nm, each at 243, 303 and 343 K.
struct SchottIndexTable {
  long uid;
  double n[3][3];
};

/// Every glass's lines against temperature: through its three indices at each wavelength to the six decimals they
/// are given in, from 243 to 343.16 K.
template <size_t N>
void expectSchottLinesThrough(const Glasses& g, const SchottIndexTable (&table)[N]) {
  using P = DefinePropNames;
  const double AT_K[] = {243, 303, 343};
  for (const SchottIndexTable& t : table) {
    for (int l = 0; l < 3; ++l) {
      const BlockOfData& line = g.at(t.uid, P::REFRACTIVE_INDEX_VS_T, 0, l);
      EXPECT_EQ(243, line.getTemperature(0));
      EXPECT_DOUBLE_EQ(343.16, line.getTemperature(1));
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(t.n[l][k], DataChecker::value(line, P::REFRACTIVE_INDEX_VS_T, AT_K[k]), 1e-8)
            << t.uid << ", " << l << ", " << AT_K[k];
    }
  }
}

/// The diffusivity of a full record k / (rho c) at 293.15 K, c in J/(g-K), within `relative` of the value stored (the
/// data sheet keeps seven digits, at most 2.4 units of the last off the quotient).
inline void expectSchottDiffusivityOf(const Glasses& g, long uid, double relative = 6e-7) {
  using P = DefinePropNames;
  auto at = [&](int p) { return schottValue(g, uid, p, 0, 293.15); };
  const double a = at(P::THERMAL_CONDUCTIVITY) /
                   (at(P::DENSITY) * at(P::SPECIFIC_HEAT) / ConstantsForSinglePointData::JOULES_TO_CALS);
  EXPECT_NEAR(1, a / at(P::THERMAL_DIFFUSIVITY), relative) << uid;
}

/// The expansion group from -30 to 300 C of a mean CTE line: dL/L its line times (T - 293 K), the CTE the slope of
/// dL/L, the MTE and CTE one value at 293 K; the density rho0 plus 2E-06 to 1.05E-04 g/cm^3 at 293 K (rho0 the glass
/// code's digits) and within `relative` of rho0 / (1 + dL/L)^3 over the range (the catalogue's quadratics
/// keep about 4.1E-05); a mean CTE of the data sheet's own (`ownMean`) is not held to dL/L; `rhoAbove` bounds the
/// density at 293 K above rho0.
inline void expectSchottMeanLineExpansion(const Glasses& g, long uid, double relative = 4.2e-5, bool ownMean = false,
                                          double rhoAbove = 1.05e-4) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(243, g.at(uid, p, 0).getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(573.16, g.at(uid, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(293, g.at(uid, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(293, g.at(uid, P::MTE, 0).getRefTemperatureK());
  EXPECT_EQ(0, g.at(uid, P::CTE, 0).getRefTemperatureK());
  for (double T = 243; T <= 573; T += 10) {
    EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 1e-12) << T;
    if (!ownMean) {
      EXPECT_NEAR(at(P::MTE, T) * (T - 293), at(P::DL_L, T), 1e-11) << T;
    }
  }
  if (!ownMean) {
    EXPECT_NEAR(at(P::MTE, 293), at(P::CTE, 293), 1e-13);
  }
  const double rho0 = std::stoi(str(g.byId(uid).getOtherNames()).substr(7, 3)) / 100.0;
  EXPECT_GE(at(P::DENSITY, 293) - rho0, 2e-6);
  EXPECT_LE(at(P::DENSITY, 293) - rho0, rhoAbove);
  for (double T = 243; T <= 573; T += 10)
    EXPECT_NEAR(1, at(P::DENSITY, T) * std::pow(1 + at(P::DL_L, T), 3) / rho0, relative) << T;
}

/// A glass whose only index curve against wavelength is the one at 20 C, kept at orientation 0 (the place of the
/// first test temperature in the other glasses): labelled and converted as the 20 C curve, in three zones meeting
/// within 1E-06 to 2326 nm (or two to 1060 nm), falling with wavelength; no other orientation, and `lines` lines
/// against temperature (at orientations 0 on).
inline void expectSchottOnlyTwentyIndex(const Glasses& g, long uid, int lines = 0) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& twenty = g.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ("tested at $$20C$$", g.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_EQ(TempConversion::convertCtoK(20), twenty.getRefTemperatureK());
  const int n = twenty.getNumOfEqu();
  EXPECT_TRUE(n == 3 ? twenty.getTemperature(2) == 1014 && twenty.getTemperature(3) == 2326
                     : n == 2 && twenty.getTemperature(2) == 1060)
      << n;
  expectZonesMeet(twenty, P::REFRACTIVE_INDEX_VS_WL, 1e-6);
  for (double wl = twenty.getTemperature(0) + 5; wl <= twenty.getTemperature(n); wl += 5)
    EXPECT_LT(DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl),
              DataChecker::value(twenty, P::REFRACTIVE_INDEX_VS_WL, wl - 5))
        << wl;
  for (int o : {1, 2, 3}) EXPECT_EQ(nullptr, g.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o)) << o;
  for (int o : {0, 1, 2}) EXPECT_EQ(o < lines, g.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o) != nullptr) << o;
}

/// Two glasses of one data sheet: the same Tg, room-temperature values and thermal curves (expansion, density,
/// conductivity and melt), text for text.
inline void expectSchottSameDataSheet(const Glasses& g, long a, long b) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << a << " " << b);
  EXPECT_EQ(g.byId(a).getTg(), g.byId(b).getTg());
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS, P::SPECIFIC_HEAT,
                P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE, P::DENSITY, P::THERMAL_CONDUCTIVITY})
    EXPECT_EQ(setTexts(g.at(a, p, 0)), setTexts(g.at(b, p, 0))) << p;
  EXPECT_EQ(setTexts(g.at(a, P::VISCOSITY, 1)), setTexts(g.at(b, P::VISCOSITY, 1)));
}

/// The melt of a catalogue record: from T1 (a whole kelvin, 10^12 Pa-s) to T2 + 0.16 K, where T2 is the whole kelvin
/// of 10^6.6 Pa-s, or to T2 itself where the data sheet ends the range there; within 1E-06 decades (at T2 within
/// `topNear`), thinning as it warms.
inline void expectSchottMeltOf(const Glasses& g, long uid, double topNear = 1e-6) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  const BlockOfData& melt = g.at(uid, P::VISCOSITY, 1);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, melt.getEquationType());
  const double t1 = melt.getTemperature(0), top = melt.getTemperature(1);
  const double t2 = std::round(top) == top ? top : top - 0.16;
  EXPECT_EQ(std::round(t1), t1);
  EXPECT_NEAR(std::round(t2), t2, 1e-9);
  auto decades = [&](double T) { return std::log10(DataChecker::value(melt, P::VISCOSITY, T)); };
  EXPECT_NEAR(12.0, decades(t1), 1e-6);
  EXPECT_NEAR(6.6, decades(std::round(t2)), topNear);
  EXPECT_LT(decades(top), decades(t1));
}

/// How near a record keeps the rules where its data sheet keeps them less tightly than the optical catalogue's: the
/// melt at 10^6.6 Pa-s (decades), the density against rho0 / (1 + dL/L)^3 (relative) and above rho0 at 293 K.
struct SchottTolerances {
  double meltTopNear = 1e-6, densityRelative = 4.2e-5, densityAbove = 1.05e-4;
};

/// Every rule of a catalogue record, for the sets it holds: the expansion group of a mean CTE line (a primary dL/L is
/// left to expectSchottDllExpansion), the room-temperature moduli to the data sheet's decimal, the index (the 20 C
/// curve to 2326 nm, or to 1970 nm where its data end), the conductivity the catalogue's shape through its value at 293
/// K, the diffusivity within 6E-07 of k / (rho c), the melt and the transmission of two thicknesses.
inline void expectSchottRecordOf(const Glasses& g, const SchottCatalogueRecord& r,
                                 const SchottTolerances& tol = SchottTolerances()) {
  using P = DefinePropNames;
  SCOPED_TRACE(r.uid);
  if (str(g.at(r.uid, P::DL_L, 0).getNote()) == str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE())) {
    expectSchottMeanLineExpansion(g, r.uid, tol.densityRelative, r.ownExpansion, tol.densityAbove);
  }
  if (g.find(r.uid, P::ELASTIC_MODULUS, 0) != nullptr && g.at(r.uid, P::ELASTIC_MODULUS, 0).isSinglePointData()) {
    expectSchottCatalogueModuli(g, r.uid);
  }
  if (g.find(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1) != nullptr) {
    const BlockOfData& twenty = g.at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
    expectSchottCatalogueIndex(g, r, twenty.getTemperature(twenty.getNumOfEqu()) == 1970 ? 1970 : 2326);
  } else {
    int lines = 0;
    while (lines < 3 && g.find(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, lines) != nullptr) ++lines;
    expectSchottOnlyTwentyIndex(g, r.uid, lines);
  }
  const BlockOfData* k = g.find(r.uid, P::THERMAL_CONDUCTIVITY, 0);
  if (k != nullptr && !k->isSinglePointData()) {
    const double k293 = schottValue(g, r.uid, P::THERMAL_CONDUCTIVITY, 0, 293);
    EXPECT_NEAR(std::round(k293 * 1e5), k293 * 1e5, 1e-3);
    for (double T = 273; T <= 373; T += 10)
      EXPECT_NEAR(k293 * schottConductivityShape(T), schottValue(g, r.uid, P::THERMAL_CONDUCTIVITY, 0, T), 1e-11) << T;
  }
  if (k != nullptr && !k->isSinglePointData() && g.find(r.uid, P::THERMAL_DIFFUSIVITY, 0) != nullptr) {
    expectSchottDiffusivityOf(g, r.uid);
  }
  if (g.find(r.uid, P::VISCOSITY, 1) != nullptr) {
    expectSchottMeltOf(g, r.uid, tol.meltTopNear);
  }
  if (g.find(r.uid, P::TRANSMISSION_VS_WL, 0, 0) != nullptr) {
    expectSchottTransmissionThicknesses(g, r.uid);
  }
}

/// A lead flint of the catalogue named by its glass code: "Si Pb" and the glass family, other names the code and
/// `kind`, the note the code, the composition `composition` or (where it is empty) a text worked out with a molecular
/// weight.
inline void expectSchottLeadGlass(const Glasses& g, long uid, const std::string& kind, const std::string& composition) {
  SCOPED_TRACE(uid);
  const Material& m = g.byId(uid);
  EXPECT_EQ("Si Pb GLASSES", str(m.getElementFamily()));
  const std::string other = str(m.getOtherNames());
  EXPECT_EQ(kind, other.substr(11));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr(other.substr(0, 10).c_str())),
            str(m.getMaterialNote()));
  if (composition.empty()) {
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("MW = "));
    EXPECT_GT(m.getMolecularWeight(), 0.0);
  } else {
    EXPECT_EQ(composition, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
  expectSchottSets(g, uid);
}

/// The expansion group of a glass whose dL/L is primary, from `lo` to `hi` K: dL/L nought at 293 K and empty-noted,
/// the CTE its slope and the mean CTE its quotient by (T - 293 K) within `mteRelative` (away from 293 K), both noted
/// as worked out from it; the density within `rhoRelative` of rho0 / (1 + dL/L)^3.
inline void expectSchottDllExpansion(const Glasses& g, long uid, double lo, double hi, double mteRelative,
                                     double rhoRelative) {
  using P = DefinePropNames;
  SCOPED_TRACE(uid);
  auto at = [&](int p, double T) { return schottValue(g, uid, p, 0, T); };
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_EQ(lo, g.at(uid, p, 0).getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(hi, g.at(uid, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ("", str(g.at(uid, P::DL_L, 0).getNote()));
  for (int p : {P::MTE, P::CTE})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L), str(g.at(uid, p, 0).getNote())) << p;
  EXPECT_NEAR(0, at(P::DL_L, 293), 1e-10);
  const double rho0 = std::stoi(str(g.byId(uid).getOtherNames()).substr(7, 3)) / 100.0;
  for (double T = lo; T <= hi; T += 10) {
    EXPECT_NEAR(at(P::DL_L, T + 0.5) - at(P::DL_L, T - 0.5), at(P::CTE, T), 2e-11) << T;
    if (std::fabs(T - 293) > 5) {
      EXPECT_NEAR(1, at(P::MTE, T) * (T - 293) / at(P::DL_L, T), mteRelative) << T;
    }
    EXPECT_NEAR(1, at(P::DENSITY, T) * std::pow(1 + at(P::DL_L, T), 3) / rho0, rhoRelative) << T;
  }
}

/// The breakpoints of a glass's transmission of 25 mm (phase 0) or 10 mm (phase 1), first to last.
inline std::vector<double> schottTransmissionBreaks(const Glasses& g, long uid, int phase) {
  const BlockOfData& t = g.at(uid, DefinePropNames::TRANSMISSION_VS_WL, phase, 0);
  std::vector<double> x;
  for (int k = 0; k <= t.getNumOfEqu(); ++k) x.push_back(t.getTemperature(k));
  return x;
}

/// Every supplied curve of the family but the index against temperature runs as a glass's does: the density falling
/// and dL/L rising as it warms, the melt thinning, the index falling with wavelength, the transmission rising from its
/// edge into the blue (to 430 nm); the index against temperature is left to the caller.
inline void expectSchottCurvesRunAsAGlassDoes(const HandbookCheck::Family& f) {
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.0, 1e9);
  f.expectTrend(DefinePropNames::DL_L, 1, 0.0, 1e9);
  f.expectTrend(DefinePropNames::VISCOSITY, -1, 0.0, 1e9);
  f.expectTrend(DefinePropNames::REFRACTIVE_INDEX_VS_WL, -1, 0.0, 1e9);
  f.expectTrend(DefinePropNames::TRANSMISSION_VS_WL, 1, 0.0, 430);
}

}  // namespace GlassesTest
