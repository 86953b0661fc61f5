// The dichlorobenzenes' and 1,2,4-trichlorobenzene's liquid sets of the
// 2014 mixtures study in zDefineOrganicsHydrocarbonsP076: the density at
// 30 C and 35 C with the expansion calculated from it and the viscosity,
// their notes built of the instruments and the temperatures of the data,
// and the quoted 1,2-dichlorobenzene lines worked at chosen temperatures.
#include <gtest/gtest.h>

#include <string>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP074_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
constexpr int LIQUID = OrganicsHydrocarbonsTest::p074::LIQUID;
namespace p074 = OrganicsHydrocarbonsTest::p074;

const Fluids& run() { return p074::run76(); }

constexpr long O_DCB = 17598, M_DCB = 17599, TCB_124 = 17633;
const long STUDIED[] = {O_DCB, M_DCB, TCB_124};

// Density, dL/L, CTE, MTE and viscosity: the study as reference, version
// 988, the expansion from 293 K; the density and viscosity notes name the
// instrument and the temperatures the study gave.
TEST(OrganicsHydrocarbonsP076_Chlorobenzenes, TheStudysSets) {
  const std::string data = str(UserLabels::limitedData("$$30C$$ and $$35C$$"));
  EXPECT_EQ("data given at $$30C$$ and $$35C$$ and was interpolated between these values", data);
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const struct {
    int property;
    double refT;
    std::string note;
    std::vector<double> x;
    EquationTypeEnums::EquationFitTypes fit;
  } SETS[] = {
      {P::DENSITY, 0, "Rudolph Research densimeter (DDH-2911), " + data, {293, 308.16}, EquationTypeEnums::POLYNOMINAL},
      {P::DL_L, 293, fromDensity, {293, 308.16}, EquationTypeEnums::POLYNOMINAL},
      {P::CTE, 0, fromDensity, {293, 308.16}, EquationTypeEnums::POLYNOMINAL},
      {P::MTE, 293, fromDensity, {293, 308.16}, EquationTypeEnums::POLYNOMINAL},
      {P::VISCOSITY, 0, str(References::KJCE_2014_NOTE_VISCO) + ", " + data, {303, 308.16},
       EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS},
  };
  for (long uid : STUDIED)
    for (const auto& s : SETS) {
      SCOPED_TRACE(testing::Message() << uid << " " << s.property);
      const BlockOfData& d = run().at(uid, s.property, LIQUID);
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(uid, s.property, LIQUID));
      EXPECT_EQ(s.note, str(d.getNote()));
      EXPECT_EQ(str(References::KJCE_2014), str(d.getReference()));
      EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
      EXPECT_EQ(s.fit, d.getEquationType());
      EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, s.x);
    }
}

// The expansion of each follows its density: dL/L zero at 293 K, the CTE
// its slope, the MTE its mean; the liquids expand and thin as they warm.
TEST(OrganicsHydrocarbonsP076_Chlorobenzenes, ExpansionFollowsTheDensity) {
  for (long uid : STUDIED) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, LIQUID);
    expectExpansionOfDensity(rho, run().at(uid, P::DL_L, LIQUID), run().at(uid, P::CTE, LIQUID),
                             run().at(uid, P::MTE, LIQUID), {296.0, 303.15, 308.16}, 2e-3);
    EXPECT_GT(valueAt(rho, P::DENSITY, 293), valueAt(rho, P::DENSITY, 308.16));
    const BlockOfData& eta = run().at(uid, P::VISCOSITY, LIQUID);
    EXPECT_GT(valueAt(eta, P::VISCOSITY, 303), valueAt(eta, P::VISCOSITY, 308.16));
  }
}

// The quoted 1,2-dichlorobenzene lines at the study's temperatures:
// 1.29924 g/cm^3 and 1.2340 mPa-s at 30 C, 1.28927 g/cm^3 and
// 1.1480 mPa-s at 35 C.
TEST(OrganicsHydrocarbonsP076_Chlorobenzenes, QuotedLinesAtTheStudysTemperatures) {
  const BlockOfData& rho = run().at(O_DCB, P::DENSITY, LIQUID);
  const BlockOfData& eta = run().at(O_DCB, P::VISCOSITY, LIQUID);
  EXPECT_NEAR(1.29924, valueAt(rho, P::DENSITY, 303.15), 1e-9);
  EXPECT_NEAR(1.28927, valueAt(rho, P::DENSITY, 308.15), 1e-9);
  EXPECT_NEAR(1.2340e-3, valueAt(eta, P::VISCOSITY, 303.15), 1e-9);
  EXPECT_NEAR(1.1480e-3, valueAt(eta, P::VISCOSITY, 308.15), 1e-9);
  // The isomers at 30 C: 1,2- the densest of the dichlorobenzenes and the
  // most viscous, 1,2,4-trichlorobenzene denser still.
  const auto at30 = [](long uid, int p) { return valueAt(run().at(uid, p, LIQUID), p, 303.15); };
  EXPECT_GT(at30(O_DCB, P::DENSITY), at30(M_DCB, P::DENSITY));
  EXPECT_GT(at30(TCB_124, P::DENSITY), at30(O_DCB, P::DENSITY));
  EXPECT_GT(at30(O_DCB, P::VISCOSITY), at30(M_DCB, P::VISCOSITY));
}

}  // namespace
