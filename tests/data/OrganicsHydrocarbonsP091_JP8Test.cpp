// JP-8 of zDefineOrganicsHydrocarbonsP091: the record with the jet fuels'
// "C H" family; the nine liquid density isobars of the 2010 flightline
// fuel (0.1 MPa, then 5 MPa to 40 MPa in steps of 5 MPa) made property by
// property, each with the expansion its density gives; the denser the
// higher the pressure; the phase-level bulk modulus.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP091_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
namespace p091 = OrganicsHydrocarbonsTest::p091;

constexpr long JP8 = 17855;
constexpr int LIQ = p091::LIQUID_PHASE;
constexpr int ISOBARS = 9;
const char* const PRESSURES[ISOBARS] = {"0.1 MPa", "5 MPa",  "10 MPa", "15 MPa", "20 MPa",
                                        "25 MPa",  "30 MPa", "35 MPa", "40 MPa"};

const Fluids& run() { return p091::p091Run(); }

std::string label(int o) {
  return str(o == 0 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM() : UserLabels::getPressureMeasuredAtLabel(PRESSURES[o]));
}

TEST(OrganicsHydrocarbonsP091_JP8, TheRecord) {
  const Material& m = run().record(37);
  EXPECT_EQ(JP8, m.getUniqueID());
  EXPECT_EQ("JP-8 fuel", str(m.getFullName()));
  EXPECT_EQ("aviation fuel MIL-DTL-83133", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(37, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

TEST(OrganicsHydrocarbonsP091_JP8, TheIsobarsAndTheirTexts) {
  const std::string paper = str(run().at(JP8, P::DENSITY, LIQ, 0).getReference());
  EXPECT_NE(std::string::npos, paper.find("2010"));
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(JP8, p, LIQ, o);
      expectBreakpoints(d, {270, 470});
      EXPECT_EQ(label(o), run().orientationLabel(JP8, p, LIQ, o));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(JP8, p, LIQ));
      EXPECT_EQ(p == P::DENSITY ? label(o) : label(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(paper, str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    }
  }
  EXPECT_EQ(nullptr, run().find(JP8, P::DENSITY, LIQ, ISOBARS));
  EXPECT_EQ(nullptr, run().find(JP8, P::DENSITY, LIQ));
}

// Each isobar's expansion is that of its density; the liquid is denser the
// higher the pressure at both ends of the range, and expands less.
TEST(OrganicsHydrocarbonsP091_JP8, TheIsobarsFollowTheirDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    expectExpansionOfDensity(run().at(JP8, P::DENSITY, LIQ, o), run().at(JP8, P::DL_L, LIQ, o),
                             run().at(JP8, P::CTE, LIQ, o), run().at(JP8, P::MTE, LIQ, o), {330, 400, 470}, 3e-3);
    if (o == 0) continue;
    for (double T : {270.0, 470.0})
      EXPECT_GT(valueAt(run().at(JP8, P::DENSITY, LIQ, o), P::DENSITY, T),
                valueAt(run().at(JP8, P::DENSITY, LIQ, o - 1), P::DENSITY, T))
          << T;
    EXPECT_LT(valueAt(run().at(JP8, P::DL_L, LIQ, o), P::DL_L, 470),
              valueAt(run().at(JP8, P::DL_L, LIQ, o - 1), P::DL_L, 470));
  }
}

TEST(OrganicsHydrocarbonsP091_JP8, TheBulkModulus) {
  const BlockOfData& b = run().at(JP8, P::BULK_MODULUS, LIQ);
  expectBreakpoints(b, {278, 343.16});
  EXPECT_EQ("", str(b.getNote()));
  EXPECT_EQ(str(run().at(JP8, P::DENSITY, LIQ, 0).getReference()), str(b.getReference()));
  EXPECT_EQ("990", str(b.getAddEditHistoryVersionStr()));
  EXPECT_GT(valueAt(b, P::BULK_MODULUS, 278), valueAt(b, P::BULK_MODULUS, 343.16));
}

}  // namespace
