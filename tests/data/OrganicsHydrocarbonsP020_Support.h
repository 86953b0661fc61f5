// The branched and long-chain alkanes from zDefineOrganicsHydrocarbonsP015
// (iso-octane) on, for their tests: the classes loaded together for the
// handbook checks and the pressure lists of their isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace Alkanes {

/// The first of these classes.
constexpr int FIRST = 15;

/// The last class of the line: iso-octane to the heavier n-alkanes.
constexpr int LAST = 26;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The pressure text of an isobar given in MPa ("0.1 MPa", "25 MPa").
inline std::string mpa(double p) {
  std::string s = std::to_string(p);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s + " MPa";
}

/// The twelve density, expansion and conductivity pressures in MPa.
constexpr double TWELVE[] = {0.1, 25, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400};

/// The pressure in MPa of viscosity isobar o of the 53-pressure list: one
/// atmosphere, 5 to 70 MPa by 5, 80 to 400 MPa by 10, 420 to 500 MPa by 20.
inline double viscosityPressure(int o) {
  if (o == 0) return 0.1;
  if (o <= 14) return 5.0 * o;
  if (o <= 47) return 80.0 + 10 * (o - 15);
  return 420.0 + 20 * (o - 48);
}
constexpr int VISCOSITY_ISOBARS = 53;

}  // namespace Alkanes
}  // namespace OrganicsHydrocarbonsTest

// n-Hexadecane, the n-alkanes C17 to C20 and the small unsaturated
// hydrocarbons (zDefineOrganicsHydrocarbonsP020): the class loaded alone,
// and the specific heat per gram that a heat capacity per mole gives.
namespace OrganicsHydrocarbonsTest {
namespace Alkanes {

/// The class of n-hexadecane loaded alone at index 40 (ten records).
inline const Fluids& hexadecaneClassRun() { return classRun(20, 40, 10); }

/// Expects the specific heat to be the heat capacity over the molar mass
/// `mw` (g/mol) at the temperatures, within 1e-5 (the texts' printed digits).
inline void expectSpecificHeatPerGram(const BlockOfData& hc, const BlockOfData& sh, double mw,
                                      const std::vector<double>& temperatures) {
  for (double T : temperatures) {
    const double cp = valueAt(hc, P::HEAT_CAPACITY, T) / mw;
    EXPECT_NEAR(cp, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-5 * cp) << T << " K, " << mw << " g/mol";
  }
}

}  // namespace Alkanes
}  // namespace OrganicsHydrocarbonsTest

// The alkynes, dienes and alkenes of zDefineOrganicsHydrocarbonsP021 and
// P022: their refractive-index runs of the 1950 measurements, against
// wavelength at 20 C, 25 C and 30 C and against temperature at seven
// spectral lines.
#include "notes/ConstantsForRefractiveIndexData.h"

