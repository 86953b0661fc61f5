// Nimonic 263 (zDefineNiAlloysP49): the record with its set counts, the
// room-temperature single values, expansion of three product forms, the
// elastic constants and resistivity pair, tensile and flow data, rupture and
// creep strength of extrusion and sheet on their master curves, and the two
// isochronous creep families read from the creep master curves, with their
// gaps, labels and order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long N263 = 1921;
constexpr int DLL = 0, K = 1, RES = 2, E = 3, FLOW = 4, UTS = 5, MTE = 8, CP = 9, COND = 10, G = 11, YS = 13, CTE = 16,
              NU = 19, RUPTURE = 22, RHO = 24, DIF = 25, BULK = 27, EL = 29, CREEP = 30, ISO = 39;

const Alloys& alloys() {
  static const Alloys a(49, 49);
  return a;
}

/// The isochronous families: phases 0 to 8 the extruded section, 9 to 17
/// the cold-rolled sheet, each at 700 C + 25 C x (phase mod 9); the first
/// and one past the last orientation of each phase.
const int FIRST[18] = {4, 3, 2, 2, 1, 0, 0, 0, 0, 4, 3, 2, 1, 1, 0, 0, 0, 0};
const int END[18] = {13, 13, 13, 13, 12, 10, 9, 8, 7, 13, 13, 12, 10, 9, 8, 7, 6, 5};
const double HOURS[13] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000, 30000, 100000, 300000, 1000000};
const char* const LABELS[13] = {"0.1 h",   "1 h",      "10 h",     "30 h",      "100 h",     "300 h",      "1,000 h",
                                "3,000 h", "10,000 h", "30,000 h", "100,000 h", "300,000 h", "1,000,000 h"};

/// The creep master curve of a strain (fraction) for an isochronous phase,
/// or nullptr: 0.1%, 0.2%, 0.5% and 1% of the extrusion (creep phases 0 to
/// 3), 0.2% and 0.5% of the sheet (creep phases 4 and 5).
const BlockOfData* masterFor(const Alloys& a, int isoPhase, double strain) {
  const double levels[] = {0.001, 0.002, 0.005, 0.01};
  for (int s = 0; s < 4; ++s) {
    if (std::fabs(strain - levels[s]) > 1e-12) continue;
    const int phase = isoPhase < 9 ? s : (s == 1 ? 4 : s == 2 ? 5 : -1);
    return phase < 0 ? nullptr : a.find(N263, CREEP, phase, 5);
  }
  return nullptr;
}

}  // namespace

TEST(NiAlloysP49, AppendsNimonic263) {
  expectRows(
      alloys(), 49,
      {{N263,
        "Nimonic 263",
        {{0, "N07263"}, {1, "2.4650"}, {2, "NiCo20Cr20Mo5Ti2Al / NW7263"}},
        "",
        "Ni",
        "bal. Ni, (19-21) Cr, (19-21) Co, (5.6-6.1) Mo, (1.9-2.4) Ti, (2.4-2.8) Al+Ti, (0.04-0.08) C, 0.4 Si max, "
        "0.6 Mn max, 0.6 Al max, 0.2 Cu max, 0.7 Fe max (wt %)",
        235,
        2}});
  const Material& m = alloys().byId(N263);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(
      m,
      oneEach({CP, DIF, RHO, K, E, G, NU, BULK, RES, COND, FLOW},
              {{DLL, 3}, {CTE, 3}, {MTE, 3}, {UTS, 2}, {YS, 2}, {EL, 2}, {RUPTURE, 17}, {CREEP, 36}, {ISO, 158}}),
      237);
  expectDefaultVersionsAndContinuity(m);
}

// The single values agree with the curves: the diffusivity is k / (4.184 rho
// cp) at room temperature; the expansion of each form has its mean
// coefficient divided out exactly; Poisson's ratio and the bulk modulus
// follow from E and G; the resistivity is stored under both properties.
TEST(NiAlloysP49, PhysicalSetsAgree) {
  const Alloys& a = alloys();
  const double cp = valueAt(a.at(N263, CP, 0), CP, 293.15);
  EXPECT_NEAR(0.11018164435946462, cp, 1e-9);
  const double k = valueAt(a.at(N263, K, 0), K, 293), rho = valueAt(a.at(N263, RHO, 0), RHO, 293);
  EXPECT_NEAR(1, valueAt(a.at(N263, DIF, 0), DIF, 293.15) * 4.184 * rho * cp / k, 0.005);
  const char* const forms[] = {"extruded bar", "forged billets", "sheet"};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &dll = a.at(N263, DLL, 0, o), &mte = a.at(N263, MTE, 0, o);
    EXPECT_EQ(forms[o], a.orientationLabel(N263, DLL, 0, o));
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, a.at(N263, CTE, 0, o).getRefTemperatureK());
    for (double T : {373.0, 800.0, 1273.16})
      EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 1e-11) << o << " " << T;
  }
  for (double T : {293.0, 800.0, 1273.16}) {
    const double e = valueAt(a.at(N263, E, 0), E, T), g = valueAt(a.at(N263, G, 0), G, T);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(a.at(N263, NU, 0), NU, T), 1e-3) << T;
    EXPECT_NEAR(1, valueAt(a.at(N263, BULK, 0), BULK, T) * 3 * (3 * g - e) / (e * g), 0.005) << T;
  }
  expectTwin(a.at(N263, RES, 0), a.at(N263, COND, 0), "");
}

