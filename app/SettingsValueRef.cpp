#include "app/SettingsValueRef.h"

#include <climits>
#include <cstring>

bool SettingsValueRef::getFlag() const {
  return storage == BOOL_STORAGE ? *static_cast<const bool*>(ptr) : getWhole() == 1;
}

void SettingsValueRef::setFlag(bool value) {
  if (storage == BOOL_STORAGE)
    *static_cast<bool*>(ptr) = value;
  else
    setWhole(value ? 1 : 0);
}

long SettingsValueRef::getWhole() const {
  switch (storage) {
  case BOOL_STORAGE: return *static_cast<const bool*>(ptr) ? 1 : 0;
  case INT_STORAGE: return *static_cast<const int*>(ptr);
  case USHORT_STORAGE: return *static_cast<const FXushort*>(ptr);
  case ENUM_STORAGE: {
    int v;
    std::memcpy(&v, ptr, sizeof v);
    return v;
  }
  case LONG_STORAGE: return *static_cast<const long*>(ptr);
  default: return 0;
  }
}

void SettingsValueRef::setWhole(long value) {
  const int asInt = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
  switch (storage) {
  case BOOL_STORAGE: *static_cast<bool*>(ptr) = value == 1; break;
  case INT_STORAGE: *static_cast<int*>(ptr) = asInt; break;
  case USHORT_STORAGE:
    *static_cast<FXushort*>(ptr) = (FXushort)(value < 0 ? 0 : value > 0xffff ? 0xffff : value);
    break;
  case ENUM_STORAGE: std::memcpy(ptr, &asInt, sizeof asInt); break;
  case LONG_STORAGE: *static_cast<long*>(ptr) = value; break;
  default: break;
  }
}

double SettingsValueRef::getDouble() const {
  return storage == DOUBLE_STORAGE ? *static_cast<const double*>(ptr) : 0.0;
}

void SettingsValueRef::setDouble(double value) {
  if (storage == DOUBLE_STORAGE) *static_cast<double*>(ptr) = value;
}

FXString SettingsValueRef::getText() const {
  if (storage == STRING_STORAGE) return *static_cast<const FXString*>(ptr);
  if (storage == FACE_STORAGE) {
    const char* face = static_cast<const char*>(ptr);
    return FXString(face, (FXint)strnlen(face, FACE_CHARS + 1));
  }
  return FXString();
}

void SettingsValueRef::setText(const FXString& value) {
  if (storage == STRING_STORAGE) {
    *static_cast<FXString*>(ptr) = value;
  } else if (storage == FACE_STORAGE) {
    char* face = static_cast<char*>(ptr);
    const size_t n = FXMIN((size_t)value.length(), (size_t)FACE_CHARS);
    std::memcpy(face, value.text(), n);
    face[n] = '\0';
  }
}

FXColor SettingsValueRef::getColour() const {
  return storage == COLOUR_STORAGE ? *static_cast<const FXColor*>(ptr) : 0;
}

void SettingsValueRef::setColour(FXColor value) {
  if (storage == COLOUR_STORAGE) *static_cast<FXColor*>(ptr) = value;
}
