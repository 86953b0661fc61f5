// Test support of the Crastin classes zDefinePBTsP31 to P40: their own
// handbook run, and the values they give by colour (NC010 as phase 0, a
// black colour code as phase 1), beyond the family's PBTsTestSupport.h.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForMeasuredAccording.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ReferencesDupont.h"

namespace PBTsTest {
inline namespace P31Line {

/// The first and last class of the line.
constexpr int LINE_FIRST = 31, LINE_LAST = 40;

/// The handbook run of the line's registered classes alone (see
/// lineFamilyOf).
inline const HandbookCheck::Family& lineFamily() { return lineFamilyOf(LINE_FIRST, LINE_LAST); }

/// A property a grade gives by colour: phase 0 the natural colour NC010,
/// phase 1 the black colour `black` (an empty text when only NC010 is
/// given), the two values `nc` and `bk` read at room temperature.
struct ColourValues {
  int property;
  const char* black;
  double nc, bk;
};

/// Expects each property of `uid` to be given by colour as listed, the
/// two colours' sets of one note, reference and layout (phase level but for
/// the elongation at break, at orientation 0).
inline void expectColourValues(const PBTs& run, long uid, const std::vector<ColourValues>& rows) {
  for (const ColourValues& c : rows) {
    SCOPED_TRACE(testing::Message() << uid << ", " << c.property);
    const int o = c.property == P::PERCENT_ELONGATION ? 0 : -1;
    const BlockOfData& nc = run.at(uid, c.property, 0, o);
    EXPECT_TRUE(nc.isSinglePointData());
    EXPECT_EQ("NC010", run.phaseLabel(uid, c.property, 0));
    EXPECT_NEAR(c.nc, run.value(uid, c.property, 0, o, 293.15), 1e-9 * c.nc);
    const BlockOfData* bk = run.find(uid, c.property, 1, o);
    EXPECT_EQ(std::string(c.black).empty(), bk == nullptr);
    if (bk) {
      EXPECT_EQ(c.black, run.phaseLabel(uid, c.property, 1));
      EXPECT_NEAR(c.bk, run.value(uid, c.property, 1, o, 293.15), 1e-9 * c.bk);
      EXPECT_EQ(str(nc.note), str(bk->note));
      EXPECT_EQ(str(nc.getReference()), str(bk->getReference()));
    }
  }
}

/// A property whose sets (at `orientation` only, when one is given) cite
/// `reference` in place of a grade's usual one.
struct PropertyReference {
  int property;
  std::string reference;
  int orientation = ANY_ORIENTATION;
  static constexpr int ANY_ORIENTATION = -2;
};

/// Expects every set of `uid` to cite `usual`, but the sets of the listed
/// properties, which cite theirs (the last listed that fits).
inline void expectReferencesByProperty(const PBTs& run, long uid, const std::string& usual,
                                       const std::vector<PropertyReference>& others) {
  DataTest::forEachDataSet(run.byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = usual;
    for (const PropertyReference& r : others) {
      if (r.property == p && (r.orientation == PropertyReference::ANY_ORIENTATION || r.orientation == o)) {
        want = r.reference;
      }
    }
    EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
  });
}

/// A grade's expansion of NC010 given by mean coefficients (1/K): `par`
/// parallel and `tra` transverse to the flow, the weighted average's MTE
/// (and CTE) `mteW` and the slope `dllW` of its dL/L, the measured
/// directions' MTE to `standard`.
struct ConstantExpansion {
  long uid;
  double par, tra, mteW, dllW;
  const char* standard = "ISO(11329-1/-2)ISO";
};

/// Expects the grade's three directions under phase 0 "NC010", each one
/// segment from `lo` to `hi` K: MTE (refT 293 K) the constant, CTE (refT 0)
/// the MTE's text, dL/L (refT 293 K) the slope times (T - 293); dL/L and CTE
/// of one note, calculated from the MTE; the measured directions' MTE noted
/// with the grade's standard, the weighted average's as limited data.
inline void expectConstantExpansion(const PBTs& run, const ConstantExpansion& g, double lo, double hi) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << g.uid << " direction " << o);
    const double a = o == 0 ? g.par : o == 1 ? g.tra : g.mteW, slope = o < 2 ? a : g.dllW;
    const BlockOfData &mte = run.at(g.uid, P::MTE, 0, o), &dll = run.at(g.uid, P::DL_L, 0, o),
                      &cte = run.at(g.uid, P::CTE, 0, o);
    for (const BlockOfData* d : {&mte, &dll, &cte}) {
      EXPECT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(lo, d->getTemperature(0));
      EXPECT_EQ(hi, d->getTemperature(1));
    }
    for (int p : {P::MTE, P::DL_L, P::CTE}) {
      EXPECT_EQ("NC010", run.phaseLabel(g.uid, p, 0)) << p;
      EXPECT_EQ(directionLabel(o), run.orientationLabel(g.uid, p, 0, o)) << p;
    }
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(0.0, cte.getRefTemperatureK());
    EXPECT_NEAR(a, run.value(g.uid, P::MTE, 0, o, (lo + hi) / 2), 1e-12);
    EXPECT_EQ(str(mte.getEquation(0)), str(cte.getEquation(0)));
    EXPECT_NEAR(0.0, run.value(g.uid, P::DL_L, 0, o, 293), 1e-9);
    EXPECT_NEAR(slope * (hi - 293), run.value(g.uid, P::DL_L, 0, o, hi), 1e-9);
    EXPECT_EQ(str(dll.note), str(cte.note));
    const std::string fromMte = str(ConstantsForEstimatedFrom::CALCULATED_FROM_MTE());
    EXPECT_EQ(str(dll.note).size() - fromMte.size(), str(dll.note).rfind(fromMte));
    if (o < 2) {
      EXPECT_NE(std::string::npos, str(mte.note).find(g.standard));
    } else {
      EXPECT_EQ("limited data, " + str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION), str(mte.note));
    }
  }
}

