// The aluminium-alloy creep texts as their sources state them,
// though several ask for more stress than the elastic strain allows: 354.0's
// 0.1% creep strength at 350 F as its digits read, A356.0's 0.1 h
// isochronous curve at 300 F, A444.0's 0.1% creep strength and 0.1 h
// isochronous curve, C355.0's 0.1% creep strength at 300 F, 0.2% master curve
// and the first segment of its 0.1 h isochronous curve, and Silafont 36's melt
// diffusivity on 600 K to 750 K.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    {"zDefineAlAlloysP63", 104, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 0,
     "-6.50238825E-01x2 - 2.99446045E+00x + 2.51667500E+02"},
    {"zDefineAlAlloysP63", 104, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 1,
     "7.80286591E+00x2 - 1.07800576E+02x + 4.48175000E+02"},
    {"zDefineAlAlloysP73", 119, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 0,
     "-8.964000000E+07x2 + 2.758100000E+05x"},
    {"zDefineAlAlloysP73", 119, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 1,
     "-5.733333333E+05x2 + 8.610000000E+03x + 1.781333333E+02"},
    {"zDefineAlAlloysP73", 119, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 2,
     "-5.045575758E+05x2 + 8.128569697E+03x + 1.788210909E+02"},
    {"zDefineAlAlloysP75", 8930, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 0,
     "-1.30047765E+00x2 - 5.98892091E+00x + 1.03425000E+02"},
    {"zDefineAlAlloysP75", 8930, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 1,
     "-2.55505517E-02x4 + 4.00059773E-01x3 - 1.16501123E+00x2 - 8.10999706E+00x + 1.03425000E+02"},
    {"zDefineAlAlloysP75", 8930, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 0,
     "-4.826500000E+07x2 + 1.585850000E+05x"},
    {"zDefineAlAlloysP75", 8930, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 1,
     "-2.298333333E+06x2 + 2.068500000E+04x + 9.193333333E+01"},
    {"zDefineAlAlloysP75", 124, Field::EQUATION, P::THERMAL_DIFFUSIVITY, 1, -1, 0,
     "-1.184144E-09x3 + 2.537948E-06x2 - 1.641971E-03x + 5.512349E-01"},
    {"zDefineAlAlloysP77", 126, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 0,
     "-2.99446045E+00x + 2.27535000E+02"},
    {"zDefineAlAlloysP77", 126, Field::EQUATION, P::CREEP_STRENGTH, 0, 0, 1,
     "-1.95071648E+00x2 + 1.04806116E+01x + 2.06850000E+02"},
    {"zDefineAlAlloysP77", 126, Field::EQUATION, P::CREEP_STRENGTH, 1, 3, 0,
     "-5.445520709E-02x3 + 9.684441040E-01x2 - 5.741873780E+00x + 1.684744344E+01"},
    {"zDefineAlAlloysP77", 126, Field::EQUATION, P::ISOCHRONOUS_CREEP, 0, 0, 0,
     "-1.103200000E+08x2 + 3.447500000E+05x"},
};
// clang-format on

}  // namespace

TEST(AlAlloysStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
