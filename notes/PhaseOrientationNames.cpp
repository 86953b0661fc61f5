/*
 * Returns shared name texts by reference. Each is a local static, built when its accessor is first
 * called, so start-up code elsewhere can use it without depending on the order in which files are
 * initialised.
 */
#include "notes/PhaseOrientationNames.h"

const FXString& PhaseOrientationNames::A_AXIS() {
  static const FXString text("a-axis");
  return text;
}

const FXString& PhaseOrientationNames::B_AXIS() {
  static const FXString text("b-axis");
  return text;
}

const FXString& PhaseOrientationNames::C_AXIS() {
  static const FXString text("c-axis");
  return text;
}

const FXString& PhaseOrientationNames::POLYCRYSTAL() {
  static const FXString text("polycrystal");
  return text;
}

const FXString& PhaseOrientationNames::SPARK_PLASMA_SINTERED() {
  static const FXString text("spark plasma sintered");
  return text;
}

const FXString& PhaseOrientationNames::AT_0p1_MPa_1_ATM() {
  static const FXString text("at SS(0.1 MPa)SS, atmospheric pressure");
  return text;
}