/// Expects the density of `uid` (orientation 0 named `label` under the
/// solid phase, refT 0) over its weighted-average expansion's range to be within
/// `tolerance` of `rho` at 293 K and, at every 5 K, of rho / (1 + MTE (T -
/// 293))^3 of the weighted average's mean coefficient.
inline void expectDensityAlongWeightedMte(const PBTs& run, long uid, double rho, double tolerance,
                                          const std::string& label = "NC010") {
  SCOPED_TRACE(uid);
  const BlockOfData& d = run.at(uid, P::DENSITY, 0, 0);
  const BlockOfData& mte = run.at(uid, P::MTE, 0, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(uid, P::DENSITY, 0));
  EXPECT_EQ(label, run.orientationLabel(uid, P::DENSITY, 0, 0));
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  EXPECT_EQ(mte.getTemperature(0), lo);
  EXPECT_EQ(mte.getTemperature(mte.getNumOfEqu()), hi);
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, 0, 293), tolerance);
  for (double T = lo; T <= hi; T += 5) {
    const double e = run.value(uid, P::MTE, 0, 2, T) * (T - 293);
    EXPECT_NEAR(rho / std::pow(1 + e, 3), run.value(uid, P::DENSITY, 0, 0, T), tolerance) << T;
  }
  EXPECT_EQ("natural color resin, NC010, " +
                str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_WEIGHTED_AVERAGE_DL_L),
            str(d.note));
}

/// A curve against temperature to ISO 527 from 233 to 433.16 K: its
/// property, segments, values at both ends and how closely the segments
/// meet at their inner breakpoints.
struct Iso527Curve {
  int property, segments;
  double at233, at433, join;
};

/// A value of a curve of phase 0: record, property, x and the value, at
/// phase level unless an orientation is given.
struct CurveValue {
  long uid;
  int property;
  double x, value;
  int orientation = -1;
};

/// Expects each curve to give its value, within `relative` of it.
inline void expectCurveValues(const PBTs& run, const std::vector<CurveValue>& values, double relative) {
  for (const CurveValue& v : values)
    EXPECT_NEAR(v.value, run.value(v.uid, v.property, 0, v.orientation, v.x), relative * v.value)
        << v.uid << ", " << v.property << ", " << v.x;
}

/// Expects the curves of `uid` under phase 0 "ISO 527", phase level.
inline void expectIso527Curves(const PBTs& run, long uid, const std::vector<Iso527Curve>& curves) {
  for (const Iso527Curve& c : curves) {
    SCOPED_TRACE(testing::Message() << uid << ", " << c.property);
    const BlockOfData& d = run.at(uid, c.property, 0);
    ASSERT_EQ(c.segments, d.getNumOfEqu());
    EXPECT_EQ("ISO 527", run.phaseLabel(uid, c.property, 0));
    EXPECT_EQ("ISO(527)ISO", str(d.note));
    EXPECT_EQ(0.0, d.getRefTemperatureK());
    EXPECT_EQ(233.0, d.getTemperature(0));
    EXPECT_EQ(433.16, d.getTemperature(c.segments));
    EXPECT_NEAR(c.at233, run.value(uid, c.property, 0, -1, 233), 0.005 * c.at233);
    EXPECT_NEAR(c.at433, run.value(uid, c.property, 0, -1, 433.16), 0.005 * c.at433);
    for (int k = 1; k < c.segments; ++k) {
      const double T = d.getTemperature(k);
      EXPECT_NEAR(DataChecker::value(d, c.property, T - 1e-9), DataChecker::value(d, c.property, T + 1e-9), c.join)
          << T;
    }
  }
}

