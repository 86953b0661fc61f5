// Mercury and thallium: the sets that catch transcription faults.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// Both indices are the atomic number less one: mercury, element 80, sits at 79 and thallium,
// element 81, at 80. They are handed to element(), so they have to follow the order in which the
// elements are stored.
const long HG = 79, TL = 80;

// A row gives element index, property, phase, orientation and the equation texts. Orientation -1
// means the set hangs on the phase itself, 0 that it sits under the first orientation. Several
// rows can be checked against each other by hand: twice the 2.804583E-09 of mercury's phase 1 dL/L
// is the 5.609166E-09 of its CTE, 4.968 / 200.59 gives the 2.476694E-02 that opens the phase 3
// specific heat, and resistivity and conductivity rows carry the same polynomial.
const QuotedSet QUOTED[] = {
    {HG, DefinePropNames::DL_L, 1, -1, {"2.804583000E-09x2 + 5.857349000E-05x - 1.740280322E-02"}},
    {HG, DefinePropNames::MTE, 1, -1, {"1.335688E-11x2 - 9.041549E-09x + 6.189872E-05"}},
    {HG, DefinePropNames::CTE, 1, -1, {"5.609166E-09x + 5.857349E-05"}},
    {HG, DefinePropNames::HEAT_CAPACITY, 0, -1,
     {"-8.56753879E-09x5 + 1.77959932E-06x4 - 1.27844522E-04x3 + 2.51036993E-03x2 + 1.26179694E-01x - 2.76306716E-01",
      "3.57777532E-11x5 - 2.93352974E-08x4 + 9.64211923E-06x3 - 1.58895120E-03x2 + 1.38096098E-01x + 8.07650694E-01"}},
    {HG, DefinePropNames::HEAT_CAPACITY, 1, -1, {"-9.003781E-13x4 + 1.192726E-09x3 + 1.994295E-06x2 - 2.755403E-03x + 7.281027E+00"}},
    {HG, DefinePropNames::HEAT_CAPACITY, 3, -1,
     {"4.968000000E+00", "8.548815000E-14x4 + 8.842789000E-10x3 - 1.084172000E-06x2 + 4.197314000E-04x + 4.914541278E+00"}},
    {HG, DefinePropNames::HEAT_CAPACITY, 2, -1, {"6.61 0 0 0"}},
    {HG, DefinePropNames::SPECIFIC_HEAT, 2, -1, {"6.61 0 0 0 200.5900"}},
    {HG, DefinePropNames::SPECIFIC_HEAT, 0, -1,
     {"-4.27116945E-11x5 + 8.87182472E-09x4 - 6.37342450E-07x3 + 1.25149306E-05x2 + 6.29042796E-04x - 1.37747004E-03",
      "1.78362597E-13x5 - 1.46245064E-10x4 + 4.80687932E-08x3 - 7.92138789E-06x2 + 6.88449563E-04x + 4.02637574E-03"}},
    {HG, DefinePropNames::SPECIFIC_HEAT, 1, -1, {"-4.488649E-15x4 + 5.946089E-12x3 + 9.942144E-09x2 - 1.373649E-05x + 3.629805E-02"}},
    {HG, DefinePropNames::SPECIFIC_HEAT, 3, -1,
     {"2.476694000E-02", "4.261835000E-16x4 + 4.408390000E-12x3 - 5.404917000E-09x2 + 2.092484000E-06x + 2.450043295E-02"}},
    {HG, DefinePropNames::THERMAL_CONDUCTIVITY, 2, 0,
     {"2.229758685E-12x2 + 1.507417631E-07x - 5.777128861E-08", "1.441719532E-15x3 - 2.108756554E-11x2 + 1.776990141E-07x - 5.139417596E-06"}},
    {HG, DefinePropNames::VISCOSITY, 1, -1, {"3.04609479E+02x - 7.49746714E+00"}},
    {HG, DefinePropNames::VISCOSITY, 2, 0,
     {"1.434476885E-12x2 + 9.697968247E-08x - 3.717225135E-08", "9.275280425E-16x3 - 1.356666025E-11x2 + 1.143225433E-07x - 3.306423989E-06"}},
    {HG, DefinePropNames::VAPOR_PRESSURE, 1, -1,
     {"2.495890000E-11x5 - 4.161132000E-08x4 + 2.828044000E-05x3 - 9.994984000E-03x2 + 1.926738000E+00x - 1.717246000E+02",
      "3.028810000E-13x5 - 1.017516000E-09x4 + 1.404463000E-06x3 - 1.018374000E-03x2 + 4.080075000E-01x - 6.715858504E+01"}},
    {HG, DefinePropNames::ELECTRICAL_RESISTIVITY, 1, -1, {"1.10684612E-12x2 + 1.90528394E-10x + 8.07278447E-07"}},
    {HG, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1, -1, {"1.10684612E-12x2 + 1.90528394E-10x + 8.07278447E-07"}},
    {TL, DefinePropNames::HEAT_CAPACITY, 0, -1, {"1.274902E-07x3 - 1.425492E-04x2 + 5.522220E-02x - 8.803083E-01", "2.285714E-03x + 6.491143E+00"}},
    {TL, DefinePropNames::HEAT_CAPACITY, 2, -1,
     {"4.968000000E+00", "-6.999813000E-17x5 + 2.822109000E-13x4 - 1.444648000E-10x3 - 3.237389000E-07x2 + 3.647468000E-04x + 4.864866476E+00"}},
    {TL, DefinePropNames::SPECIFIC_HEAT, 0, -1, {"6.238203E-10x3 - 6.975057E-07x2 + 2.702070E-04x - 4.307424E-03", "1.118420E-05x + 3.176172E-02"}},
    {TL, DefinePropNames::SPECIFIC_HEAT, 2, -1,
     {"2.430727000E-02", "-3.424846000E-19x5 + 1.380792000E-15x4 - 7.068328000E-13x3 - 1.583979000E-09x2 + 1.784622000E-06x + 2.380266119E-02"}},
    {TL, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 0, {"-2.50139060E-13x2 + 1.71762489E-09x + 1.26412954E-07"}},
    {TL, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, 0, {"-2.50139060E-13x2 + 1.71762489E-09x + 1.26412954E-07"}},
    {TL, DefinePropNames::VISCOSITY, 1, -1, {"9.50599230E+02x - 7.60244520E+00"}},
    {TL, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-3.230104893E-09x4 + 6.009543660E-06x3 - 4.446924016E-03x2 + 1.635852960E+00x - 2.787541607E+02",
      "-2.002212915E-10x4 + 6.873960145E-07x3 - 9.135196260E-04x2 + 5.853627999E-01x - 1.608216034E+02",
      "-4.564470374E-11x4 + 1.982809762E-07x3 - 3.417587461E-04x2 + 2.921068304E-01x - 1.050496966E+02"}},
    {TL, DefinePropNames::ELASTIC_MODULUS, 0, -1, {"-1.014199E-02x + 1.854260E+01"}},
    {TL, DefinePropNames::SHEAR_MODULUS, 0, -1, {"-4.225828E-03x + 6.617748E+00"}},
    {TL, DefinePropNames::POISSONS_RATIO, 0, -1, {"3.380663E-05x + 4.198580E-01"}},
    {TL, DefinePropNames::BULK_MODULUS, 0, -1, {"-5.533823E-03x + 3.856491E+01"}},
};

