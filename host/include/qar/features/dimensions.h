// Dimensions: the constraints ("DimCst", qar/sketch.h) through which the viewer shows a parameter
// of a feature, such as the setback distance of a fillet's or a chamfer's corner. The part's
// dimension provider makes the dimension of a parameter under the feature the first time it is
// asked for it, answers the same one afterwards, and removes it again.
#pragma once

#include "qar/features/spec.h"
#include "qar/knowledge.h"
#include "qar/statecommand.h"

class QARPathElement;

class QARIDimProvider : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDimProvider)
 public:
  // dimension receives the path from the part down to the dimension of parameter (one reference
  // for the caller); E_INVALIDARG, and a null path, without feature or parameter.
  virtual HRESULT GetDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter,
                               QARPathElement** dimension) = 0;
  // Removes the feature's dimension of parameter; S_FALSE when it has none.
  virtual HRESULT RemoveDimension(const QARISpecObject_var& feature, const QARIQvoParm_var& parameter) = 0;
};
using QARIDimProvider_var = QARHandle<QARIDimProvider>;

// The dimensions a feature shows of itself, laid again on the provider by each SetDimProvider (a
// stiffener records "RefreshStiffenerDimensions" in the host's edition events).
class QARIDimVisualization : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIDimVisualization)
 public:
  virtual HRESULT SetDimProvider(QARIDimProvider* provider) = 0;
};
using QARIDimVisualization_var = QARHandle<QARIDimVisualization>;

// The user's drag of a dimension the viewer shows (a "DimCst" a dimension provider made): the
// press on it, moves, the release. Each move changes the value the dimension shows by its delta
// and writes it into the dimension's parameter at once (QARIQvoParm::Valuate: the parameter's
// editors, its subscribers and the undo log follow every move); a value the parameter refuses (out
// of its range) leaves it at the last value it took while the pointer goes on. The release
// journals the value left as the host journals a value typed in the parameter's editor
// (QARQvoParamFrame::SaveInMacro), when it is not the value of the press.
class QARDimensionDrag {
 public:
  explicit QARDimensionDrag(QARSpecObject* dimension);
  ~QARDimensionDrag() { EndDrag(); }
  QARDimensionDrag(const QARDimensionDrag&) = delete;
  QARDimensionDrag& operator=(const QARDimensionDrag&) = delete;

  // The press. False, and nothing pressed, when the dimension is not shown (hidden by its show
  // attribute, or under no feature any more), shows no parameter, shows one the user cannot write
  // (read-only, as a formula makes it), or is pressed already.
  bool BeginDrag();
  // A move of the pointer by delta along the dimension (in the parameter's unit). False outside a
  // drag, or when the parameter refused the value.
  bool DragBy(double delta);
  // The release; nothing outside a drag.
  void EndDrag();
  bool IsDragged() const { return dragged_; }

 private:
  QARHandle<QARSpecObject> dimension_;
  QARIQvoParm_var parameter_;
  double pointerValue_ = 0.0;
  bool dragged_ = false;
};

// ---------------------------------------------------------------------------------------------
// Annotations: the tolerancing dimensions a user puts on the geometry that carries a feature's
// parameter, through the annotation command services (the component "QARWLXCommandServices").
// An annotation on a feature's parameter held by key K is held by the feature as "K" "Annotation"
// (QARIPrtHole::GetParameterAnnotation reads it back for holes).
// ---------------------------------------------------------------------------------------------
class QARSO;

// An annotation dimension: the parameter whose value it shows.
class QARIWLXDimension : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIWLXDimension)
 public:
  virtual QARIQvoParm_var GetAnnotatedParameter() = 0;
};
using QARIWLXDimension_var = QARHandle<QARIWLXDimension>;

// The annotation commands. Each operation starts a shared command over the running ones (they are
// deactivated until it ends) and gives it in started, with one reference for the caller; the user
// ends it with QARWLXAnnotationCommand::Finish (the annotation made or edited) or with Escape
// (nothing changed).
class QARIWLXCommandServices : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARIWLXCommandServices)
 public:
  // Edits annotation; mode 1 edits it in place (the only mode this host knows). E_INVALIDARG, and
  // nothing started, without a field or an annotation.
  virtual HRESULT EditAnnotation(QARCommand** started, QARIWLXDimension* annotation, int mode) = 0;
  // Annotates the geometry of objects: each element is a path whose leaf is the parameter the
  // geometry carries and whose element before it is the feature holding it. The further arguments
  // (kind 0, no view, 0, 1, 1: a dimension in the current view, shown, kept) are the only ones
  // this host knows. E_INVALIDARG, and nothing started, without a field or with an empty set.
  virtual HRESULT CreateAnnotation(QARCommand** started, int kind, QARSO* objects, QARBaseUnknown* view, int place,
                                   int show, int keep) = 0;
};
using QARIWLXCommandServices_var = QARHandle<QARIWLXCommandServices>;

// The command the annotation services start: one state waiting for the user to finish it.
class QARWLXAnnotationCommand : public QARStateCommand {
  QAR_DECLARE_CLASS(QARWLXAnnotationCommand)
 public:
  // Annotates the parameters of objects (creation) or edits annotation.
  QARWLXAnnotationCommand(QARSO* objects, QARIWLXDimension* annotation);
  ~QARWLXAnnotationCommand() override;
  void BuildGraph() override;
  // The user's OK: each parameter of the creation's set gets its annotation (an edition keeps the
  // annotation it edits), and the command ends completed.
  void Finish();
  // Whether it edits an annotation (else it creates one).
  bool IsEdition() const { return annotation_.get() != nullptr; }

 private:
  bool Annotate(void*);
  QARIWLXDimension_var annotation_;
  std::vector<QARBaseUnknown_var> objects_;
  QARDialogAgent* finished_ = nullptr;
};
