// Equation texts that the element records take over from their sources are
// stored exactly, segment by segment.
#include <gtest/gtest.h>

#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/ElementData.h"

namespace {

// Holds a table of equation texts next to the slot each set is stored in, and checks that the
// stored texts match character for character. The single test walks the table, looks each set up
// by record, property, phase and orientation, then compares the number of segments and finally
// each text. The order matters, because each step relies on the one before it. Nothing is
// evaluated, so a text with the same value but other digits, such as 2.45E-02 for 2.450E-02,
// fails.
struct QuotedCase {
  long index;
  int property, phase, orientation;
  // First segment first; the length is also the segment count the stored set must have.
  std::vector<const char*> segments;
};

// Orientation -1 asks for a set stored on the phase itself, 0 and up for one under an orientation
// of that phase. The record 2 conductivity rows repeat the resistivity texts because that curve is
// stored twice, so both rows must change together.
const QuotedCase QUOTED[] = {
    {0, DefinePropNames::DENSITY, 2, 0, {"2.453724E-02"}},
    {0, DefinePropNames::DL_L, 1, 0, {"1.676544520E-06x4 - 1.243725740E-04x3 + 3.610713620E-03x2 - 4.339916460E-02x + 1.767606437E-01", "1.118343700E-03x4 - 1.354732900E-01x3 + 6.155190070E+00x2 - 1.242927580E+02x + 9.411564795E+02"}},
    {0, DefinePropNames::VAPOR_PRESSURE, 1, 0, {"-30.02094 2.39639 0 1.258080E+00 -241.6978"}},
    {0, DefinePropNames::VAPOR_PRESSURE, 1, 1, {"-1.53013887E-08x6 + 3.09737976E-06x5 - 2.53703509E-04x4 + 1.10351232E-02x3 - 2.77118407E-01x2 + 4.07947489E+00x - 2.08105600E+01"}},
    {1, DefinePropNames::VAPOR_PRESSURE, 1, -1, {"-1.4291 3.0886 0 1.302260E+00 -1.18378"}},
    {1, DefinePropNames::MTE, 0, -1, {"-7.254428E-03x - 7.542784E-03", "-1.072052E-02x2 + 8.597439E-03x - 1.266427E-02", "2.594249E-03x2 - 3.042737E-02x + 1.582126E-02", "-4.171575E-04x3 + 3.771106E-03x2 - 6.623928E-03x - 3.175769E-02", "4.506214E-09x5 - 3.995304E-07x4 + 1.458644E-05x3 - 2.967650E-04x2 + 3.867846E-03x - 3.585206E-02"}},
    {1, DefinePropNames::DENSITY, 2, -1, {"4.875780E-02"}},
    {2, DefinePropNames::VAPOR_PRESSURE, 0, -1, {"-2.202726301E-09x4 + 4.296147355E-06x3 - 3.341471108E-03x2 + 1.294426146E+00x - 2.298487683E+02", "-1.040314936E-10x4 + 3.767392048E-07x3 - 5.396197815E-04x2 + 3.820056742E-01x - 1.153490731E+02", "-6.507337838E-12x4 + 4.085980298E-08x3 - 1.016687526E-04x2 + 1.252816488E-01x - 5.816706550E+01"}},
    {2, DefinePropNames::ELECTRICAL_RESISTIVITY, 0, -1, {"-1.515152000E-15x4 + 2.424242000E-14x3 - 7.500000000E-14x2 + 9.209957000E-14x + 7.235714000E-11", "1.829223000E-14x3 - 4.289635000E-13x2 + 4.538199000E-12x + 5.628244325E-11", "7.739130000E-14x3 - 6.966874000E-12x2 + 2.445621000E-10x - 2.855990027E-09", "2.888384000E-18x4 - 2.927657000E-15x3 + 1.009909000E-12x2 + 2.516884000E-10x - 1.468852557E-08"}},
    {2, DefinePropNames::ELECTRICAL_RESISTIVITY, 1, -1, {"9.697552E-17x3 - 2.908475E-13x2 + 5.341082E-10x + 5.656088E-08"}},
    {2, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 0, -1, {"-1.515152000E-15x4 + 2.424242000E-14x3 - 7.500000000E-14x2 + 9.209957000E-14x + 7.235714000E-11", "1.829223000E-14x3 - 4.289635000E-13x2 + 4.538199000E-12x + 5.628244325E-11", "7.739130000E-14x3 - 6.966874000E-12x2 + 2.445621000E-10x - 2.855990027E-09", "2.888384000E-18x4 - 2.927657000E-15x3 + 1.009909000E-12x2 + 2.516884000E-10x - 1.468852557E-08"}},
    {2, DefinePropNames::ELECTRICAL_CONDUCTIVITY, 1, -1, {"9.697552E-17x3 - 2.908475E-13x2 + 5.341082E-10x + 5.656088E-08"}},
};

TEST(ElementQuotedEquations, StoredExactly) {
  for (const QuotedCase& c : QUOTED) {
    SCOPED_TRACE(testing::Message() << "record " << c.index << ", property " << c.property << ", phase " << c.phase
                                    << ", orientation " << c.orientation);
    const BlockOfData* d = ElementData::dataSet(ElementData::elements()[(FXint)c.index], c.property, c.phase, c.orientation);
    // A missing set ends the whole test here, since the next lines read through the pointer; later
    // rows then stay unchecked.
    ASSERT_NE(nullptr, d);
    ASSERT_EQ((int)c.segments.size(), d->getNumOfEqu());
    // The equal counts keep k inside both lists. A mismatch does not stop the loop, so one run
    // shows each differing segment of the set.
    for (int k = 0; k < d->getNumOfEqu(); ++k) EXPECT_EQ(FXString(c.segments[k]), d->getEquation(k)) << "segment " << k;
  }
}

}  // namespace