// Bar and sheet: the yield strength below the tensile strength, its middle
// breakpoint at 1073 K where the others have 973 K; the annealed sheet's
// flow curve with no strain rate.
TEST(NiAlloysP49, TensileAndFlowData) {
  const Alloys& a = alloys();
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(o ? "heat treated bar" : "heat treated sheet", a.orientationLabel(N263, UTS, 0, o));
    EXPECT_EQ(1073, a.at(N263, YS, 0, o).getTemperature(1));
    EXPECT_EQ(973, a.at(N263, UTS, 0, o).getTemperature(1));
    EXPECT_EQ(973, a.at(N263, EL, 0, o).getTemperature(1));
    for (double T : {293.0, 973.0, 1073.0, 1173.0, 1273.16})
      EXPECT_LT(valueAt(a.at(N263, YS, 0, o), YS, T), valueAt(a.at(N263, UTS, 0, o), UTS, T)) << o << " " << T;
  }
  const BlockOfData& f = a.at(N263, FLOW, 0, 0);
  EXPECT_EQ("annealed sheet", a.phaseLabel(N263, FLOW, 0));
  EXPECT_EQ("tested at $$20C$$, unknown strain rate", a.orientationLabel(N263, FLOW, 0, 0));
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), f.getRefTemperatureK());
  EXPECT_EQ(1e10, f.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(0.215, f.getTemperature(2));
}

// Rupture: the extrusion at eight temperatures, the sheet without 700 C,
// each phase with its master curve at orientation 8 and every curve on it;
// no rupture set carries an extra value.
TEST(NiAlloysP49, RuptureOnTwoMasterCurves) {
  const Alloys& a = alloys();
  EXPECT_EQ(nullptr, a.find(N263, RUPTURE, 1, 3));
  EXPECT_EQ(nullptr, a.find(N263, RUPTURE, 0, 9));
  expectMasterCurve(&a.at(N263, RUPTURE, 0, 8), a.orientation(N263, RUPTURE, 0, 8), {20, 823, 1174, 10}, 17.67, 27.55);
  expectMasterCurve(&a.at(N263, RUPTURE, 1, 8), a.orientation(N263, RUPTURE, 1, 8), {20, 823, 1174, 10}, 17.67, 26.99);
  const std::string n8 =
      "cold-rolled sheet, 3-10 minutes at $$1150C$$, fast brine quenched or water quench, 8 h at $$800C$$, air cool";
  EXPECT_EQ(n8 + ", air cooled", str(a.at(N263, RUPTURE, 1, 8).note));
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 8; ++o) {
      const BlockOfData* d = a.find(N263, RUPTURE, q, o);
      if (!d) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(550 + 50 * o), d->getRefTemperatureK());
      EXPECT_EQ(1e10, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      if (q == 1) {
        EXPECT_EQ(n8, str(d->note));
      }
      // the quoted 550 C curves depart from the master curves by up to 4.1%, the others are read from them
      EXPECT_LE(4, expectOnMasterCurve(a, N263, RUPTURE, q, o, 8, o == 0 ? 0.045 : 0.025)) << q << " " << o;
    }
}

// Creep strength: six phases of five temperatures and a master curve, every
// set with its strain level; each curve on its master curve; the sheet's
// 900 C curves cover 50 h to 100 h.
TEST(NiAlloysP49, CreepStrengthOnMasterCurves) {
  const Alloys& a = alloys();
  const double levels[] = {0.1, 0.2, 0.5, 1, 0.2, 0.5};
  const double constants[] = {25, 25, 25, 25, 23, 23};
  const int spreads[] = {10, 12, 10, 12, 12, 12};
  const double ends[] = {32.85, 32.85, 32.85, 32.85, 29.33, 29.74};
  for (int q = 0; q < 6; ++q) {
    expectMasterCurve(&a.at(N263, CREEP, q, 5), a.orientation(N263, CREEP, q, 5), {constants[q], 973, 1174, spreads[q]},
                      a.at(N263, CREEP, q, 5).getTemperature(0), ends[q]);
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = a.at(N263, CREEP, q, o);
      EXPECT_EQ(levels[q], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << " " << o;
      if (o == 5) continue;
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(700 + 50 * o), d.getRefTemperatureK());
      // the quoted 0.1% curve at 700 C departs from its quoted master curve by up to 6.7%; the straight
      // lines in ln t at 850 C and 900 C follow the curved master curves within 11%, the others within 1%
      const double tolerance = q == 0 && o == 0 ? 0.07 : o >= 3 ? 0.115 : 0.01;
      EXPECT_LE(5, expectOnMasterCurve(a, N263, CREEP, q, o, 5, tolerance)) << q << " " << o;
    }
  }
  for (int q : {4, 5}) EXPECT_EQ(100, a.at(N263, CREEP, q, 4).getTemperature(1));
}