namespace OrganicsHydrocarbonsTest {
namespace Alkenes {

/// The seven spectral lines of a run against temperature, red to blue, and
/// their orientation names.
constexpr double LINES[] = {667.81, 656.28, 589.26, 546.07, 501.57, 486.13, 435.83};
constexpr const char* LINE_NAMES[] = {"measured at 667.8 nm", "measured at 656.3 nm", "measured at 589.3 nm",
                                      "measured at 546.1 nm", "measured at 501.6 nm", "measured at 486.1 nm",
                                      "measured at 435.8 nm"};

/// Expects a record's index runs: `curves` curves against wavelength
/// (tested at 20 C, 25 C and 30 C, from the mercury g to the helium red
/// line) and `lines` lines against temperature (one per spectral line, its
/// wavelength the extra value, from 293.15 K to `top`), each measured in
/// air, cited by `ref`, version 992, and no more; the number of sets.
inline int expectIndexRuns(const Fluids& run, long uid, int curves, int lines, double top, const std::string& ref) {
  const char* const TESTED[] = {"tested at $$20C$$", "tested at $$25C$$", "tested at $$30C$$"};
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  int sets = 0;
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " wavelength curve " << o);
    const BlockOfData* d = run.find(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o);
    EXPECT_EQ(o < curves, d != nullptr);
    if (!d) continue;
    ++sets;
    EXPECT_EQ(TESTED[o], run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0, o));
    EXPECT_EQ(air, run.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_WL, 0));
    EXPECT_DOUBLE_EQ(293.15 + 5 * o, d->getRefTemperatureK());
    EXPECT_EQ(air, str(d->getNote()));
    EXPECT_EQ(ref, str(d->getReference()));
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {435.83, 667.81});
  }
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " line " << o);
    const BlockOfData* d = run.find(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_EQ(o < lines, d != nullptr);
    if (!d) continue;
    ++sets;
    EXPECT_EQ(LINE_NAMES[o], run.orientationLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0, o));
    EXPECT_EQ(air, run.phaseLabel(uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_DOUBLE_EQ(LINES[o], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_DOUBLE_EQ(0, d->getRefTemperatureK());
    EXPECT_EQ(air, str(d->getNote()));
    EXPECT_EQ(ref, str(d->getReference()));
    EXPECT_EQ("992", str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {293.15, top});
  }
  return sets;
}

/// Expects each line of a record to give at 293.15 K and at the last
/// curve's temperature what the first and the last wavelength curves give
/// at its wavelength (within 1e-5), the index to rise from red to blue, and
/// a curve between the first and the last to be their mean.
inline void expectLinesAgreeWithCurves(const Fluids& run, long uid, int curves) {
  SCOPED_TRACE(uid);
  const BlockOfData& first = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  const BlockOfData& last = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, curves - 1);
  const double top = last.getRefTemperatureK();
  for (int o = 0; o < 7; ++o) {
    const BlockOfData& line = run.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, o);
    EXPECT_NEAR(valueAt(first, P::REFRACTIVE_INDEX_VS_WL, LINES[o]), valueAt(line, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5)
        << LINES[o];
    EXPECT_NEAR(valueAt(last, P::REFRACTIVE_INDEX_VS_WL, LINES[o]), valueAt(line, P::REFRACTIVE_INDEX_VS_T, top), 1e-5)
        << LINES[o];
    if (o > 0) {
      EXPECT_GT(valueAt(line, P::REFRACTIVE_INDEX_VS_T, 293.15),
                valueAt(run.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, o - 1), P::REFRACTIVE_INDEX_VS_T, 293.15));
    }
  }
  if (curves < 3) return;
  const BlockOfData& mid = run.at(uid, P::REFRACTIVE_INDEX_VS_WL, 0, 1);
  for (double wl : {435.83, 546.07, 667.81}) {
    EXPECT_NEAR((valueAt(first, P::REFRACTIVE_INDEX_VS_WL, wl) + valueAt(last, P::REFRACTIVE_INDEX_VS_WL, wl)) / 2,
                valueAt(mid, P::REFRACTIVE_INDEX_VS_WL, wl), 1e-9)
        << wl;
  }
}

}  // namespace Alkenes
}  // namespace OrganicsHydrocarbonsTest

// zDefineOrganicsHydrocarbonsP019 (the decane isomers, then the n-alkanes
// from n-undecane on), loaded alone, and the checks its isobars share.
#include <map>
#include <vector>

#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace P019 {

/// The records the class writes.
constexpr int RECORDS = 7;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(19, 40, RECORDS); }

/// A liquid isobar (phase 1) of a record at an orientation of its property.
inline const BlockOfData& isobar(long uid, int property, int o) {
  return run().at(uid, property, Liquids::LIQUID_PHASE, o);
}

/// What every isobar of a run shares: its reference, version code and
/// breakpoints.
struct IsobarRun {
  std::string reference;
  const char* version;
  std::vector<double> breakpoints;
};