/// The test temperatures (C) of the design guide's stress-strain series,
/// orientation i at ASTM_SERIES_CELSIUS[i]; tested to fracture up to 40 C.
constexpr double ASTM_SERIES_CELSIUS[] = {-40, -20, 0, 23, 40, 60, 80, 100, 120, 160};

/// Expects the design guide's stress-strain series of `uid` under phase 0
/// "NC010" to ASTM D638 at an unstated speed: orientation i tested at the
/// i-th temperature (its reference), labelled and noted to fracture or
/// stopped before it, from the origin to ends[i], positive at its end.
inline void expectAstmSeries(const PBTs& run, long uid, const std::vector<double>& ends) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  ASSERT_EQ(10u, ends.size());
  EXPECT_EQ(nullptr, run.find(uid, SS, 0, 10));
  EXPECT_EQ("NC010", run.phaseLabel(uid, SS, 0));
  for (int o = 0; o < 10; ++o) {
    SCOPED_TRACE(testing::Message() << uid << ", " << o);
    const double celsius = ASTM_SERIES_CELSIUS[o];
    const BlockOfData& d = run.at(uid, SS, 0, o);
    EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK());
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ASTM_D638_UNKNOWN_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const std::string stop =
        str(celsius <= 40 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK);
    EXPECT_EQ("tested at $$" + std::to_string((int)celsius) + "C$$, " + stop, run.orientationLabel(uid, SS, 0, o));
    EXPECT_NE(std::string::npos, str(d.note).find(stop));
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(d.getNumOfEqu()));
    EXPECT_NEAR(0.0, run.value(uid, SS, 0, o, 0), 1e-12);
    EXPECT_GT(run.value(uid, SS, 0, o, ends[o]), 0.0);
  }
}

/// Expects the flexural fatigue curve of `uid` at 23 C, R = -1, to run
/// from `s0` MPa at `n0` cycles to `s1` at `n1`.
inline void expectFlexuralFatigue(const PBTs& run, long uid, double n0, double s0, double n1, double s1) {
  SCOPED_TRACE(uid);
  const int FAT = P::FATIGUE_S_N_CURVE;
  const BlockOfData& d = run.at(uid, FAT, 0, 0);
  EXPECT_EQ("flexural fatigue", run.phaseLabel(uid, FAT, 0));
  EXPECT_EQ(-1.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
  EXPECT_EQ(n0, d.getTemperature(0));
  EXPECT_EQ(n1, d.getTemperature(d.getNumOfEqu()));
  EXPECT_NEAR(s0, run.value(uid, FAT, 0, 0, n0), 0.05);
  EXPECT_NEAR(s1, run.value(uid, FAT, 0, 0, n1), 0.05);
}

/// Expects the dielectric lines of `uid` of a dry-as-moulded specimen at
/// 23 C, 50 Hz to 1 MHz as their notes say: permittivity `dk50` and `dk1M`,
/// dissipation factor `df50` and `df1M` (1 % apart at most), one note.
inline void expectDamDielectrics(const PBTs& run, long uid, double dk50, double dk1M, double df50, double df1M) {
  SCOPED_TRACE(uid);
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  for (int p : {DK, DF}) {
    const BlockOfData& d = run.at(uid, p, 0, 0);
    EXPECT_EQ("DAM", run.phaseLabel(uid, p, 0));
    EXPECT_EQ("tested at $$23C$$", run.orientationLabel(uid, p, 0, 0));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(50.0, d.getTemperature(0));
    EXPECT_EQ(1e6, d.getTemperature(1));
    EXPECT_NE(std::string::npos, str(d.note).find(str(UserLabels::limitedData("50 Hz and 1 MHz"))));
    EXPECT_NE(std::string::npos,
              str(d.note).find(str(ConstantsForMeasuredAccording::MEASURED_ACCORDING_TO_ASTM_D150_IEC_60250)));
  }
  EXPECT_EQ(str(run.at(uid, DK, 0, 0).note), str(run.at(uid, DF, 0, 0).note));
  EXPECT_NEAR(dk50, run.value(uid, DK, 0, 0, 50), 0.01 * dk50);
  EXPECT_NEAR(dk1M, run.value(uid, DK, 0, 0, 1e6), 0.01 * dk1M);
  EXPECT_NEAR(df50, run.value(uid, DF, 0, 0, 50), 0.01 * df50);
  EXPECT_NEAR(df1M, run.value(uid, DF, 0, 0, 1e6), 0.01 * df1M);
}

/// Expects the data sheet's expansion of `uid` (the SK glass grades) from
/// 293 to 328.16 K: mean coefficients a[0] in the flow, a[1] across it and
/// their weighted average a[2] = (a[0] + 2 a[1]) / 3, each direction's MTE
/// the constant, its CTE the same text, its dL/L a (T - 293); the labels
/// the directions' but for the CTE in the flow when `damCte` ("DAM, " and
/// the direction); the measured directions' dL/L and MTE noted with ISO
/// 11329, the CTE in the flow of the dL/L's note, the CTE across it noted
/// without the standard, as the data sheet gives them.
inline void expectSheetExpansion(const PBTs& run, long uid, const double (&a)[3], bool damCte) {
  SCOPED_TRACE(uid);
  EXPECT_NEAR((a[0] + 2 * a[1]) / 3, a[2], 1e-15);
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_NEAR(a[o], run.value(uid, P::MTE, 0, o, 310), 1e-15);
    EXPECT_EQ(str(run.at(uid, P::MTE, 0, o).getEquation(0)), str(run.at(uid, P::CTE, 0, o).getEquation(0)));
    EXPECT_NEAR(0, run.value(uid, P::DL_L, 0, o, 293), 1e-12);
    EXPECT_NEAR(a[o] * (328.16 - 293), run.value(uid, P::DL_L, 0, o, 328.16), 1e-12);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ("NC010", run.phaseLabel(uid, p, 0)) << p;
      EXPECT_EQ(293.0, run.at(uid, p, 0, o).getTemperature(0)) << p;
      EXPECT_EQ(328.16, run.at(uid, p, 0, o).getTemperature(1)) << p;
      EXPECT_EQ(damCte && o == 0 && p == P::CTE ? "DAM, " + directionLabel(0) : directionLabel(o),
                run.orientationLabel(uid, p, 0, o))
          << p;
    }
  }
  const std::string iso = "ISO(11329-1/-2)ISO";
  for (int o = 0; o < 2; ++o) {
    EXPECT_NE(std::string::npos, str(run.at(uid, P::DL_L, 0, o).note).find(iso)) << o;
    EXPECT_NE(std::string::npos, str(run.at(uid, P::MTE, 0, o).note).find(iso)) << o;
  }
  EXPECT_EQ(str(run.at(uid, P::DL_L, 0, 0).note), str(run.at(uid, P::CTE, 0, 0).note));
  EXPECT_EQ(std::string::npos, str(run.at(uid, P::CTE, 0, 1).note).find(iso));
}

