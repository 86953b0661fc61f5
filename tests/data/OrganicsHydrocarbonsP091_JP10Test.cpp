// JP-10 of zDefineOrganicsHydrocarbonsP091: the record with the
// composition of its formula and the molecular weight in it; the liquid at
// 84 kPa at phase level (the density with the expansion from it, the bulk
// modulus and the viscosity), each noted by its pressure; the conductivity
// at 0.1, 15 and 30 MPa, the 15 MPa label the one the label operation
// makes, rising with the pressure and running past the boiling point.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long JP10 = 17848;
constexpr int LIQ = p091::LIQUID_PHASE;

const Fluids& run() { return p091::p091Run(); }

TEST(OrganicsHydrocarbonsP091_JP10, TheRecord) {
  const Material& m = run().record(38);
  EXPECT_EQ(JP10, m.getUniqueID());
  EXPECT_EQ("JP-10 fuel (CC(C10H16)CC)", str(m.getFullName()));
  EXPECT_EQ("aviation fuel TCD exo-tetrahydrodicyclopentadiene", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 10}, {0, 16}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(136.24, m.getMolecularWeight());
  EXPECT_EQ("2825-82-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("220-585-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_DOUBLE_EQ(194, m.getTmp());
  EXPECT_DOUBLE_EQ(460, m.getTbp());
  EXPECT_EQ(9, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// One pressure note on every low-pressure set, the derivation after it on
// the expansion sets, one citation and version 990 throughout.
TEST(OrganicsHydrocarbonsP091_JP10, TheLiquidAt84kPa) {
  const BlockOfData& rho = run().at(JP10, P::DENSITY, LIQ);
  const std::string pressure = str(rho.getNote()), report = str(rho.getReference());
  EXPECT_NE(std::string::npos, pressure.find("84 kPa"));
  EXPECT_NE(std::string::npos, report.find("2006"));
  struct Row {
    int property;
    double lo, hi;
    bool derived;
    EquationTypeEnums::EquationFitTypes fit;
  };
  const Row ROWS[] = {
      {P::DENSITY, 233, 373.16, false, EquationTypeEnums::POLYNOMINAL},
      {P::DL_L, 233, 373.16, true, EquationTypeEnums::POLYNOMINAL},
      {P::CTE, 233, 373.16, true, EquationTypeEnums::POLYNOMINAL},
      {P::MTE, 233, 373.16, true, EquationTypeEnums::POLYNOMINAL},
      {P::BULK_MODULUS, 278, 343.16, false, EquationTypeEnums::POLYNOMINAL},
      {P::VISCOSITY, 233, 373.16, false, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.property);
    const BlockOfData& d = run().at(JP10, r.property, LIQ);
    expectBreakpoints(d, {r.lo, r.hi});
    EXPECT_EQ(r.fit, d.getEquationType());
    EXPECT_EQ(r.derived ? pressure + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : pressure,
              str(d.getNote()));
    EXPECT_EQ(report, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
  expectExpansionOfDensity(rho, run().at(JP10, P::DL_L, LIQ), run().at(JP10, P::CTE, LIQ),
                           run().at(JP10, P::MTE, LIQ), {233, 320, 373.16}, 3e-3);
  EXPECT_GT(valueAt(run().at(JP10, P::BULK_MODULUS, LIQ), P::BULK_MODULUS, 278),
            valueAt(run().at(JP10, P::BULK_MODULUS, LIQ), P::BULK_MODULUS, 343.16));
}

TEST(OrganicsHydrocarbonsP091_JP10, TheConductivityIsobars) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string labels[] = {str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()),
                                str(UserLabels::getPressureMeasuredAtLabel("15 MPa")),
                                str(UserLabels::getPressureMeasuredAtLabel("30 MPa"))};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& k = run().at(JP10, P::THERMAL_CONDUCTIVITY, LIQ, o);
    expectBreakpoints(k, {293, 500});
    EXPECT_EQ(labels[o], run().orientationLabel(JP10, P::THERMAL_CONDUCTIVITY, LIQ, o));
    EXPECT_EQ(labels[o] + extrapolated, str(k.getNote()));
    EXPECT_EQ(str(run().at(JP10, P::DENSITY, LIQ).getReference()), str(k.getReference()));
    if (o == 0) continue;
    for (double T : {293.0, 500.0})
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T),
                valueAt(run().at(JP10, P::THERMAL_CONDUCTIVITY, LIQ, o - 1), P::THERMAL_CONDUCTIVITY, T))
          << T;
  }
  EXPECT_EQ(nullptr, run().find(JP10, P::THERMAL_CONDUCTIVITY, LIQ, 3));
  EXPECT_EQ(nullptr, run().find(JP10, P::THERMAL_CONDUCTIVITY, LIQ));
  // The range runs past the boiling point.
  EXPECT_GT(run().at(JP10, P::THERMAL_CONDUCTIVITY, LIQ, 0).getTemperature(1), run().record(38).getTbp());
}

}  // namespace