/// Expects the isobar at the pressure text to be named by its label, noted
/// by the label and `tail`, and to hold the run's reference, code and
/// breakpoints, the reference temperature of its property (293 K for dL/L
/// and MTE) and its fit type (ln against 1/T for the viscosity).
inline void expectIsobar(long uid, int p, int o, const std::string& pressure, const std::string& tail,
                         const IsobarRun& r) {
  SCOPED_TRACE(testing::Message() << uid << ", property " << p << " at " << pressure);
  const BlockOfData& d = isobar(uid, p, o);
  const std::string label = Liquids::isobarLabel(pressure);
  EXPECT_EQ(label, run().orientationLabel(uid, p, Liquids::LIQUID_PHASE, o));
  EXPECT_EQ(label + tail, str(d.getNote()));
  EXPECT_EQ(r.reference, str(d.getReference()));
  EXPECT_EQ(r.version, str(d.getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
  EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
  expectBreakpoints(d, r.breakpoints);
}

/// Expects the ideal-gas heat capacity and specific heat of the record
/// (phase 3, two segments meeting at 430 K) of the 1994 n-alkane review, the
/// specific heat the heat capacity over `mw` g/mol; the heat capacity at
/// 430 K when `at430` is given.
inline void expectIdealGas(long uid, double mw, const char* version, double at430 = 0) {
  SCOPED_TRACE(uid);
  const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, SATURATED_VAPOR);
  const BlockOfData& sh = run().at(uid, P::SPECIFIC_HEAT, SATURATED_VAPOR);
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(uid, P::HEAT_CAPACITY, SATURATED_VAPOR));
  for (const BlockOfData* d : {&hc, &sh}) {
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), str(d->getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1994_VAPOR_PRESSURES_N_ALKANES), str(d->getReference()));
    EXPECT_EQ(version, str(d->getAddEditHistoryVersionStr()));
    expectBreakpoints(*d, {200, 430, 1000});
  }
  const double below = valueAt(hc, P::HEAT_CAPACITY, 430 - 1e-9), above = valueAt(hc, P::HEAT_CAPACITY, 430 + 1e-9);
  EXPECT_NEAR(below, above, 1e-9 * below);
  if (at430 > 0) {
    EXPECT_NEAR(at430, below, 1e-4);
  }
  for (double T : {200.0, 298.15, 429.0, 431.0, 700.0, 1000.0})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-9) << T;
}

/// Expects the record's vapour pressure of the condensed phases (phase 1,
/// ln of mm Hg in T) of the 1994 n-alkane review on [lo, Tb], about one
/// atmosphere at the record's boiling point Tb.
inline void expectVapourPressure(long uid, double lo, double Tb, const char* version) {
  SCOPED_TRACE(uid);
  EXPECT_DOUBLE_EQ(Tb, run().byId(uid).getTbp());
  const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, 1);
  EXPECT_EQ(str(PhaseOrientationNames::CONDENSED_PHASE), run().phaseLabel(uid, P::VAPOR_PRESSURE, 1));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1994_VAPOR_PRESSURES_N_ALKANES), str(vp.getReference()));
  EXPECT_EQ(version, str(vp.getAddEditHistoryVersionStr()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {lo, Tb});
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, Tb), 760 * 0.005);
}

/// Expects the record's surface tension of the 1972 review (capillary rise
/// in nitrogen, `tail` after it) on [lo, 393.16] with its version code.
inline void expectSurfaceTension(long uid, double lo, const std::string& tail, const std::string& version = "990") {
  SCOPED_TRACE(uid);
  const BlockOfData& st = run().at(uid, P::SURFACE_TENSION, Liquids::LIQUID_PHASE);
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_SURFACE_TENSION_PURE_LIQUIDS_CAP_RISE_METHOD) + tail,
            str(st.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_SURFACE_TENSION_PURE_LIQUIDS), str(st.getReference()));
  EXPECT_EQ(version, str(st.getAddEditHistoryVersionStr()));
  expectBreakpoints(st, {lo, 393.16});
}

/// An n-alkane record of the class: its place, identity, the composition
/// text its formula gives, its molecular weight, melting and boiling
/// points, its curves and single values and the curves of each property.
struct NormalAlkane : RecordPlace, HydrocarbonIdentity {
  const char* composition;
  double mw, Tmp, Tbp;
  int curves, singles;
  std::map<int, int> perProperty;
};

/// Expects the record at the alkane's place to be it: identity, the C H
/// family, the composition of its formula holding the text, the points and
/// the number of sets of each property (none of the others).
inline void expectNormalAlkane(const NormalAlkane& a) {
  const Material& m = run().record(a.position);
  expectHydrocarbonIdentity(m, a);
  EXPECT_NE(std::string::npos, str(m.getComposition()).find(a.composition));
  EXPECT_DOUBLE_EQ(a.mw, m.getMolecularWeight());
  EXPECT_DOUBLE_EQ(a.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(a.Tbp, m.getTbp());
  EXPECT_EQ(a.curves, countSets(m).curves);
  EXPECT_EQ(a.singles, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = a.perProperty.find(p);
    EXPECT_EQ(it == a.perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

}  // namespace P019
}  // namespace OrganicsHydrocarbonsTest