TEST(ElementsMercuryThallium, QuotedTextsStoredExactly) {
  expectQuoted(QUOTED);
}

TEST(ElementsMercuryThallium, MercuryNoteAsThePartGivesIt) {
  // The $$ and SS( )SS marks are part of the stored text and are compared literally, so a lost
  // mark fails the test just as a wrong digit does.
  EXPECT_EQ("critical point: $$1750.1K$$ and SS(174.00 MPa)SS, triple point: $$234.3K$$ and 1.7e-07 kPa",
            str(element(HG).getMaterialNote()));
  EXPECT_EQ("", str(element(TL).getMaterialNote()));
  // The leading blank matters. Put straight behind the heat capacity coefficients, this text turns
  // "6.61 0 0 0" into "6.61 0 0 0 200.5900", which is how the two phase 2 rows of mercury in
  // QUOTED differ.
  EXPECT_EQ(" 200.5900", str(element(HG).getMolecularWeightStr()));
}

TEST(ElementsMercuryThallium, PhaseLabelsDifferByProperty) {
  const Material& hg = element(HG);
  // A phase number does not fix the label. Phase 1 reads "saturated liquid" for the vapor pressure
  // but "liquid" for the viscosity, so the label has to be looked up per property.
  EXPECT_EQ("saturated liquid", str(phaseLabel(hg, DefinePropNames::VAPOR_PRESSURE, 1)));
  EXPECT_EQ("liquid", str(phaseLabel(hg, DefinePropNames::VISCOSITY, 1)));
  EXPECT_EQ("vapor", str(phaseLabel(hg, DefinePropNames::HEAT_CAPACITY, 3)));
  EXPECT_EQ("gas", str(phaseLabel(hg, DefinePropNames::HEAT_CAPACITY, 2)));
  EXPECT_EQ("solid", str(phaseLabel(hg, DefinePropNames::HEAT_CAPACITY, 0)));
  // Mercury's vapor pressure starts at phase 1 and leaves phase 0 empty, whereas thallium keeps
  // its curves at phase 0 under the label "entire range". Code that reads phase 0 for a vapor
  // pressure must therefore expect a null result.
  EXPECT_EQ(nullptr, dataSet(hg, DefinePropNames::VAPOR_PRESSURE, 0));
  EXPECT_EQ("entire range", str(phaseLabel(element(TL), DefinePropNames::VAPOR_PRESSURE, 0)));
}

