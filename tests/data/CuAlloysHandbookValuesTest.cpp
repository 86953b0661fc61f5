// The copper alloys against handbook values of the grade or its class, and
// their supplied curves against plain physics over their range.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "data/CuAlloysHandbookTable.h"
#include "data/CuAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

const HandbookCheck::Family& coppers() {
  static const HandbookCheck::Family f = [] {
    const std::vector<std::string> classes = DataTest::registeredOnly(CuAlloysTest::classNames(0, 81));
    return HandbookCheck::Family(classes, 600, HandbookCheck::Family::BY_UNIQUE_ID);
  }();
  return f;
}

// Records whose supplied conductivity or diffusivity follows a quoted set
// of the record (or of a neighbouring alloy) that rises above room
// temperature: the cadmium coppers' quoted conductivity, the cadmium-tin
// copper's quoted resistivity through the Wiedemann-Franz ratio, the
// beryllium coppers' quoted conductivity (the others' rising as it does),
// the measured rise of CuCrZr's, yellow brass C27200's, its source's
// rising text in a tenth of the unit stored ten times over, AMPCOLOY 940's,
// the shape of AMPCOLOY 944's quoted curve, the annealed Cu - 8 Al and
// Cu - 10 Al's, rising as the measured Cu - 4.5 Al, Cu - 15 Al and
// Cu - 22 Al's, rising as the quoted Cu - 25 Al, the Cu-Cr-Al alloys',
// the Wiedemann-Franz values of quoted resistivities, and the copper-nickel
// alloys', rising as the quoted Cu - 0.5 Ni to 600 K and more steeply the
// more their residual resistivity outweighs copper's phonon part, and the
// brasses from Cu - 3 Zn to Cu - 30 Zn, rising as the quoted Cu - 40 Zn
// for the same reason.
const long FOLLOW_RISING_QUOTED[] = {763,   764,   9668,  9752,  765,   9753,  3124,  766,   767,   769,
                                     12448, 12346, 9481,  9500,  9499,  9482,  8936,  8937,  8938,  15288,
                                     819,   15290, 15291, 15292, 15293, 15294, 15295, 15296, 15297, 15298,
                                     15299, 15280, 15281, 15282, 15283, 15284, 15285, 15286};

// GLIDCOP AL-15, whose transverse and averaged expansion coefficients take
// its quoted longitudinal one, which peaks near 980 K.
const long FOLLOW_PEAKING_QUOTED_CTE[] = {812};

// Cu - 24 Ag, whose solid expansion is the 7 wt % Ag alloy's quoted one
// (its source gives one for 7 to 30 wt % Ag), its coefficients falling
// towards the phase change near 640 K.
const long FOLLOW_FALLING_QUOTED_EXPANSION[] = {853};

}  // namespace

// Room temperature and one elevated temperature of the grades.
TEST(CuAlloysHandbookValues, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const HandbookCheck::Case& c : CuAlloysHandbook::CASES)
    if (c.source == HandbookCheck::Source::NONE && coppers().expectAgrees(c)) ++checked;
  EXPECT_GE(checked, 20);
}

// Where the handbook and the stored value part, the stored value is the
// source's own.
TEST(CuAlloysHandbookValues, DeviationsAreTheSourcesOwn) {
  for (const HandbookCheck::Case& c : CuAlloysHandbook::CASES)
    if (c.source != HandbookCheck::Source::NONE) coppers().expectSourcesOwn(c);
}

// Below the melting point a copper's density and moduli fall with
// temperature, its specific heat, resistivity and expansion coefficients
// rise; above room temperature its conductivity falls.
TEST(CuAlloysHandbookValues, SuppliedCurvesHaveSignAndTrend) {
  const HandbookCheck::Family& f = coppers();
  f.expectNonNegative({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::DENSITY, DefinePropNames::SPECIFIC_HEAT,
                       DefinePropNames::THERMAL_DIFFUSIVITY, DefinePropNames::ELASTIC_MODULUS,
                       DefinePropNames::SHEAR_MODULUS, DefinePropNames::BULK_MODULUS, DefinePropNames::CTE,
                       DefinePropNames::MTE, DefinePropNames::SURFACE_TENSION, DefinePropNames::FATIGUE_E_N_CURVE});
  f.expectTrend(DefinePropNames::DENSITY, -1, 0.0005, 1360);
  f.expectTrend(DefinePropNames::ELASTIC_MODULUS, -1, 0.002, 1360);
  f.expectTrend(DefinePropNames::SHEAR_MODULUS, -1, 0.002, 1360);
  f.expectTrend(DefinePropNames::BULK_MODULUS, -1, 0.002, 1360);
  f.expectTrend(DefinePropNames::SPECIFIC_HEAT, 1, 0.002, 1360);
  f.expectTrend(DefinePropNames::ELECTRICAL_RESISTIVITY, 1, 0.001, 1360);
  std::vector<long> followQuotedCte(std::begin(FOLLOW_PEAKING_QUOTED_CTE), std::end(FOLLOW_PEAKING_QUOTED_CTE));
  const std::vector<long> followQuotedExpansion(std::begin(FOLLOW_FALLING_QUOTED_EXPANSION),
                                                std::end(FOLLOW_FALLING_QUOTED_EXPANSION));
  followQuotedCte.insert(followQuotedCte.end(), followQuotedExpansion.begin(), followQuotedExpansion.end());
  f.expectTrend(DefinePropNames::CTE, 1, 0.002, 1360, followQuotedCte);
  f.expectTrend(DefinePropNames::MTE, 1, 0.002, 1360, followQuotedExpansion);
  f.forEachSuppliedCurve({DefinePropNames::THERMAL_CONDUCTIVITY, DefinePropNames::THERMAL_DIFFUSIVITY},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           for (long id : FOLLOW_RISING_QUOTED)
                             if (m.getUniqueID() == id) return;
                           const double hi = std::fmin(1300, d.getTemperature(d.getNumOfEqu()));
                           if (q != 0 || hi <= 300) return;
                           double last = DataChecker::value(d, p, 300);
                           for (double T = 310; T <= hi; T += 10) {
                             double v = DataChecker::value(d, p, T);
                             if (v > last * 1.001) {
                               ADD_FAILURE() << m.getFullName().text() << " property " << p << " orientation " << r
                                             << ": " << v << " at " << T << " K after " << last;
                               break;
                             }
                             last = v;
                           }
                         });
}

// Fatigue lives grow as the strain range falls: every supplied strain-life
// curve falls with the number of cycles.
TEST(CuAlloysHandbookValues, SuppliedFatigueCurvesFallWithCycles) {
  coppers().forEachSuppliedCurve({DefinePropNames::FATIGUE_E_N_CURVE, DefinePropNames::FATIGUE_S_N_CURVE},
                                 [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                                   const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
                                   double last = DataChecker::value(d, p, lo);
                                   for (int k = 1; k <= 200; ++k) {
                                     double v = DataChecker::value(d, p, lo * std::pow(hi / lo, k / 200.0));
                                     if (v > last * 1.001) {
                                       ADD_FAILURE() << m.getFullName().text() << " property " << p << " phase " << q
                                                     << " orientation " << r << ": rises at sample " << k;
                                       break;
                                     }
                                     last = v;
                                   }
                                 });
}
