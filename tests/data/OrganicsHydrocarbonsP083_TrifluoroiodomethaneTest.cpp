// Trifluoroiodomethane of zDefineOrganicsHydrocarbonsP083: its 20 isobars
// of the conductivity and the viscosity, liquid (phase 1) and vapour
// (phase 2), each pressure an orientation counted from 0 in each phase,
// labelled and noted by its pressure label; the two 2024 articles' citations
// shared by every isobar of their property; values worked from the quoted
// isobars and the supplied ones ordered by pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP083_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p083;

struct Isobar {
  int property, phase, o;
  const char* pressure;
  double low, high;
};

const int K = P::THERMAL_CONDUCTIVITY, VIS = P::VISCOSITY;
const std::vector<Isobar> ISOBARS = {
    {K, 1, 0, "1.5 MPa", 313, 333.16},    {K, 1, 1, "2 MPa", 313, 353.16},     {K, 1, 2, "2.5 MPa", 313, 353.16},
    {K, 1, 3, "3 MPa", 313, 353.16},      {K, 1, 4, "3.5 MPa", 313, 373.16},   {K, 1, 5, "4 MPa", 313, 373.16},
    {K, 2, 0, "0.5 MPa", 313, 393.16},    {K, 2, 1, "1 MPa", 333, 393.16},     {K, 2, 2, "1.5 MPa", 353, 393.16},
    {K, 2, 3, "2 MPa", 373, 393.16},      {K, 2, 4, "2.25 MPa", 373, 393.16},  {K, 2, 5, "2.5 MPa", 373, 393.16},
    {K, 2, 6, "2.75 MPa", 373, 393.16},   {K, 2, 7, "3 MPa", 373, 393.16},     {VIS, 1, 0, "2 MPa", 333, 353.16},
    {VIS, 1, 1, "3 MPa", 333, 373.16},    {VIS, 1, 2, "4 MPa", 333, 373.16},   {VIS, 2, 0, "1 MPa", 333, 393.16},
    {VIS, 2, 1, "1.5 MPa", 373, 393.16},  {VIS, 2, 2, "2 MPa", 373, 393.16},
};

TEST(OrganicsHydrocarbonsP083_Trifluoroiodomethane, TheIsobarsInTheirSlots) {
  const std::string conductivityRef = str(run().at(CF3I, K, 1, 0).getReference());
  const std::string viscosityRef = str(run().at(CF3I, VIS, 1, 0).getReference());
  for (const Isobar& i : ISOBARS) {
    const std::string label = pressureLabel(i.pressure);
    expectSet(CF3I, {i.property, i.phase, i.o, i.phase == 1 ? liquid() : vapour(), label, label,
                     i.property == K ? conductivityRef : viscosityRef, 0, EquationTypeEnums::POLYNOMINAL,
                     {i.low, i.high}, "982"});
  }
  EXPECT_EQ((int)ISOBARS.size(), countSets(run().byId(CF3I)).curves);
  EXPECT_EQ(nullptr, run().find(CF3I, K, 1, 6));
  EXPECT_EQ(nullptr, run().find(CF3I, K, 2, 8));
  EXPECT_EQ(nullptr, run().find(CF3I, VIS, 1, 3));
  EXPECT_EQ(nullptr, run().find(CF3I, VIS, 2, 3));
  EXPECT_EQ("at SS(0.5 MPa)SS", run().orientationLabel(CF3I, K, 2, 0));
}

// The two citations: the articles of 2024 in volume 45, the conductivity's
// number 5 article 63 and the viscosity's number 3 article 41, each title
// ending in the formula in its markup.
TEST(OrganicsHydrocarbonsP083_Trifluoroiodomethane, TheTwoArticlesCitations) {
  const std::string k = str(run().at(CF3I, K, 2, 7).getReference());
  const std::string vis = str(run().at(CF3I, VIS, 2, 2).getReference());
  EXPECT_NE(k, vis);
  for (const std::string& ref : {k, vis}) {
    SCOPED_TRACE(ref);
    EXPECT_EQ(0u, ref.find("TT("));
    EXPECT_NE(std::string::npos, ref.find("(CC(CF3I)CC))TT, International Journal of Thermophysics, v45"));
    EXPECT_NE(std::string::npos, ref.find("(2024)"));
  }
  EXPECT_NE(std::string::npos, k.find("thermal conductivity"));
  EXPECT_NE(std::string::npos, k.find("No. 5, article 63"));
  EXPECT_NE(std::string::npos, vis.find("viscosity"));
  EXPECT_NE(std::string::npos, vis.find("No. 3, article 41"));
}

// Values worked from the quoted isobars: the liquid's conductivity at 1.5
// MPa 1.3602e-3 - 2.781e-6 T W/(cm-K); the vapour's at 0.5 MPa 8.13e-5
// W/(cm-K) at 313 K and 1.084e-4 at 393.16 K; the liquid's viscosity at 2 MPa
// 0.1976 mPa-s at 333 K; the vapour's at 1 MPa 6.222e-8 T - 1.150e-6 Pa-s.
TEST(OrganicsHydrocarbonsP083_Trifluoroiodomethane, TheQuotedIsobarsAtChosenTemperatures) {
  EXPECT_NEAR(1.360195e-3 - 2.780968e-6 * 323, valueAt(run().at(CF3I, K, 1, 0), K, 323), 1e-9);
  EXPECT_NEAR(8.131e-5, valueAt(run().at(CF3I, K, 2, 0), K, 313), 1e-8);
  EXPECT_NEAR(1.0844e-4, valueAt(run().at(CF3I, K, 2, 0), K, 393.16), 1e-8);
  EXPECT_NEAR(1.9758e-4, valueAt(run().at(CF3I, VIS, 1, 0), VIS, 333), 1e-8);
  EXPECT_NEAR(6.221895e-8 * 363 - 1.150474e-6, valueAt(run().at(CF3I, VIS, 2, 0), VIS, 363), 1e-11);
}

// At a temperature each phase's isobars share, each lies above the one of the
// pressure before: the liquid is compressed, the vapour denser.
TEST(OrganicsHydrocarbonsP083_Trifluoroiodomethane, EachIsobarLiesAboveTheOneOfThePressureBefore) {
  struct Series {
    int property, phase, count;
    double T;
  };
  for (const Series& s : {Series{K, 1, 6, 330}, Series{K, 2, 8, 385}, Series{VIS, 1, 3, 350}, Series{VIS, 2, 3, 385}})
    for (int o = 1; o < s.count; ++o)
      EXPECT_GT(valueAt(run().at(CF3I, s.property, s.phase, o), s.property, s.T),
                valueAt(run().at(CF3I, s.property, s.phase, o - 1), s.property, s.T))
          << s.property << " phase " << s.phase << " orientation " << o;
}

}  // namespace