TEST(ElementsMercuryThallium, OrientationLevelSetsHaveNoPhaseLevelTwin) {
  const struct { long index; int property, phase; const char* label; } sets[] = {
      {HG, DefinePropNames::THERMAL_CONDUCTIVITY, 2, "Hg"},
      {HG, DefinePropNames::VISCOSITY, 2, "Hg"},
      {TL, DefinePropNames::THERMAL_CONDUCTIVITY, 0, "annealed"},
      {TL, DefinePropNames::THERMAL_DIFFUSIVITY, 0, "annealed"},
      {TL, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, "annealed"},
      {TL, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, "annealed"},
  };
  for (const auto& s : sets) {
    // The expectations below print no row data of their own, so the trace adds the element index
    // and property to a failure message.
    SCOPED_TRACE(testing::Message() << s.index << " " << s.property);
    EXPECT_NE(nullptr, dataSet(element(s.index), s.property, s.phase, 0));
    // Leaving out the orientation asks for the set on the phase itself. It has to be null here,
    // because a second copy at that level could drift away from the one under orientation 0.
    EXPECT_EQ(nullptr, dataSet(element(s.index), s.property, s.phase));
    EXPECT_EQ(s.label, str(orientationLabel(element(s.index), s.property, s.phase, 0)));
  }
}

TEST(ElementsMercuryThallium, CurvesFromZeroKelvinStartAtZero) {
  // The two elements keep this property at different levels: mercury's solid conductivity hangs on
  // the phase, thallium's under orientation 0, hence the extra argument in the second lookup.
  const BlockOfData* hgK = dataSet(element(HG), DefinePropNames::THERMAL_CONDUCTIVITY, 0);
  const BlockOfData* tlK = dataSet(element(TL), DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0);
  for (const BlockOfData* d : {hgK, tlK}) {
    // The fatal form is needed because the next lines dereference the pointer; a missing set then
    // ends the test with a message and not with a crash.
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(0.0, d->getTemperature(0));
    EXPECT_EQ(0.0, polynomialValue(d->getEquation(0), 0.0));
    // A value above 10 at 1 K shows that the curve really climbs from the origin. Without this
    // line, an equation that is zero everywhere would pass the check before it.
    EXPECT_GT(polynomialValue(d->getEquation(0), 1.0), 10.0);
  }
  for (int property : {DefinePropNames::DL_L, DefinePropNames::DENSITY, DefinePropNames::MTE, DefinePropNames::CTE})
    EXPECT_EQ(0.0, dataSet(element(HG), property, 0)->getTemperature(0)) << property;
  // The solid expansion is zero at its reference temperature, the melting point.
  const BlockOfData* dl = dataSet(element(HG), DefinePropNames::DL_L, 0);
  EXPECT_EQ(234.0, dl->getRefTemperatureK());
  // The coefficients are rounded decimals, so their sum at 234 K leaves a small residue; the check
  // allows 1e-8 and does not ask for an exact zero.
  EXPECT_NEAR(0.0, polynomialValue(dl->getEquation(0), 234.0), 1e-8);
}

