// The refractory alloy family, zDefineRefractoryAlloysP00 onwards, for its
// tests: a run of its classes loaded with the atomic weights of the element
// records, the identity and separator checks of its record tables (the
// compositions made from atom or weight per cent), the resistivity and
// conductivity pairs that must come from one curve, and the metadata of
// the Larson-Miller master curves.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/DataChecker.h"
#include "data/FunctionsForDataInput.h"
#include "data/IntermetallicsTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "support/DataTestSupport.h"
#include "support/LarsonMillerCheck.h"

namespace RefractoryAlloysTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using IntermetallicsTest::Amount;
using IntermetallicsTest::expectPair;
using IntermetallicsTest::expectSeparator;

/// Names of the family's classes first to last
/// ("zDefineRefractoryAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineRefractoryAlloysP", first, last, 2);
}

/// How the amounts of a composition are given to the builder.
enum class Per { AT, WT };

/// The composition text the builder makes of the amounts with the atomic
/// weights of the element records (a first amount 0 is the balance).
inline std::string compositionOf(Per per, const std::vector<Amount>& amounts) {
  std::vector<int> e;
  std::vector<double> n;
  for (const Amount& x : amounts) e.push_back(x.element), n.push_back(x.atPct);
  int count = (int)e.size();
  return str(per == Per::AT ? CompoStr::getCompoStr_from_at(atomicWeights(), &count, e.data(), n.data())
                            : CompoStr::getCompoStr_from_wt(atomicWeights(), &count, e.data(), n.data()));
}

/// What an alloy's record says of itself; a separator has the unique ID -1.
struct Row {
  long uid;
  const char* fullName;
  const char* family;
  Per per;
  std::vector<Amount> composition;
  double solidusK, liquidusK;  // 0: not given
  int curves, singles;
  const char* literal = nullptr;  // a composition given as a literal text
  const char* otherNames = "";
  double meltingK = 0;  // not given
};

/// Expects the run to hold exactly the rows, each with its identity and its
/// numbers of curves and single values, and nothing written past them.
template <class Run>
void expectRecords(const Run& run, const std::vector<Row>& rows) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(testing::Message() << i + 1 << " " << r.fullName);
    const Material& m = run.record((int)i);
    if (r.uid == -1) {
      expectSeparator(m, r.family);
      continue;
    }
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.fullName, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    const std::string compo = r.literal ? r.literal : compositionOf(r.per, r.composition);
    EXPECT_EQ(std::string::npos, compo.find(CompoStr::COMPO_ERROR.text()));
    EXPECT_EQ(compo, str(m.getComposition()));
    EXPECT_EQ(r.solidusK, m.getTsol());
    EXPECT_EQ(r.liquidusK, m.getTliq());
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ(r.meltingK, m.getTmp());
    EXPECT_EQ(0.0, m.getTg());
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(m);
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
  }
}

/// Expects a Larson-Miller master curve: type LMP, no reference
/// temperature, and its constant, temperature range (K) and spread (%).
inline void expectMasterCurve(const BlockOfData& d, double c, int minT, int maxT, int spread) {
  EXPECT_EQ(6, (int)d.getEquationType());
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(c, d.getLMP_Constant());
  EXPECT_EQ(minT, d.getLMP_MinT());
  EXPECT_EQ(maxT, d.getLMP_MaxT());
  EXPECT_EQ(spread, d.getLMP_info().getPercentSpread());
}

/// Expects a curve at one test temperature (its reference temperature) to
/// follow its master curve within the relative tolerance at `samples` + 1
/// times spread evenly in log time over its range: the master curve taken
/// at the Larson-Miller parameter T (c + log10 t) / 1000.
inline void expectOnMasterCurve(const BlockOfData& d, const BlockOfData& master, int property, double c,
                                double tolerance, int samples = 1) {
  LarsonMillerCheck::expectOnMaster(d, property, master, d.getRefTemperatureK(), c,
                                    LarsonMillerCheck::logTimes(d, samples), tolerance);
}

