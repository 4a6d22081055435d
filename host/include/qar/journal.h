// The macro journal: while it records, the operations the user performs are written as call items
// (method, receiver, arguments) that read back as macro lines such as
// "part1.put_InWorkObject body1". It is off by default; a test switches it on. Every item inserted
// is recorded in the undo log, so a rolled-back command leaves no line behind. The automation
// objects that items name are the spec objects' automation interfaces (OrvekPart, OrvekBase) and
// references (OrvekReference).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qar/objectmodeler.h"
#include "qar/strings.h"

// One call in the journal.
class QARICallTrac2 : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(QARICallTrac2)
 public:
  // The method and its number of arguments; the position of its returned value and the host's
  // call kind are for replay, which this host does not do.
  virtual HRESULT SetMethod(const char* name, int argumentCount, int returnPosition = 0, int callKind = 0) = 0;
  // The receiver: the name of its automation interface and the automation object.
  virtual HRESULT SetReceiver(const char* interfaceName, QARBaseUnknown* object) = 0;
  // Arguments by 1-based position; a position past the count given to SetMethod is taken too.
  virtual HRESULT SetObjectArgument(int position, QARBaseUnknown* object, int mode = 1, int flag = 1) = 0;
  virtual HRESULT SetBooleanArgument(int position, bool value) = 0;
  virtual HRESULT SetIntegerArgument(int position, int value) = 0;
  virtual HRESULT SetShortArgument(int position, short value) = 0;
  virtual HRESULT SetRealArgument(int position, double value) = 0;
  virtual HRESULT SetTextArgument(int position, const QARUnicodeString& value, int flag = 1) = 0;
  // The object the call returned, at its 1-based position among the call's values.
  virtual HRESULT SetReturnedObject(int position, QARBaseUnknown* object, int mode = 0) = 0;
  virtual HRESULT SetResult(HRESULT result) = 0;
};
using QARICallTrac2_var = QARHandle<QARICallTrac2>;

// The host's call item: what QARIExecLogEnv::QueryActiveLog2 hands out and the journal keeps.
class QARCallTrac2 : public QARICallTrac2 {
  QAR_DECLARE_CLASS(QARCallTrac2)
 public:
  HRESULT SetMethod(const char* name, int argumentCount, int returnPosition, int callKind) override;
  HRESULT SetReceiver(const char* interfaceName, QARBaseUnknown* object) override;
  HRESULT SetObjectArgument(int position, QARBaseUnknown* object, int mode, int flag) override;
  HRESULT SetBooleanArgument(int position, bool value) override;
  HRESULT SetIntegerArgument(int position, int value) override;
  HRESULT SetShortArgument(int position, short value) override;
  HRESULT SetRealArgument(int position, double value) override;
  HRESULT SetTextArgument(int position, const QARUnicodeString& value, int flag) override;
  HRESULT SetReturnedObject(int position, QARBaseUnknown* object, int mode) override;
  HRESULT SetResult(HRESULT result) override;

  // The macro line, naming each object with name: "receiver.method a, b", or with a returned
  // object "r = receiver.method(a, b)", the returned object in the slot after the arguments shown.
  // An argument never set reads as empty; unset arguments at the end are left out, up to the
  // returned object's position ("r = receiver.method(a, , )" for a position 4). A returned
  // object placed among the arguments is told: "r = receiver.method(a, b) returned at 1".
  using Namer = std::function<std::string(QARBaseUnknown*)>;
  std::string ToLine(const Namer& name) const;

  // The arguments as the line shows them, each one's flag (1 for the kinds that take none), the
  // position of the returned value given to SetMethod and the position given with the returned
  // object (0 without one).
  std::vector<std::string> ArgumentTexts(const Namer& name) const;
  const std::vector<int>& GetArgumentFlags() const { return flags_; }
  int GetReturnPosition() const { return returnPosition_; }
  int GetReturnedPosition() const { return returned_ ? returnedPosition_ : 0; }

  const std::string& GetMethod() const { return method_; }
  const std::string& GetReceiverInterface() const { return receiverInterface_; }
  HRESULT GetResult() const { return result_; }

  // What a replay reads: the receiver, the arguments by position (unset ones hold monostate) and
  // the returned object.
  using Argument = std::variant<std::monostate, QARBaseUnknown_var, bool, int, double, QARUnicodeString>;
  QARBaseUnknown* GetReceiver() const { return receiver_.get(); }
  const std::vector<Argument>& GetArguments() const { return arguments_; }
  QARBaseUnknown* GetReturnedObject() const { return returned_.get(); }

