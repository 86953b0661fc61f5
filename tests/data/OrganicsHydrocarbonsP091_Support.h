// The hydraulic and lubricating oils and the fuels of
// zDefineOrganicsHydrocarbonsP091 and P092, for their tests: each class
// loaded alone,
// the row an oil record is checked by (identity, density at 15 C and the
// viscosity of its data sheet), the separators of its groups and the
// kinematic viscosity an oil's curve gives back.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/References.h"
#include "notes/ReferencesMiscCompanies.h"

namespace OrganicsHydrocarbonsTest {
namespace p091 {

/// The first class of the line and the last one.
constexpr int FIRST = 91;
constexpr int LAST = 92;

/// The records zDefineOrganicsHydrocarbonsP091 appends.
constexpr int P091_RECORDS = 40;

/// The oils' density slot (phase 0, as their records keep it) and the liquid.
constexpr int DENSITY_PHASE = 0;
constexpr int LIQUID_PHASE = 1;

/// zDefineOrganicsHydrocarbonsP091 loaded alone at index 40, for every one
/// of its tests.
inline const Fluids& p091Run() { return classRun(91, 40, P091_RECORDS); }

/// The records zDefineOrganicsHydrocarbonsP092 appends.
constexpr int P092_RECORDS = 24;

/// zDefineOrganicsHydrocarbonsP092 loaded alone at index 40, for every one
/// of its tests.
inline const Fluids& p092Run() { return classRun(92, 40, P092_RECORDS); }

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// How an oil's viscosity note reads: the data sheet's kinematic viscosity
/// at a constant density, with the two-value remark of a sheet that gives
/// 40 C and 100 C alone, with a further remark after it, no note at all,
/// or a note of its own that the record's test checks.
enum class ViscosityNote { SHEET, SHEET_40_100, SHEET_WITH_REMARK, NONE, OWN };

/// An oil record in append order.
struct Oil {
  int position;
  long uid;
  const char* name;
  const char* otherNames;
  const char* note;
  double density;  // g/cm^3 at 15 C
  double lo, hi;   // K, the viscosity's range
  int degree;
  ViscosityNote viscosityNote;
  double grade;    // cSt at 40 C the grade names, 0: none
};

/// The kinematic viscosity (cSt) an oil's viscosity curve gives at T with
/// its density at 15 C, as its note says the data were made.
inline double kinematicAt(const BlockOfData& viscosity, double density, double T) {
  return valueAt(viscosity, P::VISCOSITY, T) / (density * 1e-3);
}

/// The degree of a polynomial text: its highest power of x.
inline int degreeOf(const std::string& text) {
  int degree = 0;
  for (size_t i = text.find('x'); i != std::string::npos; i = text.find('x', i + 1)) {
    const bool power = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
    degree = std::max(degree, power ? text[i + 1] - '0' : 1);
  }
  return degree;
}

/// Expects the oil's record as its row says, with its two data sets only:
/// the density at phase 0, the single value of the row, and the liquid's
/// one-segment viscosity of ln y in 1/T over the row's range, both version
/// 970, both cited `densityRef` and `viscosityRef`.
inline void expectOil(const Fluids& run, const Oil& o, const std::string& densityRef,
                      const std::string& viscosityRef) {
  SCOPED_TRACE(o.name);
  const Material& m = run.record(o.position);
  EXPECT_EQ(o.uid, m.getUniqueID());
  EXPECT_EQ(o.name, str(m.getFullName()));
  EXPECT_EQ(o.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(o.note, str(m.getMaterialNote()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(2, countSets(m).all());
  const BlockOfData& rho = run.at(o.uid, P::DENSITY, DENSITY_PHASE);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_DOUBLE_EQ(o.density, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run.phaseLabel(o.uid, P::DENSITY, DENSITY_PHASE));
  EXPECT_EQ(densityRef, str(rho.getReference()));
  EXPECT_EQ("970", str(rho.getAddEditHistoryVersionStr()));
  const BlockOfData& mu = run.at(o.uid, P::VISCOSITY, LIQUID_PHASE);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, mu.getEquationType());
  expectBreakpoints(mu, {o.lo, o.hi});
  EXPECT_EQ(o.degree, degreeOf(str(mu.getEquation(0))));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(o.uid, P::VISCOSITY, LIQUID_PHASE));
  EXPECT_EQ(viscosityRef, str(mu.getReference()));
  EXPECT_EQ("970", str(mu.getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(0, mu.getRefTemperatureK());
  const std::string kinematic = str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY_CONSTANT_DENSITY);
  const std::string note = str(mu.getNote());
  switch (o.viscosityNote) {
    case ViscosityNote::SHEET: EXPECT_EQ(kinematic, note); break;
    case ViscosityNote::SHEET_40_100:
      EXPECT_EQ(kinematic + ", " + str(UserLabels::limitedData("$$40C$$ and $$100C$$")), note);
      break;
    case ViscosityNote::SHEET_WITH_REMARK: EXPECT_EQ(kinematic + ", ", note.substr(0, kinematic.size() + 2)); break;
    case ViscosityNote::NONE: EXPECT_EQ("", note); break;
    case ViscosityNote::OWN: break;
  }
}

/// The vapour phase of the handbook's fuels.
constexpr int VAPOR_PHASE = 3;

/// Expects the supplied curves of the records `only` to run the handbook
/// way over their whole ranges (201 samples, a fit's ripple of 0.2 %
/// allowed): densities, conductivities, diffusivities, surface tensions and
/// viscosities fall as they warm, the expansion, specific heats and vapour
/// pressures rise; in the vapour the conductivity and the viscosity rise.
/// The number of curves checked.
inline int expectSuppliedTrends(const std::vector<long>& only) {
  int checked = 0;
  handbook().forEachSuppliedCurve(
      {P::DENSITY, P::DL_L, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SURFACE_TENSION, P::SPECIFIC_HEAT,
       P::VAPOR_PRESSURE, P::VISCOSITY},
      [&](const Material& m, int p, int phase, int orientation, const BlockOfData& d) {
        if (std::find(only.begin(), only.end(), m.getUniqueID()) == only.end()) return;
        const bool vapour = phase == VAPOR_PHASE;
        const bool rising = p == P::DL_L || p == P::SPECIFIC_HEAT || p == P::VAPOR_PRESSURE ||
                            (vapour && (p == P::THERMAL_CONDUCTIVITY || p == P::VISCOSITY));
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        double previous = valueAt(d, p, lo);
        for (int k = 1; k <= 200; ++k) {
          const double T = lo + (hi - lo) * k / 200, v = valueAt(d, p, T);
          if ((rising ? previous - v : v - previous) > 0.002 * std::fabs(previous)) {
            ADD_FAILURE() << m.getUniqueID() << "|" << p << "|" << phase << "|" << orientation << " turns at " << T
                          << " K";
            break;
          }
          previous = v;
        }
        ++checked;
      });
  return checked;
}

/// Expects the separator at `position`: the break name, the "C H" family,
/// no unique ID and no data.
inline void expectSeparator(const Fluids& run, int position) { p060::expectSeparator(run, position, "C H"); }

}  // namespace p091
}  // namespace OrganicsHydrocarbonsTest