/// Expects the set at (property, phase, orientation) to keep `points`
/// measured points and to pass within the relative tolerance of each.
template <class Run>
void expectThroughMeasuredPoints(const Run& run, long uid, int property, int phase, int orientation, int points,
                                 double tolerance) {
  SCOPED_TRACE(testing::Message() << uid << " " << property << " " << phase << " " << orientation);
  const Orientation* slot = run.orientation(uid, property, phase, orientation);
  ASSERT_TRUE(slot && slot->hasRawData());
  FXArray<double> x, y;
  RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
  ASSERT_EQ(points, x.no());
  const BlockOfData& d = run.at(uid, property, phase, orientation);
  for (int k = 0; k < x.no(); ++k) EXPECT_NEAR(1.0, DataChecker::value(d, property, x[k]) / y[k], tolerance) << x[k];
}

/// The thermal stress C0 + C1 exp(-C3 T + C4 T ln(rate)) of a Zerilli-
/// Armstrong law (MPa, 1/K, 1/K/s).
struct ZerilliArmstrong {
  double c0, c1, c3, c4;
  double thermalStress(double T, double rate) const { return c0 + c1 * std::exp(-c3 * T + c4 * T * std::log(rate)); }
};

/// Expects a tantalum alloy's compressive data to follow the law: each true
/// stress-strain curve (phases 0 to 3 at 5000, 1000, 10 and 0.001/s,
/// orientations 0 to 7 the test temperatures) starts at the thermal stress
/// of its temperature and rate and hardens by the same amount as the
/// first; the yield strength of each rate (orientations 0 to 7 at 0.001 to
/// 5000/s) is the curve's stress at zero plastic strain within 1 % up to
/// 1000 K, and rises with the rate.
template <class Run>
void expectCompressiveDataFollow(const Run& run, long uid, const ZerilliArmstrong& law) {
  const int SSC = DefinePropNames::COMP_TRUE_STRESS_STRAIN, YIELD = DefinePropNames::COMP_YIELD_STRENGTH;
  auto at = [&](int p, int phase, double x, int o) { return DataChecker::value(run.at(uid, p, phase, o), p, x); };
  const double PHASE_RATE[] = {5000, 1000, 10, 0.001};
  const int YIELD_OF_PHASE[] = {7, 6, 4, 0};
  const double hardening = at(SSC, 0, 0.25, 0) - at(SSC, 0, 0, 0);
  for (int phase = 0; phase < 4; ++phase) {
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = run.at(uid, SSC, phase, o);
      const double T = d.getRefTemperatureK(), rate = PHASE_RATE[phase];
      EXPECT_EQ(rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_NEAR(law.thermalStress(T, rate), at(SSC, phase, 0, o), 1e-6 * law.thermalStress(T, rate));
      EXPECT_NEAR(hardening, at(SSC, phase, 0.25, o) - at(SSC, phase, 0, o), 1e-4 * hardening);
      if (T > 1000) continue;  // beyond the yield curves
      EXPECT_NEAR(1.0, at(YIELD, 0, T, YIELD_OF_PHASE[phase]) / at(SSC, phase, 0, o), 0.01);
    }
  }
  const double RATES[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 5000};
  for (int o = 0; o < 8; ++o) {
    EXPECT_EQ(RATES[o], run.at(uid, YIELD, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    if (o > 0) {
      EXPECT_LT(at(YIELD, 0, 500, o - 1), at(YIELD, 0, 500, o)) << o;
    }
  }
}

/// A family of curves at test temperatures closed by its master curve: the
/// record, property and phase, the master curve's orientation, its
/// constant, temperature range and spread, how closely the curves follow
/// it, and whether the labels give the temperatures in Celsius.
struct MasterFamily {
  long uid;
  int property, phase, master;
  double c;
  int minT, maxT, spread;
  double tolerance;
  bool celsius = false;
};

/// Expects each family's test temperatures in orientations 0 up, rising,
/// each at its label's Fahrenheit (or Celsius) value converted, and its
/// master curve next, with nothing after it; every curve follows the
/// master curve.
template <class Run>
void expectFamiliesFollowMasters(const Run& run, const std::vector<MasterFamily>& families) {
  for (const MasterFamily& f : families) {
    SCOPED_TRACE(testing::Message() << f.uid << " " << f.property << " " << f.phase);
    const BlockOfData& master = run.at(f.uid, f.property, f.phase, f.master);
    expectMasterCurve(master, f.c, f.minT, f.maxT, f.spread);
    EXPECT_EQ(nullptr, run.find(f.uid, f.property, f.phase, f.master + 1));
    double lastT = 0;
    for (int o = 0; o < f.master; ++o) {
      const BlockOfData& d = run.at(f.uid, f.property, f.phase, o);
      int degrees = 0;
      ASSERT_EQ(1, std::sscanf(run.orientationLabel(f.uid, f.property, f.phase, o).c_str(),
                               f.celsius ? "tested at $$%dC$$" : "tested at $$%dF$$", &degrees));
      EXPECT_EQ(f.celsius ? TempConversion::convertCtoK(degrees) : TempConversion::convertFtoK(degrees),
                d.getRefTemperatureK());
      EXPECT_GT(d.getRefTemperatureK(), lastT);
      lastT = d.getRefTemperatureK();
      expectOnMasterCurve(d, master, f.property, f.c, f.tolerance, 4);
    }
  }
}

/// The isochronous creep curves of one sheet beside its creep strengths
/// and rupture lines: per isochronous phase (a test temperature) its hours
/// in orientations 0 up; the creep-strength phase of 1 % strain (2, 5 and
/// 10 % the next three), whose orientation of the same index as the
/// isochronous phase is that temperature; the rupture phase and its
/// orientation per isochronous phase; the note's text before the
/// interpolation remark; and how closely the curves agree.
struct IsochronousFamily {
  long uid;
  std::vector<std::vector<std::string>> hours;
  int firstCreepPhase, rupturePhase;
  std::vector<int> ruptureOrientation;
  std::string notePrefix;
  double tolerance;
};

/// Expects each isochronous curve after its hours (label and extra value),
/// from the origin, its note the prefix and the interpolation remark for
/// `minStrain` (of the phase, hours text and the end of the first
/// segment); at 1, 2, 5 and 10 % within the tolerance of the creep
/// strength at the same time, and at 10 % below the rupture stress of that
/// time.  Returns the number of strengths compared.
template <class Run>
int expectIsochronousMatchCreepStrength(const Run& run, const IsochronousFamily& f,
                                        const std::function<double(int, const std::string&, double)>& minStrain) {
  const int IC = DefinePropNames::ISOCHRONOUS_CREEP, CS = DefinePropNames::CREEP_STRENGTH,
            SR = DefinePropNames::STRESS_RUPTURE;
  const double STRAINS[] = {0.01, 0.02, 0.05, 0.1};
  int compared = 0;
  for (int phase = 0; phase < (int)f.hours.size(); ++phase) {
    EXPECT_EQ(nullptr, run.find(f.uid, IC, phase, (int)f.hours[phase].size()));
    const BlockOfData& rupture = run.at(f.uid, SR, f.rupturePhase, f.ruptureOrientation[phase]);
    for (int o = 0; o < (int)f.hours[phase].size(); ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = run.at(f.uid, IC, phase, o);
      const std::string& t = f.hours[phase][o];
      const double hours = std::stod(t);
      EXPECT_EQ(t + " h", run.orientationLabel(f.uid, IC, phase, o));
      EXPECT_EQ(hours, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(f.notePrefix + str(FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(
                                   minStrain(phase, t, d.getTemperature(1)), t.c_str())),
                str(d.getNote()));
      EXPECT_EQ(0.0, DataChecker::value(d, IC, 0));
      EXPECT_DOUBLE_EQ(rupture.getRefTemperatureK(), d.getRefTemperatureK());
      for (int s = 0; s < 4; ++s) {
        const BlockOfData& c = run.at(f.uid, CS, f.firstCreepPhase + s, phase);
        EXPECT_DOUBLE_EQ(c.getRefTemperatureK(), d.getRefTemperatureK());
        if (hours < c.getTemperature(0) || hours > c.getTemperature(c.getNumOfEqu()) ||
            STRAINS[s] > d.getTemperature(d.getNumOfEqu()))
          continue;
        const double creep = DataChecker::value(c, CS, hours);
        EXPECT_NEAR(1.0, creep / DataChecker::value(d, IC, STRAINS[s]), f.tolerance) << STRAINS[s];
        ++compared;
        if (s == 3 && hours >= rupture.getTemperature(0) && hours <= rupture.getTemperature(1)) {
          EXPECT_LT(creep, DataChecker::value(rupture, SR, hours)) << hours;
        }
      }
    }
  }
  return compared;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The chromium, hafnium and Mo-Cu alloys (zDefineRefractoryAlloysP00),
/// loaded at an index away from 0.
inline const Alloys& chromiumHafniumAlloys() { static const Alloys a(0, 0, 30, 18); return a; }

/// The molybdenum alloys Mo-1.5Nb and Mo-Re (zDefineRefractoryAlloysP01),
/// loaded at an index away from 0.
inline const Alloys& molybdenumAlloys() { static const Alloys a(1, 1, 50, 5); return a; }

/// TZM and TZC (zDefineRefractoryAlloysP02), loaded at an index away
/// from 0.
inline const Alloys& tzmTzc() { static const Alloys a(2, 2, 70, 3); return a; }

/// The Mo-Ti, Mo-V, Mo-W, ODS Mo and first Mn-Cu alloys
/// (zDefineRefractoryAlloysP03), loaded at an index away from 0.
inline const Alloys& molybdenumVanadiumManganeseCopper() { static const Alloys a(3, 3, 80, 19); return a; }

/// The Mn-Cu alloys from 80 Mn - 20 Cu on and the Mn-Ni alloys
/// (zDefineRefractoryAlloysP04), loaded at an index away from 0.
inline const Alloys& manganeseCopperNickel() { static const Alloys a(4, 4, 110, 15); return a; }

/// The Mn-Ni and Mn-Cu-Ni alloys (zDefineRefractoryAlloysP05), loaded at
/// an index away from 0.
inline const Alloys& manganeseNickelCopper() { static const Alloys a(5, 5, 130, 18); return a; }

/// The Mn-Cu-Ni alloys with 54 to 70 wt % Mn (zDefineRefractoryAlloysP06),
/// loaded right after zDefineRefractoryAlloysP05 (the two share data).
inline const Alloys& manganeseCopperNickelRich() { static const Alloys a(5, 6, 150, 35); return a; }

/// The Mn-Cu-Ni alloys with 48 to 53 wt % Mn, Nb-2Cr and C-103
/// (zDefineRefractoryAlloysP07), loaded at an index away from 0.
inline const Alloys& manganeseNiobiumC103() { static const Alloys a(7, 7, 200, 11); return a; }

/// The Nb-Mo, B-66, Nb-Si, FS-82 and FS-85 alloys
/// (zDefineRefractoryAlloysP08), loaded at an index away from 0.
inline const Alloys& niobiumAlloys() { static const Alloys a(8, 8, 220, 10); return a; }

/// The Nb-Ti alloys, D-31, D-36, B-33, Nb-9.1W and C-129Y
/// (zDefineRefractoryAlloysP09), loaded at an index away from 0.
inline const Alloys& niobiumTitaniumAlloys() { static const Alloys a(9, 9, 240, 15); return a; }

/// The Nb-W alloys SCb-291, AS-55, Nb-10W-1Zr, Cb-752 and Nb-10W-5Zr
/// (zDefineRefractoryAlloysP10), loaded at an index away from 0.
inline const Alloys& niobiumTungstenAlloys() { static const Alloys a(10, 10, 260, 6); return a; }

/// The Nb-W alloys F-48, F-50, AS-30 and D-41 (zDefineRefractoryAlloysP11),
/// loaded at an index away from 0.
inline const Alloys& niobiumTungstenMolybdenumAlloys() { static const Alloys a(11, 11, 280, 6); return a; }

/// The Nb-Zr and Ta-Nb alloys (zDefineRefractoryAlloysP12), loaded at an
/// index away from 0.
inline const Alloys& niobiumZirconiumAlloys() { static const Alloys a(12, 12, 300, 12); return a; }

/// The Ta-Mo alloys and Ta-2.5W (zDefineRefractoryAlloysP13), loaded at an
/// index away from 0.
inline const Alloys& tantalumMolybdenumAlloys() { static const Alloys a(13, 13, 320, 7); return a; }

/// Ta-5W (zDefineRefractoryAlloysP14), loaded at an index away from 0.
inline const Alloys& tantalumTungsten5() { static const Alloys a(14, 14, 340, 1); return a; }

/// Ta-10W and Ta-20W (zDefineRefractoryAlloysP15), loaded at an index away
/// from 0.
inline const Alloys& tantalumTungsten10And20() { static const Alloys a(15, 15, 360, 2); return a; }

/// The Ta-W-Mo alloys, T-111 and T-222 (zDefineRefractoryAlloysP16),
/// loaded at an index away from 0.
inline const Alloys& tantalumTungstenMolybdenumHafnium() { static const Alloys a(16, 16, 370, 8); return a; }

/// The vanadium alloys with one alloying element (zDefineRefractoryAlloysP17),
/// loaded at an index away from 0.
inline const Alloys& vanadiumBinaryAlloys() { static const Alloys a(17, 17, 390, 20); return a; }

/// The V-Ta, V-Ti-O, V-Ti, V-Ti-Al and V-Cr-Ti alloys
/// (zDefineRefractoryAlloysP18), loaded at an index away from 0.
inline const Alloys& vanadiumBaseAlloys() { static const Alloys a(18, 18, 420, 28); return a; }

/// The V-Cr-Ti, V-Ti-Cr, V-Nb and V-Ta alloys and the W-Cu composites
/// (zDefineRefractoryAlloysP19), loaded at an index away from 0.
inline const Alloys& vanadiumTungstenCopperAlloys() { static const Alloys a(19, 19, 460, 15); return a; }

/// The W-Mo, W-Nb and tungsten heavy alloys (zDefineRefractoryAlloysP20),
/// loaded at an index away from 0.
inline const Alloys& tungstenAlloys() { static const Alloys a(20, 20, 480, 16); return a; }

/// The tungsten heavy alloys and tungsten-rhenium alloys
/// (zDefineRefractoryAlloysP21), loaded at an index away from 0.
inline const Alloys& tungstenNickelIronRhenium() {
  static const Alloys a(21, 21, 500, 16);
  return a;
}

/// The W-Ta-Mo, doped and thoriated tungstens, Zr-Hf alloys, Zr 702 and
/// Zr 705 (zDefineRefractoryAlloysP22), loaded at an index away from 0.
inline const Alloys& tungstenZirconiumHafnium() {
  static const Alloys a(22, 22, 520, 13);
  return a;
}

/// Zircaloy-2 (zDefineRefractoryAlloysP23), loaded at an index away from 0.
inline const Alloys& zircaloy2() {
  static const Alloys a(23, 23, 540, 1);
  return a;
}

/// Zircaloy-4 and the Zr-Cr, Zr-Nb, Zr-Ni and Zr-Sn alloys
/// (zDefineRefractoryAlloysP24), loaded at an index away from 0.
inline const Alloys& zirconiumAlloys() {
  static const Alloys a(24, 24, 560, 10);
  return a;
}

/// The Zr-Sn alloys and Zr-25Ni-15Al-4Nb (zDefineRefractoryAlloysP25),
/// loaded at an index away from 0.
inline const Alloys& zirconiumTinNickelAlloys() {
  static const Alloys a(25, 25, 600, 5);
  return a;
}

/// Zircaloy-2 and the next class's records (zDefineRefractoryAlloysP23 and
/// P24), loaded together.
inline const Alloys& zircaloys() {
  static const Alloys a(23, 24, 580, 11);
  return a;
}

}  // namespace RefractoryAlloysTest
