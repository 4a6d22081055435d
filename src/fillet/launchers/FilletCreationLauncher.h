// FilletCreationLauncher: what the four fillet creation commands share. On its first transition
// the launcher creates the fillet (from the current selection where its context allows), writes
// the creation to the macro journal and hands the fillet to its definition command, which then
// runs as the only agent of "ModificationState"; OK there ends the launcher and keeps the fillet,
// a cancel undoes it. A host error of the creation is shown by the definition command and leaves
// no fillet; in the functional context without a functional fillet the launcher ends at once,
// cancelled, after "PrtInp15" (a maker that then makes none is a creation error, "PrtInp15"
// too). Without a registered definition command the launcher says so in
// the error panel and ends the same way.
#pragma once

#include <functional>
#include <vector>

#include "framework/commands/QARPrtCreateCom.h"
#include "qar/brep.h"
#include "qar/features/functionalfillet.h"

class QARError;
class QARICallTrac2;
class QARPathElement;
class QARPrtModifyBaseFilletCommand;

class FilletCreationLauncher : public QARPrtCreateCom {
 public:
  ~FilletCreationLauncher() override;
  FilletCreationLauncher(const FilletCreationLauncher&) = delete;
  FilletCreationLauncher& operator=(const FilletCreationLauncher&) = delete;

  void BuildGraph() override;
  // Ends the DPX protocol with the definition command's feature, then undoes the creation when the
  // user cancelled.
  QARStatusChangeRC Cancel(QARCommand* cmd, QARNotification* notification) override;
  // Level 0: the creation command's own class; then the dialog agent's chain a level lower.
  const char* GetResourceFilename(int level) const override;

  // 0 part, 1 shape, 4 volume, 5 functional.
  int GetContextCode() const { return contextCode_; }
  const QARISpecObject_var& GetFillet() const { return fillet_; }
  QARPrtModifyBaseFilletCommand* GetDefinition() const { return definition_; }

 protected:
  // context is compared exactly with "PART", "SHAPE", "Volume" and "Functional"; any other
  // string, or none, is the part context. The definition command registered under
  // definitionClass is built with creation flag 1 and the same context.
  FilletCreationLauncher(const char* commandName, const char* context, const char* definitionClass);

  // Takes definition in place of the definition command held, which it destroys (delayed).
  void SetDefinition(QARPrtModifyBaseFilletCommand* definition);
  void SetContextCode(int code) { contextCode_ = code; }

  // The creation of the fillet; answers true to enter "ModificationState".
  virtual bool ActCreateFillet(void* data) = 0;
  // What a creation does with its fillet once the definition command ended by OK, and only then:
  // a cancelled creation is undone and leaves no fillet to work on.
  virtual void FinishFillet() {}

  // Runs the creation's body: a host error it raises is shown by the definition command and the
  // fillet made so far is removed from the part.
  void RunCreation(const std::function<void()>& body);
  void ShowError(QARError* error);
  bool IsShapeOrVolume() const { return contextCode_ == 1 || contextCode_ == 4; }

