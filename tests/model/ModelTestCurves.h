// A small two-segment curve shared by the data-model tests.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "base/FoxCompat.h"

namespace {
const EquationTypeEnums::EquationFitTypes POLY = EquationTypeEnums::POLYNOMINAL;
const double X2[3] = {300, 500, 800};
const FXString EQ2[2] = {"1.0 + 2.0*x", "3.0"};
}  // namespace
