// QARPrtExplodePatternCommand: replaces the selected pattern or mirror by plain, independent
// copies of what it replicates, one per instance (an instance switched off gives switched-off
// copies; a pattern of a list hands out the results it holds), and then deletes the pattern. It has no panel and no
// state: making it does the whole work at once, and started it ends at once. The explode is one change: refused or
// failed part-way, it leaves the part as it was, and one undo takes the whole of it back.
#pragma once

#include "qar/engine.h"
#include "qar/features/mirror.h"
#include "qar/features/part.h"
#include "qar/features/spec.h"
#include "qar/lists.h"
#include "qar/mathematics.h"

class QARError;

class QARPrtExplodePatternCommand : public QARCommand {
  QAR_DECLARE_CLASS(QARPrtExplodePatternCommand)
 public:
  QARPrtExplodePatternCommand();
  ~QARPrtExplodePatternCommand() override = default;
  QARPrtExplodePatternCommand(const QARPrtExplodePatternCommand&) = delete;
  QARPrtExplodePatternCommand& operator=(const QARPrtExplodePatternCommand&) = delete;

  // Started by the host once it has done its work, the command ends at once.
  QARStatusChangeRC Activate(QARCommand* cmd, QARNotification* notification) override;

 private:
  // The explode; false when it ended before any change (nothing to explode, or a No answer).
  bool Explode();
  // Raises the error of what may not be exploded, before anything changes.
  static void CheckExplodable(const QARISpecObject_var& pattern, const QARISpecObject_var& item);
  // Raises the error of an item that may not be copied.
  static void CheckCopiable(const QARISpecObject_var& pattern, const QARIPrtMirror_var& mirror,
                            const QARISpecObject_var& item);
  // The results a pattern of a list holds under its tool moved out, one after the other, after
  // insertion, each after the sketches it is built on.
  static void HandOutResults(const QARISpecObject_var& pattern, const QARISpecObject_var& tool,
                             QARISpecObject_var& insertion);
  // The sketches result is built on, held in a body, moved to the pattern's father where the
  // pattern stands; the last one moved becomes insertion.
  static void HandOutSketches(const QARISpecObject_var& pattern, const QARISpecObject_var& result,
                              QARISpecObject_var& insertion);
  // The item and its sketches copied at each position but the item's own; a mirror's one copy
  // reflected.
  void CopyInstances(const QARISpecObject_var& pattern, const QARIPrtMirror_var& mirror,
                     const QARListValQARISpecObject_var& toCopy, QARISpecObject_var& insertion);
  // "ExplodePattern" on the part, with the pattern's name and 1 when the move warning was agreed to.
  static void JournalExplode(const QARIPrtPart_var& part, const QARUnicodeString& patternName, bool agreed);
  // Inserts a feature of the procedural view after insertion, which it becomes; false for one of
  // no procedural view, or that the view could not take there.
  static bool InsertAfter(const QARISpecObject_var& feature, QARISpecObject_var& insertion);
  void ShowError(QARError* error);

  int updateMode_ = 1;
};
