// The Makrolon classes from zDefinePolycarbonatesP119 on, the family's last,
// for their tests: their handbook run, a sign and trend sampler of their
// curves, and the flammability and Vicat entries of a grade's note.  Builds
// on the family's test support; header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PolycarbonatesTestSupport.h"

namespace PolycarbonatesTest {
// This line's helpers keep names of their own at link time (other
// polycarbonate test supports may define helpers of the same names).
inline namespace P119Line {

using P = DefinePropNames;

/// The classes of this line that are registered, P119 to P141 (the classes
/// from P142 on have a line and audits of their own).
inline std::vector<std::string> registeredOfLine() {
  std::vector<std::string> registered;
  for (const std::string& name : classNames(119, 141)) {
    if (DataTest::isRegistered(name)) registered.push_back(name);
  }
  return registered;
}

/// The handbook run of this line's classes alone, records by unique ID.
inline const HandbookCheck::Family& lineHandbook() {
  static const HandbookCheck::Family f(registeredOfLine(), 400, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

/// How the curves of a property run with their x: +1 rising, -1 falling,
/// 0 either way; the curves of the grades `eitherWay` (whose sheets state
/// values against the trend) may run either way.
struct CurveRule {
  int property;
  int trend;
  std::vector<long> eitherWay = {};
};

/// Expects every curve of the line (quoted ones included) of the rules'
/// properties to stay above zero over its range (101 samples; a tensile
/// curve, zero at no strain, past it; a dL/L line, zero at its reference
/// temperature, to have the sign of the temperature's distance from it; an
/// isochronous stress-strain curve, zero at no strain, past it)
/// and to run as its rule says, sample to sample.
inline void expectLineCurvesFollow(const std::vector<CurveRule>& rules) {
  const HandbookCheck::Family& f = lineHandbook();
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      for (const CurveRule& rule : rules) {
        if (rule.property != p) continue;
        SCOPED_TRACE(testing::Message() << m.getUniqueID() << ": property " << p << ", phase " << q << ", orientation "
                                        << r);
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        const int first = p == P::DL_L || p == P::ENG_STRESS_ENG_STRAIN || p == P::ISOCHRONOUS_CREEP ? 1 : 0;
        double before = DataChecker::value(d, p, lo + (hi - lo) * first / 100);
        for (int k = first; k <= 100; ++k) {
          const double x = lo + (hi - lo) * k / 100, v = DataChecker::value(d, p, x);
          if (p == P::DL_L) {
            EXPECT_GE(v * (x - d.getRefTemperatureK()), -1e-15) << "at " << x;
          } else {
            EXPECT_GT(v, 0) << "at " << x;
          }
          const bool stated = std::find(rule.eitherWay.begin(), rule.eitherWay.end(), m.getUniqueID()) !=
                              rule.eitherWay.end();
          if (rule.trend != 0 && k > first && !stated) {
            EXPECT_GE(rule.trend * (v - before), -1e-12 * std::abs(v)) << "at " << x;
          }
          before = v;
        }
      }
    });
  }
}

/// The flammability and Vicat entries of a grade's material note: the UL
/// 94 rating and its thicknesses, the thickness and temperature index of the
/// RTIe entry (empty and 0 where the note has none) and the Vicat softening
/// temperature (C).
struct RatedNote {
  long uid;
  std::string rating, thickness, rtiThickness;
  int rti, vicat;
};

/// Expects the note of each grade of `run` to begin with its rating, to hold
/// its RTIe entry or none, and to give its Vicat softening temperature.
inline void expectRatedNotes(const Polycarbonates& run, const std::vector<RatedNote>& notes) {
  for (const RatedNote& n : notes) {
    SCOPED_TRACE(n.uid);
    const std::string note = str(run.byId(n.uid).getMaterialNote());
    EXPECT_EQ(0u, note.find("UL 94: " + n.rating + " (" + n.thickness + ")")) << note;
    const size_t rti = note.find("RTIe");
    if (n.rtiThickness.empty()) {
      EXPECT_EQ(std::string::npos, rti) << note;
    } else {
      EXPECT_NE(std::string::npos,
                note.find("RTIe (d = " + n.rtiThickness + ") = " + std::to_string(n.rti) + "C, Vicat"))
          << note;
    }
    EXPECT_NE(std::string::npos, note.find("Vicat softening temperature (50N) = $$" + std::to_string(n.vicat) + "C$$"))
        << note;
  }
}

/// Expects `m` to be a grade named `name` with the glass transition `tg`
/// (0 for none), no filler, the other names, composition and element family
/// of `model`, the designation "PC" and the polymer type 45.
inline void expectGradeNamedAs(const Material& model, const Material& m, const std::string& name, double tg) {
  SCOPED_TRACE(m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_NEAR(tg, m.getTg(), 1e-9);
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getMolecularWeight());
  for (auto field : {&Material::getOtherNames, &Material::getComposition, &Material::getElementFamily}) {
    EXPECT_EQ(str((model.*field)()), str((m.*field)()));
  }
  EXPECT_EQ("PC", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
}

/// Expects the four melts of `uid` (phase 1, orientations 0 to 3, tested
/// from `firstK` up in steps of 20 K) to carry no note, their segments to
/// meet at 1300 1/s (to 0.1 %), and each to thin with shear rate and to lie
/// below the melt of the next lower temperature.
inline void expectFourMeltsThin(const Polycarbonates& run, long uid, double firstK) {
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(testing::Message() << uid << " orientation " << o);
    const BlockOfData& d = run.at(uid, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(firstK + 20 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_TRUE(str(d.getNote()).empty());
    EXPECT_NEAR(valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 - 1e-9)),
                valueAt(d, P::APPARENT_VISCOSITY, 1300 * (1 + 1e-9)), 1e-3 * valueAt(d, P::APPARENT_VISCOSITY, 1300));
    for (double r = 25; r < 50000; r *= 1.2) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, r);
      EXPECT_GT(v, valueAt(d, P::APPARENT_VISCOSITY, r * 1.2)) << r;
      if (o > 0) {
        EXPECT_LT(v, valueOf(run, uid, P::APPARENT_VISCOSITY, 1, o - 1, r)) << r;
      }
    }
  }
}