  // Where a parameter the call names (its receiver or an argument) lay when the call was given
  // it, as the host's journal names it then: the feature whose attribute held it (the attribute's
  // key and, for a list, its 1-based rank), then that feature's fathers, each with the name it had.
  // A later edit may take the parameter's feature out of the model; the macro still names the
  // place the call was made on. An object of the tree the call names is kept the same way, with
  // no key (holders starts with the object itself): one a later edit took out of the model (an
  // operation replaced) is named where the call found it.
  struct ParameterPlace {
    QARBaseUnknown_var parameter;
    std::vector<std::pair<QARBaseUnknown_var, std::string>> holders;
    std::string key;
    int rank = 0;
  };
  // Null for an object that was neither a parameter held by a feature nor an object of a part's
  // tree when the call was given it.
  const ParameterPlace* GetParameterPlace(QARBaseUnknown* parameter) const;

 private:
  HRESULT Set(int position, Argument argument, int flag = 1);
  static std::string Print(const Argument& argument, const Namer& name);
  void NoteParameterPlace(QARBaseUnknown* object);

  std::string method_;
  std::string receiverInterface_;
  QARBaseUnknown_var receiver_;
  std::vector<Argument> arguments_;
  std::vector<int> flags_;
  int returnPosition_ = 0;
  QARBaseUnknown_var returned_;
  int returnedPosition_ = 0;
  HRESULT result_ = S_OK;
  std::vector<ParameterPlace> parameterPlaces_;
};

// The host's access to the active journal.
class QARIExecLogEnv {
 public:
  // A new call item, with a reference for the caller, when the journal records and logging is
  // not forbidden; null otherwise.
  static QARICallTrac2* QueryActiveLog2();
  // Appends the item (the journal takes its own reference; the caller still releases its own).
  // An item whose method was never set is not appended (S_FALSE).
  static HRESULT InsertLogItem(QARICallTrac2* item);
  // Forbid and authorize logging again; they nest.
  static void LogForbidden();
  static void LogAuthorized();
};

// The journal itself, for tests and the headless host.
class QARMacroJournal {
 public:
  static void StartRecording();
  static void StopRecording();
  static bool IsRecording();
  static int GetItemCount();
  // The items as macro lines, in order. Automation objects are named by the stem of their late
  // type's family and a number in order of first appearance (part1, body1, pad1...); a reference
  // reads ref(pad1) or, for a cell, ref(pad1:Top); the null reference reads Nothing.
  static std::vector<std::string> GetLines();
  // The objects those lines name, each with the name they give it, in order of first appearance
  // (references and draft domains read through the objects they name; Nothing is none).
  static std::vector<std::pair<std::string, QARBaseUnknown*>> GetNamedObjects();
  // The item at a 1-based position (no reference added), or null.
  static QARCallTrac2* GetItem(int position);
  // The lines, one per line.
  static std::string Print();
};

// A macro made of journal items, as a macro file keeps them, replayed onto another copy of the
// model as the host's macro player does: each call by its receiver's automation interface and its
// method name. Objects are named by where they lie, not by identity: a spec object by its name
// and its fathers' from the part down (or from an object a call of the macro returned), a cell of a result by its
// feature and its label, a featurized cell by its support, its cell's label and its mode (and the feature whose
// result holds the cell when that is not the support; an intersection edge with its kind and flag), a parameter by
// the spec object that held it and the attribute (and rank in a list) it was held in when its call was written. A
// cell is found on its feature's result as built, the feature built first when it has none yet; a featurized cell no
// result held any more (its support was rebuilt) is the featurization a feature of the part still holds, and the
// edge of a point made again is the featurization its owner holds of that cell.
class QARMacroScript {
 public:
  // The journal's items from the 1-based position first on, their objects named within part.
  static QARMacroScript Capture(QARBaseUnknown* part, int first);
  // How the journal's session ended, which the replay ends as: by an OK's update, the part built
  // (a failure of that update is a failure of the replay); or without it (a command interrupted by
  // another one, or ended on the way), the part built as far as it builds: a feature the command
  // left that cannot be built is left in error as the update finds it.
  enum class Ending { kBuilt, kWithoutUpdate };
  // Plays the calls on part in order, then updates the part; answers what could not be played (""
  // when all was). The objects the calls make are named by the factory of part; made, when given,
  // gets for each the name it had where the journal was recorded and the name the replay gave it.
  using Renaming = std::vector<std::pair<std::string, std::string>>;
  std::string Replay(QARBaseUnknown* part, Renaming* made = nullptr, Ending ending = Ending::kBuilt) const;