// The isochronous families: their runs of times, labels with thousands
// separators, extra values, notes naming the end of the first segment, and
// the data-set identifiers of the first and the last set.
TEST(NiAlloysP49, IsochronousGrids) {
  const Alloys& a = alloys();
  for (int q = 0; q < 18; ++q) {
    const double celsius = 700 + 25 * (q % 9);
    EXPECT_EQ(nullptr, a.find(N263, ISO, q, FIRST[q] - 1)) << q;
    EXPECT_EQ(nullptr, a.find(N263, ISO, q, END[q])) << q;
    for (int o = FIRST[q]; o < END[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << ", orientation " << o);
      const BlockOfData& d = a.at(N263, ISO, q, o);
      EXPECT_EQ(LABELS[o], a.orientationLabel(N263, ISO, q, o));
      EXPECT_EQ(HOURS[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
      const std::string note = str(d.note);
      EXPECT_NE(std::string::npos, note.find("data for " + std::string(LABELS[o])));
      EXPECT_NE(std::string::npos, note.find(q < 9 ? "EE(1^-3)EE" : "EE(2^-3)EE"));
      EXPECT_EQ(q < 9 ? 0.001 : 0.002, d.getTemperature(1));
      const bool shortA = q < 9 && o == FIRST[q] && (q <= 2 || q == 5);
      EXPECT_EQ(q >= 9 ? 0.005 : shortA ? 0.005 : 0.01, d.getTemperature(d.getNumOfEqu()));
      EXPECT_EQ(q >= 9 ? 2 : shortA ? 3 : 5, d.getNumOfEqu());
    }
  }
  EXPECT_EQ("1921|39|0|4", str(a.at(N263, ISO, 0, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1921|39|17|4", str(a.at(N263, ISO, 17, 4).getDatasetUniqueIdentifierStr()));
}

// Every isochronous curve starts at zero, meets the creep master curves of
// its product form at their strains and its time, and falls with time and
// with temperature at every strain.
TEST(NiAlloysP49, IsochronousCurvesFollowTheCreepMasterCurves) {
  const Alloys& a = alloys();
  EXPECT_NEAR(383.38, valueAt(a.at(N263, ISO, 0, 4), ISO, 0.001), 0.01);
  EXPECT_NEAR(31.35, valueAt(a.at(N263, ISO, 8, 6), ISO, 0.01), 0.01);
  EXPECT_NEAR(369.62, valueAt(a.at(N263, ISO, 9, 4), ISO, 0.005), 0.01);
  int met = 0;
  for (int q = 0; q < 18; ++q) {
    const double T = TempConversion::convertCtoK(700 + 25 * (q % 9));
    for (int o = FIRST[q]; o < END[q]; ++o) {
      const BlockOfData& d = a.at(N263, ISO, q, o);
      EXPECT_EQ(0, valueAt(d, ISO, 0));
      for (double strain : {0.001, 0.002, 0.005, 0.01}) {
        const BlockOfData* m = masterFor(a, q, strain);
        if (!m || strain > d.getTemperature(d.getNumOfEqu()) * (1 + 1e-9)) continue;
        const double lmp = T * (m->getLMP_Constant() + std::log10(HOURS[o])) / 1000;
        EXPECT_NEAR(1, valueAt(d, ISO, strain) / valueAt(*m, CREEP, lmp), 1e-3) << q << " " << o << " " << strain;
        ++met;
      }
      const double top = d.getTemperature(d.getNumOfEqu());
      for (double f : {0.1, 0.3, 0.6, 1.0}) {
        if (o + 1 < END[q]) {
          const BlockOfData& later = a.at(N263, ISO, q, o + 1);
          EXPECT_LT(valueAt(later, ISO, f * std::min(top, later.getTemperature(later.getNumOfEqu()))),
                    valueAt(d, ISO, f * std::min(top, later.getTemperature(later.getNumOfEqu()))));
        }
        if (q % 9 < 8 && o >= FIRST[q + 1] && o < END[q + 1]) {
          const BlockOfData& hotter = a.at(N263, ISO, q + 1, o);
          const double x = f * std::min(top, hotter.getTemperature(hotter.getNumOfEqu()));
          EXPECT_LT(valueAt(hotter, ISO, x), valueAt(d, ISO, x)) << q << " " << o;
        }
      }
    }
  }
  EXPECT_EQ(86 * 3 + (86 - 4) + 72 * 2, met);
}
