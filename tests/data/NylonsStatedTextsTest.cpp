// The polyamides' texts as their sources state them, where a mend had once
// replaced them: the Ultramid grades whose weighted-average expansion the
// product range gives as 6.0E-05 1/K, not the weighted mean of their own
// coefficients, with the density curves made of it.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/StatedTextTable.h"

namespace {

using StatedTextTable::Field;
using P = DefinePropNames;

// clang-format off
const StatedTextTable::Row TEXTS[] = {
    // Ultramid S3K Balance: the weighted average of its sheet and the density made of it
    {"zDefineNylonsPolyamidesP63", 11827, Field::EQUATION, P::DL_L, 0, 2, 0,
     "6.00000000E-05x - 1.75800000E-02"},
    {"zDefineNylonsPolyamidesP63", 11827, Field::EQUATION, P::MTE, 0, 2, 0,
     "6.00000000E-05"},
    {"zDefineNylonsPolyamidesP63", 11827, Field::EQUATION, P::CTE, 0, 2, 0,
     "6.00000000E-05"},
    {"zDefineNylonsPolyamidesP63", 11827, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "2.31195704E-08x2 - 2.07943769E-04x + 1.13894273E+00"},
    // Ultramid T KR 4340 G6: the same
    {"zDefineNylonsPolyamidesP64", 11848, Field::EQUATION, P::DL_L, 0, 2, 0,
     "6.00000000E-05x - 1.75800000E-02"},
    {"zDefineNylonsPolyamidesP64", 11848, Field::EQUATION, P::MTE, 0, 2, 0,
     "6.00000000E-05"},
    {"zDefineNylonsPolyamidesP64", 11848, Field::EQUATION, P::CTE, 0, 2, 0,
     "6.00000000E-05"},
    {"zDefineNylonsPolyamidesP64", 11848, Field::EQUATION, P::DENSITY, 0, -1, 0,
     "3.13758130E-08x2 - 2.81184425E-04x + 1.53969345E+00"},
};
// clang-format on

}  // namespace

TEST(NylonsStatedTexts, RecordsStoreTheTextsTheirSourcesState) { StatedTextTable::expectStored(TEXTS); }