TEST(ElementsMercuryThallium, ReferenceTemperaturesAndVersions) {
  // dL/L and MTE are measured from a reference temperature, while CTE is a local slope and carries
  // 0 in that field. The liquid mercury rows use 293 and not the 234 of the solid: the phase 1
  // polynomial in QUOTED gives 0.000240771 + 0.017162033 - 0.017402803, which is zero, at 293 K. A
  // version such as "948 978" is one text with two entries, so their order counts.
  const struct { long index; int property, phase, orientation; double refT; const char* version; } sets[] = {
      {HG, DefinePropNames::DL_L, 0, -1, 234, "948"},   {HG, DefinePropNames::MTE, 0, -1, 234, "948"},
      {HG, DefinePropNames::DL_L, 1, -1, 293, "948"},   {HG, DefinePropNames::MTE, 1, -1, 293, "948"},
      {HG, DefinePropNames::CTE, 0, -1, 0, "948"},      {TL, DefinePropNames::DL_L, 1, -1, 577, "948"},
      {TL, DefinePropNames::MTE, 1, -1, 577, "948"},    {TL, DefinePropNames::CTE, 1, -1, 0, "948"},
      {TL, DefinePropNames::THERMAL_CONDUCTIVITY, 0, 0, 0, "948 978"},
      {TL, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0, 0, "948 978"},
  };
  for (const auto& s : sets) {
    const BlockOfData* d = dataSet(element(s.index), s.property, s.phase, s.orientation);
    ASSERT_NE(nullptr, d) << s.index << " " << s.property;
    EXPECT_EQ(s.refT, d->getRefTemperatureK()) << s.property;
    EXPECT_EQ(s.version, str(d->getAddEditHistoryVersionStr())) << s.property;
  }
}

TEST(ElementsMercuryThallium, ThalliumSingleDensityAndJoinedNotes) {
  const Material& tl = element(TL);
  const BlockOfData* rho = dataSet(tl, DefinePropNames::DENSITY, 0);
  ASSERT_NE(nullptr, rho);
  // A single-point set keeps its one value as the text of equation 0, which is why the density
  // 11.85 is compared below as "1.18500000E+01" and not as a number.
  EXPECT_TRUE(rho->isSinglePointData());
  EXPECT_EQ("1.18500000E+01", str(rho->getEquation(0)));
  EXPECT_EQ(singleNote(""), str(rho->getNote()));
  EXPECT_EQ("", str(rho->getReference()));
  EXPECT_EQ("phase change near $$507K$$", str(dataSet(tl, DefinePropNames::SPECIFIC_HEAT, 0)->getNote()));
  EXPECT_EQ("used the room temperature density, calculated from the thermal conductivity, specific heat, and density",
            str(dataSet(tl, DefinePropNames::THERMAL_DIFFUSIVITY, 0, 0)->getNote()));
  EXPECT_EQ("calculated as the reciprocal of the resistivity",
            str(dataSet(tl, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, 0)->getNote()));
  EXPECT_EQ("", str(dataSet(tl, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, 0)->getNote()));
  // Two citations joined by the separator, in the order of the source.
  const std::string ref = str(dataSet(element(HG), DefinePropNames::THERMAL_CONDUCTIVITY, 1)->getReference());
  // The added 1 makes a missing title easy to tell apart: a match at the very start gives 0 + 1 =
  // 1, while npos + 1 wraps round to 0 and fails.
  EXPECT_EQ(1u, ref.find("TT(Thermal conductivity of liquid mercury)TT") + 1);
  // With the separator inside the search text, the second title must directly follow "|||".
  // Together with the check before it, this fixes the order of the two citations.
  EXPECT_NE(std::string::npos, ref.find("|||TT(Thermal Conductivity of the Elements)TT"));
}

}  // namespace
