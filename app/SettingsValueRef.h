// A typed handle on one member of the settings model, so that one table can
// read, check and write members of every type without knowing them.
#pragma once

#include <type_traits>

#include "base/FoxCompat.h"

class VoruSettings;

class SettingsValueRef {
public:
  /// Value forms of the settings file.  Whole numbers of every width are
  /// INTEGER (written "%d") or LONG (written "%ld").
  enum Kind { NONE, FLAG, INTEGER, LONG, DOUBLE, TEXT, FACE, COLOUR };

  SettingsValueRef() = default;
  explicit SettingsValueRef(bool& v) : kind(FLAG), storage(BOOL_STORAGE), ptr(&v) {}
  explicit SettingsValueRef(int& v) : kind(INTEGER), storage(INT_STORAGE), ptr(&v) {}
  explicit SettingsValueRef(FXushort& v) : kind(INTEGER), storage(USHORT_STORAGE), ptr(&v) {}
  explicit SettingsValueRef(long& v) : kind(LONG), storage(LONG_STORAGE), ptr(&v) {}
  explicit SettingsValueRef(double& v) : kind(DOUBLE), storage(DOUBLE_STORAGE), ptr(&v) {}
  explicit SettingsValueRef(FXString& v) : kind(TEXT), storage(STRING_STORAGE), ptr(&v) {}
  /// The face field of a font description: at most FACE_CHARS characters.
  explicit SettingsValueRef(FXchar (&face)[116]) : kind(FACE), storage(FACE_STORAGE), ptr(face) {}
  explicit SettingsValueRef(FXColor& v) : kind(COLOUR), storage(COLOUR_STORAGE), ptr(&v) {}
  /// Enumerations of the option records are held as whole numbers.
  template <class E, typename std::enable_if<std::is_enum<E>::value, int>::type = 0>
  explicit SettingsValueRef(E& v) : kind(INTEGER), storage(ENUM_STORAGE), ptr(&v) {
    static_assert(sizeof(E) == sizeof(int), "settings enumerations are int-sized");
  }

  static constexpr int FACE_CHARS = 115;

  Kind getKind() const { return kind; }
  bool isNull() const { return kind == NONE; }

  bool getFlag() const;
  void setFlag(bool value);
  /// Whole-number members (INTEGER, LONG); stored values are cut to the
  /// member's range.
  long getWhole() const;
  void setWhole(long value);
  double getDouble() const;
  void setDouble(double value);
  /// TEXT and FACE members; a face longer than its field is cut.
  FXString getText() const;
  void setText(const FXString& value);
  FXColor getColour() const;
  void setColour(FXColor value);

private:
  enum Storage {
    NO_STORAGE,
    BOOL_STORAGE,
    INT_STORAGE,
    USHORT_STORAGE,
    ENUM_STORAGE,
    LONG_STORAGE,
    DOUBLE_STORAGE,
    STRING_STORAGE,
    FACE_STORAGE,
    COLOUR_STORAGE
  };
  Kind kind = NONE;
  Storage storage = NO_STORAGE;
  void* ptr = nullptr;
};

/// Picks one member out of a settings model; tables of settings hold these.
using SettingsMember = SettingsValueRef (*)(VoruSettings&);
/// A SettingsMember for the member expression `expr` of a VoruSettings.
#define VORU_SETTING(expr) [](VoruSettings& s) { return SettingsValueRef(s.expr); }
