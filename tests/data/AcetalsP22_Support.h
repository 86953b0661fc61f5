// The Hostaform C 2521 grades of the acetal (POM) family, zDefineAcetalsP22
// and zDefineAcetalsP23, for their tests: the layouts their Celanese data
// sheets share (the expansion along the flow alone with the density along
// it, the isochronous curves and creep strengths at 23 C), the comparison
// of the sets one grade repeats from another and the handbook run of these
// classes alone.  The rest comes from the Hostaform line's support and the
// family's.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsP24_Support.h"
#include "data/AcetalsTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P22Line {

/// The classes of the Hostaform C 2521 line.
constexpr int C2521_FIRST_PART = 22, C2521_LAST_PART = 23;

/// The handbook run of the registered classes of this line alone, records
/// by unique ID, made once.
inline const HandbookCheck::Family& c2521Family() {
  static std::unique_ptr<HandbookCheck::Family> f;
  if (!f) {
    std::vector<std::string> names;
    for (int part = C2521_FIRST_PART; part <= C2521_LAST_PART; ++part) {
      if (DataTest::isRegistered(className(part))) names.push_back(className(part));
    }
    f.reset(new HandbookCheck::Family(names, 100, HandbookCheck::Family::BY_UNIQUE_ID, ElementTest::atomicWeights()));
  }
  return *f;
}

/// Expects `uid`'s expansion group along the flow alone over the ISO 10350
/// range (293 to 328.16 K): orientation 0 of dL/L (reference 293 K), the
/// mean coefficient (293 K) and the coefficient (0 K) labelled parallel to
/// the flow, the coefficient `a` constant and one text with the mean
/// coefficient, dL/L the coefficient times (T - 293); no other direction;
/// the density along it `rho` g/cm3 at 293 K and rho / (1 + dL/L)^3 above
/// it, the straight line within 4e-5 of it.
inline void expectExpansionAlongFlow(const Run& run, long uid, double a, double rho) {
  SCOPED_TRACE(uid);
  const double t0 = ConstantsForPlasticsData::ISO_10350_MIN_T, t1 = ConstantsForPlasticsData::ISO_10350_MAX_T;
  const std::pair<int, double> refs[] = {{P::DL_L, 293.0}, {P::MTE, 293.0}, {P::CTE, 0.0}};
  for (const auto& r : refs) {
    const BlockOfData& d = run.at(uid, r.first, 0, 0);
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run.orientationLabel(uid, r.first, 0, 0))
        << r.first;
    EXPECT_EQ(0u, str(d.note).find("limited data, " + str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION)))
        << r.first;
    EXPECT_EQ(r.second, d.getRefTemperatureK()) << r.first;
    EXPECT_EQ(t0, d.getTemperature(0)) << r.first;
    EXPECT_EQ(t1, d.getTemperature(1)) << r.first;
    EXPECT_EQ(nullptr, run.find(uid, r.first, 0, 1)) << r.first;
  }
  EXPECT_EQ(str(run.at(uid, P::CTE, 0, 0).getEquation(0)), str(run.at(uid, P::MTE, 0, 0).getEquation(0)));
  EXPECT_NE(std::string::npos, str(run.at(uid, P::MTE, 0, 0).note).find("ISO(11359-2)ISO"));
  for (double t : {t0, 310.0, t1}) {
    EXPECT_NEAR(a, run.value(uid, P::MTE, 0, 0, t), 1e-6 * a) << t;
    EXPECT_NEAR(a * (t - 293), run.value(uid, P::DL_L, 0, 0, t), 1e-9 + 1e-6 * a * (t - 293)) << t;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(run.at(uid, P::DENSITY, 0).note));
  EXPECT_NEAR(rho, run.value(uid, P::DENSITY, 0, -1, t0), 1e-5);
  for (double t : {310.0, t1}) {
    const double grown = 1 + run.value(uid, P::DL_L, 0, 0, t);
    EXPECT_NEAR(rho / (grown * grown * grown), run.value(uid, P::DENSITY, 0, -1, t), 4e-5) << t;
  }
}