  // A selected object as the creation reads it: the selection path, the access to the cell it
  // designates and the feature that carries the cell.
  struct SelectedCell {
    QARPathElement* path = nullptr;  // the selection's own
    QARIBRepAccess_var access;
    QARISpecObject_var feature;
  };
  // The object at position (1-based) of the current selection, when it is a path to a cell of a
  // feature's result (picked in the view, or featurized); false otherwise.
  bool ReadSelectedCell(int position, SelectedCell& cell) const;
  int GetSelectionSize() const;
  // Whether path designates an imported feature that its import manager keeps from being modified.
  static bool IsRefusedByImport(QARPathElement* path);
  void EmptySelection() const;
  // Whether feature lies in a body of solids (a body that is not a shape-design body), which
  // takes no surface fillet.
  static bool IsInSolidBody(const QARISpecObject_var& feature);
  // Adds path to the highlighted selection: the element the user is told about.
  static void Highlight(QARPathElement* path);
  // A first cell of the selection in a body of solids, which takes no surface fillet, refused with
  // the kind's error (id, key), its path highlighted when highlight.
  static void RefuseInSolidBody(const SelectedCell& first, bool highlight, int id, const char* key);
  // "PrtCloseInp2" when the factory made no fillet.
  void RequireFillet() const;
  // The fillet made on a shape's selection ("PrtCloseInp2" without one) relimits its boundary
  // (mode 2); whether it has the input shape the rest of the selection is read against.
  bool RelimitShapeFillet();
  // The faces of the face-face and tritangent creations: the first selected object's face and,
  // in order, the faces of the same feature among the next (count - 1) selected objects, each
  // featurized (a slot stays null for an object that gives none). The fillet is made by make (a
  // surface creation) on the first face's feature; "PrtFilletInp7" when the face lies in a body of solids,
  // after highlighting it when highlight is set. feature receives the first face's feature.
  std::vector<QARISpecObject_var> TakeSelectedFaces(
      int count, bool highlight, const std::function<QARISpecObject_var(const QARISpecObject_var&)>& make,
      QARISpecObject_var& feature);
  // What the creations of a fillet on faces (face-face, tritangent) differ by.
  struct FacesFilletKind {
    int faceCount = 0;       // the faces taken from the selection
    bool highlight = false;  // a face in a body of solids is highlighted before its error
    std::function<void()> createFunctional;
    // The fillet made by the factory, a surface one on feature (null) or a solid one.
    std::function<QARISpecObject_var(bool surface, const QARISpecObject_var& feature)> make;
    // The faces taken given to a fillet made from the selection.
    std::function<void(const std::vector<QARISpecObject_var>& faces)> setFaces;
    std::function<void()> settle;  // what the kind writes into its fillet once made (may be empty)
    const char* surfaceMethod = nullptr;
    const char* solidMethod = nullptr;
    // The arguments of the creation entry after the faces (may be empty).
    std::function<void(QARICallTrac2* entry)> fillAfterFaces;
    const IID* resultInterface = nullptr;
  };
  // The creation of such a fillet: in the functional context its functional fillet; in the shape
  // and volume contexts the faces of the selection (TakeSelectedFaces), else a new fillet
  // ("PrtCloseInp2" when the factory makes none); then the creation's entry with the faces taken
  // (the first as FirstArgument, the others as ReferenceOrNull) and the relimitation's, and the
  // fillet handed to the definition command.
  void CreateFilletOnFaces(const FacesFilletKind& kind);
  // The two intersect-edge settings of the part-infrastructure preferences, each on at 1 or 2:
  // the selection of intersection edges and that of C1 intersection edges.
  struct IntersectEdgeSettings {
    bool intersection = false;
    bool c1 = false;
  };
  static IntersectEdgeSettings ReadIntersectEdgeSettings();
  // access featurized as the meeting of the features there (mode plus the C1-intersection and
  // temporary-body modes). An intersection edge it gives stands for the whole meeting: its flag
  // is set and it no longer hangs on the element it was featurized on.
  static QARISpecObject_var FeaturizeIntersection(const QARIBRepAccess_var& access, unsigned mode = 0);
  // The maker of the functional fillets of the functional body on the editor's active path, as the
  // functional design services give it; null without those services or such a body.
  QARIPrtFunctionalFilletMaker_var FunctionalFilletMaker() const;
  // "PrtInp15" when the functional creation gave no fillet.
  void RequireFunctionalFillet() const;
  // 5 times the model's scale.
  double DefaultRadius() const;
  // The part of the editor's active path and its fillet factory.
  QARISpecObject_var GetActivePart() const;

  // The creation's entry on the part's shape factory: method with count arguments, of which fill
  // writes the first ones, and the fillet (as resultInterface) returned at position count. Nothing
  // without an active journal.
  void WriteCreationEntry(const char* method, int count, const std::function<void(QARICallTrac2*)>& fill,
                          const IID& resultInterface) const;
  // "put_FilletBoundaryRelimitation" with the journal code of the mode the creation set; nothing
  // when it set none.
  void WriteRelimitationEntry() const;
  // The argument a creation entry gives for element: its reference, or the part's null reference.
  QARBaseUnknown_var ReferenceOrNull(const QARISpecObject_var& element) const;
  // A creation entry's first argument: in the shape and volume contexts the reference of the
  // element taken from the selection (no object when none was), in the functional context no
  // object, in the part context the part's null reference.
  QARBaseUnknown_var FirstArgument(const QARISpecObject_var& taken) const;
  // Its reference, or no object.
  static QARBaseUnknown_var ReferenceOf(const QARISpecObject_var& element);

  QARISpecObject_var fillet_;
  int relimitationMode_ = 0;  // the boundary relimitation the creation set (0: none)

 private:
  bool CondCancel(void* data);
  bool CondNoDefinition(void* data);
  bool CondNoFunctionalFillet(void* data);
  bool ActEndWithoutDefinition(void* data);
  bool ActEndWithoutFunctionalFillet(void* data);
  bool ActDefinitionDone(void* data);
  void RemoveFillet();

  int contextCode_ = 0;
  QARPrtModifyBaseFilletCommand* definition_ = nullptr;  // owned
};