/// The trends of the line's curves along their x axis: dL/L rises through
/// 0 at 293 K; the mean and instantaneous expansion coefficients and the
/// elongation at break hold or rise and stay positive; the density,
/// modulus, strength, fatigue stress and permittivity fall and stay
/// positive; the dissipation factor rises with frequency, the tensile
/// stress with strain from 0 at 0.
inline std::vector<PolymerGradesTest::Trend> lineTrends() {
  return {{P::DL_L, false, false},
          {P::MTE, false, true},
          {P::CTE, false, true},
          {P::PERCENT_ELONGATION, false, true},
          {P::DENSITY, true, true},
          {P::ELASTIC_MODULUS, true, true},
          {P::ULTIMATE_TENSILE_STRENGTH, true, true},
          {P::FATIGUE_S_N_CURVE, true, true},
          {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, true, true},
          {P::DISSIPATION_FACTOR, false, true},
          {P::ENG_STRESS_ENG_STRAIN, false, false}};
}

/// Runs the line's trend check over every curve of class `part` but the
/// exempted ones (see PolymerGradesTest::expectCurveTrends); the number of
/// curves sampled.
inline int expectLineTrends(int part, const std::vector<PolymerGradesTest::TrendExemption>& exempted = {}) {
  return PolymerGradesTest::expectCurveTrends(classFamily(part), lineTrends(), exempted);
}

/// The references the Crastin grades cite: the resin maker's product and
/// property guide, its design guide, its electrical-tests report and its
/// product brochure.
inline std::string crastinGuide() { return str(ReferencesDupont::DUPONT_CRASTIN_PRODUCT_PROPERTY_GUIDE_PDF); }
inline std::string designGuide() { return str(ReferencesDupont::DUPONT_CRASTIN_RYNITE_DESIGN_GUIDE_PDF); }
inline std::string electricalReport() { return str(ReferencesDupont::DUPONT_THERMOPLASTICS_ELECTRICAL_PDF); }
inline std::string dupontBrochure() { return str(ReferencesDupont::DUPONT_DATA_SHEET); }

}  // namespace P31Line
}  // namespace PBTsTest