/// A grade's identity: its unique ID, full name, other names, composition,
/// generic polymer type, filler content (wt %) and melting temperature (K,
/// 0 for none).
struct GradeIdentity {
  long uid;
  std::string name, otherNames, composition;
  int type;
  double filler = 0, tm = 0;
};

/// Expects each grade of `run` to carry its identity, the element family
/// "C", no glass transition and no molecular weight.
inline void expectGradeIdentities(const Polycarbonates& run, const std::vector<GradeIdentity>& grades) {
  for (const GradeIdentity& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run.byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(g.type, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_NEAR(g.tm, m.getTmp(), 1e-9);
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getMolecularWeight());
  }
}

/// The sources of a Mitsubishi grade's sets: its surface resistivity's,
/// its Poisson's ratio's, its other single values', its resistivity pair's,
/// its flexural values', its other curves' and its dielectric lines'.
struct MitsubishiSources {
  std::string surface, poisson, values, resistivity, flexural, curves, dielectric;
};

/// Expects every set of `m` to cite its source (the shear and bulk moduli
/// the values' and the Poisson's ratio's, joined), with the history 992 for
/// the surface resistivity and 948 else.
inline void expectMitsubishiSources(const Material& m, const MitsubishiSources& s) {
  DataTest::forEachDataSet(m, [&](int p, int, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << m.getUniqueID() << " property " << p << ", orientation " << r);
    std::string expected = d.isSinglePointData() ? s.values : s.curves;
    if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) expected = s.surface;
    if (p == P::POISSONS_RATIO) expected = s.poisson;
    if (p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) {
      expected = s.values + str(NoteAndReference::getReferenceSeparator()) + s.poisson;
    }
    if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) expected = s.resistivity;
    if (p == P::FLEXURAL_MODULUS || p == P::FLEXURAL_STRENGTH) expected = s.flexural;
    if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) expected = s.dielectric;
    EXPECT_EQ(expected, str(d.getReference()));
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948", str(d.getAddEditHistoryVersionStr()));
  });
}

}  // namespace P119Line
}  // namespace PolycarbonatesTest
