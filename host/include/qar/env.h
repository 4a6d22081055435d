// The host's environment: variables of the real process environment, seen through an overlay
// that a test sets for its session only (the session reset empties it). Every part of the host and
// of the library reads variables through these calls, so the overlay reaches them all.
#pragma once

// Answers 0 when the variable is defined (with any value, empty included) and 1 when it is not.
// When value is not null it receives a copy of the value made with malloc, which the caller
// releases with free(), or null when the variable is not defined.
int QARGetEnvValue(const char* name, char** value);
// The same call under the name other parts of the host use.
int QARGetEnv(const char* name, char** value);

// The full path of the picture file imageName along "QARGraphicPath"; a null string when the
// variable is not set or the path holds no such file.
class QARString;
QARString QARGetImagePathName(const QARString& imageName);

// Test overlay, for this session only: the variable reads as defined with value, or as not
// defined, whatever the real environment holds.
void QARSetSessionEnv(const char* name, const char* value);
void QARUnsetSessionEnv(const char* name);

// The shape-design settings. They are variables of the same environment, so a setting counts as
// set exactly when QARGetEnvValue finds its variable (the session overlay included): a test sets
// one with QARSetSessionEnv, or in the environment of a process it starts.
class QARUnicodeString;
class QARSrmEnvValueManager {
 public:
  // True when the setting is set; value, when not null, then receives its text.
  static bool IsSurfacicVariableSet(const QARUnicodeString& name, QARUnicodeString* value);
};