/// The isochronous curves of the Hostaform C 2521 data sheets in tension
/// at 23 C after 1 to 10,000 h, their breakpoints (strain, from 0).
inline std::vector<IsochronousCurve> c2521Isochronous() {
  const std::vector<Duration> d = decades();
  return {{d[0], {0, 0.00672, 0.0204}, 0},
          {d[1], {0, 0.00782, 0.0253}, 0},
          {d[2], {0, 0.0135, 0.0325}, 0},
          {d[3], {0, 0.0139, 0.0428}, 0},
          {d[4], {0, 0.0265, 0.0577}, 0}};
}

/// Expects `uid`'s isochronous curves (phase 0, total strain) to be those
/// of the C 2521 data sheets, each ending at 30 MPa (29.89 to 30.05).
inline void expectC2521Isochronous(const Run& run, long uid) {
  const std::vector<IsochronousCurve> curves = c2521Isochronous();
  expectIsochronousCurves(run, uid, 0, 23, false, curves);
  for (std::size_t o = 0; o < curves.size(); ++o) {
    const double stress = run.value(uid, P::ISOCHRONOUS_CREEP, 0, (int)o, curves[o].x.back());
    EXPECT_GE(stress, 29.89) << uid << " " << o;
    EXPECT_LE(stress, 30.05) << uid << " " << o;
  }
}

/// The creep strengths of the C 2521 data sheets at 23 C: to 1 to 4 %
/// plastic strain, from their first hour to 10,000 h.
inline std::vector<CreepStrength> c2521CreepStrengths() { return {{1, 1}, {2, 1}, {3, 100}, {4, 1000}}; }

/// A data set's place: property, phase and orientation (-1: phase level).
struct SetPlace {
  int property, phase, orientation;
};

/// Expects the sets of `copy` (in `copyRun`) at the `places` to repeat
/// those of `base` (in `baseRun`): the same breakpoints, texts, fit,
/// reference temperature, labels and, unless `sameNotes` is false, notes.
inline void expectRepeatedSets(const Run& baseRun, long base, const Run& copyRun, long copy,
                               const std::vector<SetPlace>& places, bool sameNotes = true) {
  for (const SetPlace& s : places) {
    SCOPED_TRACE(testing::Message() << copy << " as " << base << ": " << s.property << "|" << s.phase << "|"
                                    << s.orientation);
    const BlockOfData& a = baseRun.at(base, s.property, s.phase, s.orientation);
    const BlockOfData& b = copyRun.at(copy, s.property, s.phase, s.orientation);
    ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
    for (int k = 0; k <= a.getNumOfEqu(); ++k) {
      EXPECT_EQ(a.getTemperature(k), b.getTemperature(k)) << k;
    }
    for (int k = 0; k < a.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
    }
    EXPECT_EQ(a.getEquationType(), b.getEquationType());
    EXPECT_EQ(a.getRefTemperatureK(), b.getRefTemperatureK());
    EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(baseRun.phaseLabel(base, s.property, s.phase), copyRun.phaseLabel(copy, s.property, s.phase));
    if (s.orientation >= 0) {
      EXPECT_EQ(baseRun.orientationLabel(base, s.property, s.phase, s.orientation),
                copyRun.orientationLabel(copy, s.property, s.phase, s.orientation));
    }
    if (sameNotes) {
      EXPECT_EQ(str(a.note), str(b.note));
    }
  }
}

/// The places of the sets every C 2521 grade with the base grade's
/// expansion shares: the expansion along the flow and the density along it.
inline std::vector<SetPlace> c2521ExpansionPlaces() {
  return {{P::DL_L, 0, 0}, {P::MTE, 0, 0}, {P::CTE, 0, 0}, {P::DENSITY, 0, -1}};
}

/// The places of the dielectric curves to IEC 60250.
inline std::vector<SetPlace> iec60250Places() {
  return {{P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0}, {P::DISSIPATION_FACTOR, 0, 0}};
}

/// The places of the tensile creep at 23 C that the C 2521 sheets share:
/// the isochronous curves after 1 to 10,000 h and the creep strengths to
/// 1 to 4 % plastic strain.
inline std::vector<SetPlace> c2521CreepPlaces() {
  std::vector<SetPlace> places;
  for (int o = 0; o < 5; ++o) places.push_back({P::ISOCHRONOUS_CREEP, 0, o});
  for (int q = 0; q < 4; ++q) places.push_back({P::CREEP_STRENGTH, q, 0});
  return places;
}

}  // namespace P22Line
}  // namespace AcetalsTest