  struct Name {
    // kFeaturized: a cell made a feature of its own (outside the tree) with a featurization mode.
    // kPointOnEdge: a point on an edge that a feature keeps as its child; the replay finds it
    // under that feature by its name, or makes it there again on its edge at its distance.
    // kPointOnCurve: a shape-design point at a ratio of a curve's length from the curve's
    // extremum along a direction; the replay finds it by its name in its geometrical set, or makes
    // it there again (the set too, when the part has none of its name).
    enum Kind {
      kNothing,
      kTree,
      kCell,
      kFeaturized,
      kParameter,
      kNullReference,
      kPointOnEdge,
      kPointOnCurve
    } kind = kNothing;
    // The spec object (kTree), the feature of a cell or the holder of a parameter: the names of
    // it and its fathers from the part down, or from the object a call returned.
    std::vector<std::string> path;
    bool underReturned = false;
    size_t call = 0;
    std::string label;  // kCell, kFeaturized: the cell's label; kParameter: the attribute's key
    int rank = 0;       // kParameter: its 1-based rank in a list attribute, 0 when held alone
    int mode = 0;       // kFeaturized: the featurization mode
    // kFeaturized, when no result holds the cell any more (its support was built again): the
    // featurization a feature of the part still holds is meant, not the support's new cell.
    bool lost = false;
    // kFeaturized, an intersection edge: its intersection kind and flag (its mode gives at most
    // the kind).
    int intersectionKind = 0;
    int intersectionFlag = 0;
    // kFeaturized, a featurized chain of edge cells: their labels, in order (label the first's).
    std::vector<std::string> chain;
    // kFeaturized, when the cell lies on the result of another feature than its support: where
    // that feature lies, named as path is.
    bool onOtherResult = false;
    std::vector<std::string> resultPath;
    bool resultUnderReturned = false;
    size_t resultCall = 0;
    // kFeaturized, the edge of a kPointOnEdge: the point's owner keeps it among its children, where
    // the replay puts the edge it makes again.
    bool underOwner = false;
    bool reference = false;  // named through a reference (OrvekReference)
    short domain = 0;        // a draft's domain past the first: the draft's name and the position
    std::vector<Name> edge;  // kPointOnEdge, kPointOnCurve: the edge it lies on (one name)
    double along = 0.0;      // kPointOnEdge: its distance from the edge's start; kPointOnCurve: its ratio
    // kPointOnCurve: the direction its extremum was sought along, its orientation and its type.
    double direction[3] = {0.0, 0.0, 0.0};
    int orientation = 1;
    int pointType = 0;
    // kFeaturized, a profile's sub-element: the edges grouped with its own (kCell names), in order;
    // when its own edge was taken out, its name, which a replay gives the element it makes again.
    std::vector<Name> members;
    std::string elementName;
    // kFeaturized, a profile's sub-element, of its own edge alone too: it carries an edge-wire
    // propagation, which a replay gives the element it makes again.
    bool propagated = false;
  };
  using Value = std::variant<std::monostate, Name, bool, int, double, QARUnicodeString>;
  struct Call {
    std::string interfaceName;
    std::string method;
    Name receiver;
    std::vector<Value> arguments;
    std::string madeName;  // the name of the spec object the call returned, when it made one
  };
  const std::vector<Call>& GetCalls() const { return calls_; }

 private:
  std::vector<Call> calls_;
  std::string failure_;  // what Capture could not name
};

// ---------------------------------------------------------------------------------------------
// Automation objects
// ---------------------------------------------------------------------------------------------

// The automation object of any spec object.
class OrvekBase : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekBase)
 public:
  virtual HRESULT get_Name(QARUnicodeString& name) = 0;
};
using OrvekBase_var = QARHandle<OrvekBase>;

// A reference to a feature or to a cell of its result, for automation calls.
class OrvekReference : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekReference)
 public:
  // The referenced object (a spec object or a B-rep access), null for the null reference.
  virtual QARBaseUnknown* GetReferencedObject() = 0;
};
using OrvekReference_var = QARHandle<OrvekReference>;

// The automation object of a part.
class OrvekPart : public QARBaseUnknown {
  QAR_DECLARE_INTERFACE(OrvekPart)
 public:
  // Makes the tool the automation object stands for the in-work object.
  virtual HRESULT put_InWorkObject(OrvekBase* tool) = 0;
  virtual HRESULT Update() = 0;
  virtual OrvekReference_var GetNullReference() = 0;
};
using OrvekPart_var = QARHandle<OrvekPart>;

// A reference to a feature or an element (a B-rep access) of it.
OrvekReference_var GetReferenceFromSpec(QARBaseUnknown* featureOrElement);
