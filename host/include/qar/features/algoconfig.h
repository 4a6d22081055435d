// The software configuration of a feature: for each modification of the modeler's algorithms (for
// instance "ModifRevol1"), the level the feature was built with, so that a feature made by an
// older release can be brought up to date before it is rebuilt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "qar/objectmodeler.h"

class QARCell;
class QARISpecObject;

// The level every modification of this modeler has reached: what a feature made now is built with.
inline constexpr int QARMfCurrentModificationLevel = 4;
// The patterns' modification, numbered on its own: from 130 on a circular pattern keeps its
// crown thickness and total angle in parameters of its own, from 140 on the item's own position
// has an instance handle. A pattern made now stands at 140.
inline constexpr const char* QARModifNewPolarity1 = "NewPolarity1";
inline constexpr int QARModifNewPolarity1CurrentLevel = 140;

class QARMfAlgoConfig : public QARBaseUnknown {
  QAR_DECLARE_CLASS(QARMfAlgoConfig)
 public:
  explicit QARMfAlgoConfig(int level, std::map<std::string, int> levels = {})
      : level_(level), levels_(std::move(levels)) {}
  // The level of modification the feature was built with.
  int GetModificationLevel(const char* modification) const;
  // Gives a modification a level of its own in this configuration (a new feature's, say).
  void AddModification(const char* modification, int level) {
    if (modification) levels_[modification] = level;
  }
  // Adds a modification that the configuration does not hold yet, at its current level (what a
  // command does with a configuration that comes back new); one it holds keeps its level.
  void AddModification(const char* modification);

 private:
  int level_;
  std::map<std::string, int> levels_;  // the modifications that keep levels of their own
};

class QARMfAlgoConfigServices {
 public:
  // The feature's configuration (a reference for the caller), or null for a feature made before
  // configurations were kept. A feature's integer "CreationLevel" gives the level it was made at
  // (0: no configuration); without one it was made at the current level. A modification with a
  // numbering of its own ("ModifChamfer", chamfer.h) reads the feature's integer
  // "CreationLevel.<modification>" and, without one, stands at its own current level in a feature
  // made at the current level, at the feature's level otherwise.
  // "ModifFillet1" (fillet.h) is such a modification too.
  // Any other modification reads the feature's "CreationLevel.<modification>" too when it has
  // one, and stands at the feature's level otherwise.
  static QARMfAlgoConfig* GetConfiguration(QARISpecObject* feature);
  // The same, with the host's second answer: isNew is 1 when the feature kept no configuration of
  // its own (no "CreationLevel": a feature made in this session), so that the caller adds the
  // modifications it works with; 0 otherwise, and for a null answer.
  static QARMfAlgoConfig* GetConfiguration(QARISpecObject* feature, int& isNew);
  // The name of the integer a feature keeps the level of one such modification in.
  static std::string CreationLevelAttribute(const char* modification);
  // The level a modification has reached in this modeler: its own numbering's, or the level of
  // every other modification; a level a test set for the session wins.
  static int GetCurrentLevel(const char* modification);
  // What a test sets: the level one modification has reached in this session's modeler, which the
  // features made now (and those made at the current level) stand at; the session's reset brings
  // back the modeler's own levels.
  static void SetCurrentLevel(const char* modification, int level);
  // What an older release leaves in the features it made, and what a test sets: the level the
  // feature was made at (0: before configurations were kept), and the level one modification,
  // any modification, stands at in it.
  static void SetCreationLevel(QARISpecObject* feature, int level);
  static void SetModificationLevel(QARISpecObject* feature, const char* modification, int level);
};

// The host's recorder of user sessions. While it captures a session, commands keep with the
// capture the software levels they ran with; while it replays a capture, they read those levels back
// to behave as they did then. The headless host has one recorder, idle until a test captures or
// replays. It lives in a namespace of its own: the session's records already hold the plain name.
namespace qarcapture {

class QARRecord {
 public:
  static QARRecord* GetMain();

  bool IsCapturing() const { return mode_ == Mode::Capturing; }
  bool IsReplaying() const { return mode_ == Mode::Replaying; }
  // Keeps a level of that name with the capture; ignored unless capturing.
  void SetSoftwareRecordLevel(const char* name, int level);
  // The level of that name in the capture being replayed: false (and the level left as it is)
  // when not replaying or when the capture holds none.
  bool GetSoftwareRecordLevel(const char* name, int& level) const;

  // The host's side: a new capture, empty; the levels it kept so far; the replay of a capture made
  // with these levels; back to idle (the capture's levels stay readable until the next capture).
  void StartCapture();
  const std::map<std::string, int>& GetCapturedLevels() const { return levels_; }
  void StartReplay(std::map<std::string, int> levels);
  void Stop() { mode_ = Mode::Idle; }

 private:
  enum class Mode { Idle, Capturing, Replaying };
  Mode mode_ = Mode::Idle;
  std::map<std::string, int> levels_;
};

}  // namespace qarcapture

// A geometric journal: the cells an operation of the modeler reports, in the order it reported them.
class QARCGMJournalList {
 public:
  void Report(const QARCell* cell) { reported_.push_back(cell); }
  const std::vector<const QARCell*>& Reported() const { return reported_; }

 private:
  std::vector<const QARCell*> reported_;
};

// What an operation of the modeler runs with: the software configuration of the feature it serves
// and the journal it reports into (neither owned; either may be null).
class QARTopData {
 public:
  QARTopData(QARMfAlgoConfig* configuration, QARCGMJournalList* journal)
      : configuration_(configuration), journal_(journal) {}
  QARMfAlgoConfig* GetSoftwareConfiguration() const { return configuration_; }
  QARCGMJournalList* GetJournal() const { return journal_; }

 private:
  QARMfAlgoConfig* configuration_;
  QARCGMJournalList* journal_;
};

// The data of this session and the releases of the older platform generation: whether the current
// configuration keeps the data readable by the release the host tests (kept, unless a test says
// otherwise; the session's reset keeps it again).
class QARZwZqLevelServices {
 public:
  static const char* TestedOlderRelease();
  static bool KeepsCompatibilityWith(const char* release);
  static void SetKeepsOlderCompatibility(bool keeps);
};

// The mark of a feature's compatibility with the releases of the older generation: a feature made
// incompatible with a release holds it as its text "IncompatibleRelease".
class QARZwZqFeatureCompatibility {
 public:
  explicit QARZwZqFeatureCompatibility(QARISpecObject* feature) : feature_(feature) {}
  HRESULT MakeIncompatibleWith(const char* release);

 private:
  QARISpecObject* feature_;
};
