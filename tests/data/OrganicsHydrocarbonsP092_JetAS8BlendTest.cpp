// The 50:50 blend of Jet A and S-8 of zDefineOrganicsHydrocarbonsP092: the
// record after S-8; its six sets at the one orientation 0.0834 MPa (no
// phase-level set), on one citation, the expansion that of its density,
// the density between the two fuels' at the same pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long BLEND = 17845, S8 = 17844;
constexpr int LIQ = p091::LIQUID_PHASE;

const Fluids& run() { return p091::p092Run(); }

TEST(OrganicsHydrocarbonsP092_JetAS8Blend, TheRecordAndItsSets) {
  const Material& m = run().record(1);
  EXPECT_EQ(BLEND, m.getUniqueID());
  EXPECT_EQ("Jet A fuel / S-8 fuel (50:50 vol%)", str(m.getFullName()));
  EXPECT_EQ("aviation fuel turbine fuel", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(6, countSets(m).curves);
  const std::string label = str(UserLabels::getPressureMeasuredAtLabel("0.0834 MPa"));
  const std::string report = str(run().at(BLEND, P::DENSITY, LIQ, 0).getReference());
  EXPECT_NE(std::string::npos, report.find("2007"));
  struct Row {
    int property;
    double lo, hi;
    bool derived;
  };
  const Row ROWS[] = {{P::DENSITY, 233, 373.16, false}, {P::DL_L, 233, 373.16, true},
                      {P::CTE, 233, 373.16, true},      {P::MTE, 233, 373.16, true},
                      {P::BULK_MODULUS, 278, 343.16, false}, {P::VISCOSITY, 233, 373.16, false}};
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(BLEND, r.property, LIQ, 0);
    expectBreakpoints(d, {r.lo, r.hi});
    EXPECT_EQ(label, run().orientationLabel(BLEND, r.property, LIQ, 0));
    EXPECT_EQ(r.derived ? label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : label,
              str(d.getNote()));
    EXPECT_EQ(report, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(nullptr, run().find(BLEND, r.property, LIQ));
    EXPECT_EQ(nullptr, run().find(BLEND, r.property, LIQ, 1));
  }
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, run().at(BLEND, P::VISCOSITY, LIQ, 0).getEquationType());
}

TEST(OrganicsHydrocarbonsP092_JetAS8Blend, TheDensityAndItsExpansion) {
  expectExpansionOfDensity(run().at(BLEND, P::DENSITY, LIQ, 0), run().at(BLEND, P::DL_L, LIQ, 0),
                           run().at(BLEND, P::CTE, LIQ, 0), run().at(BLEND, P::MTE, LIQ, 0), {233, 330, 373.16},
                           3e-3);
  // Denser than S-8 at the same pressure, lighter than Jet A (0.804 g/cm^3
  // at 20 C).
  const double blend = valueAt(run().at(BLEND, P::DENSITY, LIQ, 0), P::DENSITY, 293.15);
  EXPECT_GT(blend, valueAt(run().at(S8, P::DENSITY, LIQ, 0), P::DENSITY, 293.15));
  EXPECT_LT(blend, 0.804);
  EXPECT_GT(valueAt(run().at(BLEND, P::BULK_MODULUS, LIQ, 0), P::BULK_MODULUS, 278),
            valueAt(run().at(BLEND, P::BULK_MODULUS, LIQ, 0), P::BULK_MODULUS, 343.16));
}

}  // namespace
